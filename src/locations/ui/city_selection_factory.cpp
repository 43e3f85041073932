/*
 * Builds the factory that the main window calls to make the city selection dialog, wired to the
 * store, the failure sink and the current city.
 */
#include "locations/ui/city_selection_factory.h"

#include "locations/ui/select_city_dialog.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

namespace nuvar {

WindowFactory citySelectionFactory(LocationStore& store, FailureSink& failures, CityRecord& currentCity) {
    // All three are captured by reference, so they must outlive every dialog this factory makes.
    return [&store, &failures, &currentCity](QWidget* mainWindow) -> QWidget* {
        const QPointer<QWidget> main(mainWindow);
        // Guarded pointers make the callbacks do nothing once the window or its label has been
        // destroyed.
        const QPointer<QLabel> locationLabel =
            mainWindow ? mainWindow->findChild<QLabel*>(QStringLiteral("lblLoc")) : nullptr;

        SelectCityServices services{
            {store, failures,
             [locationLabel](const QString& text) {
                 if (locationLabel)
                     locationLabel->setText(text);
             }},
            // The main window enables its New Location command only when it has the editor.
            [main] {
                const QAction* command =
                    main ? main->findChild<QAction*>(QStringLiteral("mnuLocationsNew")) : nullptr;
                // This gives false when there is no window or no such command.
                return command && command->isEnabled();
            },
            [main] {
                if (auto* window = qobject_cast<MainWindow*>(main.data()))
                    window->openWindow(SecondaryWindow::NewLocation);
            },
        };
        return new SelectCityDialog(std::move(services), currentCity, mainWindow);
    };
}

} // namespace nuvar
