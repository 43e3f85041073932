#pragma once

// The user's side of the three lists: reading a list's entries and picking one of them.

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace nuvar::test {

inline QStringList entries(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// What a pick from the drop-down list does: the entry becomes current, then the box reports it.
inline bool pick(QComboBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    emit box->activated(index);
    return true;
}

// What typing a name into a list and pressing Return does.
inline void typeAndReturn(QComboBox* box, const QString& text) {
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

// Keys as a desktop delivers them: to the window, which hands them to an open popup (the list of
// completions) when there is one, else to its focused control.
inline void pressKeys(QWidget* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}
inline void pressKey(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
}

} // namespace nuvar::test
