#pragma once

// Right to left, Qt mirrors what its layouts place, but not the controls a window places by hand
// at the design's positions. Installed on the application, this mirrors those in the program's
// own dialogs when one is shown right to left, or its language changes to one read right to left
// (each control as far from its parent's right edge as the design puts it from the left), and
// keeps them so when the program moves or resizes a control, or its parent, later.

#include <QObject>

class QWidget;

namespace nuvar {

class HandPlacedMirror : public QObject {
    Q_OBJECT
public:
    explicit HandPlacedMirror(QObject* parent = nullptr);

    // Whether the control stands where its window put it by hand: not a window, not placed by
    // its parent's layout, in a plain container (a dialog of the program, a widget, a frame, a
    // group box) rather than inside one of Qt's composite controls.
    static bool isHandPlaced(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mirrorWindow(QWidget* window);
    // Back to the design's places, when the language changes to one read left to right.
    void restoreWindow(QWidget* window);
    // Puts the control where its left-to-right place, mirrored in its parent, is.
    void place(QWidget* control);
    bool m_placing = false;
};

} // namespace nuvar
