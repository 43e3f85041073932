#pragma once

// The clock window's shapes and hands as numbers, apart from the window that shows them: the
// ten corners of the star, the round opening of the face, and where each hand ends.

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <array>

namespace nuvar {

// The star's corners for an inner size of width x height pixels, clockwise from the top point,
// each coordinate rounded to the nearest pixel (a half to the even neighbour).
std::array<QPoint, 10> starVertices(int width, int height);
// The window's outline: the polygon of the ten corners, filled odd-even.
QRegion starOutline(int width, int height);

// Where the face goes in a window of the given inner size.
QPoint faceTopLeft(int width, int height);
// The face's round opening in the face's own pixels, for a window of the given outer size:
// the ellipse from (0.04 w, 0.04 h) to (0.7 w, 0.7 h), right and bottom bounds exclusive.
QRect faceOpeningBounds(int outerWidth, int outerHeight);
QRegion faceOpening(int outerWidth, int outerHeight);

// Radians of the three hands for a time of day; angle 0 points to three o'clock and angles grow
// clockwise (y grows downwards). The hour hand moves only on the full hour.
double secondHandAngle(int second);
double minuteHandAngle(int minute);
double hourHandAngle(int hour);

// The hands' lengths and pen widths. Lengths are in the face's own units: its coordinates run
// from -100 to 100 both ways whatever its size in pixels, (0, 0) at its centre.
struct HandStyle {
    int length;
    int width;
};
inline constexpr HandStyle kSecondHand{80, 2};
inline constexpr HandStyle kMinuteHand{60, 3};
inline constexpr HandStyle kHourHand{40, 5};

// The end of a hand that starts at the centre, in face units: the angle is first taken to four
// decimals, and each coordinate is rounded to a whole unit (a half to the even neighbour).
QPoint handEnd(double angle, int length);

} // namespace nuvar
