#pragma once

// The splash window shown while the program starts: the logo, the title, the version and the
// maker's lines on a rose background, with the main window's elliptic outline.

#include <QWidget>

#include <functional>

class QLabel;

namespace nuvar {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // The load step: texts and fonts, the outline, and the opacity of the given settings value.
    void load(const std::function<int()>& readTransparency);

private:
    QLabel* addLabel(const char* name, int left, int top, int width, int height);
};

} // namespace nuvar
