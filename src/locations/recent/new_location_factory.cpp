#include "locations/recent/new_location_factory.h"

#include "locations/recent/new_location_window.h"

namespace nuvar {

WindowFactory newLocationFactory(LocationStore& store, FailureSink& failures, CityRecord& currentCity,
                                 QString databaseFile) {
    return [&store, &failures, &currentCity, databaseFile](QWidget* mainWindow) -> QWidget* {
        return new NewLocationWindow({store, failures, databaseFile, {}}, currentCity, mainWindow);
    };
}

} // namespace nuvar
