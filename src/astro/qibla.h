#pragma once

// The direction from a place to the Kaaba in Mecca: the bearing, the label text the main window
// shows, and the end points of the pointer line drawn over the compass picture.

#include <string>

namespace nuvar {

inline constexpr double kKaabaLatitude = 21.423333;
inline constexpr double kKaabaLongitude = 39.823333;

// The initial great-circle course from a place (degrees, north and east positive) to the Kaaba,
// in radians clockwise from north, from -pi to pi. At the Kaaba itself, where no direction
// exists, the bearing is 0 (north).
double qiblaBearing(double latitude, double longitude);

// The turn from north towards west (positive) or east (negative) written with the pattern
// "##0.#0" ("67.36"), and the label text around it: "Qibla Direction= 67.36 Degrees from North
// Anticlockwise".
std::string qiblaAnticlockwiseText(double bearing);
std::string qiblaLabelText(double bearing);

// The compass picture's rectangle and the pointer line, in twips (screen y grows downwards).
struct TwipRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

struct QiblaLine {
    double x1 = 0.0; // the picture's centre, rounded to whole twips (halfway to even)
    double y1 = 0.0;
    double x2 = 0.0; // half the picture's width and height away, in the bearing's direction
    double y2 = 0.0;
};

QiblaLine qiblaLine(const TwipRect& picture, double bearing);

} // namespace nuvar
