// Draws the clock faces that come with the program: 140 x 140 pixel, 24-bit BMP pictures of a
// round dial with hour and minute marks (the clock draws the hands). The faces of the clock
// folder go into the folder given first; the built-in face, which the program carries as a
// resource, goes to the file given second.
//
// usage: nuvar_make_clock_faces CLOCK_FOLDER BUILT_IN_FACE_FILE

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Every coordinate below is in pixels of this square, so the picture is 140 x 140 and its middle
// falls at 70.0 on both axes.
constexpr int kSize = 140;
constexpr double kCentre = kSize / 2.0;
// The rim disc stops 1 px short of the image edge; the dial drawn over it leaves a 5 px ring of
// rim colour between radius 64 and 69.
constexpr double kRimRadius = 69.0;
constexpr double kDialRadius = 64.0;

enum class HourMark { Bar, Dot, Diamond, DoubleBar };

// One picture's look. drawFace reads every field, and starColour is only read when eightPointStar
// is set, so faces without the star leave it empty.
struct FaceDesign {
    const char* fileName;
    QColor outside; // the corners, cut away by the clock's round opening
    QColor rim;
    QColor dialCentre;
    QColor dialEdge;
    QColor marks;
    QColor minuteMarks;
    HourMark hourMark;
    bool eightPointStar; // the Rub el Hizb drawn faintly in the middle of the dial
    QColor starColour;
};

// The angle is in radians. Image y grows downward, so a growing angle turns clockwise on screen:
// polar(61, -pi/2) is (70, 9), straight above the centre.
QPointF polar(double radius, double angle) {
    return QPointF(kCentre + radius * std::cos(angle), kCentre + radius * std::sin(angle));
}

// Angle of a minute position, 0 at twelve o'clock, growing clockwise.
double minuteAngle(int minute) {
    // Worked values: minute 0 gives -pi/2 (up), minute 15 gives 0 (right, three o'clock), and
    // minute 30 gives pi/2 (down).
    return minute * std::numbers::pi / 30.0 - std::numbers::pi / 2.0;
}

void drawEightPointStar(QPainter& painter, const QColor& colour) {
    const double radius = 30.0;
    // Two squares with corners 30 px out, the second turned by pi/4, overlap into an eight-pointed
    // outline.
    for (int square = 0; square < 2; ++square) {
        QPolygonF corners;
        for (int corner = 0; corner < 4; ++corner)
            corners << polar(radius, square * std::numbers::pi / 4.0 + corner * std::numbers::pi / 2.0);
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(corners);
    }
    // The middle circle has no pen or brush of its own; it reuses the 1.5 px pen and empty brush
    // the loop left, so it comes out as an outline.
    painter.drawEllipse(QPointF(kCentre, kCentre), 9.0, 9.0);
}

void drawHourMark(QPainter& painter, const FaceDesign& design, int hour) {
    // An hour is five minute steps, so hour 0 sits at twelve and hour 3 at three o'clock.
    const double angle = minuteAngle(hour * 5);
    // Hours 0, 3, 6 and 9 get larger or longer marks than the other eight.
    const bool quarter = hour % 3 == 0;
    switch (design.hourMark) {
    case HourMark::Bar:
        painter.setPen(QPen(design.marks, quarter ? 4.0 : 2.5, Qt::SolidLine, Qt::FlatCap));
        // Every bar ends at radius 61. Quarter bars start at 47 instead of 51, so they reach 4 px
        // further in; the flat cap keeps both ends exactly at those radii.
        painter.drawLine(polar(quarter ? 47.0 : 51.0, angle), polar(61.0, angle));
        break;
    case HourMark::Dot:
        painter.setPen(Qt::NoPen);
        painter.setBrush(design.marks);
        painter.drawEllipse(polar(55.0, angle), quarter ? 4.0 : 2.6, quarter ? 4.0 : 2.6);
        break;
    case HourMark::Diamond: {
        const double half = quarter ? 4.5 : 3.0;
        const double across = std::numbers::pi / 2.0;
        QPolygonF diamond;
        // The tip points are 61 and 49 (45 on quarters) from the centre. The side points sit half
        // a width off the radius line at 55, turned a right angle either way, which gives a kite
        // along the radius.
        diamond << polar(61.0, angle)
                << polar(55.0, angle) +
                       QPointF(half * std::cos(angle + across), half * std::sin(angle + across))
                << polar(quarter ? 45.0 : 49.0, angle)
                << polar(55.0, angle) +
                       QPointF(half * std::cos(angle - across), half * std::sin(angle - across));
        painter.setPen(Qt::NoPen);
        painter.setBrush(design.marks);
        painter.drawPolygon(diamond);
        break;
    }
    case HourMark::DoubleBar:
        painter.setPen(QPen(design.marks, 2.0, Qt::SolidLine, Qt::FlatCap));
        // At radius 61, an offset of 0.035 rad is about 2.1 px, so the two bars stand roughly 4.3
        // px apart.
        for (const double offset : {-0.035, 0.035})
            painter.drawLine(polar(quarter ? 46.0 : 50.0, angle + offset), polar(61.0, angle + offset));
        break;
    }
}

