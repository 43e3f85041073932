#pragma once

// Text folded for city look-ups: accents dropped, case folded, blanks collapsed, so that
// "reykjavik" finds "Reykjavík" and "sao paulo" finds "São Paulo". The database builder stores
// names in this form and the look-ups fold what the user types the same way.

#include <QString>
#include <QStringView>

namespace nuvar {

QString foldForSearch(QStringView text);

// A folded name as its words, each after a blank ("san jose" -> " san jose", "'s-hertogenbosch"
// -> "  s hertogenbosch"), so that " " + needle finds a word that starts with the needle.
QString searchWords(const QString& folded);

} // namespace nuvar
