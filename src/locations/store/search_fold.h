#pragma once

// Text folded for city look-ups: accents dropped, case folded, blanks collapsed, so that
// "reykjavik" finds "Reykjavík" and "sao paulo" finds "São Paulo". The database builder stores
// names in this form and the look-ups fold what the user types the same way.

#include <QString>
#include <QStringView>

namespace nuvar {

QString foldForSearch(QStringView text);

} // namespace nuvar
