#pragma once

// The desktop program's application object. Every slot that user input or a timer reaches has
// its own guard; this is the net under them: an event whose handling still throws is reported
// like a failed user action and dropped, instead of unwinding through Qt's event loop (which
// would end the program with "terminate called after throwing").

#include "core/failure.h"

#include <QApplication>

namespace nuvar {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    // Where the escaped failures go (stderr while none is set). The sink must outlive its use.
    void setFailureSink(FailureSink* sink) { m_sink = sink; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    FailureSink* m_sink = nullptr;
};

} // namespace nuvar
