// Where the star clock stands beside the main window, over a table of screens and main-window
// places: beside it while the screen has room, else where it covers the least of the window and
// none of its band and readings, else nowhere.

#include "clock/clock_placement.h"
#include "ui/common/window_helpers.h"

#include <QTest>

#include <optional>

using namespace nuvar;

namespace {

// The main window as designed at 96 dots per inch (6435 x 5805 twips), cut by its outline, with
// its caption band and menus and its readings (the location, the two rows of the time table and
// the countdown), standing at topLeft.
MainWindowArea designedMainWindow(QPoint topLeft) {
    MainWindowArea area;
    area.frame = QRect(topLeft, QSize(429, 387));
    area.outline = ellipticOutline(429, 387).translated(topLeft);
    QRegion keepClear;
    keepClear += QRect(0, 0, 429, 40);    // caption band and menus
    keepClear += QRect(56, 40, 217, 121); // location
    keepClear += QRect(0, 168, 429, 44);  // names and times
    keepClear += QRect(72, 216, 281, 25); // countdown
    area.keepClear = keepClear.translated(topLeft).intersected(area.outline);
    return area;
}

const QSize kClock(193, 193);

} // namespace

class ClockPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void besideTheMainWindow_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("mainWindow");
        QTest::addColumn<std::optional<QPoint>>("clock");
        // On the right a third of the way down.
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QPoint(468, 190)
                                  << std::optional(QPoint(897, 319));
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QPoint(425, 318)
                                   << std::optional(QPoint(854, 447));
        QTest::newRow("a second screen")
            << QRect(1366, 0, 1280, 1024) << QPoint(1791, 318) << std::optional(QPoint(2220, 447));
        // Sliding up to stay on the screen.
        QTest::newRow("window partly below the screen")
            << QRect(0, 0, 1366, 768) << QPoint(468, 500) << std::optional(QPoint(897, 575));
        // No room on the right: on the left.
        QTest::newRow("window at the right edge")
            << QRect(0, 0, 1366, 768) << QPoint(930, 190) << std::optional(QPoint(737, 319));
        // Neither side: above, ending at the window's right edge; below when not above.
        QTest::newRow("narrow screen")
            << QRect(0, 0, 640, 1024) << QPoint(105, 318) << std::optional(QPoint(341, 125));
        QTest::newRow("narrow screen, window at the top")
            << QRect(0, 0, 640, 1024) << QPoint(105, 0) << std::optional(QPoint(341, 387));
        // 1280x1024 at twice the scale: 640x512 points, no room on any side. The top-right
        // corner lies over the outline's bite, clear of the band, the location and the times.
        QTest::newRow("1280x1024 at 2x")
            << QRect(0, 0, 640, 512) << QPoint(105, 62) << std::optional(QPoint(447, 0));
        // At three times the window alone is larger than the screen: the clock has no place.
        QTest::newRow("1280x1024 at 3x") << QRect(0, 0, 426, 341) << QPoint(0, 0) << std::optional<QPoint>();
        QTest::newRow("screen smaller than the clock")
            << QRect(0, 0, 180, 180) << QPoint(0, 0) << std::optional<QPoint>();
    }
    void besideTheMainWindow() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, mainWindow);
        QFETCH(std::optional<QPoint>, clock);
        const MainWindowArea main = designedMainWindow(mainWindow);
        const std::optional<QPoint> placed = clockBesideMainWindow(main, kClock, screen);
        QCOMPARE(placed, clock);
        if (placed) {
            QVERIFY(screen.contains(QRect(*placed, kClock)));
            QVERIFY(!main.keepClear.intersects(QRect(*placed, kClock)));
        }
    }

    // Where the clock stood it comes back, kept on the screen, unless it would cover the main
    // window's band or readings there: then it takes its own place beside the window.
    void whereItStood() {
        const QRect screen(0, 0, 1366, 768);
        const MainWindowArea main = designedMainWindow(QPoint(468, 190));
        const QPoint own(897, 319);
        struct Case {
            std::optional<QPoint> stood;
            std::optional<QPoint> placed;
        };
        const Case cases[] = {
            {std::nullopt, own},
            {QPoint(20, 30), QPoint(20, 30)},
            {QPoint(1300, 700), QPoint(1173, 575)}, // kept whole on the screen
            {QPoint(480, 140), own},                // over the band
            {QPoint(700, 330), own},                // over the times
            {QPoint(640, 440), QPoint(640, 440)},   // over the compass, which it may cover
        };
        for (const Case& c : cases)
            QCOMPARE(clockPlace(c.stood, main, kClock, screen), c.placed);
    }
};

QTEST_MAIN(ClockPlacementTest)
#include "clock_placement_test.moc"
