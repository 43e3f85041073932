#include "clock/picture_lister.h"
#include "clock/star_clock_link.h"
#include "clock/star_geometry.h"
#include "clock/star_window.h"
#include "core/datetime.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace nuvar;

namespace {

const QColor kHourColour(200, 0, 0);
const QColor kMinuteColour(0, 0, 210);
const QColor kSecondColour(0, 150, 0);

std::int32_t asSetting(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void writePicture(const QString& path, const QColor& colour) {
    QImage picture(140, 140, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY2(picture.save(path), qPrintable(path));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether the colour is drawn at a point of the face (in face units) or right beside it: the
// hands are drawn smooth, so the pixel nearest the point may be a blend of hand and face.
bool drawnNear(const FacePicture& face, QPointF faceUnits, const QColor& colour) {
    const QPoint centre = face.toPixels(faceUnits).toPoint();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (face.canvas().pixelColor(centre + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

QColor faceColourAwayFromTheHands(const StarWindow& clock) {
    // The hands all start at the centre; the lower left corner of the dial stays clear of them
    // at the times the tests use.
    return clock.face()->canvas().pixelColor(clock.face()->toPixels(QPointF(-60, 60)).toPoint());
}

// A clock window on a hand-set clock, its timer held so the tests tick it themselves.
struct ClockFixture {
    ManualClock clock{toDateValue(2024, 3, 12, 12, 0, 0)};
    SettingsRecord settings;
    RecordingFailureSink failures;
    QTemporaryDir folder;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<StarWindow> window;

    ClockFixture() {
        settings.transparency = 255;
        settings.hourhandcolor = asSetting(kHourColour);
        settings.minutehandcolor = asSetting(kMinuteColour);
        settings.secondhandcolor = asSetting(kSecondColour);
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(429, 387);
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    StarWindow& open(const QString& clockFolder) {
        window = std::make_unique<StarWindow>(clock, settings, failures, clockFolder, mainWindow.get());
        window->timer().stop();
        return *window;
    }
    StarWindow& open() { return open(folder.path()); }
    void at(int hour, int minute, int second) {
        clock.set(toDateValue(2024, 3, 12, hour, minute, second));
        window->tick();
    }
    QPoint screenOrigin() const { return QGuiApplication::primaryScreen()->geometry().topLeft(); }
};

// What a widget receives from a double click: press, release, press, double click, release.
void doubleClick(QWidget& widget, QPoint where) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, where);
    QTest::mousePress(&widget, Qt::LeftButton, {}, where);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, where);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, where);
}

// A point of the star outside the face, and the face's centre, in window pixels.
const QPoint kStarTip(96, 20);
QPoint faceCentre(const StarWindow& clock) {
    return clock.face()->geometry().center();
}

} // namespace

class StarClockTest : public QObject {
    Q_OBJECT

private slots:
    void hands_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<QPoint>("hourEnd");
        QTest::addColumn<QPoint>("minuteEnd");
        QTest::addColumn<QPoint>("secondEnd");
        QTest::newRow("12:00:00 all up")
            << 12 << 0 << 0 << QPoint(0, -40) << QPoint(0, -60) << QPoint(0, -80);
        QTest::newRow("03:15:30 three, three, down")
            << 3 << 15 << 30 << QPoint(40, 0) << QPoint(60, 0) << QPoint(0, 80);
        // 14 x pi / 6 - pi / 2 is the direction of two o'clock; the hour hand moves on the hour only.
        QTest::newRow("14:59:00 two o'clock")
            << 14 << 59 << 0 << QPoint(35, -20) << QPoint(-6, -60) << QPoint(0, -80);
    }

    // The ends in face units, and the hands drawn there on the built-in face when the clock
    // folder is missing; the hour hand lies on top of the minute hand, that on the second hand.
    void hands() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(QPoint, hourEnd);
        QFETCH(QPoint, minuteEnd);
        QFETCH(QPoint, secondEnd);
        QCOMPARE(handEnd(hourHandAngle(hour), kHourHand.length), hourEnd);
        QCOMPARE(handEnd(minuteHandAngle(minute), kMinuteHand.length), minuteEnd);
        QCOMPARE(handEnd(secondHandAngle(second), kSecondHand.length), secondEnd);

        ClockFixture f;
        StarWindow& clock = f.open(f.path(QStringLiteral("no such folder")));
        f.at(hour, minute, second);
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("no such folder/EWHIT140.BMP")));
        QCOMPARE(clock.face()->canvas().size(), QSize(140, 140));
        QCOMPARE(faceColourAwayFromTheHands(clock),
                 builtInClockFace().pixelColor(clock.face()->toPixels(QPointF(-60, 60)).toPoint()));
        const auto alongHand = [](QPoint end, double share) { return QPointF(end) * share; };
        QVERIFY(drawnNear(*clock.face(), alongHand(hourEnd, 0.85), kHourColour));
        QVERIFY(drawnNear(*clock.face(), alongHand(minuteEnd, 0.9), kMinuteColour));
        QVERIFY(drawnNear(*clock.face(), alongHand(secondEnd, 0.92), kSecondColour));
        // Nothing beyond the second hand's end.
        QVERIFY(!drawnNear(*clock.face(), alongHand(secondEnd, 1.15), kSecondColour));
        QVERIFY(f.failures.texts.empty());
    }

    void handColoursAreReadAtEveryTick() {
        ClockFixture f;
        StarWindow& clock = f.open();
        f.at(3, 15, 30);
        const QColor later(250, 160, 0);
        f.settings.hourhandcolor = asSetting(later);
        f.at(3, 15, 31);
        QVERIFY(drawnNear(*clock.face(), QPointF(34, 0), later));
    }

    void starAndFaceShapes() {
        const std::array<QPoint, 10> corners = starVertices(193, 193);
        const std::array<QPoint, 10> expected{
            QPoint(96, 0),   QPoint(131, 50), QPoint(193, 68), QPoint(158, 127), QPoint(176, 193),
            QPoint(96, 168), QPoint(17, 193), QPoint(35, 127), QPoint(0, 68),    QPoint(62, 50)};
        QCOMPARE(corners, expected);
        QCOMPARE(faceOpeningBounds(193, 193), QRect(QPoint(8, 8), QPoint(134, 134)));

        ClockFixture f;
        StarWindow& clock = f.open();
        if (clock.width() != 193)
            QSKIP("the screen does not have 15 twips to the pixel");
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        QCOMPARE(clock.windowTitle(), QStringLiteral("Nuvar Timings"));
        QCOMPARE(clock.palette().color(QPalette::Window), QColor(119, 255, 17));
        QCOMPARE(clock.face()->pos(), QPoint(27, 33));
        QCOMPARE(clock.face()->mask().boundingRect(), QRect(QPoint(8, 8), QPoint(134, 134)));
        QVERIFY(clock.face()->mask().contains(QPoint(71, 71)));
        QVERIFY(!clock.face()->mask().contains(QPoint(12, 12)));
        const QRegion outline = clock.mask();
        QVERIFY(outline.contains(QPoint(96, 2)));
        QVERIFY(outline.contains(QPoint(96, 100)));
        QVERIFY(!outline.contains(QPoint(10, 10)));   // beside the top point
        QVERIFY(!outline.contains(QPoint(96, 185)));  // in the notch between the two lower points
        QVERIFY(!outline.contains(QPoint(185, 150))); // right of the lower right point
    }

    // Shown, and shown again after a restore, the clock goes beside the main window.
    void placedBesideTheMainWindow() {
        ClockFixture f;
        StarClockLink link([&f] {
            return std::make_unique<StarWindow>(f.clock, f.settings, f.failures, f.folder.path(),
                                                f.mainWindow.get());
        });
        QVERIFY(!link.loaded());
        link.show();
        StarWindow* clock = link.loaded();
        QVERIFY(clock);
        QVERIFY(QTest::qWaitForWindowExposed(clock));
        QVERIFY(clock->timer().isActive());
        const auto place =
            clockBesideMainWindow(mainWindowArea(f.mainWindow.get()), clock->frameGeometry().size(),
                                  clock->screen()->availableGeometry());
        QVERIFY(place);
        QCOMPARE(clock->pos(), *place);
        clock->move(*place + QPoint(-200, 50));
        link.setMinimised();
        link.hide();
        QVERIFY(!clock->isVisible());
        QVERIFY(!clock->timer().isActive()); // hidden, the clock does not tick
        link.show();
        QVERIFY(clock->timer().isActive());
        link.setNormal();
        QVERIFY(clock->isVisible());
        QVERIFY(!clock->isMinimized());
        QCOMPARE(clock->pos(), *place);
        // The window manager reports the restore later, after the main window moved the clock on:
        // the clock stays where it was moved.
        link.moveTo(*place + QPoint(-100, 20));
        QWindowStateChangeEvent reported(Qt::WindowMinimized, true);
        QCoreApplication::sendEvent(clock, &reported);
        QCOMPARE(clock->pos(), *place + QPoint(-100, 20));
    }

    // A window manager that places the re-shown clock by its own rule, after the program's move,
    // is undone; once the user takes hold of the clock, its moves stand.
    void aPlaceTheWindowSystemChoosesAfterTheShowIsUndone() {
        ClockFixture f;
        StarWindow& clock = f.open();
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        const QPoint wanted = f.screenOrigin() + QPoint(300, 200);
        clock.placeAt(wanted);
        QCOMPARE(clock.pos(), wanted);
        clock.windowHandle()->setPosition(f.screenOrigin()); // as the window manager would
        QTRY_COMPARE(clock.pos(), wanted);

        QTest::mousePress(&clock, Qt::LeftButton, {}, faceCentre(clock));
        QTest::mouseRelease(&clock, Qt::LeftButton, {}, faceCentre(clock));
        const QPoint usersPlace = f.screenOrigin() + QPoint(40, 30);
        clock.windowHandle()->setPosition(usersPlace); // a drag the window manager carries out
        QTest::qWait(50);
        QCOMPARE(clock.pos(), usersPlace);
    }

    void clicksCycleThroughTheFolder() {
        ClockFixture f;
        writePicture(f.path(QStringLiteral("a.bmp")), QColor(250, 0, 0));
        writePicture(f.path(QStringLiteral("B.BMP")), QColor(0, 250, 0));
        writePicture(f.path(QStringLiteral("c.jpg")), QColor(0, 0, 250));
        writePicture(f.path(QStringLiteral("d.png")), QColor(9, 9, 9)); // not a face
        writeFile(f.path(QStringLiteral("notes.txt")), "not a face");
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("e.bmp")));

        StarWindow& clock = f.open();
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("a.bmp")));
        QVERIFY(near(faceColourAwayFromTheHands(clock), QColor(250, 0, 0)));

        struct Step {
            QPoint where;
            QString face;
            QColor shown;
        };
        const QColor builtIn =
            builtInClockFace().pixelColor(clock.face()->toPixels(QPointF(-60, 60)).toPoint());
        const Step steps[] = {
            {kStarTip, f.path(QStringLiteral("B.BMP")), QColor(0, 250, 0)},
            {faceCentre(clock), f.path(QStringLiteral("c.jpg")), QColor(0, 0, 250)},
            {kStarTip, f.path(QStringLiteral("EWHIT140.BMP")), builtIn}, // none left: the default face
            {kStarTip, f.path(QStringLiteral("a.bmp")), QColor(250, 0, 0)},
        };
        for (const Step& step : steps) {
            QTest::mouseClick(&clock, Qt::LeftButton, {}, step.where);
            f.at(12, 0, 0);
            QCOMPARE(clock.facePath(), step.face);
            QVERIFY2(near(faceColourAwayFromTheHands(clock), step.shown), qPrintable(step.face));
        }
        QVERIFY(f.failures.texts.empty());
    }

    void theStoredFaceComesFirstWhenItExists() {
        ClockFixture f;
        writePicture(f.path(QStringLiteral("a.bmp")), Qt::white);
        writePicture(f.path(QStringLiteral("b.bmp")), Qt::white);
        f.settings.clockface = "b.bmp";
        QCOMPARE(f.open().facePath(), f.path(QStringLiteral("b.bmp")));
        f.settings.clockface = f.path(QStringLiteral("gone.bmp")).toStdString();
        QCOMPARE(f.open().facePath(), f.path(QStringLiteral("a.bmp")));

        // A face chosen in the settings while the clock is up shows at once; a missing one does not.
        StarWindow& clock = f.open();
        f.settings.clockface = "b.bmp";
        clock.showStoredFace();
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("b.bmp")));
        f.settings.clockface = "gone.bmp";
        clock.showStoredFace();
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("b.bmp")));
    }

    // A face file that cannot be read keeps the face shown before; the hands of the seconds
    // before do not stay on it.
    void anUnreadableFaceKeepsTheLastFaceWithoutOldHands() {
        ClockFixture f;
        writePicture(f.path(QStringLiteral("a.bmp")), Qt::white);
        writeFile(f.path(QStringLiteral("broken.bmp")), "BM this is no picture");
        StarWindow& clock = f.open();
        f.at(12, 0, 0);
        QVERIFY(drawnNear(*clock.face(), QPointF(0, -75), kSecondColour));
        clock.nextFace();
        f.at(12, 0, 30);
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("broken.bmp")));
        QVERIFY(drawnNear(*clock.face(), QPointF(0, 75), kSecondColour));
        QCOMPARE(clock.face()->canvas().pixelColor(clock.face()->toPixels(QPointF(0, -75)).toPoint()),
                 QColor(Qt::white));
        QVERIFY(f.failures.texts.empty());
    }

    void aFaceFileChangedMeanwhileShowsAtTheNextTick() {
        ClockFixture f;
        const QString face = f.path(QStringLiteral("a.bmp"));
        writePicture(face, Qt::white);
        StarWindow& clock = f.open();
        QCOMPARE(faceColourAwayFromTheHands(clock), QColor(Qt::white));
        writePicture(face, Qt::yellow);
        QFile file(face);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        f.at(12, 0, 1);
        QCOMPARE(faceColourAwayFromTheHands(clock), QColor(Qt::yellow));
    }

    void doubleClickJumpsOutsideTheFaceOnly() {
        ClockFixture f;
        StarWindow& clock = f.open();
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        f.at(12, 0, 0);
        const QSize room = QGuiApplication::primaryScreen()->geometry().size() - clock.frameGeometry().size();
        const QPoint jump = clock.jumpPosition();
        QVERIFY(jump.x() >= 0 && jump.x() <= room.width());
        QVERIFY(jump.y() >= 0 && jump.y() <= room.height());

        const QPoint before = clock.pos();
        doubleClick(clock, faceCentre(clock));
        QCOMPARE(clock.pos(), before);
        doubleClick(clock, kStarTip);
        QCOMPARE(clock.pos(), f.screenOrigin() + jump);
        QCOMPARE(clock.size(), QSize(clock.width(), clock.height()));
    }

    void aDoubleClickCountsAsOneClick() {
        ClockFixture f;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"})
            writePicture(f.path(QString::fromLatin1(name)), Qt::white);
        StarWindow& clock = f.open();
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        doubleClick(clock, faceCentre(clock));
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("b.bmp")));
    }

    void aDragMovesTheWindowAndIsNoClick() {
        ClockFixture f;
        writePicture(f.path(QStringLiteral("a.bmp")), Qt::white);
        writePicture(f.path(QStringLiteral("b.bmp")), Qt::white);
        StarWindow& clock = f.open();
        clock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        const QPoint start = clock.pos();
        const QPoint grip = clock.mapToGlobal(faceCentre(clock));
        // Positions as the pointer is at them on the screen, while the window moves under it.
        const auto dragTo = [&](QPoint offset) {
            QTest::mouseMove(&clock, clock.mapFromGlobal(grip + offset));
        };
        QTest::mousePress(&clock, Qt::LeftButton, {}, faceCentre(clock));
        dragTo(QPoint(20, 10));
        dragTo(QPoint(40, 30));
        QTest::mouseRelease(&clock, Qt::LeftButton, {}, clock.mapFromGlobal(grip + QPoint(40, 30)));
        QCOMPARE(clock.pos(), start + QPoint(40, 30));
        QCOMPARE(clock.facePath(), f.path(QStringLiteral("a.bmp")));
    }

    void getNextPicWalksAtMostSixteenPictures() {
        QTemporaryDir folder;
        for (int i = 0; i <= 16; ++i)
            writePicture(folder.filePath(QStringLiteral("p%1.gif.bmp").arg(i, 2, 10, QLatin1Char('0'))),
                         Qt::white);
        writeFile(folder.filePath(QStringLiteral(".hidden.gif")), "hidden files count");
        PictureLister lister;
        RecordingFailureSink failures;
        QStringList shown;
        for (int call = 0; call < 19; ++call)
            shown << QFileInfo(lister.getNextPic(folder.path(), failures)).fileName();
        QStringList expected{QStringLiteral(".hidden.gif")};
        for (int i = 0; i <= 14; ++i)
            expected << QStringLiteral("p%1.gif.bmp").arg(i, 2, 10, QLatin1Char('0'));
        // After the sixteenth the walk goes on with the second; the seventeenth never shows.
        expected << QStringLiteral("p00.gif.bmp") << QStringLiteral("p01.gif.bmp")
                 << QStringLiteral("p02.gif.bmp");
        QCOMPARE(shown, expected);
        QVERIFY(failures.texts.empty());
    }

    void getNextPicOnAFolderItCannotRead() {
        PictureLister lister;
        RecordingFailureSink failures;
        QCOMPARE(lister.getNextPic(QStringLiteral("/no/such/clock/folder"), failures), QString());
        QCOMPARE(lister.position(), 0);
        QVERIFY(failures.texts.empty());

        if (geteuid() == 0)
            QSKIP("the super-user reads every folder");
        QTemporaryDir folder;
        writePicture(folder.filePath(QStringLiteral("a.bmp")), Qt::white);
        QFile::setPermissions(folder.path(), QFile::WriteOwner | QFile::ExeOwner);
        const QString next = lister.getNextPic(folder.path(), failures);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(next, QString());
        QCOMPARE(failures.texts, std::vector<std::string>{"In get next pic Permission denied"});
    }

    // The main window takes the clock along: shown beside it at its first show, hidden and
    // minimised with it, back with its restore, and into the always-on-top band with it.
    void followsTheMainWindow() {
        ProgramState state;
        ManualClock clock(toDateValue(2024, 3, 12, 12, 0, 0));
        RecordingFailureSink failures;
        QTemporaryDir folder;
        MainWindow main(state, clock, MainWindowServices{});
        auto link = std::make_unique<StarClockLink>([&] {
            return std::make_unique<StarWindow>(clock, state.settings, failures, folder.path(), &main);
        });
        StarClockLink* clockLink = link.get();
        main.setClockWindow(std::move(link));
        QVERIFY(!clockLink->loaded());

        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        StarWindow* star = clockLink->loaded();
        QVERIFY(star);
        QVERIFY(star->isVisible());
        const QRect available = main.screen()->availableGeometry();
        const MainWindowArea area = mainWindowArea(&main);
        const QRect band = main.menuWidget()->geometry().translated(main.pos());
        // The caption band and the time table are kept clear.
        QVERIFY(area.keepClear.intersects(band));
        QVERIFY(area.keepClear.intersects(
            main.findChild<QWidget*>(QStringLiteral("lblWaqt6"))->geometry().translated(main.pos())));
        QVERIFY(available.contains(star->frameGeometry()));
        QVERIFY(!area.keepClear.intersects(star->frameGeometry()));

        // Where the user put it, it comes back after a round trip through the tray; put on the
        // main window's band, it comes back to its own place.
        const QPoint chosen = available.topLeft() + QPoint(10, available.height() - star->height() - 10);
        for (const QPoint& wanted : {chosen, band.topLeft()}) {
            star->move(wanted);
            main.minimiseToTray();
            QVERIFY(!star->isVisible());
            QVERIFY(star->isMinimized());
            main.Restore();
            QVERIFY(star->isVisible());
            QVERIFY(!star->isMinimized());
            QVERIFY(!area.keepClear.intersects(star->frameGeometry()));
            if (wanted == chosen)
                QCOMPARE(star->pos(), chosen);
        }
        QCOMPARE(star->pos(), *clockBesideMainWindow(area, star->size(), available));

        // View > Star Clock takes it off the screen until it is chosen again.
        QAction* shown = main.findChild<QAction*>(QStringLiteral("mnuviewstarclock"));
        shown->trigger();
        QVERIFY(!star->isVisible());
        main.minimiseToTray();
        main.Restore();
        QVERIFY(!star->isVisible());
        shown->trigger();
        QVERIFY(star->isVisible());

        QAction* top = main.findChild<QAction*>(QStringLiteral("mnuviewtop"));
        QVERIFY(top);
        top->trigger();
        QVERIFY(star->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(star->isVisible());
        top->trigger();
        QVERIFY(!star->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // A screen with no place that keeps the main window's band and readings clear: the clock
    // stays hidden and the status bar says why. Where it fits, it shows again.
    void hiddenWhereTheScreenHasNoRoom() {
        struct SizedClock : ClockWindowLink {
            QSize wanted;
            bool shown = false;
            void show() override { shown = true; }
            void hide() override { shown = false; }
            QSize size() override { return wanted; }
        };
        ProgramState state;
        ManualClock clock(toDateValue(2024, 3, 12, 12, 0, 0));
        MainWindow main(state, clock, MainWindowServices{});
        auto link = std::make_unique<SizedClock>();
        SizedClock* sized = link.get();
        sized->wanted = main.screen()->availableGeometry().size() + QSize(1, 1);
        main.setClockWindow(std::move(link));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(!sized->shown);
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->text(),
                 QStringLiteral("The star clock is hidden: this screen has no room for it beside the main "
                                "window's times"));

        sized->wanted = QSize(20, 20);
        QAction* starClock = main.findChild<QAction*>(QStringLiteral("mnuviewstarclock"));
        starClock->trigger();
        starClock->trigger();
        QVERIFY(sized->shown);
    }
};

QTEST_MAIN(StarClockTest)
#include "star_clock_test.moc"
