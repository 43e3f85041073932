// The net under the guarded slots: an event whose handling throws is reported and dropped, and
// the event loop goes on.

#include "app/guarded_application.h"

#include <QTest>
#include <QTimer>

using namespace nuvar;

namespace {
// Handling a User event raises a failure inside event(), so the throw leaves a normal Qt event
// handler.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            raise(ErrorNumber::PermissionDenied);
        // Other event types go to QObject's usual handling.
        return QObject::event(event);
    }
};
} // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT
public:
    explicit GuardedApplicationTest(GuardedApplication& application) : m_application(application) {}

private slots:
    // The first report comes from a posted event, the second from a timer slot. Each report is
    // "in", the object's name, then the failure's text and number.
    void aThrowingHandlerIsReportedAndTheLoopGoesOn() {
        RecordingFailureSink sink;
        m_application.setFailureSink(&sink);
        ThrowingObject target;
        target.setObjectName(QStringLiteral("mpopsysstartminimized"));
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        bool later = false;
        // The zero-time timer fires only after the posted event. Once it has run, the loop has
        // gone on past the throw.
        QTimer::singleShot(0, [&later] { later = true; });
        // QTRY_VERIFY keeps the event loop turning until the flag is set or it times out.
        QTRY_VERIFY(later);
        QCOMPARE(sink.texts, std::vector<std::string>{"in mpopsysstartminimized Permission denied 70"});

        // A throwing timer slot, connected without a guard of its own.
        QTimer timer;
        timer.setObjectName(QStringLiteral("Timer1"));
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { throw std::bad_alloc(); });
        timer.start(0);
        QTRY_COMPARE(sink.texts.size(), std::size_t(2));
        QCOMPARE(sink.texts.back(), std::string("in Timer1 Out of memory 7"));
        // The sink is a local that dies at the end of this slot, so the application must stop
        // pointing at it.
        m_application.setFailureSink(nullptr);
    }

private:
    GuardedApplication& m_application;
};

int main(int argc, char** argv) {
    // The application is built before the test and outlives it.
    GuardedApplication application(argc, argv);
    GuardedApplicationTest test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
