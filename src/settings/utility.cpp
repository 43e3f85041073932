/*
 * Wraps a Registry opened on one file: reads and writes go to the local machine hive, except
 * ReadUsersRegValue, which reads the users hive, and CreateRegKey, which takes its hive as an
 * argument. The file also holds two static helpers, one for placing a window and one for taking
 * the file name from a path.
 */
#include "settings/utility.h"

#include <algorithm>

namespace nuvar {

Utility::Utility(const QString& registryFile) : m_registry(registryFile) {}

QVariant Utility::ReadRegValue(const QString& keyPath, const QString& valueName) const {
    return m_registry.readValue(Hive::LocalMachine, keyPath, valueName);
}

void Utility::WriteRegValue(const QString& keyPath, const QString& valueName, const QVariant& value) {
    m_registry.writeValue(Hive::LocalMachine, keyPath, valueName, value);
}

void Utility::WriteRegValues(const QString& keyPath, const QList<QPair<QString, QVariant>>& values) {
    m_registry.writeValues(Hive::LocalMachine, keyPath, values);
}

void Utility::CreateRegKey(const QString& keyPath, Hive root) {
    m_registry.createKey(root, keyPath);
}

QVariant Utility::ReadUsersRegValue(const QString& keyPath, const QString& valueName) const {
    return m_registry.readValue(Hive::Users, keyPath, valueName);
}

QRect Utility::PlaceWindow(const QRect& parent, const QRect& child, const QRect& availableScreen) {
    QRect placed = child;
    placed.moveCenter(parent.center());
    // Keep the child on the screen; when it is larger than the screen, its top-left corner wins
    // so the title bar stays reachable.
    const int maxLeft = availableScreen.right() + 1 - placed.width();
    // QRect's right() and bottom() are the last pixel inside the rectangle, hence the +1. With a
    // screen from left 0 to right 1919 and a 400-wide child whose left is 1700, maxLeft is 1520
    // and the child moves to 1520. A 2000-wide child gets maxLeft -80, and the outer max puts its
    // left at 0.
    const int maxTop = availableScreen.bottom() + 1 - placed.height();
    // min is applied before max, so when the child is wider than the screen the screen's left edge
    // wins.
    placed.moveLeft(std::max(availableScreen.left(), std::min(placed.left(), maxLeft)));
    placed.moveTop(std::max(availableScreen.top(), std::min(placed.top(), maxTop)));
    return placed;
}

QString Utility::FileNamePart(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so with neither present mid(0) returns the
    // whole path. For example, "C:\a/b\c.exe" gives "c.exe".
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace nuvar
