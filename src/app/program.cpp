/*
 * Builds every long-lived part of the desktop program once and runs its start-up in a fixed order.
 * The constructor creates the parts in dependency order, each receiving references to parts made
 * before it, and points the application's failure sink at m_failures. startUp checks for a running
 * instance, loads settings and language, shows the splash, opens the store, builds the main window
 * with its secondary-window factories, loads the current place, shows the window, and defers the
 * sound work until the window is exposed. StartupFailureSink sends failures to stderr and keeps
 * them until a window is given, then hands them and every later one to the window.
 */
#include "app/program.h"

#include "app/alert_wording.h"
#include "app/city_selection_factory.h"
#include "app/command_line.h"
#include "app/guarded_application.h"
#include "app/location_windows_factory.h"
#include "app/splash_window.h"
#include "app/window_platform.h"
#include "app/window_up.h"
#include "audio/sound_player.h"
#include "audio/speaker.h"
#include "clock/star_clock_link.h"
#include "desktop/alert_notifications.h"
#include "desktop/clock_jump_watch.h"
#include "locations/recent/new_location_factory.h"
#include "locations/store/current_place.h"
#include "settings/settings_model.h"
#include "settings/settings_store.h"
#include "settings/utility.h"
#include "ui/about/about_box.h"
#include "ui/common/action_guard.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/prayer_words.h"
#include "ui/moon/moon_dialog.h"
#include "ui/report/report_factory.h"
#include "ui/settings/settings_factory.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

#include <cstdio>

namespace nuvar {

namespace {
// Start-up writes a failure's description alone.
constexpr FailureStyle kStartupStyle{"", false};
// The longest the work kept for after the window's first showing waits for it to be exposed.
constexpr int kWindowUpLimitMs = 2000;
} // namespace

// Once a window sink is set, it alone receives the text. Before that, the text goes to stderr and
// is also kept in the deferred sink, so it can reach the window later.
void StartupFailureSink::reportFailure(const std::string& text) {
    if (m_window) {
        m_window->reportFailure(text);
        return;
    }
    std::fprintf(stderr, "nuvar: %s\n", text.c_str());
    m_early.reportFailure(text);
}

// This routes like reportFailure, but stderr gets the text formatted with the given style, while
// the deferred sink keeps the style and the failure themselves.
void StartupFailureSink::reportStepFailure(const FailureStyle& style, const Failure& failure) {
    if (m_window) {
        m_window->reportStepFailure(style, failure);
        return;
    }
    std::fprintf(stderr, "nuvar: %s\n", formatFailure(style, failure).c_str());
    m_early.reportStepFailure(style, failure);
}

// Passing null returns to the early path. A non-null window is given what the deferred sink kept,
// through passOn, so failures from steps before createMainWindow can still appear there.
void StartupFailureSink::setWindow(FailureSink* window) {
    m_window = window;
    if (m_window)
        m_early.passOn(*m_window);
}

// The store's and the alerts' messages, as message boxes over the main window.
class Program::Messages : public StoreMessages, public AlertMessageSink {
public:
    // This holds a reference to the owning pointer, not the window, so a message raised after
    // createMainWindow finds the window, and one raised before it gets a null parent.
    explicit Messages(const std::unique_ptr<MainWindow>& window) : m_window(window) {}
    void showMessage(const QString& text) override {
        MessageBox::information(m_window.get(), QStringLiteral("nuvar"), text);
    }
    // The std::string overload converts its text and reuses the QString one, so both bases show
    // the same box.
    void showMessage(const std::string& text) override { showMessage(QString::fromStdString(text)); }

private:
    const std::unique_ptr<MainWindow>& m_window;
};

// Members are built in declaration order: m_utility uses m_paths' registry file, and
// m_registration and m_soundPaths use m_utility and m_paths, all declared earlier in the header.
Program::Program(QStringList argumentsAfterQt, ProgramPaths paths)
    : m_arguments(std::move(argumentsAfterQt)), m_paths(std::move(paths)), m_utility(m_paths.registryFile()),
      m_registration(m_utility, m_paths), m_soundPaths(m_paths) {
    // Each make_unique below takes references to parts made on earlier lines: the store needs the
    // messages, the place needs the store, and the alerts need the player, speaker and prayer day.
    m_messages = std::make_unique<Messages>(m_mainWindow);
    m_settings = std::make_unique<SettingsModel>(m_state.settings, m_utility, m_paths, m_failures);
    m_store = std::make_unique<LocationStore>(m_failures, *m_messages);
    m_place = std::make_unique<CurrentPlace>(m_state.currentCity, *m_store);
    m_player = std::make_unique<QtSoundPlayer>(&m_failures);
    m_player->shareNoSoundNotice(m_noSound);
    m_speaker = std::make_unique<QtSpeaker>(m_failures);
    m_speaker->shareNoSoundNotice(m_noSound);
    // Texts said while the program starts (the greeting) wait until its window is up.
    m_speaker->hold();
    // Spoken in the language of the texts: English while no translation is installed.
    m_speaker->setLanguage([this] {
        // The lambda is evaluated whenever the speaker asks, so a language applied later through
        // m_language takes effect without rebuilding the speaker.
        return m_language.translated() ? m_language.locale()
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
    });
    m_notifier = std::make_unique<FreedesktopNotifier>();
    m_notifications = std::make_unique<AlertNotifications>(
        *m_player, *m_notifier, [this] { return m_state.settings.desktopnotifications; });
    m_prayerDay = std::make_unique<SharedPrayerDay>(m_state, m_failures);
    // The alerts play through the notifications' player rather than m_player, so every alert sound
    // passes through AlertNotifications.
    m_alerts = std::make_unique<PrayerAlerts>(m_state, AlertServices{.clock = m_locationClock,
                                                                     .player = m_notifications->player(),
                                                                     .speaker = *m_speaker,
                                                                     .messages = *m_messages,
                                                                     .soundPaths = m_soundPaths,
                                                                     .failures = m_failures,
                                                                     .prayerDay = m_prayerDay.get(),
                                                                     .warningNotifier = m_notifications.get(),
                                                                     .wording = translatedAlertWording()});
    // A jump is given to the alerts first, and then the window recomputes its times. The null test
    // is needed because the watch exists before any window, and createMainWindow may fail.
    m_clockJumps =
        std::make_unique<ClockJumpWatch>(m_utcClock, m_locationClock, [this](const ClockJump& jump) {
            m_alerts->noteClockJump(jump);
            if (m_mainWindow)
                m_mainWindow->refreshWaqt();
        });
    // qobject_cast yields null when the application is not a GuardedApplication, and then no sink
    // is installed. The destructor clears the sink again, so the application never keeps a pointer
    // to a destroyed sink.
    if (auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance()))
        application->setFailureSink(&m_failures);
}

