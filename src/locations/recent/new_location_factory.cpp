/*
 * Makes a factory whose windows take the main window as parent. The store, the sink and the place
 * are captured by reference and must outlive each window.
 */
#include "locations/recent/new_location_factory.h"

#include "locations/recent/new_location_window.h"

namespace nuvar {

WindowFactory newLocationFactory(LocationStore& store, FailureSink& failures, CurrentPlace& place,
                                 QString databaseFile) {
    return [&store, &failures, &place, databaseFile](QWidget* mainWindow) -> QWidget* {
        return new NewLocationWindow({store, failures, databaseFile, {}}, place, mainWindow);
    };
}

} // namespace nuvar
