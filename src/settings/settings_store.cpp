#include "settings/settings_store.h"

#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/utility.h"

#include <QCoreApplication>

#include <array>

namespace nuvar {

namespace {

const FailureStyle kLoadStyle{"In loadSettings "};
const QString kFirstRunValue = QStringLiteral("adanenabled");

// A field's default in the form the first run stores it.
QVariant storedDefault(const SettingField& field, const ProgramPaths& paths) {
    const QString value = QString::fromLatin1(field.defaultValue);
    switch (field.defaultFolder) {
    case DefaultFolder::Sounds:
        return paths.soundFolder() + QLatin1Char('/') + value;
    case DefaultFolder::ClockFaces:
        return paths.clockFolder() + QLatin1Char('/') + value;
    case DefaultFolder::None:
        break;
    }
    return field.kind() == SettingKind::Int32 ? QVariant(value.toInt()) : QVariant(value);
}

void reportWithDetail(FailureSink& sink, const Failure& failure, const QString& detail) {
    sink.reportFailure(formatFailure(kLoadStyle, failure) + " (" + detail.toStdString() + ")");
}

// A value that does not convert names itself and the default that takes its place.
QString defaultUsed(const QString& name, const QString& defaultValue) {
    return QCoreApplication::translate("loadSettings", "%1 does not convert; its default %2 is used")
        .arg(name, defaultValue);
}

} // namespace

QString settingsKeyPath(const ProgramPaths& paths) {
    return QStringLiteral("Software\\brenlo\\") + paths.programName() + QStringLiteral("\\settings");
}

QList<QPair<QString, QVariant>> firstRunValues(const ProgramPaths& paths) {
    std::array<const SettingField*, std::tuple_size_v<std::decay_t<decltype(settingFields())>>> inOrder{};
    for (const SettingField& field : settingFields())
        inOrder[std::size_t(field.firstRunRank)] = &field;
    QList<QPair<QString, QVariant>> values;
    for (const SettingField* field : inOrder)
        values.append({field->qname(), storedDefault(*field, paths)});
    return values;
}

SettingsRecord firstRunSettings(const ProgramPaths& paths) {
    SettingsRecord record;
    for (const auto& [name, value] : firstRunValues(paths))
        setFieldValue(record, *findSettingField(name), value);
    return record;
}

namespace {

// The first run's defaults for the values that are missing, when "adanenabled" is (still) empty;
// run inside an edit, so a value another program stores meanwhile is not put back to its default.
// Whether the stored value reads as empty text; a value that cannot be decoded does not (loading
// reports it and uses the field's default).
bool storedEmpty(const RegistryEdit& edit, const QString& key, const QString& name) {
    try {
        return isEmptyText(edit.readValue(Hive::LocalMachine, key, name));
    } catch (const FailureError&) {
        return false;
    }
}

void storeFirstRunValues(RegistryEdit& edit, const QString& key, const ProgramPaths& paths) {
    if (!storedEmpty(edit, key, kFirstRunValue))
        return;
    edit.createKey(Hive::LocalMachine, key);
    for (const auto& [name, value] : firstRunValues(paths)) {
        if (name == kFirstRunValue || !edit.valueExists(Hive::LocalMachine, key, name))
            edit.writeValue(Hive::LocalMachine, key, name, value);
    }
}

// Repairs a damaged file and says what became of its unreadable lines.
void repairDamage(Registry& registry, qsizetype damagedLines, FailureSink& sink) {
    const Failure format = FailureError(ErrorNumber::InvalidFileFormat).failure();
    try {
        registry.repair();
    } catch (const std::exception& error) {
        reportWithDetail(sink, format,
                         QCoreApplication::translate("loadSettings",
                                                     "%n unreadable lines in %1; they could not be kept "
                                                     "aside, so the file is left as it is",
                                                     nullptr, int(damagedLines))
                             .arg(registry.filePath()));
        sink.reportStepFailure(kLoadStyle, failureOf(error));
        return;
    }
    reportWithDetail(sink, format,
                     QCoreApplication::translate("loadSettings", "%n unreadable lines in %1, kept in %2",
                                                 nullptr, int(damagedLines))
                         .arg(registry.filePath(), registry.damagedCopyFile()));
}

// The settings that a version of the file holds, over the first run's defaults. `present` names
// the values the file had before a first run stored its defaults. A value that does not convert is
// reported and keeps its default.
SettingsRecord settingsIn(const RegistrySnapshot& stored, const QString& key, const QStringList& present,
                          bool firstRun, const ProgramPaths& paths, FailureSink& sink) {
    SettingsRecord record = firstRunSettings(paths);
    for (const SettingField& field : settingFields()) {
        try {
            const QVariant value = stored.readValue(Hive::LocalMachine, key, field.qname());
            const bool missing = isEmptyText(value) && !present.contains(field.qname(), Qt::CaseInsensitive);
            if (missing) {
                // Missing text keeps its default; a missing switch or number is the empty text
                // that does not convert, unless the first run just stored it or the settings were
                // stored before the field existed.
                if (firstRun || field.kind() == SettingKind::Text || isLaterSetting(field))
                    continue;
                raise(ErrorNumber::TypeMismatch);
            }
            setFieldValue(record, field, value);
        } catch (const std::exception& error) {
            reportWithDetail(sink, failureOf(error),
                             defaultUsed(field.qname(), fieldValue(record, field).toString()));
        }
    }
    // The calculation settings came later: a missing one keeps its default, a bad one is
    // reported and keeps it too.
    for (const CalculationField& field : calculationFields()) {
        try {
            const QVariant value = stored.readValue(Hive::LocalMachine, key, field.qname());
            if (isEmptyText(value) && !present.contains(field.qname(), Qt::CaseInsensitive))
                continue;
            CalculationSettings changed = record.calculation;
            field.set(changed, value);
            record.calculation = changed;
        } catch (const std::exception& error) {
            reportWithDetail(sink, failureOf(error),
                             defaultUsed(field.qname(), field.get(record.calculation).toString()));
        }
    }
    return record;
}

} // namespace

SettingsRecord loadSettings(Utility& utility, const ProgramPaths& paths, FailureSink& sink) {
    const QString key = settingsKeyPath(paths);
    Registry& registry = utility.registry();

    // The file is read once for all the values; when it cannot be read at all, say so once and
    // go on with defaults.
    RegistrySnapshot stored;
    QStringList present;
    if (!runStep(sink, kLoadStyle, [&] {
            stored = registry.snapshot();
            present = stored.valueNames(Hive::LocalMachine, key);
        }))
        return firstRunSettings(paths);
    if (const qsizetype damagedLines = stored.damagedLineCount(); damagedLines > 0)
        repairDamage(registry, damagedLines, sink);

    // The first run stores the defaults. Only the missing values get them: a file that lost
    // "adanenabled" alone keeps the user's other settings.
    bool firstRun = false;
    try {
        firstRun = isEmptyText(stored.readValue(Hive::LocalMachine, key, kFirstRunValue));
    } catch (const std::exception&) {
        // A stored value that cannot be read is no first run; the field loop reports it.
    }
    if (firstRun) {
        runStep(sink, kLoadStyle, [&] {
            stored = registry.edit([&](RegistryEdit& edit) { storeFirstRunValues(edit, key, paths); });
        });
    }

    return settingsIn(stored, key, present, firstRun, paths, sink);
}

QVariant storedValue(const SettingField& field, const QVariant& value) {
    SettingsRecord converted;
    setFieldValue(converted, field, value);
    return fieldValue(converted, field);
}

SingleSettingStore storeSetting(Utility& utility, const ProgramPaths& paths, const QString& name,
                                const QVariant& storedForm) {
    const QString key = settingsKeyPath(paths);
    const QString adan = QStringLiteral("adan");
    SingleSettingStore result = SingleSettingStore::Stored;
    utility.registry().edit([&](RegistryEdit& edit) {
        storeFirstRunValues(edit, key, paths);
        const bool blank = edit.valueExists(Hive::LocalMachine, key, adan) && storedEmpty(edit, key, adan);
        if (blank && name.compare(adan, Qt::CaseInsensitive) != 0) {
            result = SingleSettingStore::BlankRecord;
            return;
        }
        edit.writeValue(Hive::LocalMachine, key, name, storedForm);
    });
    return result;
}

SettingsRecord storeSettingChanges(Utility& utility, const ProgramPaths& paths,
                                   const QList<QPair<QString, QVariant>>& changes, FailureSink& sink) {
    const QString key = settingsKeyPath(paths);
    const RegistrySnapshot written = utility.registry().edit([&](RegistryEdit& edit) {
        storeFirstRunValues(edit, key, paths);
        for (const auto& [name, value] : changes)
            edit.writeValue(Hive::LocalMachine, key, name, value);
    });
    return settingsIn(written, key, written.valueNames(Hive::LocalMachine, key), false, paths, sink);
}

void saveSettings(Utility& utility, const ProgramPaths& paths, SettingsRecord& record) {
    if (record.adan.empty()) {
        // A blank record is never written as blank: it takes the defaults, the sounds as bare
        // names in the sound folder.
        for (const SettingField& field : settingFields()) {
            if (!field.resetWhenBlank)
                continue;
            const QVariant value = field.defaultFolder == DefaultFolder::Sounds
                                       ? QVariant(QString::fromLatin1(field.defaultValue))
                                       : storedDefault(field, paths);
            setFieldValue(record, field, value);
        }
    }
    QList<QPair<QString, QVariant>> values;
    for (const SettingField& field : settingFields())
        values.append({field.qname(), fieldValue(record, field)});
    for (const CalculationField& field : calculationFields())
        values.append({field.qname(), field.get(record.calculation)});
    utility.WriteRegValues(settingsKeyPath(paths), values);
}

} // namespace nuvar
