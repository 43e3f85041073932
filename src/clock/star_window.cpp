#include "clock/star_window.h"

#include "clock/star_geometry.h"
#include "core/datetime.h"
#include "settings/utility.h"
#include "ui/common/window_helpers.h"
#include "ui/common/window_position.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace nuvar {

namespace {

// The window's design size and colour, and where the face sits before the first shaping.
constexpr int kWindowTwips = 2895;
constexpr int kFaceLeftTwips = 397;
constexpr int kFaceTopTwips = 450;
constexpr int kFaceTwips = 2100;
constexpr int kBandScreenLines = 64;
const QColor kStarGreen(119, 255, 17);
// How long after a show a move the window system makes on its own is undone: long enough for a
// busy window manager to have placed the window, short enough not to fight a later move.
constexpr int kPlaceHeldAfterShowMs = 3000;

const FailureStyle kHandStyle{" In clock hand rotate ", true};
// Handlers that have no reporting of their own still never let a failure through.
const FailureStyle kWindowStyle{" In clock window ", true};

// Runs a step whose failure is skipped without a message.
template <class Step> void skipOnFailure(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
    }
}

QScreen* screenOf(const QWidget* widget) {
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The stored face choice as a file: a bare name (what the settings window stores) lies in the
// clock folder; empty when no such file exists.
QString storedFaceFile(const std::string& clockface, const QString& clockFolder) {
    const QString value = QString::fromStdString(clockface);
    if (value.trimmed().isEmpty())
        return {};
    const QString path =
        QFileInfo(value).isAbsolute() ? value : clockFolder + QLatin1Char('/') + Utility::FileNamePart(value);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

const QImage& builtInClockFace() {
    static const QImage face =
        QImage(QStringLiteral(":/nuvar/clocks/face101.bmp")).convertToFormat(QImage::Format_RGB32);
    return face;
}

QColor colourFromSetting(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

FacePicture::FacePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FacePicture::setPicture(const QImage& picture) {
    const qreal ratio = devicePixelRatioF();
    if (ratio > 1.0 && !picture.isNull()) {
        const QSize pixels(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
        if (m_scaledFrom != picture.cacheKey() || m_scaled.size() != pixels) {
            m_scaled = picture.convertToFormat(QImage::Format_RGB32)
                           .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaledFrom = picture.cacheKey();
        }
        m_canvas = m_scaled;
        m_scale = static_cast<qreal>(pixels.width()) / picture.width();
    } else {
        m_canvas = picture.convertToFormat(QImage::Format_RGB32);
        m_scale = 1.0;
    }
    // The same picture again (as every tick brings it) needs repainting only where the lines
    // drawn on the last one lay: the rest of the box already shows it.
    if (size() != picture.size() || picture.cacheKey() != m_pictureKey) {
        resize(picture.size());
        update();
    } else {
        update(m_lines);
    }
    m_pictureKey = picture.cacheKey();
    m_lines = QRegion();
}

QPointF FacePicture::toPixels(QPointF faceUnits) const {
    return QPointF((faceUnits.x() + 100.0) * m_canvas.width() / 200.0,
                   (faceUnits.y() + 100.0) * m_canvas.height() / 200.0);
}

void FacePicture::drawLine(QPoint end, int width, const QColor& colour) {
    if (m_canvas.isNull())
        return;
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, width * m_scale);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QPointF from = toPixels(QPointF(0, 0));
    const QPointF to = toPixels(QPointF(end));
    painter.drawLine(from, to);
    // The box's pixels under the line: its ends, widened by half the pen and the smoothing.
    const qreal margin = pen.widthF() / 2.0 + 2.0;
    const QRect box = QRectF(from / m_scale, to / m_scale)
                          .normalized()
                          .adjusted(-margin, -margin, margin, margin)
                          .toAlignedRect()
                          .intersected(rect());
    m_lines += box;
    update(box);
}

void FacePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The canvas holds the screen's pixels of the box: drawn over it, one to one. Qt's painter
    // shares a picture of 96 screen lines or more out to its pool of threads and waits for them,
    // which wakes three threads at every tick of the clock; drawn in bands of fewer lines, the
    // face is drawn where it is asked for.
    const int bandHeight = std::max(1, static_cast<int>(kBandScreenLines / devicePixelRatioF()));
    for (const QRect& area : event->region()) {
        for (int top = area.top(); top <= area.bottom(); top += bandHeight) {
            const QRect band(area.left(), top, area.width(), std::min(bandHeight, area.bottom() + 1 - top));
            painter.drawImage(band, m_canvas,
                              QRectF(band.x() * m_scale, band.y() * m_scale, band.width() * m_scale,
                                     band.height() * m_scale));
        }
    }
}

StarWindow::StarWindow(const Clock& clock, const SettingsRecord& settings, FailureSink& sink,
                       QString clockFolder, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_clock(clock), m_settings(settings),
      m_sink(sink), m_clockFolder(std::move(clockFolder)), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("frmStar"));
    setWindowTitle(tr("Nuvar Timings"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(twipsToPixels(this, kWindowTwips), twipsToPixels(this, kWindowTwips));
    setAutoFillBackground(true);

    m_face = new FacePicture(this);
    m_face->setGeometry(twipsToPixels(this, kFaceLeftTwips), twipsToPixels(this, kFaceTopTwips),
                        twipsToPixels(this, kFaceTwips), twipsToPixels(this, kFaceTwips));

    m_timer.setObjectName(QStringLiteral("Timer1"));
    connect(&m_timer, &QTimer::timeout, this, &StarWindow::tick);
    m_holdPlace.setSingleShot(true);
    m_holdPlace.setInterval(kPlaceHeldAfterShowMs);
    guarded([this] { load(); });
}

MainWindowArea mainWindowArea(const QWidget* mainWindow) {
    MainWindowArea area;
    area.frame = mainWindow->frameGeometry();
    const QPoint origin = mainWindow->mapToGlobal(QPoint(0, 0));
    area.outline = mainWindow->mask().isEmpty() ? QRegion(area.frame) : mainWindow->mask().translated(origin);
    const auto onScreen = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    QRegion keepClear;
    const auto* main = qobject_cast<const QMainWindow*>(mainWindow);
    if (const QWidget* band = main ? main->menuWidget() : nullptr; band && band->isVisible())
        keepClear += onScreen(band);
    for (const QWidget* control : mainWindow->findChildren<QWidget*>()) {
        if (control->property(kKeptClearOfClock).toBool() && control->isVisibleTo(mainWindow))
            keepClear += onScreen(control);
    }
    area.keepClear = keepClear.intersected(area.outline);
    return area;
}

template <class Step> void StarWindow::guarded(Step&& step) {
    runStep(m_sink, kWindowStyle, std::forward<Step>(step));
}

void StarWindow::load() {
    m_timer.setInterval(1000); // started as the window shows
    m_random.seed(static_cast<unsigned>(timeOfDay(m_clock.now()) * 86400.0));
    // Centred over the main window until its first shaping puts it in its place.
    if (const QScreen* screen = screenOf(m_mainWindow ? m_mainWindow.data() : this)) {
        const QRect available = screen->availableGeometry();
        const QRect parent = m_mainWindow ? m_mainWindow->frameGeometry() : available;
        move(Utility::PlaceWindow(parent, frameGeometry(), available).topLeft());
    }
    setWindowTransparency(this, m_settings.transparency);
    // The face the user chose in the settings, when it is there; else the folder's first.
    m_facePath = storedFaceFile(m_settings.clockface, m_clockFolder);
    if (m_facePath.isEmpty())
        m_facePath = m_lister.getNextPic(m_clockFolder, m_sink);
    ClockTick();
}

void StarWindow::CreateStar() {
    if (isMinimized())
        return;
    const int w = width();
    const int h = height();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kStarGreen);
    setPalette(colours);
    m_face->move(faceTopLeft(w, h));
    // Frameless: the outer size is the inner size.
    setMask(starOutline(w, h));
    m_face->setMask(faceOpening(w, h));
    update();
}

void StarWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window keeps its size: a report of the same size from the window system is no resize.
    if (event->size() != event->oldSize())
        guarded([this] { handleResize(); });
}

// Hidden or minimised, the clock has nothing to draw: its timer runs only while it shows, and a
// clock that shows again draws the present time at once.
void StarWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_heldPlace = pos();
    m_holdPlace.start();
    if (!m_timer.isActive()) {
        m_timer.start();
        ClockTick();
    }
}

void StarWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer.stop();
    m_holdPlace.stop();
}

void StarWindow::placeAt(QPoint topLeft) {
    m_heldPlace = topLeft;
    move(topLeft);
}

// A window manager that maps the clock again may miss the place the program gave it and place
// the window by its own rule (openbox, now and then, at the screen's top-left corner) after the
// program's move has already been made. Such a move comes from the window system, unasked, just
// after the show; it is undone once the event has been handled. The user's own moves start with
// a press on the clock, which ends the hold.
void StarWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!event->spontaneous() || !m_holdPlace.isActive() || pos() == m_heldPlace)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_holdPlace.isActive() && isVisible())
            move(m_heldPlace);
    });
}

void StarWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Nuvar Timings")); // as a window switcher names it
    // A restore from the minimised state counts as a resize: it shapes and places the clock.
    // Only the program's own restore counts; the window manager's later report of the same
    // change would put the clock back after the main window has moved it on.
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!change->isOverride() && (change->oldState() & Qt::WindowMinimized) && !isMinimized())
        guarded([this] { handleResize(); });
}

void StarWindow::handleResize() {
    CreateStar();
    if (isMinimized() || isMaximized())
        return;
    placeBesideMainWindow();
}

void StarWindow::placeBesideMainWindow() {
    if (!m_mainWindow)
        return;
    const QScreen* screen = screenOf(m_mainWindow);
    if (!screen)
        return;
    // Where nothing fits, the main window hides the clock when it shows it.
    if (const auto place = clockBesideMainWindow(mainWindowArea(m_mainWindow), frameGeometry().size(),
                                                 screen->availableGeometry()))
        placeAt(*place);
}

