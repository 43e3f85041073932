#pragma once

// The 28 Moon-phase frames of the window and tray icon, in the same drawing as the moon
// dialog's pictures: frame 0 is the new moon, frame 14 the full moon, frame 27 the last thin
// crescent.

#include <QIcon>
#include <QImage>

namespace nuvar {

inline constexpr int kMoonFrameCount = 28;
inline constexpr int kMoonIconSize = 48;

// One frame as a 48 x 48 picture; frame numbers wrap around.
QImage drawMoonFrame(int frame);
// The frame as an icon, built on first use and kept for the life of the program; drawn at 48
// pixels, and at 96 as well when a screen has more than one pixel per point.
const QIcon& moonIcon(int frame);

// The next frame of the animation: 0..27, then 0 again.
inline int nextMoonFrame(int frame) {
    return frame + 1 > kMoonFrameCount - 1 ? 0 : frame + 1;
}

} // namespace nuvar
