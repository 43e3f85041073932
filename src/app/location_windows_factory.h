#pragma once

// The locations grid and the edit city dialog as the main window's menus open them: built afresh
// at each opening over the main window, reporting into the program's failure sink.

#include "astro/records.h"
#include "core/failure.h"
#include "ui/main_window/main_window.h"

namespace nuvar {

class CurrentPlace;
class LocationStore;

WindowFactory locationsGridFactory(LocationStore& store, FailureSink& failures, CurrentPlace& place);
WindowFactory editCityFactory(LocationStore& store, FailureSink& failures, ProgramState& state,
                              CurrentPlace& place);

} // namespace nuvar
