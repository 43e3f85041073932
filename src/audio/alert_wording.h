#pragma once

// The words the program says and the alerts show, in the user's language: the translations are
// looked up here, so the scheduler (which has no Qt) and the main window hand over English.

#include "scheduler/alerts.h"

#include <string>

namespace nuvar {

// The alerts' texts from the installed translation.
AlertWording translatedAlertWording();

// An English text of the program's own (the greeting, the tray's "Bismilla"), with its words in
// the user's language; a text it does not know stays English.
SpokenText spokenText(const std::string& english);

} // namespace nuvar
