#include "ui/main_window/main_window.h"

#include "astro/hijri.h"
#include "astro/qibla.h"
#include "clock/clock_placement.h"
#include "clock/star_window.h"
#include "core/datetime.h"
#include "core/display_text.h"
#include "core/numbers.h"
#include "moon/moon_calc.h"
#include "scheduler/next_prayer.h"
#include "settings/time_formatter.h"
#include "ui/common/action_guard.h"
#include "ui/common/failure_text.h"
#include "ui/common/localisation.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_position.h"
#include "ui/main_window/help_page.h"
#include "ui/main_window/main_window_widgets.h"
#include "ui/main_window/moon_icons.h"
#include "ui/main_window/prayer_words.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace nuvar {

namespace {

// The time table's size in points; a text that would not fit its column is set smaller.
constexpr int kWaqtPoints = 12;
constexpr int kSmallestWaqtPoints = 7;
// The point size a label was designed in, where it differs from the window's.
constexpr const char* kDesignedPoints = "nuvarDesignedPoints";

// The stored places of the windows.
const QString kMainLeft = QStringLiteral("mainleft");
const QString kMainTop = QStringLiteral("maintop");
const QString kAlwaysOnTop = QStringLiteral("alwaysontop");
const QString kClockLeft = QStringLiteral("clockleft");
const QString kClockTop = QStringLiteral("clocktop");
const QString kClockVisible = QStringLiteral("clockvisible");

// The main cycle's pace: ten ticks a second while something moves, one while the window is hidden
// and the icon stands still (the adhan and the countdown need no more).
constexpr int kTickMs = 100;
constexpr int kRestingTickMs = 1000;
constexpr int kPlaceCheckAfterShowMs = 1000;

std::optional<int> storedNumber(const QVariant& value) {
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// The frame kept whole on the available area of the screen it is on (or the primary screen).
QPoint keptOnScreen(const QRect& frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return frame.topLeft();
    return keptWhole(frame, screen->availableGeometry());
}

// The program's texts break lines with CR; labels and tooltips here break them with LF.
QString forDisplay(const std::string& text) {
    return QString::fromStdString(text).replace(QChar(13), QChar(10));
}

template <class Hook> const Hook& required(const Hook& hook) {
    if (!hook)
        raise(ErrorNumber::ObjectRequired);
    return hook;
}

// The secondary-window commands side by side: which window, how it is shown (modal, owner,
// placement, brought to the front) and what it does to the main cycle. The first row of each
// window is the one that openWindow runs.
enum class Placement { AsItIs, ByMainWindow, OnScreen, ByMainWindowAfterShow };
enum class Modality { Modeless, ModalOwned, ModalUnowned };
enum class Front { AsItIs, BeforeShow, AfterShow }; // when the window is brought to the front
struct WindowCommand {
    const char* control;
    SecondaryWindow window;
    Modality modality;
    Placement placement;
    Front front;
    bool stopsCycle;           // the main timer stops while the window is open
    bool restartsCycleOnClose; // its unload starts the main timer again
};

using W = SecondaryWindow;
using M = Modality;
using P = Placement;
using F = Front;
constexpr WindowCommand kWindowCommands[] = {
    {"mnuLocationsNew", W::NewLocation, M::Modeless, P::ByMainWindow, F::AsItIs, true, true},
    {"mnuLocationsOpen", W::LocationsGrid, M::Modeless, P::ByMainWindowAfterShow, F::AsItIs, true, true},
    {"mnuLocationsselect", W::CitySelection, M::Modeless, P::OnScreen, F::AsItIs, true, true},
    {"Toolbar1_three", W::CitySelection, M::Modeless, P::OnScreen, F::AsItIs, true, true},
    {"mnuLocationsEdit", W::EditCity, M::Modeless, P::ByMainWindow, F::AsItIs, false, false},
    {"Toolbar1_four", W::EditCity, M::Modeless, P::ByMainWindow, F::AsItIs, false, false},
    {"mnureports", W::Report, M::Modeless, P::OnScreen, F::AsItIs, false, true},
    {"Toolbar1_five", W::Report, M::Modeless, P::OnScreen, F::AsItIs, false, true},
    {"mnuViewOptions", W::Settings, M::ModalOwned, P::AsItIs, F::AsItIs, false, false},
    {"mnuToolsOptions", W::Settings, M::ModalOwned, P::AsItIs, F::AsItIs, false, false},
    {"Toolbar1_one", W::Settings, M::ModalOwned, P::AsItIs, F::AsItIs, false, false},
    {"mnusounds", W::Settings, M::Modeless, P::ByMainWindow, F::BeforeShow, false, false},
    {"mpopsysoptions", W::Settings, M::Modeless, P::OnScreen, F::AsItIs, false, false},
    {"mnutoolsmoonphase", W::Moon, M::Modeless, P::OnScreen, F::AfterShow, false, false},
    {"msyslunar", W::Moon, M::Modeless, P::OnScreen, F::AsItIs, false, false},
    {"Toolbar1_moon", W::Moon, M::ModalUnowned, P::AsItIs, F::AsItIs, false, false},
    {"mnuHelpAbout", W::About, M::Modeless, P::AsItIs, F::AsItIs, false, false},
    {"mpopabout", W::About, M::ModalOwned, P::AsItIs, F::AsItIs, false, false},
    {"Toolbar1_nine", W::About, M::ModalUnowned, P::AsItIs, F::AsItIs, false, false},
};

// Commands that open their window on one page of it (the window's showPage).
constexpr std::pair<const char*, const char*> kCommandPages[] = {
    {"mnusounds", "Sounds"},
};

const WindowCommand* commandFor(std::string_view control) {
    for (const WindowCommand& command : kWindowCommands)
        if (control == command.control)
            return &command;
    return nullptr;
}

} // namespace

MainWindow::MainWindow(ProgramState& state, const Clock& clock, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::FramelessWindowHint), m_state(state), m_clock(clock),
      m_ownPrayerDay(state, *this), m_services(std::move(services)),
      m_clockWindow(std::make_unique<ClockWindowLink>()),
      m_trayClicks(QApplication::doubleClickInterval(), sessionTrayKind()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("nuvar"));
    buildWindow();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    buildTrayIcon();
    setTexts();

    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &MainWindow::tick);
    // The panels show the minute: the clock wakes at the next one, not every second.
    m_statusClock.setSingleShot(true);
    m_statusClock.setTimerType(Qt::PreciseTimer);
    connect(&m_statusClock, &QTimer::timeout, this,
            guarded(*this, "status clock", [this] { updateStatusClock(); }));
    updateStatusClock();
    m_trayMenuDelay.setSingleShot(true);
    m_trayMenuDelay.setInterval(QApplication::doubleClickInterval());
    connect(&m_trayMenuDelay, &QTimer::timeout, this, guarded(*this, "mpopsys", [this] { popUpTrayMenu(); }));
    m_restoreCheck.setSingleShot(true);
    m_restoreCheck.setInterval(300);
    connect(&m_restoreCheck, &QTimer::timeout, this, guarded(*this, "Restore", [this] { ensureRestored(); }));
    // The tray icon's own widget drops a right double click; the second press is read here.
    qApp->installEventFilter(new TrayRightDoubleClick(
        guarded(*this, "trayIcon", [this] { handleTrayActivation(QSystemTrayIcon::Context); }), this));
    updateCommandStates();
    // A screen that shrinks (a smaller resolution, a monitor unplugged) keeps both windows on it.
    const auto watchScreen = [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this,
                guarded(*this, "screen", [this] { keepOnScreen(); }));
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watchScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this,
            guarded(*this, "screen", [this] { keepOnScreen(); }));
}

