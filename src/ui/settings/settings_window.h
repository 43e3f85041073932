#pragma once

// The tabbed settings window. Most edits take effect in memory at once (they write the program's
// settings and current location directly); each tab's Apply commits that tab's controls and then
// stores every setting, including those changed at once on other tabs. The Location tab edits a
// copy of the current location, which its Apply writes back to the database.

#include "astro/records.h"
#include "core/failure.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace nuvar {

class DegreesMinutesEdit;
class LocationStore;
class ProgramPaths;
class SoundPlayer;
class StartupRegistration;
class Utility;

struct SettingsWindowServices {
    ProgramState* state = nullptr;
    LocationStore* store = nullptr;
    Utility* utility = nullptr;
    const ProgramPaths* paths = nullptr;
    StartupRegistration* registration = nullptr;
    SoundPlayer* player = nullptr;
    // The main window's status panel: failures of the handlers and of Apply.
    FailureSink* failures = nullptr;
    // Sets the opacity (0 to 255) of the main window and then of the clock window.
    std::function<void(int opacity)> applyOpacity;
    // The two dialogs the window opens; when not set, the standard colour and file dialogs.
    // A cancelled dialog gives nullopt or empty text.
    std::function<std::optional<QColor>(const QColor& current, QWidget* parent)> chooseColor;
    std::function<QString(QWidget* parent, const QString& folder)> chooseSoundFile;
};

class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    explicit SettingsWindow(SettingsWindowServices services, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // The tab captions in their order; the index of a caption (-1 when there is none).
    static QStringList tabTitles();
    static int tabIndex(const QString& title);

    // The copy of the current location that the Location tab edits.
    const CityRecord& locationCopy() const { return m_copy; }
    // Whether any Apply has stored the settings since the window opened.
    bool applied() const { return m_applied; }

    // The sound lists' last entry, which asks for a file anywhere.
    static QString otherFileText();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape, on any tab, is the Startup tab's Cancel.
    void reject() override;

private:
    struct Tab {
        const char* title;
        const char* frameCaption;
        int buttonLeft;                // twips, within the tab's frame
        std::array<int, 3> buttonTops; // OK, Cancel, Apply
        void (SettingsWindow::*build)(QGroupBox* frame);
        // Commits the tab's controls; false when a box was refused (the user was told).
        bool (SettingsWindow::*apply)();
    };
    static const std::vector<Tab>& tabs();

    QLineEdit* addBox(QWidget* frame, const char* name, int left, int top, int width);
    QLabel* addLabel(QWidget* frame, const QString& text, int left, int top, int width, int height = 288);

    void buildLocationTab(QGroupBox* frame);
    void buildSoundsTab(QGroupBox* frame);
    void buildCalculationTab(QGroupBox* frame);
    void buildInterfaceTab(QGroupBox* frame);
    void buildClockTab(QGroupBox* frame);
    void buildStartupTab(QGroupBox* frame);
    void buildMethodTab(QGroupBox* frame);
    void connectHandlers();

    // Opening: fills the controls in their order; a failing step shows its description.
    void load();
    void loadStep(const std::function<void()>& step);

    // Runs a handler; a failure goes to the status panel and the handler ends.
    void guarded(const char* location, const std::function<void()>& handler);
    // The box's number as an 8-bit value; outside 0..255 the user is told and nothing is given.
    std::optional<std::uint8_t> byteOf(const QLineEdit* box, const QString& field);
    void setByteField(const QLineEdit* box, const QString& field, std::uint8_t SettingsRecord::*member);

    void fillSoundList(QComboBox* list);
    void showSound(QComboBox* list, const QString& setting);
    void soundChosen(QComboBox* list, int index);
    QString shownSetting(const QComboBox* list) const;
    void playShown(const QComboBox* list);
    void chooseHandColour(int hand);
    void showHandColours();

    void applyTab(int index, bool thenClose);
    bool ApplyVals();
    bool applySounds();
    bool applyCalculation();
    bool ApplyInterface();
    bool applyClock();
    bool applyStartup();
    bool applyMethod();

    // Method: fills the tab from the settings, and enables what the chosen method uses.
    void showCalculation(const CalculationSettings& calculation);
    void methodChosen();

    SettingsWindowServices m_services;
    ProgramState& m_state;
    CityRecord m_copy;
    bool m_applied = false;

    QTabWidget* m_tabs = nullptr;
    std::vector<QPushButton*> m_ok;
    std::vector<QPushButton*> m_cancel;
    std::vector<QPushButton*> m_apply;

    // Location
    QLineEdit* m_cityName = nullptr;
    QLineEdit* m_region = nullptr;
    QLineEdit* m_country = nullptr;
    QLineEdit* m_timeZone = nullptr;
    DegreesMinutesEdit* m_longitude = nullptr;
    DegreesMinutesEdit* m_latitude = nullptr;
    QCheckBox* m_hemisphere = nullptr;
    QLineEdit* m_msl = nullptr;
    QLineEdit* m_twilight = nullptr;
    QCheckBox* m_hanafi = nullptr;
    // Sounds
    QCheckBox* m_adanEnabled = nullptr;
    QComboBox* m_adan = nullptr;
    QComboBox* m_fajrAdan = nullptr;
    QCheckBox* m_warningEnabled = nullptr;
    QLineEdit* m_warningMinutes = nullptr;
    QLineEdit* m_warningText = nullptr;
    // Calculation
    QLineEdit* m_defaultAngle = nullptr;
    QCheckBox* m_followDaylightSaving = nullptr;
    QLineEdit* m_fajrAngle = nullptr;
    QLineEdit* m_ishaAngle = nullptr;
    // Interface
    QSlider* m_transparency = nullptr;
    QCheckBox* m_speakGreeting = nullptr;
    QCheckBox* m_animateTrayIcon = nullptr;
    // Clock
    std::array<QPushButton*, 3> m_colour{};
    QComboBox* m_clockFace = nullptr;
    // Startup
    std::array<QCheckBox*, 2> m_startup{};
    // Method
    QComboBox* m_method = nullptr;
    QComboBox* m_highLatitude = nullptr;
    QLineEdit* m_customFajr = nullptr;
    QLineEdit* m_customIsha = nullptr;
    QLineEdit* m_customIshaMinutes = nullptr;
    std::array<QLineEdit*, 6> m_offsets{}; // Fajr, Sunrise, Zuhr, Asr, Maghrib, Isha
    QLineEdit* m_hijriAdjustment = nullptr;
};

} // namespace nuvar
