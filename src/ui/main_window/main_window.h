#pragma once

// The main window: the day's prayer times, the location with the Hijri date, the countdown and
// the Qibla pointer, refreshed by a 100 ms timer; menus, toolbar, a status bar whose first panel
// receives every reported failure, and the tray icon through which the window is hidden and
// restored.

#include "astro/prayer_times.h"
#include "astro/qibla.h"
#include "astro/records.h"
#include "core/clock.h"
#include "core/failure.h"
#include "scheduler/shared_prayer_day.h"
#include "scheduler/spoken_text.h"
#include "settings/time_formatter.h"
#include "ui/main_window/clock_window_link.h"
#include "ui/main_window/tray_text.h"

#include <QHash>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVariant>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QFontMetrics;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace nuvar {

class CaptionBand;
class LineShape;
class PictureBox;
class Room;
class StatusPanel;

// What the main window calls out to besides the core's computations. A missing command leaves
// its menu item disabled; a missing check or speech is reported like a failed step.
struct MainWindowServices {
    std::function<void()> nuvaradan;
    std::function<void()> nuvarwarning;
    std::function<void(const SpokenText&)> readIt;
    std::function<void()> stopSound;
    std::function<SettingsRecord()> loadSettings;
    std::function<void()> uninstall;
    // Writes the start-up command for the start-minimised item: given whether it is checked now.
    std::function<void(bool checked)> registerStartMinimised;
    QString programFolder; // where the help page lies
    QString webAddress;    // the maker's page; empty: no such item
    // Where the windows were: a stored value by name (invalid or empty when none), and several
    // stored at once. Missing hooks: nothing is remembered.
    std::function<QVariant(const QString& name)> readPlace;
    std::function<void(const QList<QPair<QString, QVariant>>& values)> storePlaces;
};

// The windows that the menus open; each comes from a factory that other parts register.
enum class SecondaryWindow {
    NewLocation,
    LocationsGrid,
    CitySelection,
    EditCity,
    Report,
    Settings,
    Moon,
    About
};
// Creates the window (owned by the caller's choice of parent); it should delete itself on close.
using WindowFactory = std::function<QWidget*(QWidget* mainWindow)>;

