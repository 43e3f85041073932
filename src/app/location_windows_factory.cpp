#include "app/location_windows_factory.h"

#include "locations/ui/edit_city_dialog.h"
#include "locations/ui/locations_grid_window.h"

namespace nuvar {

WindowFactory locationsGridFactory(LocationStore& store, FailureSink& failures, CityRecord& currentCity) {
    return [&store, &failures, &currentCity](QWidget* mainWindow) -> QWidget* {
        return new LocationsGridWindow(store, failures, currentCity, mainWindow);
    };
}

WindowFactory editCityFactory(LocationStore& store, FailureSink& failures, ProgramState& state) {
    return [&store, &failures, &state](QWidget* mainWindow) -> QWidget* {
        return new EditCityDialog(store, failures, state, mainWindow);
    };
}

} // namespace nuvar
