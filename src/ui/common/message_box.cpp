#include "ui/common/message_box.h"

#include "ui/common/window_helpers.h"

namespace nuvar {

namespace {
MessageBox::Button g_nextAnswer = QMessageBox::NoButton;
QList<MessageBox::Shown> g_answered;
} // namespace

MessageBox::Button MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons) {
    if (g_nextAnswer != QMessageBox::NoButton) {
        g_answered.append(Shown{icon, title, text});
        return g_nextAnswer;
    }
    QMessageBox box(icon, title, text, buttons, parent);
    // Without an owner on the screen the window manager may put the box in a corner, and the
    // start-up's splash, which stays on top, would cover it in the middle: the box stands in the
    // middle of the screen, above every other window.
    if (!parent || !parent->isVisible()) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.adjustSize();
        centreOnScreen(&box);
    }
    return static_cast<Button>(box.exec());
}

MessageBox::Button MessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
    return show(parent, QMessageBox::Information, title, text, buttons);
}

MessageBox::Button MessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons) {
    return show(parent, QMessageBox::Warning, title, text, buttons);
}

MessageBox::Button MessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    return show(parent, QMessageBox::Critical, title, text, buttons);
}

MessageBox::Button MessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    return show(parent, QMessageBox::Question, title, text, buttons);
}

void MessageBox::setNextAnswer(Button answer) {
    g_nextAnswer = answer;
}

const QList<MessageBox::Shown>& MessageBox::answered() {
    return g_answered;
}

void MessageBox::clearAnswered() {
    g_answered.clear();
}

} // namespace nuvar
