// The windows on a screen of two pixels per point (QT_SCALE_FACTOR=2, set before the application
// exists): they keep their designed size in points and outline, and their pictures are drawn at
// the screen's pixels instead of being scaled up from small ones.

#include "clock/star_window.h"
#include "core/datetime.h"
#include "ui/common/window_helpers.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/moon_icons.h"
#include "ui/moon/moon_picture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace nuvar;

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void moonFramesAreDrawnAtTwiceThePixels() {
        for (int frame : {0, 7, 14, 20}) {
            const QImage shown = moonIcon(frame).pixmap(QSize(kMoonIconSize, kMoonIconSize), 2.0).toImage();
            const QImage drawn = drawMoonPhase(frame, 2 * kMoonIconSize);
            QCOMPARE(shown.size(), drawn.size());
            QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) ==
                         drawn.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(QStringLiteral("frame %1").arg(frame)));
        }
    }

    void mainWindowKeepsItsDesignAndOutline() {
        ProgramState state;
        state.hijriMonthNames = defaultHijriMonthNames();
        ManualClock clock(toDateValue(2024, 3, 12, 14, 30, 0));
        MainWindowServices services;
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        MainWindow window(state, clock, services);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The design in points, as at one pixel per point; the screen shows twice the pixels.
        QCOMPARE(window.size(), QSize(twipsToPixels(6435.0), twipsToPixels(5805.0)));
        QCOMPARE(window.mask(), ellipticOutline(window.width(), window.height()));
    }

    void clockFaceAndHandsAreDrawnAtTwiceThePixels() {
        ManualClock clock(toDateValue(2024, 3, 12, 3, 0, 0));
        SettingsRecord settings;
        settings.transparency = 255;
        settings.hourhandcolor = 200; // red
        RecordingFailureSink failures;
        QTemporaryDir emptyFolder;
        StarWindow window(clock, settings, failures, emptyFolder.path(), nullptr);
        window.timer().stop();
        window.tick();
        FacePicture& face = *window.face();
        const QSize picture = builtInClockFace().size();
        QCOMPARE(face.size(), picture);
        QCOMPARE(face.canvas().size(), picture * 2);
        // At three o'clock the hour hand points right: a hand as wide in points as designed is
        // twice as many canvas pixels across.
        const QPoint onHand = face.toPixels(QPointF(20, 0)).toPoint();
        int across = 0;
        for (int dy = -12; dy <= 12; ++dy)
            across += face.canvas().pixelColor(onHand + QPoint(0, dy)) == QColor(200, 0, 0);
        QVERIFY2(across >= 2 * 5 - 2 && across <= 2 * 5 + 2, qPrintable(QString::number(across)));
        // What the box shows is the canvas pixel for pixel, not scaled a second time.
        QImage shown = face.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, face.canvas());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
