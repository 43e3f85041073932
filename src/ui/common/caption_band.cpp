/*
 * Draws a frameless window's caption and moves the window when one of its handle widgets is
 * dragged. WindowDragger filters the mouse events of every handle. It records a left press, waits
 * until the mouse has gone the platform's drag distance, then hands the move to the window system.
 * If the system refuses, the filter moves the window itself on each later move until the button is
 * released. CaptionBand paints the title centred on a fixed colour, at a height matched to the
 * style's title bar, and reports left double clicks as a signal.
 */
#include "ui/common/caption_band.h"

#include "ui/common/window_position.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace nuvar {

namespace {
const QColor kCaptionBackground(0, 84, 147);
const QColor kCaptionText(255, 255, 255);
} // namespace

// Parented to the window, so the filter is deleted with the window.
WindowDragger::WindowDragger(QWidget* window) : QObject(window), m_window(window) {}

void WindowDragger::addHandle(QWidget* handle) {
    handle->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_manual = false;
            // The drag starts from where the window really is, not from a stale idea of it.
            syncWindowPosition(m_window);
            m_pressAt = mouse->globalPosition().toPoint();
            m_windowAt = m_window->pos();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || !(mouse->buttons() & Qt::LeftButton))
            break;
        // The mouse's offset from the press. The window's new place is always computed from its
        // place at the press, so errors do not pile up over many moves.
        const QPoint moved = mouse->globalPosition().toPoint() - m_pressAt;
        if (m_manual) {
            m_window->move(m_windowAt + moved);
            return true;
        }
        // Below the drag distance the press is still a click, so the event passes on and a double
        // click keeps its meaning.
        if (moved.manhattanLength() < QApplication::startDragDistance())
            break;
        QWindow* handle = m_window->windowHandle();
        if (handle && handle->startSystemMove()) {
            m_pressed = false; // the window system has the mouse until the button goes up
        } else {
            // From here each move places the window at its press position plus the offset, until
            // the button goes up.
            m_manual = true;
            m_window->move(m_windowAt + moved);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        m_manual = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

CaptionBand::CaptionBand(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("captionBand"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
    setFixedHeight(captionHeight(this));
}

int CaptionBand::captionHeight(const QWidget* widget) {
    // The style's title bar counts its frame; the band has none.
    const int styled = widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, widget) - 4;
    // With a style bar of 22 pixels and a font 16 pixels high, the band is max(18, 18) = 18
    // pixels.
    return std::max(styled, widget->fontMetrics().height() + 2);
}

QSize CaptionBand::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_title) + 8, captionHeight(this)};
}

void CaptionBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kCaptionBackground);
    painter.setPen(kCaptionText);
    painter.drawText(rect(), Qt::AlignCenter, m_title);
}

void CaptionBand::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace nuvar
