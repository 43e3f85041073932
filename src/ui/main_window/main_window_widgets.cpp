/*
 * Implements the main window's small widgets. PictureBox stretches an SVG over its rectangle, and
 * LineShape keeps its ends in twips, turning them into pixels only when it paints. Room offers a
 * set width through its size hint. StatusPanel, once told to keep inside the window's shape, works
 * out its room and font again in fitText whenever its notice, size or place changes; paintEvent
 * then draws shownText within the margins that fitText left. TrayRightDoubleClick filters the
 * application's events for the tray icon's right double click.
 */
#include "ui/main_window/main_window_widgets.h"

#include "ui/common/window_helpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QSvgRenderer>

#include <algorithm>

namespace nuvar {

PictureBox::PictureBox(const QString& resource, QWidget* parent)
    : QWidget(parent), m_renderer(new QSvgRenderer(resource, this)) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

LineShape::LineShape(const QColor& color, int widthPixels, QWidget* parent)
    : QWidget(parent), m_color(color), m_widthPixels(widthPixels) {
    // The line covers the whole parent, so clicks must pass through to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineShape::setEnds(const QLineF& twips) {
    // Equal ends skip the repaint.
    if (twips == m_twips)
        return;
    m_twips = twips;
    update();
}

void LineShape::setLineWidth(int pixels) {
    if (pixels == m_widthPixels)
        return;
    m_widthPixels = pixels;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    // Converting at paint time uses the DPI as it is now.
    const double dpi = logicalDpiOf(this);
    const auto toPixels = [dpi](double twips) { return twips * dpi / kTwipsPerInch; };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, m_widthPixels, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(toPixels(m_twips.x1()), toPixels(m_twips.y1()), toPixels(m_twips.x2()),
                            toPixels(m_twips.y2())));
}

void Room::setRoomWidth(int pixels) {
    if (pixels == m_width)
        return;
    m_width = pixels;
    // Makes the menu bar ask sizeHint again, so the corner takes the new width.
    updateGeometry();
}

void StatusPanel::setNotice(const QString& text) {
    setText(text);
    setToolTip(text);
    fitText();
}

void StatusPanel::keepInsideWindowShape() {
    m_insideShape = true;
    fitText();
}

namespace {

// The box a line of text takes as a label lays it out: a script the font lacks comes from a
// fallback font, which may be wider and taller than the font's own measures say.
QSize lineBox(const QFontMetrics& metrics, const QString& text) {
    return metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::AlignTop, text).size();
}

} // namespace

std::pair<int, int> StatusPanel::roomInShape(const QFontMetrics& metrics) const {
    const QWidget* shaped = window();
    // A window without a mask counts its whole rectangle as the shape.
    const QRegion shape = shaped->mask().isEmpty() ? QRegion(shaped->rect()) : shaped->mask();
    // The rows the text is written on: its line, centred in the panel.
    const int lineHeight = std::max(metrics.height(), lineBox(metrics, text()).height());
    const int top = (height() - lineHeight) / 2;
    const QPoint origin = mapTo(shaped, QPoint(0, 0));
    int left = 0;
    int right = width() - 1;
    // Left and right only ever move inward, so the span kept fits every row. Rows leaving 5..90
    // and 8..95 give left 8, right 90, returned as {10, 89}.
    for (int y = top; y < top + lineHeight; ++y) {
        const int row = origin.y() + y;
        while (left <= right && !shape.contains(QPoint(origin.x() + left, row)))
            ++left;
        while (right >= left && !shape.contains(QPoint(origin.x() + right, row)))
            --right;
    }
    constexpr int kSpacing = 2; // between the text and the shape's edge
    // The max keeps the span from going negative when the shape leaves no room.
    return {left + kSpacing, std::max(left + kSpacing, right + 1 - kSpacing)};
}

void StatusPanel::fitText() {
    if (!m_insideShape)
        return;
    if (accessibleDescription() != text())
        setAccessibleDescription(text());
    // The status bar's font is the panel's design; the panel's own is the fitted one.
    const QFont designed = parentWidget() ? parentWidget()->font() : font();
    const QFont fitted = shrunkToFit(designed, [this](const QFontMetrics& metrics) {
        // The room is measured again for each tried font, because line height changes which rows
        // are scanned.
        const auto [left, right] = roomInShape(metrics);
        return lineBox(metrics, text()).width() <= right - left;
    });
    if (font() != fitted)
        setFont(fitted);
    const auto [left, right] = roomInShape(QFontMetrics(fitted));
    // The margins make contentsRect the room found, which paintEvent and shownText both use.
    const QMargins margins(left, 0, std::max(0, width() - right), 0);
    if (contentsMargins() != margins)
        setContentsMargins(margins);
}

QString StatusPanel::shownText() const {
    if (!m_insideShape)
        return text();
    const QFontMetrics metrics = fontMetrics();
    const int room = contentsRect().width();
    QString shown = metrics.elidedText(text(), Qt::ElideRight, room);
    // The loop narrows the elision width until the laid-out box fits, which fallback glyphs may
    // need; it stops at zero width.
    for (int width = room; width > 0 && lineBox(metrics, shown).width() > room; --width)
        shown = metrics.elidedText(text(), Qt::ElideRight, width);
    return shown;
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    if (!m_insideShape) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // visualAlignment mirrors the alignment for right-to-left layouts.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

void StatusPanel::moveEvent(QMoveEvent* event) {
    QLabel::moveEvent(event);
    fitText();
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A click counts only for a left release inside the panel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TrayRightDoubleClick::TrayRightDoubleClick(std::function<void()> onSecondPress, QObject* parent)
    : QObject(parent), m_onSecondPress(std::move(onSecondPress)) {}

bool TrayRightDoubleClick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && watched->isWidgetType() &&
        qstrcmp(watched->metaObject()->className(), "QSystemTrayIconSys") == 0) {
        m_onSecondPress();
        // Returning true consumes the event, so nothing else sees it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nuvar
