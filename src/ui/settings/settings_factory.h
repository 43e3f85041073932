#pragma once

// The settings window as the main window's menus open it: built afresh at each opening over the
// main window, and discarded when it closes.

#include "ui/main_window/main_window.h"
#include "ui/settings/settings_window.h"

namespace nuvar {

WindowFactory settingsWindowFactory(SettingsWindowServices services);

} // namespace nuvar
