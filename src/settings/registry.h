#pragma once

// The program's registry: hives of keys holding typed values (text, whole numbers, true/false),
// kept in one INI file (~/.config/brenlo/registry.ini).
//
// Every change locks the file, reads it afresh, applies itself and replaces the file in one
// rename, so a crash or a full disk keeps the previous file whole and two running programs do
// not lose each other's writes. Reading needs no lock: it always sees one whole file. A change
// that reads before it writes (keep a value unless another one says otherwise) does both inside
// one edit(), under the lock.
//
// The file and its companions (the lock, the copy of a damaged file) must be regular files: a
// link, a FIFO or a device in their place is refused, never followed (see platform/regular_file.h).
// A file above kMaxFileBytes is refused unread, and a change that would make it larger is
// refused before anything is written.
//
// Key paths are written as the program writes them, with backslashes and no leading one
// ("Software\brenlo\nuvar\settings"). Failures are thrown as FailureError.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace nuvar {

class RegistryDocument;

enum class Hive { LocalMachine, Users };

// "HKEY_LOCAL_MACHINE", "HKEY_USERS".
QString hiveName(Hive hive);

// A value that reads as empty text: what a missing key or value gives.
bool isEmptyText(const QVariant& value);

// Reads of one version of the file: several of them cost one reading and agree with each other.
class RegistrySnapshot {
public:
    RegistrySnapshot();
    explicit RegistrySnapshot(std::shared_ptr<const RegistryDocument> document);

    QVariant readValue(Hive hive, const QString& keyPath, const QString& valueName) const;
    bool valueExists(Hive hive, const QString& keyPath, const QString& valueName) const;
    bool keyExists(Hive hive, const QString& keyPath) const;
    QStringList valueNames(Hive hive, const QString& keyPath) const;
    qsizetype damagedLineCount() const;

private:
    std::shared_ptr<const RegistryDocument> m_document;
};

// The file inside Registry::edit: reads see the file as it is under the lock, with this edit's
// own changes; the changes are written when the edit ends.
class RegistryEdit {
public:
    explicit RegistryEdit(RegistryDocument& document) : m_document(document) {}

    QVariant readValue(Hive hive, const QString& keyPath, const QString& valueName) const;
    bool valueExists(Hive hive, const QString& keyPath, const QString& valueName) const;

    void createKey(Hive hive, const QString& keyPath);
    void writeValue(Hive hive, const QString& keyPath, const QString& valueName, const QVariant& value);
    bool changed() const { return m_changed; }

private:
    RegistryDocument& m_document;
    bool m_changed = false;
};

class Registry {
public:
    // The largest file that is read; a registry of a few settings is a few kilobytes.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    explicit Registry(QString filePath);

    const QString& filePath() const { return m_filePath; }
    // Where the lines of a damaged file are kept before the file is next written.
    QString damagedCopyFile() const;

    // The value as written: a QString, a qlonglong or a bool. A missing key or value reads as
    // empty text; a stored value that cannot be decoded fails with a type mismatch.
    QVariant readValue(Hive hive, const QString& keyPath, const QString& valueName) const;
    bool valueExists(Hive hive, const QString& keyPath, const QString& valueName) const;
    bool keyExists(Hive hive, const QString& keyPath) const;
    QStringList valueNames(Hive hive, const QString& keyPath) const;
    // The number of lines of the file that could not be read.
    qsizetype damagedLineCount() const;
    // The file as it is now, read once, for several reads.
    RegistrySnapshot snapshot() const;

    // Creates the key and any missing parents.
    void createKey(Hive hive, const QString& keyPath);
    // Writes a value, creating its key when needed.
    void writeValue(Hive hive, const QString& keyPath, const QString& valueName, const QVariant& value);
    // Writes several values of one key in one change: all of them or none.
    void writeValues(Hive hive, const QString& keyPath, const QList<QPair<QString, QVariant>>& values);
    // Returns whether the value existed.
    bool deleteValue(Hive hive, const QString& keyPath, const QString& valueName);
    // Rewrites a damaged file with every key and value it could read; the damaged file is kept
    // as damagedCopyFile(). Every change does this too. When the copy cannot be written, the
    // damaged file is left as it is and the failure thrown.
    void repair();
    // Reads and changes under one lock: the edit sees the file as it is now, and what it
    // changes is written in one rename when it returns (nothing when it changed nothing).
    // Returns the file as the edit left it, so the writer need not read its own write back.
    RegistrySnapshot edit(const std::function<void(RegistryEdit&)>& change);

private:
    RegistryDocument load() const;
    // Runs a change under the lock on a freshly read file; writes only when it changed something.
    // Returns the document as it now stands in the file.
    RegistryDocument update(const std::function<bool(RegistryDocument&)>& change);

    QString m_filePath;
};

} // namespace nuvar
