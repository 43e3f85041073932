/*
 * Overrides event delivery so that an exception thrown while handling any event is turned into a
 * Failure. That failure is reported through the set sink, or to stderr when none is set, and the
 * event is treated as not handled.
 */
#include "app/guarded_application.h"

#include "ui/common/action_guard.h"

#include <cstdio>

namespace nuvar {

namespace {
class StderrSink : public FailureSink {
public:
    void reportFailure(const std::string& text) override {
        std::fprintf(stderr, "nuvar: %s\n", text.c_str());
    }
};
} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    Failure failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        failure = failureOf(error);
    } catch (...) {
        // Anything not derived from std::exception becomes an InvalidProcedureCall failure.
        failure = FailureError(ErrorNumber::InvalidProcedureCall).failure();
    }
    StderrSink fallback;
    const QString name = receiver ? receiver->objectName() : QString();
    // The receiver's object name names the action in the report, with "event" used when the
    // receiver is null or unnamed.
    reportActionFailure(m_sink ? *m_sink : fallback, name.isEmpty() ? "event" : name.toStdString(), failure);
    return false;
}

} // namespace nuvar
