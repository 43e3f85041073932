#pragma once

// The moon dialog: for the day picked on its calendar, the Moon's phase as a picture and in
// words, the Hijri date, the Moon's age, phase name, distance, zodiac sign and ecliptic
// position. Once shown it stays: hiding it (Escape, the close button) keeps the chosen day for
// the next showing.

#include "astro/prayer_times.h"
#include "astro/records.h"
#include "core/clock.h"
#include "core/failure.h"
#include "moon/moon_calc.h"
#include "ui/main_window/main_window.h"

#include <QDate>
#include <QDialog>

#include <QString>

#include <functional>
#include <optional>

class QCalendarWidget;
class QLabel;

namespace nuvar {

struct MoonDialogServices {
    // The current city's time zone and the Hijri month names are read at each new day.
    const ProgramState& state;
    // "Today" for the first showing.
    const Clock& clock;
    // Where the Julian day and the Hijri date report their failures (the main window's panel).
    FailureSink& failures;
    // The folder of moon00.gif to moon27.gif.
    QString pictureFolder;
    // After the phase step's message box: the main window's first status panel takes its text
    // as its tooltip too. May be empty.
    std::function<void()> statusTextToTooltip;
};

class MoonDialog : public QDialog {
    Q_OBJECT
public:
    explicit MoonDialog(MoonDialogServices services, QWidget* parent = nullptr);

    // The first and last days the calendar offers: two centuries.
    static QDate firstDay() { return QDate(1900, 1, 1); }
    static QDate lastDay() { return QDate(2100, 12, 31); }

    // Recomputes and shows everything for the calendar's selected day.
    void ValidateForm();

    QCalendarWidget* calendar() const { return m_calendar; }
    // The picture file on show; empty until one has loaded.
    const QString& shownPicture() const { return m_shownPicture; }
    // The labels' texts as the program writes them, lines joined by CR LF.
    const QString& phaseText() const { return m_phaseText; }
    const QString& distanceText() const { return m_distanceText; }
    int phaseStep() const { return m_phaseStep; }
    const MoonData& moon() const { return m_moon; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The title and the tooltip in the present language.
    void setTexts();
    // The calendar's numbers in the digits the rest of the program writes.
    void followDigits();
    // The phase step's wording ("2 days before full Moon"), translated.
    QString phaseWordingText(int step) const;
    // The load step of the first showing: centred on the screen, today picked and shown.
    void load();
    // The phase step, its wording with the Hijri date, and its picture. Each part that fails
    // shows a message box and the next part goes on.
    void moonElong();
    void showPicture(const QString& path);
    void moonElongFailed(const Failure& failure);
    double selectedDay() const;
    void watchKeysOf(QObject* control);

    MoonDialogServices m_services;
    PrayerCalculator m_calculator;
    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_lblPhase = nullptr;
    QLabel* m_lblDist = nullptr;
    bool m_loaded = false;
    std::optional<bool> m_latinDigitsShown; // what the calendar's numbers follow

    double m_moonDate = 0.0;
    double m_moonJD = 0.0;
    int m_phaseStep = 0;
    MoonData m_moon;
    QString m_phaseText;
    QString m_distanceText;
    QString m_shownPicture;
};

// The dialog as the main window opens it: reporting into the program's failure sink and the
// main window's first status panel, with the pictures of the program folder.
WindowFactory moonDialogFactory(const ProgramState& state, const Clock& clock, FailureSink& failures,
                                const QString& pictureFolder);

} // namespace nuvar
