#include "ui/report/report_dialog.h"

#include "core/datetime.h"
#include "locations/store/location_store.h"
#include "locations/ui/select_city_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kDialogWidth = 5145;
constexpr int kDialogHeight = 3135;

// A failed lookup of the city is reported like any other failed step; the dialog stays as it is.
constexpr FailureStyle kFindCityStyle{"In Report ", true, " "};

const QString kMessageTitle = QStringLiteral("nuvar");

// Day 0 of the program's date values, 30 December 1899, as a Julian day number.
constexpr qint64 kJulianDayOfDayZero = 2415019;

QDate qdateOf(double day) {
    return QDate::fromJulianDay(kJulianDayOfDayZero + static_cast<qint64>(std::floor(day)));
}

double dayOf(const QDate& date) {
    return static_cast<double>(date.toJulianDay() - kJulianDayOfDayZero);
}

} // namespace

ReportDialog::ReportDialog(ReportDialogServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)) {
    setObjectName(QStringLiteral("dlgReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, kDialogWidth), twipsToPixels(this, kDialogHeight));
    // The dialog font the layout was drawn for, as the city selection dialog has it.
    setFont(designFont(sansSerifFamilies(), 8.25, false));
    const auto place = setTwipsGeometry;

    m_frame = new CitySelectionFrame(kReportDialogLayout, m_services.lists, this);
    place(m_frame, 120, 120, 3495, 1815);

    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    place(m_okButton, 3720, 240, 1215, 375);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    place(m_cancelButton, 3720, 720, 1215, 375);

    m_hanafi = new QCheckBox(this);
    m_hanafi->setObjectName(QStringLiteral("Check1"));
    // Under the buttons and wide enough for its caption: at the design's 3840 and 855 twips the
    // caption is cut.
    place(m_hanafi, 3720, 1200, 1395, 495);

    // Between the check box and the period frame: the file the report is written as.
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("cmbFormat"));
    // The formats' own names, the same in every language.
    m_format->addItem(QStringLiteral("HTML"), static_cast<int>(ReportFormat::Html));
    m_format->addItem(QStringLiteral("CSV"), static_cast<int>(ReportFormat::Csv));
    m_format->addItem(QStringLiteral("iCalendar"), static_cast<int>(ReportFormat::ICalendar));
    place(m_format, 3720, 1710, 1215, 315);

    auto* periods = new QGroupBox(this);
    periods->setObjectName(QStringLiteral("Frame2"));
    place(periods, 120, 2040, 4935, 975);
    const auto option = [&](const char* name, int left) {
        auto* button = new QRadioButton(periods);
        button->setObjectName(QString::fromLatin1(name));
        // The whole step to the next option (the design's 1095 twips cut "One Month").
        setTwipsGeometry(button, left, 360, 1200, 375);
        return button;
    };
    m_optYear = option("optYear", 120);
    m_optMonth = option("optMonth", 1320);
    m_optWeek = option("optWeek", 2520);
    m_optAny = option("optAny", 3720);
    m_optYear->setChecked(true);

    // An open dialog follows a change of language, as every window of the program does.
    (new WindowTexts(this))->add([this, periods] {
        setWindowTitle(tr("Create Nuvar Times for a year"));
        //: A button that writes the report for the chosen city.
        m_okButton->setText(tr("Select"));
        m_cancelButton->setText(tr("Cancel"));
        m_hanafi->setText(tr("Hanafi School"));
        m_format->setToolTip(tr("Write the report as a web page to print, as CSV for a spreadsheet, "
                                "or as iCalendar to import into a calendar"));
        periods->setTitle(tr("Create report for a period of:"));
        m_optYear->setText(tr("One Year"));
        m_optMonth->setText(tr("One Month"));
        m_optWeek->setText(tr("One Week"));
        m_optAny->setText(tr("Any Period"));
        m_optYear->setToolTip(tr("366 days from 1 January of this year"));
        m_optMonth->setToolTip(tr("This calendar month"));
        m_optWeek->setToolTip(tr("Seven days from today"));
        m_optAny->setToolTip(tr("From one day to another, at most ten years"));
    });

    connect(m_okButton, &QPushButton::clicked, this, &ReportDialog::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void ReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window's opening: its lists fill once, when it is first shown.
    if (!m_opened) {
        m_opened = true;
        m_frame->openLists();
        preselectCurrentCity();
    }
}

// The report is most often for the place the user lives in: its country, region and city are
// chosen already, as a user would pick them, and any of them can be changed.
void ReportDialog::preselectCurrentCity() {
    const CityRecord& city = m_services.state.currentCity;
    const auto pick = [](QComboBox* box, const std::string& text) {
        const int index =
            box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (text.empty() || index < 0)
            return false;
        box->setCurrentIndex(index);
        emit box->activated(index);
        return true;
    };
    if (pick(m_frame->countryBox(), city.country) && pick(m_frame->regionBox(), city.Region))
        pick(m_frame->cityBox(), city.city);
}

ReportFormat ReportDialog::chosenFormat() const {
    return static_cast<ReportFormat>(m_format->currentData().toInt());
}

std::optional<ReportPeriod> ReportDialog::chosenPeriod() {
    const double today = datePart(m_services.clock.now());
    const CivilDateTime civil = toCivil(today);
    if (m_optMonth->isChecked())
        return ReportPeriod::oneMonth(civil.year, civil.month);
    if (m_optWeek->isChecked())
        return ReportPeriod::oneWeek(today);
    if (m_optAny->isChecked()) {
        PeriodDialog ask(today, this);
        if (ask.exec() != QDialog::Accepted)
            return std::nullopt;
        return ask.period();
    }
    return ReportPeriod::oneYear(civil.year);
}

bool ReportDialog::findCity(std::optional<std::int32_t>& cityId) {
    return runStep(m_services.lists.failures, kFindCityStyle, [&] {
        cityId = m_services.lists.store.findCityId(m_frame->country(), m_frame->region(), m_frame->city());
    });
}

void ReportDialog::OKButton_Click() {
    // While a report is being written, Select starts nothing more.
    if (m_busy)
        return;
    std::optional<std::int32_t> cityId;
    if (!findCity(cityId))
        return; // reported; the dialog stays as it is
    if (!cityId) {
        cityNotFound();
        return;
    }
    const bool hanafi = m_hanafi->isChecked();
    const std::optional<ReportPeriod> period = chosenPeriod();
    if (!period)
        return; // the user did not give the days after all
    // The dialog closes once the report is written.
    if (!viewReport(*cityId, hanafi, *period))
        close();
}

void ReportDialog::cityNotFound() {
    MessageBox::information(this, kMessageTitle,
                            tr("sorry, can't find your city... Add it to the database."));
    if (m_services.openNewLocation)
        m_services.openNewLocation();
}

bool ReportDialog::viewReport(std::int32_t cityId, bool hanafi, const ReportPeriod& period) {
    LocationStore& store = m_services.lists.store;
    ReportRequest request;
    request.place.city = store.getcity(cityId, QString::fromLatin1(kLocationsTable));
    // getcity has shown why it found nothing; a page of an empty place helps no one.
    if (request.place.city == CityRecord{})
        return false;
    request.place.zoneName = zoneNameOf(store.database(), cityId);
    request.hanafi = hanafi;
    request.period = period;
    request.format = chosenFormat();
    request.stamp = QDateTime::currentDateTimeUtc();
    request.language = reportLanguage();
    request.clock = TimeFormatter::forSettings(m_services.state.settings);
    const QString path = reportFilePath(m_services.paths, request.place.city.city, request.format);

    // A year takes a few milliseconds, but ten years of calendar events take longer than the
    // window may stand still: the days are computed and written beside the window's thread, with
    // what they have to work on copied, and their failures reported here once they are done.
    struct Outcome {
        bool written = false;
        DeferredFailureSink failures;
    };
    auto outcome = std::make_shared<Outcome>();
    QThread* worker = QThread::create([state = m_services.state, request, path, outcome] {
        outcome->written = writeReport(state, request, path, outcome->failures);
    });
    m_busy = true;
    setEnabled(false);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, outcome, path] {
        outcome->failures.passOn(m_services.lists.failures);
        QCoreApplication::processEvents();
        // A file that was not written is not opened: a report of that name from before would
        // pass for the new one. The failure is in the status bar.
        if (outcome->written) {
            // The user learns where it is, whether or not a viewer shows it.
            m_services.lists.failures.reportFailure(
                tr("Report written: %1").arg(QDir::toNativeSeparators(path)).toStdString());
            if (!openDocument(path, m_services.paths.programFolder()))
                MessageBox::information(parentWidget(), QStringLiteral("nuvar"),
                                        tr("The report was written to\n%1\nbut no program "
                                           "could be found to open it.")
                                            .arg(QDir::toNativeSeparators(path)));
        }
        m_busy = false;
        close();
    });
    worker->start();
    return true;
}

