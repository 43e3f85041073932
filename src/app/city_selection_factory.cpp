/*
 * Builds the function the main window calls to open city selection. Each call makes a new
 * SelectCityDialog over that window, wired to the store, the failure sink and the main window's
 * location label and recent-locations editor.
 */
#include "app/city_selection_factory.h"

#include "locations/ui/select_city_dialog.h"

#include <QPointer>

namespace nuvar {

WindowFactory citySelectionFactory(LocationStore& store, FailureSink& failures, CurrentPlace& place) {
    return [&store, &failures, &place](QWidget* mainWindow) -> QWidget* {
        // Null when mainWindow is not a MainWindow or has since been destroyed, in which case both
        // callbacks do nothing.
        const QPointer<MainWindow> main(qobject_cast<MainWindow*>(mainWindow));
        SelectCityServices services{
            {store, failures,
             [main](const QString& text) {
                 if (main)
                     main->showLocationText(text);
             }},
            [main] {
                if (main)
                    main->showWindowUnplaced(SecondaryWindow::NewLocation);
            },
        };
        return new SelectCityDialog(std::move(services), place, mainWindow);
    };
}

} // namespace nuvar