MainWindow::~MainWindow() = default;

void MainWindow::setClockWindow(std::unique_ptr<ClockWindowLink> link) {
    m_clockWindow = link ? std::move(link) : std::make_unique<ClockWindowLink>();
}

void MainWindow::setWindowFactory(SecondaryWindow kind, WindowFactory factory) {
    m_factories.insert(static_cast<int>(kind), std::move(factory));
    updateCommandStates();
}

void MainWindow::updateCommandStates() {
    for (const auto& [item, window] : m_windowCommandItems)
        item->setEnabled(canOpen(window));
    m_viewWebBrowser->setEnabled(!m_services.webAddress.isEmpty());
    m_toolbarWebBrowser->setEnabled(!m_services.webAddress.isEmpty());
    m_uninstall->setEnabled(bool(m_services.uninstall));
    m_popupStartMinimised->setEnabled(bool(m_services.registerStartMinimised));
    m_popupStopSound->setEnabled(bool(m_services.stopSound));
}

void MainWindow::load() {
    std::mt19937 random(static_cast<unsigned>(timeOfDay(m_clock.now()) * 86400.0));
    localiseWindow(this);
    m_timer.start();
    const int firstFrame = static_cast<int>(std::uniform_real_distribution<double>(0.0, 1.0)(random) * 27.0);
    setWindowIcon(moonIcon(firstFrame));
    m_tray->setIcon(moonIcon(firstFrame));
    m_shownIconFrame = firstFrame;
    m_tooltip = tr("Starting up...");
    m_tray->setToolTip(m_tooltip);
    m_tray->show();
    shapeWindow(this);
    // Placed before it is first shown, so the window manager maps it where it stays. A move
    // just after mapping races the manager's configure events, and Qt may then take the window
    // for being at (0, 0): its menus would drop in the screen's corner and a drag would jump.
    centreOnScreen(this);
    restorePlaces();
    // Laid out inside the outline before anything is drawn; once more at the first show, when
    // the window's own layout has settled.
    runAction(*this, "fitIntoOutline", [this] { fitIntoOutline(); });
    m_state.settings = required(m_services.loadSettings)();
    m_state.defaultTwilightAngle = Fixed4::fromDouble(m_state.settings.twilightangle);
    setWindowTransparency(this, m_state.settings.transparency);
    if (m_state.settings.speakgreeting)
        //: Spoken at the start.
        speak(QT_TR_NOOP("In the name of, Allah, the Beneficient, the Merciful"));
    QFont locationFont = m_lblLoc->font();
    locationFont.setBold(true);
    locationFont.setPointSize(10);
    m_lblLoc->setFont(locationFont);
    m_lblLoc->setProperty(kDesignedPoints, 10.0);
}

void MainWindow::speak(const char* source) {
    required(m_services.readIt)(SpokenText(tr(source).toStdString(), source));
}

void MainWindow::reportFailure(const std::string& text) {
    showFailureText(QString::fromStdString(text));
}

void MainWindow::reportStepFailure(const FailureStyle& style, const Failure& failure) {
    showFailureText(shownFailure(style, failure));
}

void MainWindow::showFailureText(const QString& text) {
    m_panels[0]->setNotice(text);
}

void MainWindow::runTickStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (m_timerBoxOpen)
            return; // one box at a time; the ticks that run meanwhile do not stack more
        const Failure failure = failureOf(error);
        m_timerBoxOpen = true;
        MessageBox::information(this, windowTitle(), shownFailure({" Timer "}, failure));
        m_timerBoxOpen = false;
        m_panels[0]->setToolTip(m_panels[0]->text());
    }
}

void MainWindow::tick() {
    runTickStep([this] { refreshWaqt(); });
    runTickStep([this] { required(m_services.nuvaradan)(); });
    runTickStep([this] { required(m_services.nuvarwarning)(); });
    runTickStep([this] {
        m_iconFrame = m_state.settings.animatetrayicon ? nextMoonFrame(m_iconFrame) : stillMoonFrame();
        // Each new icon goes out to the window system (and over the bus to a StatusNotifier
        // host): only a changed frame is sent.
        if (m_iconFrame != m_shownIconFrame) {
            m_tray->setIcon(moonIcon(m_iconFrame));
            m_shownIconFrame = m_iconFrame;
        }
        showWindowIcon();
        // The countdown of this tick's refresh: it changes with the minute, not the tick.
        const QString tip = hasLocation(m_state.currentCity)
                                ? trayTooltip(m_countdown).replace(QChar(13), QChar(10))
                                : m_noLocationText;
        if (tip != m_tooltip) {
            m_tooltip = tip;
            m_tray->setToolTip(tip);
        }
    });
    runTickStep([this] { DrawQibla(); });
    updateTimerPace();
}

