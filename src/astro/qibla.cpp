#include "astro/qibla.h"

#include "astro/prayer_times.h"
#include "core/numbers.h"

#include <cmath>

namespace nuvar {

double qiblaBearing(double latitude, double longitude) {
    const double phi = degToRad(latitude);
    const double deltaLambda = degToRad(kKaabaLongitude - longitude);
    const double n = std::sin(deltaLambda);
    const double d =
        std::tan(degToRad(kKaabaLatitude)) * std::cos(phi) - std::cos(deltaLambda) * std::sin(phi);
    // At the Kaaba both terms are rounding noise, whose signs would pick an arbitrary direction.
    constexpr double noise = 1e-12;
    if (std::fabs(n) < noise && std::fabs(d) < noise)
        return 0.0;
    return std::atan2(n, d);
}

std::string qiblaAnticlockwiseText(double bearing) {
    // The line's angle is measured from west turning north; north anticlockwise is its complement.
    const double lineAngle = bearing + kStoredPi / 2.0;
    return formatFixed2(radToDeg(kStoredPi / 2.0 - lineAngle));
}

std::string qiblaLabelText(double bearing) {
    return "Qibla Direction= " + qiblaAnticlockwiseText(bearing) + " Degrees from North Anticlockwise";
}

QiblaLine qiblaLine(const TwipRect& picture, double bearing) {
    QiblaLine line;
    line.x1 = roundHalfEven(picture.left + picture.width / 2.0);
    line.y1 = roundHalfEven(picture.top + picture.height / 2.0);
    const double lineAngle = bearing + kStoredPi / 2.0;
    line.x2 = line.x1 - (picture.width / 2.0) * std::cos(lineAngle);
    line.y2 = line.y1 - (picture.height / 2.0) * std::sin(lineAngle);
    return line;
}

} // namespace nuvar
