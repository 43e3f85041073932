#pragma once

// The tabbed settings window. An edit on any tab takes effect in memory at once (the program's
// settings in force, and the current location through CurrentPlace); every tab's Apply and OK store all that
// the window changed: the settings it changed, written over what is stored at that moment (so a change made
// elsewhere meanwhile stays), the Location tab's copy of the current location, and the Startup tab's choice.
// A box whose text cannot be stored shows the refusal, leaves memory at its last accepted value, and stops
// every Apply with one message and the focus on it. Closing asks first only when something changed has not
// been applied.

#include "astro/records.h"
#include "core/failure.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QTimer>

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

class CheckedBoxes;
class WindowTexts;
class DegreesMinutesEdit;
class CurrentPlace;
class LocationStore;
class ProgramPaths;
class SettingsModel;
class SoundPlayer;
class StartupRegistration;
class Utility;

struct SettingsWindowServices {
    ProgramState* state = nullptr;
    // Stores what Apply changed; the windows follow its signals (the opacity, the clock face).
    SettingsModel* settings = nullptr;
    // The current location: the Location tab's edits that take effect at once, and its Apply.
    CurrentPlace* place = nullptr;
    LocationStore* store = nullptr;
    Utility* utility = nullptr;
    const ProgramPaths* paths = nullptr;
    StartupRegistration* registration = nullptr;
    SoundPlayer* player = nullptr;
    // The main window's status panel: failures of the handlers and of Apply.
    FailureSink* failures = nullptr;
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
    // Whether something was changed since the window opened or last stored (a refused box too).
    bool hasUnappliedChanges() const;

    // Brings a tab forward by its caption ("Sounds"), ready to type in.
    Q_INVOKABLE void showPage(const QString& title);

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
    };
    static const std::vector<Tab>& tabs();
    void fitButtons(std::size_t tab, int designedLeft);

    QLineEdit* addBox(QWidget* frame, const char* name, int left, int top, int width);
    // A caption (an untranslated text, marked with QT_TR_NOOP) shown in the program's language.
    QLabel* addLabel(QWidget* frame, const char* caption, int left, int top, int width, int height = 288);
    template <class Control> Control* addCaptioned(QWidget* frame, const char* name, const char* caption);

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
    // An edit that takes effect at once: the window's values and the settings in force.
    template <class Value> void setSetting(Value SettingsRecord::*member, const Value& value);
    void setCalculation(const char* field, const QVariant& value);
    // An 8-bit box: checked as it is typed, its number takes effect while it is accepted.
    // caption: the box's name in its refusal, made in the language of the moment.
    void addByteBox(QLineEdit* box, const std::function<QString()>& caption,
                    std::uint8_t SettingsRecord::*member);

    void fillSoundList(QComboBox* list);
    void showSound(QComboBox* list, const QString& setting);
    void soundChosen(QComboBox* list, int index);
    QString shownSetting(const QComboBox* list) const;
    // The play buttons: a click plays the list's shown sound, or stops it when it is playing.
    void playShown(QComboBox* list);
    void showPreviewButtons();
    void stopPreview();
    void chooseHandColour(int hand);
    void showHandColours();

    void applyTab(bool thenClose);
    void revealBox(QWidget* box);
    bool locationChanged() const;
    bool startupChanged() const;
    // The settings that differ from those opened or last stored, in their stored form.
    QList<QPair<QString, QVariant>> changedSettings() const;
    // Writes the location copy over its rows (Locations and the newest CurrentLoc row).
    void ApplyVals();
    // An edit of the current location that takes effect at once.
    void editCurrentCity(const std::function<void(CityRecord&)>& change);
    void storeSettings();

    // Method: fills the tab from the settings, and enables what the chosen method uses.
    void showCalculation(const CalculationSettings& calculation);
    void methodChosen();
    void showRuleTitles();
    // The 24-hour box: the stored clock, or the language's own while none is stored.
    void showClock();

    SettingsWindowServices m_services;
    ProgramState& m_state;
    CityRecord m_copy;
    bool m_applied = false;
    // The settings as the window's controls have them, and as they were opened or last stored.
    SettingsRecord m_values;
    SettingsRecord m_baseline;
    // The location and the Startup choice as opened or last stored.
    CityRecord m_copyBaseline;
    std::array<bool, 2> m_flagsBaseline{};   // Hanafi, Northern Hemisphere
    std::array<bool, 2> m_startupBaseline{}; // at login, minimised
    CheckedBoxes* m_checked = nullptr;
    WindowTexts* m_texts = nullptr;
    // The list whose sound the play buttons started, while it plays.
    QComboBox* m_preview = nullptr;
    QTimer m_previewWatch;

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
    std::array<QPushButton*, 2> m_play{}; // Adan, Fajr Adan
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
    QCheckBox* m_desktopNotifications = nullptr;
    QComboBox* m_language = nullptr;
    QCheckBox* m_twentyFourHours = nullptr;
    QCheckBox* m_latinDigits = nullptr;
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