void MainWindow::updateTimerPace() {
    const bool moving = isVisible() || m_state.settings.animatetrayicon;
    const int pace = moving ? kTickMs : kRestingTickMs;
    if (m_timer.interval() != pace)
        m_timer.setInterval(pace);
}

int MainWindow::stillMoonFrame() {
    const double now = cycleClock().now();
    const auto day = static_cast<long long>(std::floor(now));
    if (day != m_stillFrameDay || m_stillFrame < 0) {
        // Today's phase, as the moon dialog shows it for today.
        m_stillFrame =
            moonElong(moonJulianDay(prayerDay().calculator(), std::floor(now), m_state.currentCity.TimeZone));
        m_stillFrameDay = day;
    }
    return m_stillFrame;
}

void MainWindow::refreshWaqt() {
    if (!hasLocation(m_state.currentCity)) {
        showNoLocation();
        return;
    }
    if (!m_selectCity->isHidden()) {
        m_selectCity->hide();
        m_line1->show();
    }
    const FailureStyle style{"in refresh waqt ", true};
    const auto presentMoment = [this] { return toDateValue(toCivil(cycleClock().now())); };
    double moment = 0.0;
    runStep(*this, style, [&] { moment = presentMoment(); });
    // Everything below follows from the present minute, the location and the settings: a tick
    // that finds them as the last refresh left them has nothing to recompute or redraw.
    const double minute = truncateToMinute(moment);
    if (displayIsCurrent(minute))
        return;
    rememberDisplayInputs(minute);
    runStep(*this, style, [&] { m_state.todayTimes = prayerDay().dayAt(moment); });
    // A polar day or night leaves prayers without a time ("—"); the status line says why.
    runStep(*this, style, [&] {
        const QString note = skyConditionNote(prayerDay().skyCondition());
        if (!note.isEmpty() && m_panels[0]->text() != note)
            showFailureText(note);
    });
    for (int i = 0; i < 6; ++i)
        runStep(*this, style,
                [&] { m_lblWaqt[static_cast<std::size_t>(i)]->setText(m_columnNames[std::size_t(i)]); });
    const PrayerDay& day = m_state.todayTimes;
    const bool hanafi = m_state.currentCity.isHanafi;
    const std::pair<const std::string*, double> times[6] = {
        {&day.fajrText, day.fajrTime},
        {&day.sunriseText, day.sunriseTime},
        {&day.zuhrText, day.zuhrTime},
        {hanafi ? &day.asrHanafiText : &day.asrShafiText, hanafi ? day.asrHanafiTime : day.asrShafiTime},
        {&day.maghribText, day.maghribTime},
        {&day.ishaText, day.ishaTime}};
    const TimeFormatter& clockTexts = this->clockTexts();
    for (int i = 0; i < 6; ++i)
        runStep(*this, style, [&] {
            m_lblWaqt[static_cast<std::size_t>(6 + i)]->setText(
                clockTexts.prayerTime(*times[i].first, times[i].second));
        });
    runStep(*this, style, [&] { fitTimeFonts(); });
    // The status bar's date and time follow the same clock and digits as the table.
    runStep(*this, style, [&] { updateStatusClock(); });
    runStep(*this, style, [&] {
        const CityRecord& city = m_state.currentCity;
        const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
        // A long region would wrap over the time table: its line is cut to the label's width.
        const QString regionLine = m_lblLoc->fontMetrics().elidedText(
            shown(isolatedName(city.Region) + ", " + isolatedName(city.country)), Qt::ElideRight,
            m_lblLoc->width());
        const std::string hijri = getHijriDate(presentMoment() + m_state.settings.calculation.hijriAdjustment,
                                               m_state.hijriMonthNames, *this);
        // The date and the coordinates in the reader's digits, as the times; a coordinate reads
        // left to right on its own, or right to left a minus would show after its digits.
        const auto coordinate = [&](double degrees) {
            const QString number = clockTexts.digits(QString::fromStdString(formatGeneral(degrees)));
            return isRightToLeft() ? QChar(0x2066) + number + QChar(0x2069) : number;
        };
        //: The location label's five lines: %1 the city, %2 its region and country, %3 the
        //: latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).
        const QString text = tr("Location: %1\n%2\nLatitude: %3\n Longitude: %4\nHijri Date: %5")
                                 .arg(shown(isolatedName(city.city)), regionLine, coordinate(city.Latitude),
                                      coordinate(city.Longitude), clockTexts.digits(forDisplay(hijri)));
        if (text != m_lblLoc->text()) {
            m_lblLoc->setText(text);
            fitLocationText();
        }
    });
    runStep(*this, style, [&] {
        const NextPrayer next =
            nextPrayerOf(m_state.todayTimes, m_state.currentCity.isHanafi, cycleClock().now(), *this);
        m_countdown = clockTexts.digits(
            forDisplay(countdownText(next.minutes, next.name, TranslatedCountdownWording())));
        m_lblNextNuvar->setText(m_countdown);
        markNextColumn(next.minutes == kNoEventAhead ? -1 : prayerColumnOf(next.name));
    });
}

