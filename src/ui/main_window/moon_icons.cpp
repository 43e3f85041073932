#include "ui/main_window/moon_icons.h"

#include "ui/moon/moon_picture.h"

#include <array>

namespace nuvar {

QImage drawMoonFrame(int frame) {
    return drawMoonPhase(frame, kMoonIconSize);
}

const QIcon& moonIcon(int frame) {
    static std::array<QIcon, kMoonFrameCount> icons;
    const int index = ((frame % kMoonFrameCount) + kMoonFrameCount) % kMoonFrameCount;
    if (icons[index].isNull()) {
        // A second drawing at twice the size, which a screen of two pixels per point picks,
        // instead of the small one scaled up.
        QIcon icon(QPixmap::fromImage(drawMoonFrame(index)));
        icon.addPixmap(QPixmap::fromImage(drawMoonPhase(index, 2 * kMoonIconSize)));
        icons[index] = icon;
    }
    return icons[index];
}

} // namespace nuvar
