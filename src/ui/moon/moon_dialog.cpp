#include "ui/moon/moon_dialog.h"

#include "astro/hijri.h"
#include "astro/zone_offset.h"
#include "core/datetime.h"
#include "core/numbers.h"
#include "settings/utility.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace nuvar {

namespace {

// The design, in twips.
constexpr int kDialogWidth = 8010;
constexpr int kDialogHeight = 5835;

const QColor kGround(0, 0, 0x60);     // dark blue
const QColor kLabelText(255, 255, 0); // yellow
const QString kMessageTitle = QStringLiteral("nuvar");
const QString kCalendarTip = QStringLiteral("Click the Calendar for a date to see the Lunar details");

// A failure of the dialog's own handlers, reported like any other failed step.
constexpr FailureStyle kMoonStyle{"In dlgMoon ", true, " "};

QFont calibri(double points) {
    return designFont(
        {QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans Condensed")},
        points, true);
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
    setWindowTitle(QString::fromLatin1(kMoonDialogCaption));
    setModal(false);
    setFixedSize(twipsToPixels(this, kDialogWidth), twipsToPixels(this, kDialogHeight));
    setFont(calibri(9.75));
    const auto place = setTwipsGeometry;

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setToolTip(kCalendarTip);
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
        (*label)->setFont(calibri(12));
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
    const double day = selectedDay();
    const ProgramState& state = m_services.state;
    m_moonJD = moonJulianDay(m_calculator, day, utcOffsetHours(state.currentCity, day, state.settings));
    moonElong();

    m_moonDate = day;
    m_moon = calculate(m_moonJD); // from a fresh record: nothing of the previous day is left

    m_distanceText = QString::fromStdString(moonDistanceLabelText(m_moon));
    m_lblDist->setText(forDisplay(m_distanceText));
    m_phaseText += QStringLiteral("\r\nMoon's Age is ") +
                   QString::fromStdString(formatGeneral(m_moon.moonAge)) + QStringLiteral(" Days\r\n") +
                   QString::fromStdString(m_moon.phaseName);
    m_lblPhase->setText(forDisplay(m_phaseText));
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
    const std::string wording = phaseWording(n);
    step([&] {
        const std::string hijri =
            getHijriDate(selectedDay() + m_services.state.settings.calculation.hijriAdjustment,
                         m_services.state.hijriMonthNames, m_services.failures);
        m_phaseText = QString::fromStdString(wording + "\r\n Hijri Date " + hijri);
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
    MessageBox::information(this, kMessageTitle,
                            QString::fromStdString(failure.description) + QStringLiteral(" Error Number:") +
                                QString::number(failure.number));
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
