/*
 * Turns a window size into the star clock's shapes and a time into the end points of its hands.
 * All coordinates go through round-half-even rounding, and the hand angles share one value of pi.
 */
#include "clock/star_geometry.h"

#include "core/numbers.h"

#include <QPolygon>

#include <cmath>

namespace nuvar {

namespace {

// The program's stored value of pi, so hands land where its other angles do.
constexpr double kPi = 3.14159265358979;

int rounded(double value) {
    return static_cast<int>(roundHalfEven(value));
}

// Corners as fractions of the width and the height: outer points and the notches between them.
constexpr std::array<std::array<double, 2>, 10> kStarFractions{{
    {0.5, 0.001},
    {0.68, 0.26},
    {1.0, 0.35},
    {0.82, 0.66},
    {0.91, 1.0},
    {0.5, 0.87},
    {0.09, 1.0},
    {0.18, 0.66},
    {0.001, 0.35},
    {0.32, 0.26},
}};

} // namespace

std::array<QPoint, 10> starVertices(int width, int height) {
    std::array<QPoint, 10> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = QPoint(rounded(kStarFractions[i][0] * width), rounded(kStarFractions[i][1] * height));
    return corners;
}

QRegion starOutline(int width, int height) {
    const std::array<QPoint, 10> corners = starVertices(width, height);
    QPolygon polygon;
    for (const QPoint& corner : corners)
        polygon << corner;
    return QRegion(polygon, Qt::OddEvenFill);
}

QPoint faceTopLeft(int width, int height) {
    return QPoint(rounded(0.14 * width), rounded(0.17 * height));
}

QRect faceOpeningBounds(int outerWidth, int outerHeight) {
    // The two-point QRect includes both corners, hence the minus one: an outer size of 200 gives
    // (8, 8) to (139, 139), 132 pixels across.
    return QRect(QPoint(rounded(0.04 * outerWidth), rounded(0.04 * outerHeight)),
                 QPoint(rounded(0.7 * outerWidth) - 1, rounded(0.7 * outerHeight) - 1));
}

QRegion faceOpening(int outerWidth, int outerHeight) {
    return QRegion(faceOpeningBounds(outerWidth, outerHeight), QRegion::Ellipse);
}

double secondHandAngle(int second) {
    // Second 15 gives 0 (three o'clock) and second 0 gives -pi/2 (straight up).
    return second * kPi / 30.0 - kPi / 2.0;
}

double minuteHandAngle(int minute) {
    return minute * kPi / 30.0 - kPi / 2.0;
}

double hourHandAngle(int hour) {
    // Hours past 12 wrap round the dial: hour 15 gives 2 pi, the same direction as hour 3.
    return hour * kPi / 6.0 - kPi / 2.0;
}

QPoint handEnd(double angle, int length) {
    // For -pi/2 and length 80, the angle becomes -1.5708 and the end (0, -80).
    const double fixedAngle = roundHalfEven(angle, 4);
    return QPoint(rounded(length * std::cos(fixedAngle)), rounded(length * std::sin(fixedAngle)));
}

} // namespace nuvar
