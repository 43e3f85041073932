/*
 * Each setter runs once when added, then again in the order added whenever the parent window
 * receives a language change.
 */
#include "ui/common/window_texts.h"

#include <QEvent>
#include <QWidget>

namespace nuvar {

WindowTexts::WindowTexts(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

void WindowTexts::add(std::function<void()> setTexts) {
    setTexts();
    m_setters.push_back(std::move(setTexts));
}

bool WindowTexts::eventFilter(QObject* watched, QEvent* event) {
    // Only the parent's own events count; no event is ever consumed here.
    if (event->type() == QEvent::LanguageChange && watched == parent()) {
        for (const auto& setTexts : m_setters)
            setTexts();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nuvar
