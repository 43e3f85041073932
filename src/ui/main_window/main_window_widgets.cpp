#include "ui/main_window/main_window_widgets.h"

#include "ui/common/window_helpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineShape::setEnds(const QLineF& twips) {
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
    updateGeometry();
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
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
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nuvar