Program::~Program() {
    if (auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance()))
        application->setFailureSink(nullptr);
    // The window goes first: its cycle calls into the parts below.
    m_mainWindow.reset();
}

// The opacity reaches the star clock only when it is already loaded; an unloaded clock is not
// created just for this.
void Program::applyOpacity() {
    const int opacity = m_state.settings.transparency;
    if (m_mainWindow)
        setWindowTransparency(m_mainWindow.get(), opacity);
    if (StarWindow* clock = m_clockLink ? m_clockLink->loaded() : nullptr)
        setWindowTransparency(clock, opacity);
}

// The windows follow the settings in force, whoever changed them (the settings window, another
// program writing the file).
void Program::followSettings() {
    // The main window is the receiver context, so the connection ends with the window. Each change
    // is run through runAction under the label "settings", and only transparency, language, and
    // clockface (with a loaded clock) have an effect.
    QObject::connect(m_settings.get(), &SettingsModel::changed, m_mainWindow.get(),
                     [this](const QString& name) {
                         runAction(*m_mainWindow, "settings", [&] {
                             if (name == QLatin1String("transparency"))
                                 applyOpacity();
                             else if (name == QLatin1String("language"))
                                 m_language.apply(QString::fromStdString(m_state.settings.language));
                             else if (StarWindow* clock = m_clockLink ? m_clockLink->loaded() : nullptr;
                                      clock && name == QLatin1String("clockface"))
                                 clock->showStoredFace();
                         });
                     });
    // Any settingsChanged emission, whatever its cause, makes the window recompute its times.
    QObject::connect(m_settings.get(), &SettingsModel::settingsChanged, m_mainWindow.get(),
                     guarded(*m_mainWindow, "settings", [this] { m_mainWindow->refreshWaqt(); }));
    // Watching starts only after both connections exist, so an early change to the file reaches
    // both handlers.
    m_settings->watchFile();
}

