#pragma once

// The one drawing of the Moon's phase, shared by the animated window and tray icon and by the
// dialog's pictures that a build step writes as GIF files. Step 0 is the new moon (the dark
// disc with a faint earthshine rim), 7 the first quarter, 14 the full moon, 21 the last
// quarter; waxing steps are lit on the right, waning ones on the left.
//
// Needs Qt Gui only (no application object), so the build-time generator can use it too.

#include <QColor>
#include <QImage>

namespace nuvar {

inline constexpr int kMoonPhaseCount = 28;

// A square picture of size x size pixels on the given ground (transparent for icons). Steps
// outside 0..27 wrap around.
QImage drawMoonPhase(int step, int size, const QColor& ground = Qt::transparent);

} // namespace nuvar
