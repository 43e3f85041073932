#pragma once

// Text folded for city look-ups: accents dropped, case folded, blanks collapsed, so that
// "reykjavik" finds "Reykjavík" and "sao paulo" finds "São Paulo". The database builder stores
// names in this form and the look-ups fold what the user types the same way.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace nuvar {

QString foldForSearch(QStringView text);

// A folded name as its words, each after a blank ("san jose" -> " san jose", "'s-hertogenbosch"
// -> "  s hertogenbosch"), so that " " + needle finds a word that starts with the needle.
QString searchWords(const QString& folded);

// Several names in one column: "|Bombay|Bombaim|", empty for none. Names are written as given, so
// they must not hold the separator (foldForSearch turns it into a blank).
QString nameList(const QStringList& names);
QStringList namesOfList(const QString& list);

} // namespace nuvar
