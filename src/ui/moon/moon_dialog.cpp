#include "ui/moon/moon_dialog.h"

#include "astro/hijri.h"
#include "astro/zone_offset.h"
#include "core/datetime.h"
#include "core/numbers.h"
#include "settings/time_formatter.h"
#include "settings/utility.h"
#include "ui/common/failure_text.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>

#include <array>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kDialogWidth = 8010;
constexpr int kDialogHeight = 5835;

// The size of the phase's and the distance's words, made smaller where a language needs more room.
constexpr double kLabelPoints = 12;

const QColor kGround(0, 0, 0x60);     // dark blue
const QColor kLabelText(255, 255, 0); // yellow
const QString kMessageTitle = QStringLiteral("nuvar");

// The phases and the zodiac's signs, in the order of the Moon's computation.
constexpr std::array<const char*, kMoonPhaseCount> kPhaseNames{
    //: A phase of the Moon: new Moon.
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "NEW"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Evening crescent"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "First quarter"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Waxing gibbous"),
    //: A phase of the Moon: full Moon.
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "FULL"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Waning gibbous"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Last quarter"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Morning crescent"),
};
constexpr std::array<const char*, kZodiacSignCount> kZodiacNames{
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Pisces"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Aries"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Taurus"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Gemini"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Cancer"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Leo"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Virgo"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Libra"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Scorpio"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Sagittarius"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Capricorn"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "Aquarius"),
};

// A name of one of the tables in the dialog's language.
template <std::size_t N> QString nameAt(const std::array<const char*, N>& names, int index) {
    return QCoreApplication::translate("nuvar::MoonDialog", names[static_cast<std::size_t>(index) % N]);
}

// The quarters a phase step is counted from, as phaseStepOf numbers them.
constexpr const char* kQuarters[4] = {
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "new Moon"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "first quarter"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "full Moon"),
    QT_TRANSLATE_NOOP("nuvar::MoonDialog", "last quarter"),
};

// A failure of the dialog's own handlers, reported like any other failed step.
constexpr FailureStyle kMoonStyle{"In dlgMoon ", true, " "};

QFont calibri(double points) {
    return designFont(
        {QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans Condensed")},
        points, true);
}

// The translations break lines with LF, the dialog's texts with CR LF as the program writes them.
QString withCrLf(QString text) {
    return text.replace(QChar(10), QStringLiteral("\r\n"));
}

// The program's texts break lines with CR LF (and the Hijri date with a lone CR); a label
// breaks them with LF.
QString forDisplay(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace

MoonDialog::MoonDialog(MoonDialogServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_calculator(m_services.state, m_services.failures) {
    setObjectName(QStringLiteral("dlgMoon"));
    setModal(false);
    setFixedSize(twipsToPixels(this, kDialogWidth), twipsToPixels(this, kDialogHeight));
    setFont(calibri(9.75));
    const auto place = setTwipsGeometry;

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setDateRange(firstDay(), lastDay());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(false);
    place(m_calendar, 120, 120, 4095, 3375);

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(m_image, 4680, 120, 3000, 3000);

    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, kLabelText);
    for (QLabel** label : {&m_lblPhase, &m_lblDist}) {
        *label = new QLabel(this);
        (*label)->setWordWrap(true);
        (*label)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*label)->setFont(calibri(kLabelPoints));
        (*label)->setPalette(labelPalette);
    }
    m_lblPhase->setObjectName(QStringLiteral("lblPhase"));
    place(m_lblPhase, 120, 3960, 4335, 1695);
    m_lblDist->setObjectName(QStringLiteral("lblDist"));
    place(m_lblDist, 3360, 3960, 4575, 1695);

    // Escape reaches the dialog before its controls, wherever the focus is.
    watchKeysOf(m_calendar);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { runStep(m_services.failures, kMoonStyle, [this] { ValidateForm(); }); });
    setTexts();
}

void MoonDialog::setTexts() {
    setWindowTitle(tr("Moon Phase Calculation"));
    m_calendar->setToolTip(tr("Click the Calendar for a date to see the Lunar details"));
}

void MoonDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setTexts();
    if (m_loaded)
        runStep(m_services.failures, kMoonStyle, [this] { ValidateForm(); });
}

QString MoonDialog::phaseWordingText(int step) const {
    const PhaseStep where = phaseStepOf(step);
    const QString quarter = tr(kQuarters[where.quarter]);
    switch (where.days) {
    case 0:
        return quarter;
    case 1:
        return tr("1 day past %1").arg(quarter);
    case -1:
        return tr("1 day before %1").arg(quarter);
    default:
        //: %n days (more than one) after the quarter %1 ("full Moon").
        return where.days > 0 ? tr("%n days past %1", nullptr, where.days).arg(quarter)
                              //: %n days (more than one) before the quarter %1 ("full Moon").
                              : tr("%n days before %1", nullptr, -where.days).arg(quarter);
    }
}

void MoonDialog::followDigits() {
    const bool latin = m_services.state.settings.latindigits;
    if (m_latinDigitsShown == latin)
        return;
    m_latinDigitsShown = latin;
    // The calendar writes its numbers in its locale's digits: Latin ones come with the C locale,
    // while its month and day names stay in the calendar's own language.
    for (QWidget* numbers : {static_cast<QWidget*>(m_calendar->findChild<QTableView*>()),
                             static_cast<QWidget*>(m_calendar->findChild<QSpinBox*>())}) {
        if (!numbers)
            continue;
        if (latin)
            numbers->setLocale(QLocale::c());
        else
            numbers->unsetLocale();
    }
    // The year's caption above the days is copied from the year box when the calendar's locale
    // changes: it is told so, its own locale kept.
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(m_calendar, &changed);
}

