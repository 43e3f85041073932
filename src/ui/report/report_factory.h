#pragma once

// The report dialog as the main window opens it: its lists report into the program's failure
// sink and write their progress into the main window's location label, and an unknown city
// leads to the recent-locations editor when the main window has one.

#include "astro/records.h"
#include "core/clock.h"
#include "core/failure.h"
#include "settings/program_paths.h"
#include "ui/main_window/main_window.h"

namespace nuvar {

class LocationStore;

WindowFactory reportFactory(LocationStore& store, FailureSink& failures, const ProgramState& state,
                            const Clock& clock, const ProgramPaths& paths);

} // namespace nuvar
