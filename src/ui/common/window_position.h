#pragma once

// Qt keeps its own idea of where a top-level window stands and learns it from the window
// manager's configure events. Under openbox on a busy machine it can be left holding (0, 0)
// after the window is mapped again: menus then open in the screen's corner and a drag makes the
// window jump by its distance from the corner. This asks the X server where the window is and
// corrects Qt's idea when the two differ; elsewhere than on X11 it does nothing.

class QWidget;

namespace nuvar {

void syncWindowPosition(QWidget* window);

// Asks the window manager to keep a shown window in the always-on-top band. A window that is
// unmapped and mapped again (hidden to the tray and restored) may come back without it, while Qt
// still holds the flag and would not say it again.
void keepInAboveBand(QWidget* window);

} // namespace nuvar
