#pragma once

// The running desktop program: every long-lived part, built and wired once, and the start-up
// sequence that brings them up in their order.

#include "app/instance_handover.h"
#include "app/instance_lock.h"
#include "astro/records.h"
#include "astro/zone_offset.h"
#include "audio/sound_output.h"
#include "audio/sound_paths.h"
#include "core/failure.h"
#include "locations/store/location_store.h"
#include "platform/system_clock.h"
#include "scheduler/alerts.h"
#include "settings/program_paths.h"
#include "settings/startup_registration.h"
#include "settings/utility.h"
#include "ui/common/program_language.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace nuvar {

class MainWindow;
class StarClockLink;
class QtSoundPlayer;
class QtSpeaker;
class FreedesktopNotifier;
class AlertNotifications;
class ClockJumpWatch;
class SettingsModel;
class CurrentPlace;
class WindowUpWatch;

// Failures reported before the main window exists go to stderr and are kept; once the window
// is there, they are put into its status panel (the last one stays) and everything goes to the
// window.
class StartupFailureSink : public FailureSink {
public:
    void reportFailure(const std::string& text) override;
    void reportStepFailure(const FailureStyle& style, const Failure& failure) override;
    void setWindow(FailureSink* window);

private:
    FailureSink* m_window = nullptr;
    DeferredFailureSink m_early;
};

class Program {
public:
    explicit Program(QStringList argumentsAfterQt, ProgramPaths paths = ProgramPaths::forCurrentExecutable());
    ~Program();

    // Runs the start-up sequence. Returns false when this process is to end at once because
    // another instance of the program already runs: it has then only asked that one to show its
    // window (nothing at all when started minimised), and started nothing of its own.
    bool startUp();

    MainWindow* mainWindow() const { return m_mainWindow.get(); }
    const ProgramState& state() const { return m_state; }

private:
    void createMainWindow();
    void applyOpacity();
    void followSettings();
    void followCurrentPlace();
    void afterWindowUp();

    QStringList m_arguments;
    InstanceLock m_instanceLock;
    InstanceHandOver m_handOver;
    ProgramState m_state;
    SystemClock m_clock;
    SystemUtcClock m_utcClock;
    // The present moment of the cycle and the adhan: on the current location's own clock.
    LocationClock m_locationClock{m_state, m_clock, m_utcClock};
    ProgramPaths m_paths;
    StartupFailureSink m_failures;
    Utility m_utility; // on the registry file of m_paths
    ProgramLanguage m_language;
    StartupRegistration m_registration;

    class Messages;
    std::unique_ptr<Messages> m_messages;
    std::unique_ptr<SettingsModel> m_settings; // the one reader and writer of the settings file
    std::unique_ptr<LocationStore> m_store;
    std::unique_ptr<CurrentPlace> m_place; // the one writer of the current location
    NoSoundNotice m_noSound{&m_failures};  // one for the player and the speaker
    std::unique_ptr<QtSoundPlayer> m_player;
    std::unique_ptr<QtSpeaker> m_speaker;
    std::unique_ptr<FreedesktopNotifier> m_notifier;
    std::unique_ptr<AlertNotifications> m_notifications; // the adhan and the warnings, also notified
    ProgramSoundPaths m_soundPaths;
    // The day's times, computed once and shared by the main window and the alerts.
    std::unique_ptr<SharedPrayerDay> m_prayerDay;
    std::unique_ptr<PrayerAlerts> m_alerts;
    std::unique_ptr<ClockJumpWatch> m_clockJumps;
    std::unique_ptr<MainWindow> m_mainWindow;
    StarClockLink* m_clockLink = nullptr; // owned by the main window
    std::unique_ptr<WindowUpWatch> m_windowUp;
};

} // namespace nuvar
