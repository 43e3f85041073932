/*
 * Makes the factories for the locations grid and the edit city dialog. Each captures the shared
 * objects by reference, so they must outlive it, and each call builds a new window over the main
 * window.
 */
#include "app/location_windows_factory.h"

#include "locations/ui/edit_city_dialog.h"
#include "locations/ui/locations_grid_window.h"

namespace nuvar {

WindowFactory locationsGridFactory(LocationStore& store, FailureSink& failures, CurrentPlace& place) {
    return [&store, &failures, &place](QWidget* mainWindow) -> QWidget* {
        return new LocationsGridWindow(store, failures, place, mainWindow);
    };
}

WindowFactory editCityFactory(LocationStore& store, FailureSink& failures, ProgramState& state,
                              CurrentPlace& place) {
    return [&store, &failures, &state, &place](QWidget* mainWindow) -> QWidget* {
        return new EditCityDialog(store, failures, state, place, mainWindow);
    };
}

} // namespace nuvar
