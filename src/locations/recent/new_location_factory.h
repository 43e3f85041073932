#pragma once

// The recent-locations editor as the main window opens it: its Select writes through the
// program's store and reports into the program's failure sink.

#include "astro/records.h"
#include "core/failure.h"
#include "ui/main_window/main_window.h"

#include <QString>

namespace nuvar {

class CurrentPlace;
class LocationStore;

WindowFactory newLocationFactory(LocationStore& store, FailureSink& failures, CurrentPlace& place,
                                 QString databaseFile);

} // namespace nuvar
