#include "clock/star_clock_link.h"

#include "ui/common/window_helpers.h"

namespace nuvar {

StarClockLink::StarClockLink(Factory makeWindow) : m_makeWindow(std::move(makeWindow)) {}

StarClockLink::~StarClockLink() = default;

StarWindow& StarClockLink::window() {
    if (!m_window)
        m_window = m_makeWindow();
    return *m_window;
}

void StarClockLink::show() {
    StarWindow& clock = window();
    // A clock hidden while minimised comes back in its normal state, as the main window's restore
    // wants it a moment later; shown minimised first, its place would be left to the timing of
    // the window manager, which may drop the move that follows.
    if (!clock.isVisible() && clock.isMinimized())
        clock.setWindowState(clock.windowState() & ~Qt::WindowMinimized);
    showFormWindow(&clock);
}

void StarClockLink::hide() {
    // A clock that was never loaded has nothing on the screen to hide.
    if (m_window)
        hideFormWindow(m_window.get());
}

void StarClockLink::setMinimised() {
    StarWindow& clock = window();
    clock.setWindowState((clock.windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}

void StarClockLink::setNormal() {
    StarWindow& clock = window();
    clock.setWindowState(clock.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void StarClockLink::setAlwaysOnTop(bool on) {
    nuvar::setAlwaysOnTop(&window(), on);
}

void StarClockLink::moveTo(QPoint topLeft) {
    window().placeAt(topLeft);
}

QRect StarClockLink::frame() const {
    return m_window ? m_window->frameGeometry() : QRect();
}

QSize StarClockLink::size() {
    return window().frameGeometry().size();
}

} // namespace nuvar
