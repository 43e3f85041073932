/*
 * Tests how the program picks a Qt platform and passes it on. requestedPlatform_data holds rows of
 * three session values, the command line and the platform string expected from platformToRequest,
 * and requestedPlatform runs each row. PlatformCommandLine is checked for placing "-platform" and
 * its value after the program name, or leaving the line as it is when the value is empty.
 * sessionLimitsNote is checked to give a note only for Wayland platform names.
 */
#include "app/window_platform.h"

#include <QTest>

using namespace nuvar;

class WindowPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // An empty "requested" means nothing is to be requested. The rows show that Wayland with a
    // display gives "xcb;wayland" and Wayland alone gives "wayland". They also show that any
    // choice of the user's, as a QPA value or "-platform"/"--platform" anywhere after the program
    // name, gives nothing.
    void requestedPlatform_data() {
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("requested");
        const QStringList plain{"nuvar"};
        // The same session values in every row but the first three let each user-choice row differ
        // from this one in a single input.
        QTest::newRow("Wayland with Xwayland") << QByteArray("wayland-0") << QByteArray(":1") << QByteArray()
                                               << plain << QByteArray("xcb;wayland");
        QTest::newRow("Wayland with Xwayland, other arguments")
            << QByteArray("wayland-0") << QByteArray(":1") << QByteArray() << QStringList{"nuvar", "-m"}
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland without Xwayland")
            << QByteArray("wayland-0") << QByteArray() << QByteArray() << plain << QByteArray("wayland");
        QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << plain
                                     << QByteArray();
        QTest::newRow("no session at all")
            << QByteArray() << QByteArray() << QByteArray() << plain << QByteArray();
        QTest::newRow("user's QT_QPA_PLATFORM")
            << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland") << plain << QByteArray();
        QTest::newRow("user's -platform") << QByteArray("wayland-0") << QByteArray(":1") << QByteArray()
                                          << QStringList{"nuvar", "-platform", "wayland"} << QByteArray();
        QTest::newRow("user's --platform after other arguments")
            << QByteArray("wayland-0") << QByteArray(":1") << QByteArray()
            << QStringList{"nuvar", "-m", "--platform", "offscreen"} << QByteArray();
        // A program started under the name "-platform" has chosen nothing.
        QTest::newRow("program named like the option")
            << QByteArray("wayland-0") << QByteArray(":1") << QByteArray() << QStringList{"-platform"}
            << QByteArray("xcb;wayland");
    }
    void requestedPlatform() {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, requested);
        // The three session values are passed as one brace-built argument, in the column order
        // wayland, display, QPA platform.
        QCOMPARE(platformToRequest({wayland, display, qpaPlatform}, arguments), requested);
    }

    // Two arguments become four: "-m" moves to index 3, and the array stays null-terminated at
    // index argc.
    void commandLineGetsThePlatformAfterTheProgramName() {
        char name[] = "nuvar";
        char minimised[] = "-m";
        char* argv[] = {name, minimised, nullptr};
        // The value is the same "xcb;wayland" that requestedPlatform expects for a Wayland session
        // with a display.
        PlatformCommandLine line(2, argv, "xcb;wayland");
        QCOMPARE(line.argc(), 4);
        QCOMPARE(QByteArray(line.argv()[0]), QByteArray("nuvar"));
        QCOMPARE(QByteArray(line.argv()[1]), QByteArray("-platform"));
        QCOMPARE(QByteArray(line.argv()[2]), QByteArray("xcb;wayland"));
        QCOMPARE(QByteArray(line.argv()[3]), QByteArray("-m"));
        QCOMPARE(line.argv()[4], nullptr);

        // With an empty platform the count stays at 2.
        PlatformCommandLine unchanged(2, argv, QByteArray());
        QCOMPARE(unchanged.argc(), 2);
        // Comparing pointers shows the original argument strings are kept, not copied.
        QCOMPARE(unchanged.argv()[1], minimised);
        QCOMPARE(unchanged.argv()[2], nullptr);
    }

    void onlyWaylandGetsTheNote() {
        // Both "wayland" and "wayland-egl" get a note, while X11 and offscreen get an empty one.
        QVERIFY(sessionLimitsNote(QStringLiteral("wayland")).contains(QLatin1String("Wayland")));
        QVERIFY(!sessionLimitsNote(QStringLiteral("wayland-egl")).isEmpty());
        QVERIFY(sessionLimitsNote(QStringLiteral("xcb")).isEmpty());
        QVERIFY(sessionLimitsNote(QStringLiteral("offscreen")).isEmpty());
    }
};

// The test runs under a QCoreApplication, since none of these checks opens a window.
QTEST_GUILESS_MAIN(WindowPlatformTest)
#include "window_platform_test.moc"
