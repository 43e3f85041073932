#pragma once

// Qt loads its database drivers as plugins, which needs an application object. The command line
// and the tests have none of their own; this makes one that lives until the process ends, unless
// one exists already (a window's QApplication).

namespace nuvar {

void ensureApplication();

} // namespace nuvar
