#pragma once

// The utility component: the registry operations every part uses, the placement rule of
// secondary windows and the file-name helper. Each program makes its own on the registry file of
// its ProgramPaths; tests make theirs on a temporary registry file.
// Registry failures are thrown as FailureError for the caller's own handling.

#include "settings/registry.h"

#include <QRect>
#include <QString>
#include <QVariant>

namespace nuvar {

class Utility {
public:
    explicit Utility(const QString& registryFile);

    // A value under the local machine hive: text, a number or true/false; empty text when the
    // key or the value is missing.
    QVariant ReadRegValue(const QString& keyPath, const QString& valueName) const;
    // Stores text, a whole number or true/false under the local machine hive so that
    // ReadRegValue gives back the same value; creates the key when it is missing.
    void WriteRegValue(const QString& keyPath, const QString& valueName, const QVariant& value);
    // Several values of one key at once: all are written or none.
    void WriteRegValues(const QString& keyPath, const QList<QPair<QString, QVariant>>& values);
    // Creates a key with any missing parents.
    void CreateRegKey(const QString& keyPath, Hive root = Hive::LocalMachine);
    // As ReadRegValue, under the users hive (".DEFAULT\...").
    QVariant ReadUsersRegValue(const QString& keyPath, const QString& valueName) const;

    // Where a child window goes: centred over its parent (a window, or the screen's available
    // area for "the whole screen"), then moved so it stays on the available screen; a child
    // larger than the screen keeps its top-left corner on it. Returns the child's new frame.
    static QRect PlaceWindow(const QRect& parent, const QRect& child, const QRect& availableScreen);

    // The text after the last '/' or '\'; a text without either comes back whole.
    static QString FileNamePart(const QString& path);

    Registry& registry() { return m_registry; }
    const Registry& registry() const { return m_registry; }

private:
    Registry m_registry;
};

} // namespace nuvar