// The names and the times each in one size, bold, the largest (up to the design's 12 points) at
// which every one of them fits its column on one line. Worked out again only when a text changed.
void MainWindow::fitTimeFonts() {
    QString texts;
    for (const QLabel* label : m_lblWaqt)
        texts += label->text() + QLatin1Char('\n');
    if (texts == m_fittedTexts)
        return;
    m_fittedTexts = texts;
    for (const int first : {0, 6}) {
        QFont font = m_lblWaqt[std::size_t(first)]->font();
        font.setPointSize(kWaqtPoints);
        font.setBold(true);
        const auto fits = [&] {
            const QFontMetrics metrics(font);
            for (int i = first; i < first + 6; ++i) {
                const QLabel* label = m_lblWaqt[std::size_t(i)];
                const QRect room = label->contentsRect();
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
                if (needed.width() > room.width() - 2 || needed.height() > room.height())
                    return false;
            }
            return true;
        };
        while (font.pointSize() > kSmallestWaqtPoints && !fits())
            font.setPointSize(font.pointSize() - 1);
        for (int i = first; i < first + 6; ++i) {
            QLabel* label = m_lblWaqt[std::size_t(i)];
            if (label->font() != font)
                label->setFont(font);
        }
    }
}

void MainWindow::fitIntoOutline() {
    if (QLayout* frame = layout())
        frame->activate();
    const QRegion outline = ellipticOutline(width(), height());
    // The part of a window row (y) inside the outline, from its left to its right pixel.
    const auto chord = [&](int y) {
        int left = 0;
        int right = width() - 1;
        while (left < right && !outline.contains(QPoint(left, y)))
            ++left;
        while (right > left && !outline.contains(QPoint(right, y)))
            --right;
        return std::pair{left, right};
    };
    const auto inWindow = [this](const QWidget* control) {
        return QRect(control->mapTo(this, QPoint(0, 0)), control->size());
    };

    // Six columns over the width that both rows of the table have inside the outline, Fajr
    // first in the reading direction.
    const bool mirrored = isRightToLeft();
    const QRect names = inWindow(m_lblWaqt[0]);
    const QRect times = inWindow(m_lblWaqt[6]);
    const auto [topLeft, topRight] = chord(names.top());
    const auto [bottomLeft, bottomRight] = chord(times.bottom());
    const int margin = 2;
    const int left = std::max(topLeft, bottomLeft) + margin;
    const int right = std::min(topRight, bottomRight) - margin;
    const int step = (right - left + 1) / 6;
    const int clientLeft = m_client->mapTo(this, QPoint(0, 0)).x();
    for (int i = 0; i < 12; ++i) {
        QLabel* label = m_lblWaqt[std::size_t(i)];
        const int column = mirrored ? 5 - i % 6 : i % 6;
        label->setGeometry(left - clientLeft + column * step, label->y(), step - 2, label->height());
    }

    // Left to right, the menu band and the toolbar start at the window's left edge and their first
    // title and button reach under the outline there. Right to left they start at the bite, which
    // covers the band's and the toolbar's right ends: they are kept to its left, and the band's
    // first title goes to its far (left) end.
    const auto biteEdge = [&](const QRect& band) {
        int edge = width();
        for (int y = band.top(); y <= band.bottom(); ++y)
            edge = std::min(edge, chord(y).second + 1);
        return edge;
    };
    const QList<QAction*> titles = m_menuBar->actions();
    if (mirrored != (titles.constLast() == m_programMenu)) {
        m_menuBar->removeAction(m_programMenu);
        if (mirrored)
            m_menuBar->addAction(m_programMenu);
        else
            m_menuBar->insertAction(titles.constFirst(), m_programMenu);
    }
    // A language whose titles are longer than the band has room for gets a smaller band font, a
    // quarter point at a time, to three quarters of the design's size at most. The band keeps the
    // height of its designed font, so nothing below it moves.
    QFont bandFont = m_menuBandFont;
    const double smallestBand = m_menuBandFont.pointSizeF() * 0.75;
    if (m_menuBar->font() != bandFont)
        m_menuBar->setFont(bandFont);
    if (m_menuBar->minimumHeight() != m_menuBar->maximumHeight())
        m_menuBar->setFixedHeight(m_menuBar->sizeHint().height());
    QLayout* captionAndMenus = m_menuBar->parentWidget()->layout();
    const auto relayBand = [&] {
        if (captionAndMenus)
            captionAndMenus->activate();
    };
    // Left to right, the program's title holds the band's left part, which the outline cuts: in a
    // smaller font it takes more blanks, so the next title starts where it was designed to.
    const auto setProgramTitle = [this](int blanks) {
        m_programMenu->setText(QStringLiteral("nuvar") + QString(blanks, QLatin1Char(' ')));
    };
    const auto secondTitleStart = [this] {
        return m_menuBar->actionGeometry(m_menuBar->actions().value(1)).left();
    };
    constexpr int kProgramBlanks = 23;
    setProgramTitle(kProgramBlanks);
    relayBand();
    const int designedStart = secondTitleStart();
    for (;;) {
        if (m_menuBar->font() != bandFont)
            m_menuBar->setFont(bandFont);
        relayBand();
        if (!mirrored) {
            for (int blanks = kProgramBlanks + 1;
                 secondTitleStart() < designedStart && blanks < 3 * kProgramBlanks; ++blanks) {
                setProgramTitle(blanks);
                relayBand();
            }
        }
        m_biteRoom->setVisible(mirrored);
        if (mirrored) {
            // The room the corner takes, and the margins the style sets around it, as the first
            // title's right end shows them.
            const int titlesEnd = biteEdge(inWindow(m_menuBar)) - margin;
            for (int pass = 0; pass < 2; ++pass) {
                const QRect first = m_menuBar->actionGeometry(m_menuBar->actions().constFirst());
                const int end = m_menuBar->mapTo(this, first.topLeft()).x() + first.width();
                m_biteRoom->setRoomWidth(std::max(0, m_biteRoom->sizeHint().width() + end - titlesEnd));
                m_menuBar->setCornerWidget(m_biteRoom, Qt::TopLeftCorner); // laid out anew
            }
        }
        if (menuTitlesInside() || bandFont.pointSizeF() - 0.25 < smallestBand)
            break;
        bandFont.setPointSizeF(bandFont.pointSizeF() - 0.25);
    }
    const int toolBarEnd = mirrored ? biteEdge(inWindow(m_toolBar)) - margin : width();
    m_toolBar->setGeometry(m_toolBar->x(), m_toolBar->y(), toolBarEnd - clientLeft - m_toolBar->x(),
                           m_toolBar->height());

    const auto inside = [&](const QRect& box) { return QRegion(box).subtracted(outline).isEmpty(); };

    // The location text left of the bite; its region line is cut to this width as it is written.
    const QRect location = inWindow(m_lblLoc);
    QRect room = location;
    while (room.width() > location.width() / 2 && !inside(room))
        room.setRight(room.right() - 1);
    m_lblLoc->resize(room.width(), location.height());

    // The compass between the Qibla text and the status bar, as large as the outline lets it be.
    const int top = inWindow(m_lblQibla).bottom() + 1;
    const int bottom = statusBar()->isVisible() ? inWindow(statusBar()).top() - 1 : height() - 1;
    const QRect designed = inWindow(m_image1);
    int side = std::min({designed.width(), designed.height(), bottom - top + 1});
    QRect dial(width() / 2 - side / 2, top, side, side);
    while (side > 8 && !inside(dial)) {
        --side;
        dial = QRect(width() / 2 - side / 2, top, side, side);
    }
    const QPoint dialInClient = m_client->mapFrom(this, dial.topLeft());
    m_image1->setGeometry(QRect(dialInClient, dial.size()));
    const double twipsPerPixel = kTwipsPerInch / logicalDpiOf(this);
    m_compassTwips = TwipRect{dialInClient.x() * twipsPerPixel, dialInClient.y() * twipsPerPixel,
                              dial.width() * twipsPerPixel, dial.height() * twipsPerPixel};
    m_fittedTexts.clear(); // the columns changed: their texts' size is worked out again
    fitTimeFonts();
    m_panels[0]->fitText();
    fitQiblaText();
    fitLocationText();
    DrawQibla();
}

