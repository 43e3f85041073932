#pragma once

// The program's registry: hives of keys holding typed values (text, whole numbers, true/false),
// kept in one INI file (~/.config/brenlo/registry.ini).
//
// Every change locks the file, reads it afresh, applies itself and replaces the file in one
// rename, so a crash or a full disk keeps the previous file whole and two running programs do
// not lose each other's writes. Reading needs no lock: it always sees one whole file.
//
// Key paths are written as the program writes them, with backslashes and no leading one
// ("Software\brenlo\nuvar\settings"). Failures are thrown as FailureError.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace nuvar {

class RegistryDocument;

enum class Hive { LocalMachine, Users };

// "HKEY_LOCAL_MACHINE", "HKEY_USERS".
QString hiveName(Hive hive);

// A value that reads as empty text: what a missing key or value gives.
bool isEmptyText(const QVariant& value);

class Registry {
public:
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

    // Creates the key and any missing parents.
    void createKey(Hive hive, const QString& keyPath);
    // Writes a value, creating its key when needed.
    void writeValue(Hive hive, const QString& keyPath, const QString& valueName, const QVariant& value);
    // Writes several values of one key in one change: all of them or none.
    void writeValues(Hive hive, const QString& keyPath, const QList<QPair<QString, QVariant>>& values);
    // Returns whether the value existed.
    bool deleteValue(Hive hive, const QString& keyPath, const QString& valueName);
    // Rewrites a damaged file with every key and value it could read; the damaged file is kept
    // as damagedCopyFile(). Every change does this too.
    void repair();

private:
    RegistryDocument load() const;
    // Runs a change under the lock on a freshly read file; writes only when it changed something.
    void update(const std::function<bool(RegistryDocument&)>& change);

    QString m_filePath;
};

} // namespace nuvar