QImage drawFace(const FaceDesign& design) {
    // The format has no alpha, so the corners outside the rim keep the solid outside colour.
    QImage face(kSize, kSize, QImage::Format_RGB32);
    face.fill(design.outside);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(design.rim);
    painter.drawEllipse(QPointF(kCentre, kCentre), kRimRadius, kRimRadius);
    // The light centre is moved 12 px left and 14 px up. Its radius of 83.2 is more than the
    // farthest dial point lies from it, about 82.4, so the edge colour is only approached, never
    // fully reached, inside the dial.
    QRadialGradient dial(QPointF(kCentre - 12.0, kCentre - 14.0), kDialRadius * 1.3);
    dial.setColorAt(0.0, design.dialCentre);
    dial.setColorAt(1.0, design.dialEdge);
    painter.setBrush(dial);
    painter.drawEllipse(QPointF(kCentre, kCentre), kDialRadius, kDialRadius);

    // The star is painted before the marks, so the minute and hour marks lie on top of it.
    if (design.eightPointStar)
        drawEightPointStar(painter, design.starColour);

    painter.setPen(QPen(design.minuteMarks, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int minute = 0; minute < 60; ++minute) {
        // Multiples of five are skipped, which leaves 48 thin ticks and keeps them from drawing
        // under the hour marks.
        if (minute % 5 != 0)
            painter.drawLine(polar(58.0, minuteAngle(minute)), polar(61.0, minuteAngle(minute)));
    }
    for (int hour = 0; hour < 12; ++hour)
        drawHourMark(painter, design, hour);

    // The hub the hands turn on.
    painter.setPen(Qt::NoPen);
    painter.setBrush(design.marks);
    painter.drawEllipse(QPointF(kCentre, kCentre), 3.5, 3.5);
    // Painting is ended before the image is returned.
    painter.end();
    return face;
}

// Each of these six faces is saved into the clock folder under its fileName.
const FaceDesign kFolderFaces[] = {
    {"EWHIT140.BMP",
     QColor(40, 40, 40),
     QColor(190, 190, 196),
     QColor(255, 255, 255),
     QColor(236, 236, 236),
     QColor(20, 20, 20),
     QColor(90, 90, 90),
     HourMark::Bar,
     false,
     {}},
    {"ECREM140.BMP",
     QColor(70, 50, 20),
     QColor(196, 160, 72),
     QColor(255, 250, 232),
     QColor(244, 230, 196),
     QColor(110, 70, 30),
     QColor(150, 120, 80),
     HourMark::DoubleBar,
     false,
     {}},
    {"EMINT140.BMP", QColor(10, 60, 20), QColor(40, 140, 60), QColor(240, 255, 242), QColor(206, 242, 214),
     QColor(16, 90, 40), QColor(80, 150, 100), HourMark::Dot, true, QColor(170, 220, 180)},
    {"ESKY140.BMP",
     QColor(20, 40, 80),
     QColor(70, 110, 170),
     QColor(250, 252, 255),
     QColor(214, 230, 250),
     QColor(30, 50, 110),
     QColor(110, 140, 190),
     HourMark::Diamond,
     false,
     {}},
    {"EROSE140.BMP", QColor(80, 20, 40), QColor(170, 90, 110), QColor(255, 248, 250), QColor(246, 222, 228),
     QColor(110, 30, 60), QColor(170, 110, 130), HourMark::Bar, true, QColor(236, 200, 212)},
    {"ESILV140.BMP",
     QColor(30, 30, 34),
     QColor(60, 60, 66),
     QColor(250, 250, 252),
     QColor(196, 198, 204),
     QColor(40, 40, 46),
     QColor(110, 110, 118),
     HourMark::Diamond,
     false,
     {}},
};

// Its fileName is not used; main writes this face to the path given as the second argument.
const FaceDesign kBuiltInFace{"face101.bmp",
                              QColor(50, 50, 50),
                              QColor(150, 150, 150),
                              QColor(248, 248, 248),
                              QColor(222, 222, 222),
                              QColor(30, 30, 30),
                              QColor(100, 100, 100),
                              HourMark::Dot,
                              false,
                              {}};

bool save(const QImage& face, const QString& path) {
    // The format is given explicitly, so the file is BMP whatever the path's extension.
    if (face.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "nuvar_make_clock_faces: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CLOCK_FOLDER BUILT_IN_FACE_FILE\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = true;
    // save comes before "&& written", so a failure never skips the faces that follow; each face is
    // still attempted and only the exit code records the failure.
    for (const FaceDesign& design : kFolderFaces)
        written =
            save(drawFace(design), folder + QLatin1Char('/') + QLatin1String(design.fileName)) && written;
    written = save(drawFace(kBuiltInFace), QString::fromLocal8Bit(argv[2])) && written;
    // 1 if any picture failed; usage errors return 2 above.
    return written ? 0 : 1;
}
