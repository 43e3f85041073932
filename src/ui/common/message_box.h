#pragma once

// Every message box of the program goes through here, so tests can answer it: after
// setNextAnswer the next box is not shown but answered at once with the given button, and its
// title and text are kept for the test to read.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace nuvar {

class MessageBox {
public:
    using Button = QMessageBox::StandardButton;

    static Button information(QWidget* parent, const QString& title, const QString& text,
                              QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static Button warning(QWidget* parent, const QString& title, const QString& text,
                          QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static Button critical(QWidget* parent, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static Button question(QWidget* parent, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

    // From now on every box is answered at once with this button instead of being shown, until
    // the answer is set back to NoButton (a tick may raise the same box many times).
    static void setNextAnswer(Button answer);

    struct Shown {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
    };
    // The boxes answered through setNextAnswer since the last clearAnswered, oldest first.
    static const QList<Shown>& answered();
    static void clearAnswered();

private:
    static Button show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                       QMessageBox::StandardButtons buttons);
};

} // namespace nuvar
