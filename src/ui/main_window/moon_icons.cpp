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
    if (icons[index].isNull())
        icons[index] = QIcon(QPixmap::fromImage(drawMoonFrame(index)));
    return icons[index];
}

} // namespace nuvar
