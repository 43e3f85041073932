#include "ui/report/report_factory.h"

#include "ui/report/report_dialog.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

namespace nuvar {

WindowFactory reportFactory(LocationStore& store, FailureSink& failures, const ProgramState& state,
                            const Clock& clock, const ProgramPaths& paths) {
    return [&store, &failures, &state, &clock, paths](QWidget* mainWindow) -> QWidget* {
        const QPointer<QWidget> main(mainWindow);
        const QPointer<QLabel> locationLabel =
            mainWindow ? mainWindow->findChild<QLabel*>(QStringLiteral("lblLoc")) : nullptr;
        ReportDialogServices services{
            {store, failures,
             [locationLabel](const QString& text) {
                 if (locationLabel)
                     locationLabel->setText(text);
             }},
            state,
            clock,
            paths,
            // The main window enables its New Location command only when it has the editor.
            [main] {
                const QAction* command =
                    main ? main->findChild<QAction*>(QStringLiteral("mnuLocationsNew")) : nullptr;
                return command && command->isEnabled();
            },
            [main] {
                if (auto* window = qobject_cast<MainWindow*>(main.data()))
                    window->openWindow(SecondaryWindow::NewLocation);
            },
        };
        return new ReportDialog(std::move(services), mainWindow);
    };
}

} // namespace nuvar
