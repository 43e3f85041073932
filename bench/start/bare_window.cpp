// The yardstick for the program's start: a bare Qt window of the main window's size, shown at once.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(429, 387);
    window.show();
    return QApplication::exec();
}
