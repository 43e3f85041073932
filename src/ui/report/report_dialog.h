#pragma once

// The report dialog: the user narrows country, region and city as in the city selection dialog,
// chooses the period, the school and the file format, and Select writes the report of that city
// into the report folder and asks the desktop to open it. Opened without waiting for it.

#include "astro/records.h"
#include "core/clock.h"
#include "locations/ui/city_selection_frame.h"
#include "reports/report_period.h"
#include "reports/report_writer.h"
#include "settings/program_paths.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace nuvar {

struct ReportDialogServices {
    CitySelectionServices lists;
    const ProgramState& state; // the settings the days are computed with
    const Clock& clock;        // "today", from which the year, month and week are counted
    ProgramPaths paths;        // where reports go
    // Opens the recent-locations editor (without waiting for it), to which an unknown city leads.
    std::function<void()> openNewLocation;
};

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportDialog(ReportDialogServices services, QWidget* parent = nullptr);

    CitySelectionFrame* frame() const { return m_frame; }

    // Select: the report of the city the three texts name, then the dialog closes; a city that
    // is not there leads to the recent-locations editor and the dialog stays.
    void OKButton_Click();

    // Writes the report of the city for the chosen period and format, opens it once it is
    // written and then closes the dialog; the window stays live meanwhile. Returns false when
    // there is no city of that id to write about (getcity has said so).
    bool viewReport(std::int32_t cityId, bool hanafi, const ReportPeriod& period);

    bool isWriting() const { return m_busy; }

    // The period of the chosen option as of today; "Any Period" asks for its two days and gives
    // nothing when the user cancels.
    std::optional<ReportPeriod> chosenPeriod();
    ReportFormat chosenFormat() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void preselectCurrentCity();
    // The id of the Locations row the three texts name, if any; false when the lookup failed.
    bool findCity(std::optional<std::int32_t>& cityId);
    void cityNotFound();

    ReportDialogServices m_services;
    CitySelectionFrame* m_frame = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QCheckBox* m_hanafi = nullptr;
    QComboBox* m_format = nullptr;
    QRadioButton* m_optYear = nullptr;
    QRadioButton* m_optMonth = nullptr;
    QRadioButton* m_optWeek = nullptr;
    QRadioButton* m_optAny = nullptr;
    bool m_opened = false;
    bool m_busy = false;
};

// "Any Period": the first and the last day, both included, at most ten years apart.
class PeriodDialog : public QDialog {
    Q_OBJECT
public:
    PeriodDialog(double today, QWidget* parent);

    QDateEdit* fromEdit() const { return m_from; }
    QDateEdit* toEdit() const { return m_to; }
    std::optional<ReportPeriod> period() const;

    // Refuses two days that make no period, saying why; the dialog stays for another try.
    void accept() override;

private:
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
};

} // namespace nuvar
