#pragma once

// The settings in force, with one signal for each field that changes. The file is read once at
// start; a save writes it once; a change another program makes to the file (nuvar-cli, a second
// editor) is read back and signalled the same way, so windows follow the settings rather than
// reading them again.

#include "astro/records.h"
#include "core/failure.h"
#include "platform/file_follower.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

namespace nuvar {

class ProgramPaths;
class Utility;

class SettingsModel : public QObject {
    Q_OBJECT
public:
    // inForce is the record the program reads (ProgramState::settings): the model is its writer.
    SettingsModel(SettingsRecord& inForce, Utility& utility, const ProgramPaths& paths, FailureSink& failures,
                  QObject* parent = nullptr);

    // Reads the file (the first run stores the defaults; failures go to the sink) and puts what
    // it holds in force. Signals the fields that differ from those in force before.
    void load();
    // Starts following the file: when another program replaces or writes it, it is read again.
    void watchFile();

    // The settings as last read from or written to the file. Edits that take effect at once
    // change the record in force, not these.
    const SettingsRecord& stored() const { return m_stored; }

    // Writes the given fields (stored names, stored forms) over what is stored now, in one write
    // of the file, and puts what the file then holds in force (without reading it again; nothing
    // given puts the stored settings in force). Throws FailureError when the file cannot be
    // written; the settings then stay as they were.
    void storeChanges(const QList<QPair<QString, QVariant>>& changes);

    // Undoes the edits in force that were not stored.
    void putStoredInForce();

    // The stored names of the fields that differ between two records.
    static QStringList differingFields(const SettingsRecord& before, const SettingsRecord& after);

signals:
    // One for each field whose value in force changed, by its stored name ("transparency",
    // "method"), then settingsChanged once.
    void changed(const QString& name);
    void settingsChanged();

private:
    void reloadFromFile();
    void putInForce(const SettingsRecord& stored, const SettingsRecord& inForce);

    SettingsRecord& m_inForce;
    SettingsRecord m_stored;
    Utility& m_utility;
    const ProgramPaths& m_paths;
    FailureSink& m_failures;
    FileFollower m_file;
};

} // namespace nuvar
