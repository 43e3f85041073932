#include "ui/common/right_to_left.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QSizeGrip>
#include <QVariant>
#include <QWidget>

namespace nuvar {

namespace {

// Kept on the controls: where the design puts a control's left edge, where this put it, and a
// caption's alignment before it was mirrored.
const char kMirroredWindow[] = "nuvarMirrored";
const char kLeftToRightX[] = "nuvarLeftToRightX";
const char kPlacedX[] = "nuvarPlacedX";
const char kDesignedAlignment[] = "nuvarDesignedAlignment";

// The Qt class a widget's class is made from: a window or panel of the program's own is a
// "QDialog", "QWidget" or "QGroupBox" at heart.
QByteArray qtClassOf(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta ? QByteArray(meta->className()) : QByteArray();
}

bool isProgramDialog(const QWidget* window) {
    return window->isWindow() && qobject_cast<const QDialog*>(window) &&
           window->metaObject()->className()[0] != 'Q';
}

bool isPlainContainer(const QWidget* widget) {
    if (isProgramDialog(widget))
        return true;
    const QByteArray kind = qtClassOf(widget);
    return kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox";
}

// Whether a layout or one of the layouts inside it places the control.
bool placedBy(const QLayout* layout, const QWidget* control) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control || (item->layout() && placedBy(item->layout(), control)))
            return true;
    }
    return false;
}

// A caption that keeps to one side of its box keeps to the other. Qt would mirror it only for a
// text that itself reads right to left: an English caption, or one not translated yet, would
// keep to the left and run into the control that now stands there.
void mirrorAlignment(QLabel* label) {
    const Qt::Alignment alignment = label->alignment();
    label->setProperty(kDesignedAlignment, int(alignment));
    const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
    if (alignment & Qt::AlignLeft)
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | vertical);
    else if (alignment & Qt::AlignRight)
        label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | vertical);
}

} // namespace

HandPlacedMirror::HandPlacedMirror(QObject* parent) : QObject(parent) {}

bool HandPlacedMirror::isHandPlaced(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent || control->isWindow() || !isPlainContainer(parent) ||
        qobject_cast<const QSizeGrip*>(control))
        return false;
    return !parent->layout() || !placedBy(parent->layout(), control);
}

bool HandPlacedMirror::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (m_placing ||
        (type != QEvent::Show && type != QEvent::LayoutDirectionChange && type != QEvent::Move &&
         type != QEvent::Resize) ||
        !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::Show || type == QEvent::LayoutDirectionChange) {
        // Shown, or the language changed while it is open.
        if (!isProgramDialog(widget) || (type == QEvent::Show && !widget->isRightToLeft()))
            return false;
        const bool mirrored = widget->property(kMirroredWindow).toBool();
        if (widget->isRightToLeft() && !mirrored)
            mirrorWindow(widget);
        else if (!widget->isRightToLeft() && mirrored)
            restoreWindow(widget);
        return false;
    }
    if (!widget->window()->property(kMirroredWindow).toBool())
        return false;
    if (isHandPlaced(widget)) {
        // Moved by the program, which thinks left to right: that is its new place in the design.
        if (type == QEvent::Move && widget->x() != widget->property(kPlacedX).toInt())
            widget->setProperty(kLeftToRightX, widget->x());
        place(widget);
    }
    if (type == QEvent::Resize) {
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (isHandPlaced(child))
                place(child);
    }
    return false;
}

void HandPlacedMirror::mirrorWindow(QWidget* window) {
    window->setProperty(kMirroredWindow, true);
    for (QWidget* control : window->findChildren<QWidget*>())
        if (isHandPlaced(control))
            place(control);
}

void HandPlacedMirror::restoreWindow(QWidget* window) {
    window->setProperty(kMirroredWindow, false);
    m_placing = true;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant designed = control->property(kLeftToRightX);
        if (!designed.isValid())
            continue;
        control->move(designed.toInt(), control->y());
        if (auto* label = qobject_cast<QLabel*>(control);
            label && label->property(kDesignedAlignment).isValid())
            label->setAlignment(Qt::Alignment(label->property(kDesignedAlignment).toInt()));
        for (const char* name : {kLeftToRightX, kPlacedX, kDesignedAlignment})
            control->setProperty(name, QVariant());
    }
    m_placing = false;
}

void HandPlacedMirror::place(QWidget* control) {
    QVariant designed = control->property(kLeftToRightX);
    if (!designed.isValid()) {
        designed = control->x();
        control->setProperty(kLeftToRightX, designed);
        if (auto* label = qobject_cast<QLabel*>(control); label && !(label->alignment() & Qt::AlignAbsolute))
            mirrorAlignment(label);
    }
    const int x = control->parentWidget()->width() - designed.toInt() - control->width();
    control->setProperty(kPlacedX, x);
    if (x == control->x())
        return;
    m_placing = true;
    control->move(x, control->y());
    m_placing = false;
}

} // namespace nuvar
