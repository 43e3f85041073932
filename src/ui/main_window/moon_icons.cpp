#include "ui/main_window/moon_icons.h"

#include "ui/moon/moon_picture.h"

#include <QGuiApplication>

#include <array>

namespace nuvar {

QImage drawMoonFrame(int frame) {
    return drawMoonPhase(frame, kMoonIconSize);
}

const QIcon& moonIcon(int frame) {
    static std::array<QIcon, kMoonFrameCount> icons;
    const int index = ((frame % kMoonFrameCount) + kMoonFrameCount) % kMoonFrameCount;
    if (icons[index].isNull()) {
        QIcon icon(QPixmap::fromImage(drawMoonFrame(index)));
        // On a screen of more pixels than points a second drawing at twice the size, which such a
        // screen picks instead of the small one scaled up. Only there: the window icon goes to
        // the window system with every size it holds, at every frame of the animation.
        if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0)
            icon.addPixmap(QPixmap::fromImage(drawMoonPhase(index, 2 * kMoonIconSize)));
        icons[index] = icon;
    }
    return icons[index];
}

} // namespace nuvar
