#pragma once

// The help page keeps its English text; only the title a browser shows for it follows the
// user's language.

#include <QString>

namespace nuvar {

// The page to open for the help page at pagePath under a title: the page itself when its title
// is that already (or cannot be given), else a copy with that title written into folder.
QString helpPageTitled(const QString& pagePath, const QString& title, const QString& folder);

} // namespace nuvar