// Collects the callbacks the window may call, builds the window, and then gives it the clocks, the
// shared prayer day and one factory per secondary window. Failures are redirected to the window as
// soon as it exists.
void Program::createMainWindow() {
    MainWindowServices services;
    // The clock is checked before the alerts run, so a jump is already noted when they decide what
    // is due.
    services.nuvaradan = [this] {
        m_clockJumps->check();
        m_alerts->nuvaradan();
    };
    services.nuvarwarning = [this] { m_alerts->nuvarwarning(); };
    // The greeting is spoken, not notified.
    services.readIt = [this](const SpokenText& text) { readIt(*m_speaker, m_failures, text); };
    services.stopSound = [this] { m_alerts->stopSound(); };
    services.loadSettings = [this] { return m_settings->stored(); };
    services.uninstall = [this] { m_registration.uninstall(m_failures); };
    services.registerStartMinimised = [this](bool checked) { m_registration.startMinimisedClicked(checked); };
    services.programFolder = m_paths.programFolder();
    // Place values are kept under a "places" subkey of the settings key; both lambdas capture the
    // path by value.
    const QString placesKey = settingsKeyPath(m_paths) + QStringLiteral("\\places");
    services.readPlace = [this, placesKey](const QString& name) {
        return m_utility.ReadRegValue(placesKey, name);
    };
    services.storePlaces = [this, placesKey](const QList<QPair<QString, QVariant>>& values) {
        m_utility.WriteRegValues(placesKey, values);
    };
    services.webAddress = QStringLiteral(NUVAR_WEB_ADDRESS);
    // The window gets the plain system clock here, and setCycleClock then gives its cycle the
    // location clock.
    m_mainWindow = std::make_unique<MainWindow>(m_state, m_clock, std::move(services));
    m_mainWindow->setCycleClock(m_locationClock);
    m_mainWindow->setPrayerDay(*m_prayerDay);
    m_failures.setWindow(m_mainWindow.get());
    // The star clock window is not built here: the link holds a factory that makes it on demand,
    // parented to the main window. m_clockLink stays a non-owning pointer, because the link itself
    // moves into the window.
    auto clockLink = std::make_unique<StarClockLink>([this] {
        return std::make_unique<StarWindow>(m_clock, m_state.settings, m_failures, m_paths.clockFolder(),
                                            m_mainWindow.get());
    });
    m_clockLink = clockLink.get();
    m_mainWindow->setClockWindow(std::move(clockLink));
    m_mainWindow->setWindowFactory(SecondaryWindow::CitySelection,
                                   citySelectionFactory(*m_store, m_failures, *m_place));
    m_mainWindow->setWindowFactory(SecondaryWindow::LocationsGrid,
                                   locationsGridFactory(*m_store, m_failures, *m_place));
    m_mainWindow->setWindowFactory(SecondaryWindow::EditCity,
                                   editCityFactory(*m_store, m_failures, m_state, *m_place));
    m_mainWindow->setWindowFactory(
        SecondaryWindow::NewLocation,
        newLocationFactory(*m_store, m_failures, *m_place, m_paths.databaseFile()));
    m_mainWindow->setWindowFactory(SecondaryWindow::Moon,
                                   moonDialogFactory(m_state, m_clock, m_failures, m_paths.moonFolder()));
    m_mainWindow->setWindowFactory(
        SecondaryWindow::About,
        aboutBoxFactory(m_paths.programName(), m_paths.executableName(), m_utility.registry()));

    // These are raw pointers to parts owned by Program. The destructor resets the window first, so
    // the window and its factories never outlive them.
    SettingsWindowServices settings;
    settings.state = &m_state;
    settings.settings = m_settings.get();
    settings.place = m_place.get();
    settings.store = m_store.get();
    settings.utility = &m_utility;
    settings.paths = &m_paths;
    settings.registration = &m_registration;
    settings.player = m_player.get();
    settings.failures = &m_failures;
    m_mainWindow->setWindowFactory(SecondaryWindow::Settings, settingsWindowFactory(std::move(settings)));
    m_mainWindow->setWindowFactory(SecondaryWindow::Report,
                                   reportFactory(*m_store, m_failures, m_state, m_clock, m_paths));
}

// The windows follow the current location, whoever chose it (a dialog here, nuvar-cli location set).
void Program::followCurrentPlace() {
    // Any change to the current place recomputes the times. Watching the database file lets a
    // change written by another process raise the same signal.
    QObject::connect(m_place.get(), &CurrentPlace::changed, m_mainWindow.get(),
                     guarded(*m_mainWindow, "location", [this] { m_mainWindow->refreshWaqt(); }));
    m_place->watchDatabase(m_paths.databaseFile());
}

// What the window need not wait for: loading the speech engine for the greeting, and the look for a
// sound back end (the back end itself loads with the first sound).
void Program::afterWindowUp() {
    // The back-end check runs only with a window, where its failure can appear. The speaker
    // resumes either way, releasing texts held since the constructor.
    if (m_mainWindow)
        runStep(m_failures, kStartupStyle, [&] { m_player->checkBackEnd(); });
    m_speaker->resume();
}

