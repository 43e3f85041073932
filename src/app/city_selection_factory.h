#pragma once

// The city selection dialog as the main window opens it: its lists report into the program's
// failure sink and write their progress into the main window's location label, and an unknown
// city leads to the recent-locations editor when the main window has one.

#include "astro/records.h"
#include "core/failure.h"
#include "ui/main_window/main_window.h"

namespace nuvar {

class CurrentPlace;
class LocationStore;

WindowFactory citySelectionFactory(LocationStore& store, FailureSink& failures, CurrentPlace& place);

} // namespace nuvar