void MoonDialog::watchKeysOf(QObject* control) {
    control->installEventFilter(this);
    for (QObject* child : control->children())
        watchKeysOf(child);
}

bool MoonDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MoonDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MoonDialog::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(rect(), kGround);
    QDialog::paintEvent(event);
}

void MoonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        runStep(m_services.failures, kMoonStyle, [this] { load(); });
    }
}

void MoonDialog::load() {
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(Utility::PlaceWindow(available, frameGeometry(), available).topLeft());
    }
    const CivilDateTime today = toCivil(datePart(m_services.clock.now()));
    {
        // The day is shown once, below, not once more for the change of selection.
        const QSignalBlocker quiet(m_calendar);
        m_calendar->setSelectedDate(QDate(today.year, today.month, today.day));
    }
    ValidateForm();
}

double MoonDialog::selectedDay() const {
    const QDate day = m_calendar->selectedDate();
    return toDateValue(day.year(), day.month(), day.day());
}

// The location's offset on that day as the prayer times take it: its zone's, daylight saving
// included, when it follows one; else the TimeZone text as stored (read, and reported when
// unreadable, by the Julian day's own step).
void MoonDialog::ValidateForm() {
    followDigits();
    const double day = selectedDay();
    const ProgramState& state = m_services.state;
    m_moonJD = moonJulianDay(m_calculator, day, utcOffsetHours(state.currentCity, day, state.settings));
    moonElong();

    m_moonDate = day;
    m_moon = calculate(m_moonJD); // from a fresh record: nothing of the previous day is left

    // In the reader's digits, as the Hijri date above them.
    const TimeFormatter texts = TimeFormatter::forSettings(state.settings);
    const auto number = [&texts](double value) {
        return texts.digits(QString::fromStdString(formatGeneral(value)));
    };
    //: "Earth Radii" follows the number without a blank in English.
    m_distanceText = withCrLf(tr("Moons's Distance is %1Earth Radii\nMoon's Zodiac is %2\n"
                                 "Moon's Ecliptic latitude is %3\nMoon's Ecliptic longitude is %4")
                                  .arg(number(m_moon.moonDistance), nameAt(kZodiacNames, m_moon.zodiacIndex),
                                       number(m_moon.eclipticLatitude), number(m_moon.eclipticLongitude)));
    m_lblDist->setText(forDisplay(m_distanceText));
    fitWrappedText(m_lblDist, kLabelPoints);
    //: Follows the phase and the Hijri date: %1 the Moon's age in days, %2 the phase's name.
    m_phaseText += withCrLf(tr("\nMoon's Age is %1 Days\n%2")
                                .arg(number(m_moon.moonAge), nameAt(kPhaseNames, m_moon.phaseIndex)));
    m_lblPhase->setText(forDisplay(m_phaseText));
    fitWrappedText(m_lblPhase, kLabelPoints);
}

void MoonDialog::moonElong() {
    const auto step = [this](auto&& part) {
        try {
            part();
        } catch (const std::exception& error) {
            moonElongFailed(failureOf(error));
        }
    };
    int n = 0;
    step([&] { n = nuvar::moonElong(m_moonJD); });
    m_phaseStep = n;
    const std::string digits = formatTwoDigits(n);
    const QString wording = phaseWordingText(n);
    step([&] {
        const std::string hijri =
            getHijriDate(selectedDay() + m_services.state.settings.calculation.hijriAdjustment,
                         m_services.state.hijriMonthNames, m_services.failures);
        // The date in the reader's digits.
        const QString date =
            TimeFormatter::forSettings(m_services.state.settings).digits(QString::fromStdString(hijri));
        //: %1 the phase ("2 days before full Moon"), %2 the Hijri date (day, then month and year).
        m_phaseText = withCrLf(tr("%1\n Hijri Date %2").arg(wording, date));
        m_lblPhase->setText(forDisplay(m_phaseText));
    });
    step([&] {
        showPicture(m_services.pictureFolder + QStringLiteral("/moon") + QString::fromStdString(digits) +
                    QStringLiteral(".gif"));
    });
}

void MoonDialog::showPicture(const QString& path) {
    if (!QFileInfo(path).isFile())
        nuvar::raise(ErrorNumber::FileNotFound);
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        nuvar::raise(ErrorNumber::InvalidPicture);
    m_image->setPixmap(QPixmap::fromImage(picture));
    m_shownPicture = path;
}

void MoonDialog::moonElongFailed(const Failure& failure) {
    MessageBox::information(
        this, kMessageTitle,
        tr("%1 Error Number:%2").arg(shownDescription(failure), QString::number(failure.number)));
    if (m_services.statusTextToTooltip)
        m_services.statusTextToTooltip();
}

WindowFactory moonDialogFactory(const ProgramState& state, const Clock& clock, FailureSink& failures,
                                const QString& pictureFolder) {
    return [&state, &clock, &failures, pictureFolder](QWidget* mainWindow) -> QWidget* {
        const QPointer<QWidget> main(mainWindow);
        MoonDialogServices services{
            state, clock, failures, pictureFolder, [main] {
                auto* panel = main ? main->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1")) : nullptr;
                if (panel)
                    panel->setToolTip(panel->text());
            }};
        auto* dialog = new MoonDialog(std::move(services), mainWindow);
        // The dialog stays once shown; a command that opened it without an owner must not leave
        // it behind the main window, whose program state it reads.
        if (mainWindow)
            QObject::connect(mainWindow, &QObject::destroyed, dialog, [dialog] { delete dialog; });
        return dialog;
    };
}

} // namespace nuvar
