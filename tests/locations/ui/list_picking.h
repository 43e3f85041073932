#pragma once

// The user's side of the three lists: reading a list's entries and picking one of them.

#include <QComboBox>
#include <QStringList>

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

} // namespace nuvar::test