void ReportDialog::closeEvent(QCloseEvent* event) {
    // The report being written closes the dialog itself when it is done.
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

PeriodDialog::PeriodDialog(double today, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgReportPeriod"));
    setWindowTitle(tr("Any Period"));
    const auto dateEdit = [this](const char* name, const QDate& date) {
        auto* edit = new QDateEdit(date, this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setCalendarPopup(true);
        edit->setDateRange(QDate(1900, 1, 1), QDate(9998, 12, 31));
        return edit;
    };
    const QDate day = qdateOf(today);
    m_from = dateEdit("dateFrom", QDate(day.year(), 1, 1));
    m_to = dateEdit("dateTo", QDate(day.year(), 12, 31));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PeriodDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PeriodDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(tr("From:"), m_from);
    form->addRow(tr("To:"), m_to);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

std::optional<ReportPeriod> PeriodDialog::period() const {
    return ReportPeriod::between(dayOf(m_from->date()), dayOf(m_to->date()));
}

void PeriodDialog::accept() {
    if (!period()) {
        MessageBox::information(
            this, kMessageTitle,
            QString::fromStdString(describeRefusedPeriod(dayOf(m_from->date()), dayOf(m_to->date()))));
        return;
    }
    QDialog::accept();
}

} // namespace nuvar
