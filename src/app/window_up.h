#pragma once

// Work that can wait until the main window is on the screen: run from the event loop once the
// window has been exposed (mapped and painted), so it does not hold up the window's first
// appearance nor compete with it for the processor.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;
class QWindow;

namespace nuvar {

class WindowUpWatch : public QObject {
    Q_OBJECT
public:
    // `then` runs once: after `window` is first exposed, or after `limitMs` when it is not (a
    // window the window manager keeps unmapped, a start in the tray). A window that is not to
    // be shown at all is passed as nullptr: `then` runs from the event loop at once.
    WindowUpWatch(QWidget* window, std::function<void()> then, int limitMs, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowUp();

    QPointer<QWindow> m_window;
    std::function<void()> m_then;
    QTimer m_limit;
};

} // namespace nuvar