// Whether every menu title but the program's own (which reaches under the outline by design) has
// its letters inside the outline, clear of the bite.
bool MainWindow::menuTitlesInside() const {
    const QRegion outline = ellipticOutline(width(), height());
    const QFontMetrics metrics(m_menuBar->font());
    for (QAction* title : m_menuBar->actions()) {
        if (title == m_programMenu)
            continue;
        const QRect item = m_menuBar->actionGeometry(title);
        QRect letters(0, 0, metrics.horizontalAdvance(QString(title->text()).remove(QLatin1Char('&'))),
                      metrics.height());
        letters.moveCenter(item.center());
        letters.moveTopLeft(m_menuBar->mapTo(this, letters.topLeft()));
        if (!QRegion(letters).subtracted(outline).isEmpty())
            return false;
    }
    return true;
}

// A label's text fitted from its designed size (its own where it has one, else the window's); the
// font is set only when it changes.
void MainWindow::fitLabelFont(QLabel* label, const std::function<bool(const QFontMetrics&)>& fits) {
    const QVariant own = label->property(kDesignedPoints);
    const double points = own.isValid() ? own.toDouble() : font().pointSizeF();
    if (points <= 0)
        return; // a size in pixels is not the design's: nothing to shrink from
    QFont designed = label->font();
    designed.setPointSizeF(points);
    const QFont fitted = shrunkToFit(designed, fits);
    if (label->font() != fitted)
        label->setFont(fitted);
}

// The Qibla line, centred, inside the outline.
void MainWindow::fitQiblaText() {
    const QRegion outline = ellipticOutline(width(), height());
    const QRect room(m_lblQibla->mapTo(this, QPoint(0, 0)), m_lblQibla->size());
    fitLabelFont(m_lblQibla, [&](const QFontMetrics& metrics) {
        QRect text(0, 0, metrics.horizontalAdvance(m_lblQibla->text()), metrics.height());
        text.moveCenter(room.center());
        return QRegion(text).subtracted(outline).isEmpty();
    });
}