// Each step goes through runStep, so a failed step is reported and the sequence continues. Later
// steps test m_mainWindow because createMainWindow may have failed and left it null.
bool Program::startUp() {
    // Known before anything else, so two instances started together cannot both count as first.
    const bool first = m_instanceLock.acquire();
    // A failed acquire alone does not end the start; only another instance found running makes
    // this process return false.
    if (!first && m_instanceLock.anotherInstanceRuns()) {
        // The running program shows its window; a minimised start wants nothing shown.
        if (!startsMinimised(m_arguments) &&
            !InstanceHandOver::requestWindow(InstanceHandOver::defaultSocket(), 3000))
            std::fprintf(stderr, "nuvar: the running program did not answer\n");
        return false;
    }

    // The settings are read once, here; from now on the file is followed.
    runStep(m_failures, kStartupStyle, [&] { m_settings->load(); });
    // Before the first window, so every window starts in the language and its direction.
    m_language.apply(QString::fromStdString(m_state.settings.language));
    // The splash is local and is freed once the main window is shown. processEvents lets it paint
    // before the slower steps below hold the event loop.
    std::unique_ptr<SplashWindow> splash;
    runStep(m_failures, kStartupStyle, [&] {
        splash = std::make_unique<SplashWindow>();
        splash->load([this] { return m_state.settings.transparency; });
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents();
    });
    runStep(m_failures, kStartupStyle, [&] {
        // dbPath is stored in the state before opening, so it is set even if the store fails to
        // open.
        m_state.dbPath = m_paths.databaseFile().toStdString();
        m_store->open(m_paths);
    });
    runStep(m_failures, kStartupStyle, [&] { m_registration.Install(m_failures); });
    runStep(m_failures, kStartupStyle, [&] { createMainWindow(); });
    if (m_mainWindow) {
        // The window is loaded but kept hidden until settings and place are in; it is shown or
        // minimised further down.
        runStep(m_failures, kStartupStyle, [&] { m_mainWindow->load(); });
        m_mainWindow->hide();
        runStep(m_failures, kStartupStyle, [&] { followSettings(); });
    }
    // This stays Failed if the load step throws, so a failed load is never taken for an empty one.
    CurrentCityLoad loaded = CurrentCityLoad::Failed;
    runStep(m_failures, kStartupStyle, [&] { loaded = m_place->load(); });
    if (m_mainWindow)
        runStep(m_failures, kStartupStyle, [&] { followCurrentPlace(); });
    // With no stored location the user is asked to pick one. The main timer is restarted only if
    // it was running before the dialog opened.
    if (loaded == CurrentCityLoad::Empty && m_mainWindow) {
        // Only the menu command holds the cycle while the user picks; at start it goes on.
        const bool cycleRuns = m_mainWindow->mainTimer().isActive();
        m_mainWindow->openWindow(SecondaryWindow::CitySelection);
        if (cycleRuns)
            m_mainWindow->mainTimer().start();
    }
    m_state.defaultTwilightAngle = Fixed4::fromDouble(18);
    m_state.hijriMonthNames = shownHijriMonthNames();
    if (m_mainWindow) {
        // Without a tray to come back from, a minimised start would leave no way to the window.
        if (startsMinimised(m_arguments) && QSystemTrayIcon::isSystemTrayAvailable())
            m_mainWindow->startMinimised();
        else
            m_mainWindow->show();
        m_mainWindow->refreshWaqt();
        // Said once: the session keeps these limits for the whole run.
        const QString limits = sessionLimitsNote(QGuiApplication::platformName());
        if (!limits.isEmpty())
            m_mainWindow->reportFailure(limits.toStdString());
    }
    // The splash is removed only after the window is shown or minimised, so something stays on
    // screen throughout.
    splash.reset();
    // A hidden or missing window gives WindowUpWatch null, so afterWindowUp runs from the event
    // loop at once instead of waiting up to kWindowUpLimitMs.
    const bool shown = m_mainWindow && m_mainWindow->isVisible();
    m_windowUp = std::make_unique<WindowUpWatch>(
        shown ? m_mainWindow.get() : nullptr, [this] { afterWindowUp(); }, kWindowUpLimitMs);
    if (m_mainWindow) {
        QObject::connect(&m_handOver, &InstanceHandOver::windowRequested, m_mainWindow.get(),
                         guarded(*m_mainWindow, "handOver", [this] { m_mainWindow->showRequested(); }));
        // Listening comes last, once the window can be shown on request. If it fails this instance
        // keeps running, but later starts cannot reach it.
        if (!m_handOver.listen())
            std::fprintf(stderr, "nuvar: later starts cannot reach this one: %s\n",
                         qPrintable(InstanceHandOver::defaultSocket()));
    }
    return true;
}

} // namespace nuvar