void StarWindow::tick() {
    guarded([this] { computeJumpPosition(); });
    ClockTick();
}

void StarWindow::computeJumpPosition() {
    const QScreen* screen = screenOf(this);
    if (!screen)
        return;
    const QSize room = screen->geometry().size() - frameGeometry().size();
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double across = unit(m_random);
    const double down = unit(m_random);
    m_jumpPosition = QPoint(static_cast<int>(std::floor(room.width() * across)),
                            static_cast<int>(std::floor(room.height() * down)));
}

void StarWindow::ClockTick() {
    CivilDateTime now;
    skipOnFailure([&] { now = toCivil(m_clock.now()); });
    skipOnFailure([&] {
        if (m_facePath.isEmpty())
            m_facePath = m_clockFolder + QLatin1Char('/') + QLatin1String(kDefaultClockFace);
    });
    skipOnFailure([&] { loadFacePicture(); });
    clockHandRotate(*m_face, secondHandAngle(now.second), kSecondHand.length, kSecondHand.width,
                    m_settings.secondhandcolor);
    clockHandRotate(*m_face, minuteHandAngle(now.minute), kMinuteHand.length, kMinuteHand.width,
                    m_settings.minutehandcolor);
    clockHandRotate(*m_face, hourHandAngle(now.hour), kHourHand.length, kHourHand.width,
                    m_settings.hourhandcolor);
}

void StarWindow::loadFacePicture() {
    const QFileInfo file(m_facePath);
    if (!file.exists()) {
        m_lastFace = builtInClockFace();
        m_lastFaceFile = {};
    } else {
        // The file is read again only when it changed: a face put in place meanwhile still shows
        // at the next tick, without decoding the same picture every second.
        const FaceFile current{m_facePath, file.lastModified(), file.size()};
        if (!(current == m_lastFaceFile)) {
            QImageReader reader(m_facePath);
            const QImage picture = reader.read();
            // A face that cannot be read keeps the one shown before, without its old hands.
            if (!picture.isNull()) {
                m_lastFace = picture.convertToFormat(QImage::Format_RGB32);
                m_lastFaceFile = current;
            } else if (m_lastFace.isNull()) {
                m_lastFace = builtInClockFace();
            }
        }
    }
    m_face->setPicture(m_lastFace);
}

void StarWindow::clockHandRotate(FacePicture& surface, double angle, int length, int width,
                                 std::int32_t colour) {
    runStep(m_sink, kHandStyle, [&] {
        if (length < 0 || length > 255 || width < 0 || width > 255)
            nuvar::raise(ErrorNumber::Overflow);
        surface.drawLine(handEnd(angle, length), width, colourFromSetting(colour));
    });
}

void StarWindow::nextFace() {
    m_facePath = m_lister.getNextPic(m_clockFolder, m_sink);
}

void StarWindow::showStoredFace() {
    const QString stored = storedFaceFile(m_settings.clockface, m_clockFolder);
    if (stored.isEmpty())
        return;
    m_facePath = stored;
    guarded([this] { ClockTick(); });
}

void StarWindow::jump() {
    const QScreen* screen = screenOf(this);
    placeAt((screen ? screen->geometry().topLeft() : QPoint()) + m_jumpPosition);
}

void StarWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_holdPlace.stop(); // the user places the clock from here on
    syncWindowPosition(this);
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressFrameOffset = m_pressGlobal - frameGeometry().topLeft();
}

void StarWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (!m_dragging) {
        if ((global - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragging = true;
        // The window manager moves the window when it can; it then owns the rest of the drag.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_pressed = false;
            return;
        }
    }
    move(global - m_pressFrameOffset);
}

void StarWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool click = m_pressed && !m_dragging && !m_afterDoubleClick;
    m_pressed = false;
    m_dragging = false;
    m_afterDoubleClick = false;
    if (click)
        guarded([this] { nextFace(); });
}

void StarWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of a double click is no click of its own; on the face it does nothing.
    m_pressed = false;
    m_afterDoubleClick = true;
    if (childAt(event->position().toPoint()) != m_face)
        guarded([this] { jump(); });
}

} // namespace nuvar
