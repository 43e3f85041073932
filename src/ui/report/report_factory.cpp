/*
 * Makes a window factory for report dialogs. The store, failure sink, state and clock are captured
 * by reference and must outlive every dialog it makes; the paths are copied.
 */
#include "ui/report/report_factory.h"

#include "ui/report/report_dialog.h"

#include <QPointer>

namespace nuvar {

WindowFactory reportFactory(LocationStore& store, FailureSink& failures, const ProgramState& state,
                            const Clock& clock, const ProgramPaths& paths) {
    return [&store, &failures, &state, &clock, paths](QWidget* mainWindow) -> QWidget* {
        // qobject_cast gives null when the widget is not a MainWindow, and the QPointer turns null
        // once it is destroyed; in either case both callbacks below do nothing.
        const QPointer<MainWindow> main(qobject_cast<MainWindow*>(mainWindow));
        ReportDialogServices services{
            {store, failures,
             [main](const QString& text) {
                 if (main)
                     main->showLocationText(text);
             }},
            state,
            clock,
            paths,
            [main] {
                if (main)
                    main->showWindowUnplaced(SecondaryWindow::NewLocation);
            },
        };
        return new ReportDialog(std::move(services), mainWindow);
    };
}

} // namespace nuvar
