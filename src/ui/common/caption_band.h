#pragma once

// Frameless windows are cut by their own outline, so the window manager's title bar is gone.
// The caption band stands in for it: the window's title at the system caption's height, and the
// handle by which the window is dragged. Dragging goes through the window system
// (QWindow::startSystemMove, X11 and Wayland alike); a press without a drag is left alone, so a
// double click keeps whatever meaning the window gives it.

#include <QPoint>
#include <QWidget>

namespace nuvar {

// Moves a window by dragging on one of its widgets. Install on every widget that is to act as a
// handle (the caption band, the window's bare surface); presses on controls stay the controls'.
class WindowDragger : public QObject {
    Q_OBJECT
public:
    explicit WindowDragger(QWidget* window);
    void addHandle(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPoint m_pressAt;  // global position of the press
    QPoint m_windowAt; // the window's position at the press
    bool m_pressed = false;
    bool m_manual = false; // the window system cannot move it: follow the mouse ourselves
};

class CaptionBand : public QWidget {
    Q_OBJECT
public:
    explicit CaptionBand(const QString& title, QWidget* parent = nullptr);
    // The height of a system caption: the style's title bar, at least the text with a margin.
    static int captionHeight(const QWidget* widget);
    QSize sizeHint() const override;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_title;
};

} // namespace nuvar
