#pragma once

// The main window's link to the star clock: the clock window is made on first use ("loaded")
// and then follows the main window's show, hide, minimise, restore and always-on-top.

#include "clock/star_window.h"
#include "ui/main_window/clock_window_link.h"

#include <functional>
#include <memory>

namespace nuvar {

class StarClockLink : public ClockWindowLink {
public:
    using Factory = std::function<std::unique_ptr<StarWindow>()>;
    explicit StarClockLink(Factory makeWindow);
    ~StarClockLink() override;

    void show() override;
    void hide() override;
    void setMinimised() override;
    void setNormal() override;
    void setAlwaysOnTop(bool on) override;
    void moveTo(QPoint topLeft) override;
    QRect frame() const override;
    QSize size() override;

    // The clock window once it is loaded, else null.
    StarWindow* loaded() const { return m_window.get(); }

private:
    StarWindow& window();

    Factory m_makeWindow;
    std::unique_ptr<StarWindow> m_window;
};

} // namespace nuvar