// The location's lines inside their label.
void MainWindow::fitLocationText() {
    const QRect room = m_lblLoc->contentsRect();
    fitLabelFont(m_lblLoc, [&](const QFontMetrics& metrics) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, m_lblLoc->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
}

// Without a place there are no times: the window says what to do and offers the choice. At every
// tick, so only what changed is set (a label set to its own text stays as it is).
void MainWindow::showNoLocation() {
    m_lblLoc->setText(m_noLocationText);
    for (std::size_t i = 0; i < 6; ++i) {
        m_lblWaqt[i]->setText(m_columnNames[i]);
        m_lblWaqt[6 + i]->setText(QString());
    }
    m_lblNextNuvar->setText(QString());
    m_lblQibla->setText(QString());
    markNextColumn(-1);
    if (m_selectCity->isHidden()) {
        m_line1->hide();
        m_selectCity->show();
        m_selectCity->raise();
    }
}

bool MainWindow::displayIsCurrent(double minute) const {
    const DisplayInputs* shown = m_shownInputs.get();
    return shown && shown->minute == minute && shown->locationWidth == m_lblLoc->width() &&
           shown->city == m_state.currentCity && shown->settings == m_state.settings &&
           shown->defaultTwilightAngle == m_state.defaultTwilightAngle &&
           shown->hijriMonthNames == m_state.hijriMonthNames;
}

void MainWindow::rememberDisplayInputs(double minute) {
    if (!m_shownInputs)
        m_shownInputs = std::make_unique<DisplayInputs>();
    *m_shownInputs = DisplayInputs{minute,
                                   m_lblLoc->width(),
                                   m_state.currentCity,
                                   m_state.settings,
                                   m_state.defaultTwilightAngle,
                                   m_state.hijriMonthNames};
}

void MainWindow::DrawQibla() {
    if (!hasLocation(m_state.currentCity))
        return;
    // Asked first: a change of the digits marks the label to be written again.
    const TimeFormatter& texts = clockTexts();
    // The pointer follows only the place and where the compass stands: drawn again when one of
    // them changed, not at every tick.
    const std::array<double, 6> inputs{m_state.currentCity.Latitude, m_state.currentCity.Longitude,
                                       m_compassTwips.left,          m_compassTwips.top,
                                       m_compassTwips.width,         m_compassTwips.height};
    if (inputs != m_qiblaDrawnFor) {
        const double bearing = qiblaBearing(m_state.currentCity.Latitude, m_state.currentCity.Longitude);
        const QiblaLine line = qiblaLine(m_compassTwips, bearing);
        m_line1->setLineWidth(2);
        m_line1->setEnds(QLineF(line.x1, line.y1, line.x2, line.y2));
        const QString label =
            qiblaLabel(texts.digits(QString::fromStdString(qiblaAnticlockwiseText(bearing))));
        if (label != m_lblQibla->text()) {
            m_lblQibla->setText(label);
            fitQiblaText();
        }
        m_qiblaDrawnFor = inputs;
    }
    // Raising repaints everything under the line; do it only when something came above it.
    if (m_client->children().constLast() != m_line1)
        m_line1->raise();
}

void MainWindow::updateStatusClock() {
    const double present = m_clock.now();
    // Woken again at the next minute first, so that a failure below leaves the clock running.
    const auto msIntoMinute = static_cast<int>(std::llround(timeOfDay(present) * 86400000.0) % 60000);
    m_statusClock.start(60000 - msIntoMinute);
    const CivilDateTime now = toCivil(present);
    m_panels[1]->setText(clockTexts().date(QDate(now.year, now.month, now.day)));
    m_panels[2]->setText(clockTexts().timeOfDay(timeOfDay(present)));
}

const TimeFormatter& MainWindow::clockTexts() {
    const ClockTextsKey wanted{QLocale(), m_state.settings.clockhours, m_state.settings.latindigits};
    if (!m_clockTexts || wanted != m_clockTextsKey) {
        m_clockTexts = TimeFormatter(wanted.language, wanted.clockHours, wanted.latinDigits);
        m_clockTextsKey = wanted;
        // The Qibla label's degrees are written afresh in the new digits.
        m_qiblaDrawnFor.fill(std::numeric_limits<double>::quiet_NaN());
    }
    return *m_clockTexts;
}

void MainWindow::onPanelClicked(StatusPanel* panel) {
    MessageBox::information(this, tr("Brenlo Nuvar Information"), panel->text());
    panel->setText(tr("Brenlo Software Zododurazid"));
    panel->fitText();
}

void MainWindow::handleTrayActivation(QSystemTrayIcon::ActivationReason reason) {
    static QElapsedTimer sinceStart;
    if (!sinceStart.isValid())
        sinceStart.start();
    // The tray's reactions skip what fails and go on.
    try {
        switch (m_trayClicks.read(reason, sinceStart.elapsed())) {
        case TrayAction::Restore:
            Restore();
            break;
        case TrayAction::PopupMenu:
            if (m_trayClicks.kind() == TrayKind::StatusNotifier) {
                popUpTrayMenu(); // the menu speaks as it opens; no right double click to wait for
                break;
            }
            try {
                speak(trayGreeting());
            } catch (const std::exception&) {
            }
            // The menu would grab the mouse and swallow the second click of a right double
            // click: it opens only once the double-click interval has passed without one.
            m_trayMenuDelay.start();
            break;
        case TrayAction::HideWindows:
            m_trayMenuDelay.stop();
            m_trayMenu->hide();
            hideClock();
            hideFormWindow(this);
            break;
        case TrayAction::None:
            break;
        }
    } catch (const std::exception&) {
    }
}

void MainWindow::popUpTrayMenu() {
    if (isVisible()) {
        raise();
        activateWindow();
    }
    m_trayMenu->popup(QCursor::pos());
}

void MainWindow::Restore() {
    const bool wasMinimised = isMinimized();
    if (wasMinimised)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    showFormWindow(this);
    raise();
    activateWindow();
    if (wasMinimised)
        handleResize();
    keepAboveWhenOnTop();
    showClock();
    m_popupMinimise->setEnabled(true);
    m_popupRestore->setEnabled(false);
    updateTimerPace();
    // A window manager that still works through an older iconify request may minimise the
    // window again just after it was mapped; Restore always ends with the window shown.
    m_restoreCheck.start();
}

void MainWindow::showRequested() {
    Restore();
}

// A window mapped again may come back in the normal band; the menu's mark says where it belongs.
void MainWindow::keepAboveWhenOnTop() {
    if (m_viewTop->isChecked())
        keepInAboveBand(this);
}

void MainWindow::showClock() {
    if (!m_viewStarClock->isChecked())
        return;
    const QSize size = m_clockWindow->size();
    const std::optional<QPoint> place = size.isEmpty() ? std::nullopt : clockPlace(size);
    m_clockLacksRoom = !size.isEmpty() && !place;
    if (m_clockLacksRoom) {
        hideClock();
        reportFailure(
            tr("The star clock is hidden: this screen has no room for it beside the main window's times")
                .toStdString());
        return;
    }
    m_clockWindow->setAlwaysOnTop(m_viewTop->isChecked());
    m_clockWindow->show();
    m_clockWindow->setNormal();
    if (place)
        m_clockWindow->moveTo(*place);
    m_clockShown = true;
}

void MainWindow::hideClock() {
    if (m_clockShown) {
        const QRect frame = m_clockWindow->frame();
        if (!frame.isEmpty())
            m_clockPlace = frame.topLeft();
    }
    m_clockShown = false;
    m_clockWindow->hide();
}

std::optional<QPoint> MainWindow::clockPlace(QSize clockSize) const {
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return m_clockPlace.value_or(QPoint());
    return nuvar::clockPlace(m_clockPlace, mainWindowArea(this), clockSize, shownOn->availableGeometry());
}

void MainWindow::keepOnScreen() {
    if (isVisible())
        move(keptOnScreen(frameGeometry()));
    // The clock follows; one hidden for want of room comes back when the screen has it now.
    if (m_clockShown || (m_clockLacksRoom && isVisible())) {
        if (m_clockShown)
            m_clockPlace = m_clockWindow->frame().topLeft();
        showClock();
    } else if (m_clockPlace) {
        m_clockPlace = keptOnScreen(QRect(*m_clockPlace, m_clockWindow->frame().size()));
    }
}

void MainWindow::restorePlaces() {
    if (!m_services.readPlace)
        return;
    const auto read = [this](const QString& name) { return storedNumber(m_services.readPlace(name)); };
    const auto left = read(kMainLeft);
    const auto top = read(kMainTop);
    if (left && top) {
        move(keptOnScreen(QRect(QPoint(*left, *top), frameGeometry().size())));
        m_placeRestored = true;
    }
    if (read(kAlwaysOnTop).value_or(0) != 0) {
        m_viewTop->setChecked(true);
        setAlwaysOnTop(this, true);
    }
    const auto clockLeft = read(kClockLeft);
    const auto clockTop = read(kClockTop);
    if (clockLeft && clockTop)
        m_clockPlace = QPoint(*clockLeft, *clockTop);
    m_viewStarClock->setChecked(read(kClockVisible).value_or(1) != 0);
}

void MainWindow::storePlaces() {
    if (!m_services.storePlaces)
        return;
    if (m_clockShown && !m_clockWindow->frame().isEmpty())
        m_clockPlace = m_clockWindow->frame().topLeft();
    QList<QPair<QString, QVariant>> values;
    if (m_firstShowDone) {
        values.append({kMainLeft, frameGeometry().left()});
        values.append({kMainTop, frameGeometry().top()});
    }
    values.append({kAlwaysOnTop, m_viewTop->isChecked() ? 1 : 0});
    values.append({kClockVisible, m_viewStarClock->isChecked() ? 1 : 0});
    if (m_clockPlace) {
        values.append({kClockLeft, m_clockPlace->x()});
        values.append({kClockTop, m_clockPlace->y()});
    }
    m_services.storePlaces(values);
}

void MainWindow::ensureRestored() {
    if (!m_popupMinimise->isEnabled() && !isVisible())
        return; // minimised again by the user since
    if (!isMinimized() && isVisible()) {
        // Mapped by now: the band is said once more, to a window the manager knows as shown.
        keepAboveWhenOnTop();
        return;
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    keepAboveWhenOnTop();
}

// Hidden first, then marked minimised: a hidden window's state change stays inside the program,
// while a shown one's goes to the window manager as an iconify request, which it may carry out
// after the next Restore has mapped the window again.
void MainWindow::minimiseToTray() {
    m_restoreCheck.stop();
    hideClock();
    hideFormWindow(this);
    setWindowState(windowState() | Qt::WindowMinimized);
    m_clockWindow->setMinimised();
    runAction(*this, "storePlaces", [this] { storePlaces(); });
}

void MainWindow::minimiseFromPopup() {
    m_restoreCheck.stop();
    m_popupMinimise->setEnabled(false);
    m_popupRestore->setEnabled(true);
    hideClock();
    hideFormWindow(this);
    setWindowState(windowState() | Qt::WindowMinimized);
    m_clockWindow->setMinimised();
    runAction(*this, "storePlaces", [this] { storePlaces(); });
}

void MainWindow::startMinimised() {
    setWindowState(windowState() | Qt::WindowMinimized);
    m_clockWindow->setMinimised();
    m_popupMinimise->setEnabled(false);
    m_popupRestore->setEnabled(true);
}

// The window has no title bar and no task-bar entry, so its icon is seen only in a window
// switcher; a new icon there is an X property the server announces back to the program, two
// wake-ups at every frame of the animation. It shows today's phase, as the still tray icon does.
void MainWindow::showWindowIcon() {
    const int frame = stillMoonFrame();
    // A hidden window's icon is seen nowhere: it takes the frame when it shows again.
    if (isVisible() && frame != m_windowIconFrame) {
        setWindowIcon(moonIcon(frame));
        m_windowIconFrame = frame;
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    showWindowIcon();
    // Qt may hold a stale place for a window mapped again (menus would open from it): checked
    // against the X server once the window manager has placed it, and again whenever the pointer
    // or the keyboard comes to the window, before any menu can open.
    QTimer::singleShot(kPlaceCheckAfterShowMs, this, [this] { syncWindowPosition(this); });
    if (!m_firstShowDone) {
        runAction(*this, "fitIntoOutline", [this] { fitIntoOutline(); });
        m_firstShowDone = true;
        handleResize();
    }
}

void MainWindow::handleResize() {
    shapeWindow(this);
    if (isMinimized())
        return;
    // Centred the first time, unless it has a place of its own from the last run; afterwards it
    // stays where the user put it.
    if (!m_placeRestored)
        centreOnScreen(this);
    m_placeRestored = true;
    keepOnScreen();
    showClock();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    QMainWindow::mouseDoubleClickEvent(event);
    runAction(*this, "frmMain double click", [this] { minimiseToTray(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unload: every other window goes first (newest first), then the tray icon; failures are skipped.
    const auto windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != this && (*it)->isWindow())
            (*it)->close();
    }
    m_tray->hide();
    runAction(*this, "storePlaces", [this] { storePlaces(); });
    event->accept();
    QCoreApplication::quit();
}

// Commands.

void MainWindow::exitAtOnce() {
    runAction(*this, "storePlaces", [this] { storePlaces(); });
    QCoreApplication::exit(0);
}

void MainWindow::fileExit() {
    close();
}

QWidget* MainWindow::createWindow(SecondaryWindow kind) {
    const auto factory = m_factories.value(static_cast<int>(kind));
    if (!factory)
        return nullptr;
    QPointer<QWidget>& open = m_openWindows[static_cast<int>(kind)];
    if (!open)
        open = factory(this);
    return open;
}

bool MainWindow::canOpen(SecondaryWindow kind) const {
    return m_factories.contains(static_cast<int>(kind));
}

void MainWindow::showLocationText(const QString& text) {
    m_lblLoc->setText(text);
    m_shownInputs.reset(); // the next tick puts the location back
}

void MainWindow::openWindow(SecondaryWindow kind) {
    for (const WindowCommand& command : kWindowCommands) {
        if (command.window == kind) {
            runWindowCommand(command.control);
            return;
        }
    }
}

void MainWindow::showWindowUnplaced(SecondaryWindow kind) {
    const auto command = std::find_if(std::begin(kWindowCommands), std::end(kWindowCommands),
                                      [kind](const WindowCommand& row) { return row.window == kind; });
    QWidget* window = command == std::end(kWindowCommands) ? nullptr : createWindow(kind);
    if (!window)
        return;
    if (m_viewTop->isChecked())
        setAlwaysOnTop(window, true);
    window->show();
    window->raise();
    window->activateWindow();
    if (command->restartsCycleOnClose)
        restartTimerWhenClosed(window);
}

void MainWindow::addWindowCommand(QAction* item, const std::string& control) {
    const WindowCommand* command = commandFor(control);
    if (!command)
        return;
    connect(item, &QAction::triggered, this,
            guarded(*this, control, [this, control] { runWindowCommand(control); }));
    m_windowCommandItems.emplace_back(item, command->window);
}

void MainWindow::runWindowCommand(std::string_view control) {
    const WindowCommand* command = commandFor(control);
    if (!command || !canOpen(command->window))
        return;
    if (command->window == SecondaryWindow::CitySelection) {
        showLocationText(tr("Please wait... Loading Cities of the world..."));
        m_lblLoc->repaint();
    }
    QWidget* window = createWindow(command->window);
    if (!window)
        return;
    for (const auto& [pageControl, page] : kCommandPages) {
        if (control == pageControl)
            QMetaObject::invokeMethod(window, "showPage", Q_ARG(QString, QString::fromLatin1(page)));
    }
    // Above an always-on-top main window, or the window would open under it.
    if (m_viewTop->isChecked())
        setAlwaysOnTop(window, true);
    if (command->modality != Modality::Modeless) {
        if (command->modality == Modality::ModalUnowned && window->parentWidget() == this)
            window->setParent(nullptr, window->windowFlags());
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->exec();
            return;
        }
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        return;
    }
    if (command->placement == Placement::ByMainWindow)
        placeWindow(this, window);
    else if (command->placement == Placement::OnScreen)
        placeWindow(nullptr, window);
    if (command->front == Front::BeforeShow)
        window->raise();
    window->show();
    if (command->placement == Placement::ByMainWindowAfterShow)
        placeWindow(this, window);
    if (command->front == Front::AfterShow)
        window->raise();
    if (command->stopsCycle)
        m_timer.stop();
    if (command->restartsCycleOnClose)
        restartTimerWhenClosed(window);
}

void MainWindow::restartTimerWhenClosed(QWidget* window) {
    // The window's unload starts the cycle again: closing hides it, whether or not it is deleted.
    window->removeEventFilter(this);
    window->installEventFilter(this);
}

void MainWindow::enterEvent(QEnterEvent* event) {
    QMainWindow::enterEvent(event);
    syncWindowPosition(this);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_tray) // built whole
        runAction(*this, "fitIntoOutline", [this] { fitIntoOutline(); });
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        syncWindowPosition(this);
    if (event->type() == QEvent::LanguageChange)
        runAction(*this, "language", [this] { retranslate(); });
}

void MainWindow::retranslate() {
    setTexts();
    localiseWindow(this);
    m_state.hijriMonthNames = shownHijriMonthNames();
    // Everything the cycle writes is written afresh in the new language at the next tick.
    m_shownInputs.reset();
    m_qiblaDrawnFor.fill(std::numeric_limits<double>::quiet_NaN());
}

const char* MainWindow::trayGreeting() {
    //: Spoken as the tray's menu opens: "in the name of God".
    return QT_TR_NOOP("Bismilla");
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        watched->removeEventFilter(this);
        m_timer.start();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::viewToolbar() {
    m_toolBar->setVisible(m_viewToolbar->isChecked());
}

void MainWindow::viewStatusBar() {
    statusBar()->setVisible(m_viewStatusBar->isChecked());
}

void MainWindow::viewRefresh() {
    repaint();
}

void MainWindow::viewWebBrowser() {
    if (!m_services.webAddress.isEmpty())
        openDocument(m_services.webAddress, m_services.programFolder);
}

void MainWindow::viewTop() {
    // QAction flips its check mark before this runs: the new mark is the wanted band.
    const bool on = m_viewTop->isChecked();
    setAlwaysOnTop(this, on);
    m_clockWindow->setAlwaysOnTop(on);
    storePlaces();
}

void MainWindow::viewStarClock() {
    if (m_viewStarClock->isChecked() && isVisible())
        showClock();
    else if (!m_viewStarClock->isChecked())
        hideClock();
    storePlaces();
}

void MainWindow::uninstallCommand() {
    if (!m_services.uninstall)
        return;
    m_services.uninstall();
    MessageBox::information(this, windowTitle(), tr("Nuvar is now Uninstalled!!(Will not start at login)"));
}

void MainWindow::helpContents() {
    const QString page = QDir(m_services.programFolder).filePath(QStringLiteral("nuvarhelp.html"));
    // A translated title needs a copy of the page; it goes where the user's cached files go.
    const QString copies = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    //: The title of the help page (whose text stays in English), as the browser shows it.
    openDocument(helpPageTitled(page, tr("nuvar help"), copies), m_services.programFolder);
}

void MainWindow::popupStopSound() {
    if (m_services.stopSound)
        m_services.stopSound();
}

void MainWindow::popupStartMinimised() {
    QAction* item = m_popupStartMinimised;
    // The action has flipped its mark already; the handler writes from the mark it had before.
    const bool wasChecked = !item->isChecked();
    if (m_services.registerStartMinimised)
        m_services.registerStartMinimised(wasChecked);
}

void MainWindow::popupRestore() {
    Restore();
}

} // namespace nuvar
