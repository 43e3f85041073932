#pragma once

// The clock window follows the main window: shown, minimised, hidden, restored and put into the
// always-on-top band together with it. The main window talks to it only through this link; the
// base class stands for "no clock window" and does nothing.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace nuvar {

class ClockWindowLink {
public:
    virtual ~ClockWindowLink() = default;
    // Shows the clock window, loading it first when it is not loaded.
    virtual void show() {}
    virtual void hide() {}
    virtual void setMinimised() {}
    virtual void setNormal() {}
    virtual void setAlwaysOnTop(bool) {}
    // Moves its top-left corner to a screen position in pixels.
    virtual void moveTo(QPoint) {}
    // Its outer frame on the screen; empty while it is not loaded.
    virtual QRect frame() const { return {}; }
    // Its outer size, loading it first when it is not loaded.
    virtual QSize size() { return {}; }
};

} // namespace nuvar
