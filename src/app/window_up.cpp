#include "app/window_up.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace nuvar {

WindowUpWatch::WindowUpWatch(QWidget* window, std::function<void()> then, int limitMs, QObject* parent)
    : QObject(parent), m_then(std::move(then)) {
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &WindowUpWatch::windowUp);
    m_window = window ? window->windowHandle() : nullptr;
    if (m_window && !m_window->isExposed()) {
        m_window->installEventFilter(this);
        m_limit.start(limitMs);
    } else {
        m_limit.start(0);
    }
}

bool WindowUpWatch::eventFilter(QObject* watched, QEvent* event) {
    // Qt paints a widget window while it delivers its expose event, so a timer started here runs
    // once the first picture has gone to the screen.
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
        m_window->removeEventFilter(this);
        m_limit.start(0);
    }
    return QObject::eventFilter(watched, event);
}

void WindowUpWatch::windowUp() {
    if (m_window)
        m_window->removeEventFilter(this);
    m_then();
}

} // namespace nuvar
