#include "settings/settings_store.h"

#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/utility.h"

namespace nuvar {

namespace {

const FailureStyle kLoadStyle{"In loadSettings "};
const QString kFirstRunValue = QStringLiteral("adanenabled");

QString defaultClockFace(const ProgramPaths& paths) {
    return paths.clockFolder() + QStringLiteral("/clock.bmp");
}

constexpr std::int32_t kRedHand = 66047;     // R 255, G 1, B 1
constexpr std::int32_t kBlueHand = 16711937; // R 1, G 1, B 255
const QString kWarningText = QStringLiteral(" Minutes to Adan ");

void reportWithDetail(FailureSink& sink, const Failure& failure, const QString& detail) {
    sink.reportFailure(formatFailure(kLoadStyle, failure) + " (" + detail.toStdString() + ")");
}

} // namespace

QString settingsKeyPath(const ProgramPaths& paths) {
    return QStringLiteral("Software\\brenlo\\") + paths.programName() + QStringLiteral("\\settings");
}

QList<QPair<QString, QVariant>> firstRunValues(const ProgramPaths& paths) {
    // The order and the stored forms (texts for the switches and small numbers, numbers for the
    // colours) of the program's first run.
    return {
        {QStringLiteral("adanenabled"), QStringLiteral("1")},
        {QStringLiteral("warningenabled"), QStringLiteral("1")},
        {QStringLiteral("transparency"), QStringLiteral("128")},
        {QStringLiteral("adan"), paths.soundFolder() + QStringLiteral("/adan.wav")},
        {QStringLiteral("fajradan"), paths.soundFolder() + QStringLiteral("/fajradan.wav")},
        {QStringLiteral("twilightangle"), QStringLiteral("18")},
        {QStringLiteral("twilightanglefajr"), QStringLiteral("18")},
        {QStringLiteral("twilightangleisha"), QStringLiteral("18")},
        {QStringLiteral("warningminutes"), QStringLiteral("10")},
        {QStringLiteral("clockface"), defaultClockFace(paths)},
        {QStringLiteral("secondhandcolor"), kBlueHand},
        {QStringLiteral("minutehandcolor"), kBlueHand},
        {QStringLiteral("hourhandcolor"), kRedHand},
        {QStringLiteral("warningtxt"), kWarningText},
        {QStringLiteral("followdaylightsaving"), QStringLiteral("1")},
    };
}

SettingsRecord firstRunSettings(const ProgramPaths& paths) {
    SettingsRecord record;
    for (const auto& [name, value] : firstRunValues(paths))
        setFieldValue(record, *findSettingField(name), value);
    return record;
}

SettingsRecord loadSettings(Utility& utility, const ProgramPaths& paths, FailureSink& sink) {
    const QString key = settingsKeyPath(paths);
    SettingsRecord record = firstRunSettings(paths);
    Registry& registry = utility.registry();

    // The file as a whole: when it cannot be read at all, say so once and go on with defaults.
    qsizetype damagedLines = 0;
    QStringList present;
    if (!runStep(sink, kLoadStyle, [&] {
            damagedLines = registry.damagedLineCount();
            present = registry.valueNames(Hive::LocalMachine, key);
        }))
        return record;
    if (damagedLines > 0) {
        reportWithDetail(sink, FailureError(ErrorNumber::InvalidFileFormat).failure(),
                         QStringLiteral("%1 unreadable lines in %2, kept in %3")
                             .arg(damagedLines)
                             .arg(registry.filePath(), registry.damagedCopyFile()));
        runStep(sink, kLoadStyle, [&] { registry.repair(); });
    }

    // The first run stores the defaults. Only the missing values get them: a file that lost
    // "adanenabled" alone keeps the user's other settings.
    bool firstRun = false;
    try {
        firstRun = isEmptyText(utility.ReadRegValue(key, kFirstRunValue));
    } catch (const std::exception&) {
        // A stored value that cannot be read is no first run; the field loop reports it.
    }
    if (firstRun) {
        QList<QPair<QString, QVariant>> missing;
        for (const auto& entry : firstRunValues(paths)) {
            if (entry.first == kFirstRunValue || !present.contains(entry.first, Qt::CaseInsensitive))
                missing.append(entry);
        }
        runStep(sink, kLoadStyle, [&] {
            utility.CreateRegKey(key);
            utility.WriteRegValues(key, missing);
        });
    }

    for (const SettingField& field : settingFields()) {
        try {
            const QVariant stored = utility.ReadRegValue(key, field.qname());
            const bool missing = isEmptyText(stored) && !present.contains(field.qname(), Qt::CaseInsensitive);
            if (missing) {
                // Missing text keeps its default; a missing switch or number is the empty text
                // that does not convert, unless the first run just stored it or the settings were
                // stored before the field existed.
                if (firstRun || field.kind() == SettingKind::Text || isLaterSetting(field))
                    continue;
                raise(ErrorNumber::TypeMismatch);
            }
            setFieldValue(record, field, stored);
        } catch (const std::exception& error) {
            reportWithDetail(sink, failureOf(error), field.qname());
        }
    }
    return record;
}

void saveSettings(Utility& utility, const ProgramPaths& paths, SettingsRecord& record) {
    if (record.adan.empty()) {
        // A blank record is never written as blank; the warning text stays as it is.
        record.adanenabled = true;
        record.warningenabled = true;
        record.warningminutes = 10;
        record.transparency = 128;
        record.twilightangle = 18;
        record.twilightanglefajr = 18;
        record.twilightangleisha = 18;
        record.adan = "adan.wav";
        record.fajradan = "fajradan.wav";
        record.clockface = defaultClockFace(paths).toStdString();
        record.hourhandcolor = kRedHand;
        record.minutehandcolor = kBlueHand;
        record.secondhandcolor = kBlueHand;
    }
    QList<QPair<QString, QVariant>> values;
    for (const SettingField& field : settingFields())
        values.append({field.qname(), fieldValue(record, field)});
    utility.WriteRegValues(settingsKeyPath(paths), values);
}

} // namespace nuvar