class MainWindow : public QMainWindow, public FailureSink {
    Q_OBJECT
public:
    MainWindow(ProgramState& state, const Clock& clock, MainWindowServices services,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: localise, start the timer, add the tray icon, shape, read the settings,
    // apply the opacity and speak the greeting. Throws at the first step that fails.
    void load();

    // Panel 1 of the status bar: the latest failure of any part of the program, a failed step's
    // description in the program's language.
    void reportFailure(const std::string& text) override;
    void reportStepFailure(const FailureStyle& style, const Failure& failure) override;

    // The present moment of the cycle (time table, location, countdown) when it is not the
    // window's clock: the location's own clock. The status bar's date and time stay the window's.
    void setCycleClock(const Clock& clock) { m_cycleClock = &clock; }
    // The day shared with the alerts; until one is set the window computes its own.
    void setPrayerDay(SharedPrayerDay& day) { m_prayerDay = &day; }

    void setClockWindow(std::unique_ptr<ClockWindowLink> link);
    void setWindowFactory(SecondaryWindow kind, WindowFactory factory);
    // Opens a secondary window as its menu command does (nothing when no factory is set).
    void openWindow(SecondaryWindow kind);
    // Shows a secondary window where it was made, without waiting for it and without stopping
    // the cycle; if its command restarts the cycle on closing, so does this.
    void showWindowUnplaced(SecondaryWindow kind);
    // Whether a window is registered, so that its commands are enabled.
    bool canOpen(SecondaryWindow kind) const;
    // The location label's text, for windows that report their progress there.
    void showLocationText(const QString& text);

    // One tick of the cycle, and its first part: the time table, the location and the countdown.
    void tick();
    void refreshWaqt();
    void DrawQibla();

    void Restore();
    // Another start of the program asked for the window: shown, restored from the tray, raised.
    void showRequested();
    // The windows' places, Always on top and whether the clock shows, as they are now.
    void storePlaces();
    // The window menu's variant: the popup menu's states stay.
    void minimiseToTray();
    // The popup menu's variant: also swaps the enabled states of Minimize and Restore.
    void minimiseFromPopup();
    // Start with the "m" switch: minimised and hidden, Restore enabled, Minimize disabled.
    void startMinimised();

    QTimer& mainTimer() { return m_timer; }
    int iconFrame() const { return m_iconFrame; }
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* trayMenu() const { return m_trayMenu; }
    void handleTrayActivation(QSystemTrayIcon::ActivationReason reason);

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The compass dial as designed, in twips: the Qibla line starts at its centre and reaches its
    // edge. Where it stands on the screen is m_compassTwips, inside the outline.
    static constexpr TwipRect kCompassTwips{2467, 3960, 1500, 1485};

    // The controls as designed (main_window_layout.cpp).
    void buildWindow();
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildTrayIcon();
    // An item whose caption is a text of this window (QT_TR_NOOP) or a number of the program's
    // string table ("1012"); setTexts gives it in the present language.
    QAction* addItem(QMenu* menu, const char* name, const char* caption, void (MainWindow::*slot)());
    // Every caption, tooltip and fixed text of the window in the present language, and the texts
    // the cycle writes; numbered captions are set to their numbers, for localiseWindow.
    void setTexts();
    // After a change of language: the fixed texts, and the cycle's texts at the next tick.
    void retranslate();
    static const char* trayGreeting();
    void handleResize();
    void restorePlaces();
    // Lays the time table and the compass out inside the window's outline, which cuts the
    // design's outer columns and its compass; right to left, the table, the menu band and the
    // toolbar read from the bite leftwards.
    void fitIntoOutline();
    void fitTimeFonts();
    void fitLabelFont(QLabel* label, const std::function<bool(const QFontMetrics&)>& fits);
    void fitQiblaText();
    void fitLocationText();
    bool menuTitlesInside() const;
    void keepOnScreen();
    void showClock();
    void hideClock();
    void keepAboveWhenOnTop();
    // Where the clock goes; none when the screen has no room for it.
    std::optional<QPoint> clockPlace(QSize clockSize) const;
    void markNextColumn(int column);
    void showNoLocation();
    int stillMoonFrame();
    void showWindowIcon();
    void updateTimerPace();
    void onPanelClicked(StatusPanel* panel);
    void updateStatusClock();
    // The times' and dates' texts in the present language, clock and digits.
    const TimeFormatter& clockTexts();
    void updateCommandStates();
    void runTickStep(const std::function<void()>& step);
    void showFailureText(const QString& text);
    void popUpTrayMenu();
    void ensureRestored();
    // Says a text of this window's in the program's language, with its English beside it.
    void speak(const char* source);

    // Menu commands.
    void exitAtOnce();
    void fileExit();
    void viewToolbar();
    void viewStatusBar();
    void viewRefresh();
    void viewWebBrowser();
    void viewTop();
    void viewStarClock();
    void uninstallCommand();
    void helpContents();
    void popupStopSound();
    void popupStartMinimised();
    void popupRestore();

    QWidget* createWindow(SecondaryWindow kind);
    // Connects an item to its row of the window-command table (main_window.cpp) and keeps it for
    // the enabling.
    void addWindowCommand(QAction* item, const std::string& control);
    // A row of the window-command table (main_window.cpp), by the control that runs it.
    void runWindowCommand(std::string_view control);
    void restartTimerWhenClosed(QWidget* window);

    // What the display was last made from: the present minute, the location label's width (its
    // region line is cut to it), the location and the settings.
    struct DisplayInputs {
        double minute = 0.0;
        int locationWidth = 0;
        CityRecord city;
        SettingsRecord settings;
        Fixed4 defaultTwilightAngle;
        std::array<std::string, 12> hijriMonthNames;
    };
    bool displayIsCurrent(double minute) const;
    void rememberDisplayInputs(double minute);
    const Clock& cycleClock() const { return m_cycleClock ? *m_cycleClock : m_clock; }
    SharedPrayerDay& prayerDay() { return m_prayerDay ? *m_prayerDay : m_ownPrayerDay; }

    ProgramState& m_state;
    const Clock& m_clock;
    const Clock* m_cycleClock = nullptr;
    SharedPrayerDay m_ownPrayerDay;
    SharedPrayerDay* m_prayerDay = nullptr;
    MainWindowServices m_services;
    std::unique_ptr<ClockWindowLink> m_clockWindow;
    QHash<int, WindowFactory> m_factories;
    QHash<int, QPointer<QWidget>> m_openWindows;

    QTimer m_timer;
    QTimer m_statusClock;
    QTimer m_trayMenuDelay;
    QTimer m_restoreCheck;
    int m_iconFrame = 0;
    TwipRect m_compassTwips = kCompassTwips;
    QString m_fittedTexts;   // the time table's texts when their size was last worked out
    int m_markedColumn = -1; // the time table's column of the next event, -1 for none
    // The place and the compass's place the Qibla pointer was drawn for; none at first.
    std::array<double, 6> m_qiblaDrawnFor{std::numeric_limits<double>::quiet_NaN()};
    // Today's phase while the icon stands still, and the day it was computed for.
    int m_stillFrame = -1;
    long long m_stillFrameDay = -1;
    // The clock's place while it is hidden with the main window; null until it has one.
    std::optional<QPoint> m_clockPlace;
    bool m_placeRestored = false; // the main window stands where it was last
    bool m_clockShown = false;
    bool m_clockLacksRoom = false; // hidden because no place kept the window's readings clear
    int m_shownIconFrame = -1;     // the frame the tray icon shows
    int m_windowIconFrame = -1;    // the frame the window's icon shows
    bool m_firstShowDone = false;
    bool m_timerBoxOpen = false;
    TrayClickReader m_trayClicks;

    QWidget* m_client = nullptr;
    CaptionBand* m_caption = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_programMenu = nullptr; // the band's first title, which reaches under the outline
    Room* m_biteRoom = nullptr;       // keeps a right-to-left band's titles clear of the bite
    QFont m_menuBandFont;             // the band's font as designed, before a language shrinks it
    QToolBar* m_toolBar = nullptr;
    QLabel* m_lblLoc = nullptr;
    std::array<QLabel*, 12> m_lblWaqt{};
    QLabel* m_lblNextNuvar = nullptr;
    QLabel* m_lblQibla = nullptr;
    QPushButton* m_selectCity = nullptr; // offered while no city is chosen
    PictureBox* m_image1 = nullptr;
    LineShape* m_line1 = nullptr;
    std::array<StatusPanel*, 3> m_panels{};
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_trayMenu = nullptr;
    QString m_tooltip;
    QString m_noLocationText;             // the location label's text while no city is chosen
    std::array<QString, 6> m_columnNames; // the time table's names, Fajr to Isha
    // What the times' and dates' texts were made for: the language, the clock and the digits.
    struct ClockTextsKey {
        QLocale language;
        int clockHours = 0;
        bool latinDigits = false;
        bool operator==(const ClockTextsKey&) const = default;
    };
    std::optional<TimeFormatter> m_clockTexts;
    ClockTextsKey m_clockTextsKey;
    QString m_countdown;                          // as the countdown label shows it
    std::unique_ptr<DisplayInputs> m_shownInputs; // null: the next refresh makes the display afresh
    // The items of the window-command table, each with the window it opens: enabled when that
    // window can be opened.
    std::vector<std::pair<QAction*, SecondaryWindow>> m_windowCommandItems;
    // The items whose state the window reads or sets.
    QAction* m_viewToolbar = nullptr;
    QAction* m_viewStatusBar = nullptr;
    QAction* m_viewTop = nullptr;
    QAction* m_viewStarClock = nullptr;
    QAction* m_popupStartMinimised = nullptr;
    QAction* m_popupRestore = nullptr;
    QAction* m_popupMinimise = nullptr;
    QAction* m_popupStopSound = nullptr;
    QAction* m_viewWebBrowser = nullptr;
    QAction* m_toolbarWebBrowser = nullptr;
    QAction* m_uninstall = nullptr;
};

} // namespace nuvar
