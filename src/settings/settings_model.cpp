#include "settings/settings_model.h"

#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/settings_store.h"
#include "settings/utility.h"

namespace nuvar {

SettingsModel::SettingsModel(SettingsRecord& inForce, Utility& utility, const ProgramPaths& paths,
                             FailureSink& failures, QObject* parent)
    : QObject(parent), m_inForce(inForce), m_utility(utility), m_paths(paths), m_failures(failures) {
    connect(&m_file, &FileFollower::changed, this, [this] { reloadFromFile(); });
}

QStringList SettingsModel::differingFields(const SettingsRecord& before, const SettingsRecord& after) {
    QStringList names;
    for (const SettingField& field : settingFields()) {
        if (fieldValue(before, field) != fieldValue(after, field))
            names << field.qname();
    }
    for (const CalculationField& field : calculationFields()) {
        if (field.get(before.calculation) != field.get(after.calculation))
            names << field.qname();
    }
    return names;
}

void SettingsModel::putInForce(const SettingsRecord& stored, const SettingsRecord& inForce) {
    // A field counts as changed when its value in force changed, or when an edit already in force
    // was stored: whoever follows the stored value (the opacity, the clock face) takes it now.
    QStringList names = differingFields(m_inForce, inForce);
    for (const QString& name : differingFields(m_stored, stored)) {
        if (!names.contains(name))
            names << name;
    }
    m_stored = stored;
    m_inForce = inForce;
    for (const QString& name : names)
        emit changed(name);
    if (!names.isEmpty())
        emit settingsChanged();
}

void SettingsModel::load() {
    const SettingsRecord read = loadSettings(m_utility, m_paths, m_failures);
    putInForce(read, read);
}

void SettingsModel::reloadFromFile() {
    const SettingsRecord read = loadSettings(m_utility, m_paths, m_failures);
    // Only what changed in the file is taken: an edit in force that was not stored stays.
    SettingsRecord next = m_inForce;
    for (const QString& name : differingFields(m_stored, read)) {
        if (const SettingField* field = findSettingField(name))
            setFieldValue(next, *field, fieldValue(read, *field));
        else if (const CalculationField* calculation = findCalculationField(name))
            calculation->set(next.calculation, calculation->get(read.calculation));
    }
    putInForce(read, next);
}

void SettingsModel::storeChanges(const QList<QPair<QString, QVariant>>& changes) {
    if (changes.isEmpty()) {
        putStoredInForce();
        return;
    }
    // What was written is known (the changes over the file as it stood under the lock), so it is
    // not read back, and the follower takes the write for one already seen.
    const SettingsRecord written = storeSettingChanges(m_utility, m_paths, changes, m_failures);
    m_file.noteOwnWrite();
    putInForce(written, written);
}

void SettingsModel::putStoredInForce() {
    putInForce(m_stored, m_stored);
}

void SettingsModel::watchFile() {
    m_file.follow(m_paths.registryFile());
}

} // namespace nuvar
