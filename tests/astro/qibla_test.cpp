#include "astro/prayer_times.h"
#include "astro/qibla.h"

#include <gtest/gtest.h>

namespace nuvar {
namespace {

TEST(Qibla, BearingsAndLabels) {
    struct Case {
        double latitude;
        double longitude;
        double bearingDegrees;
        const char* label;
    };
    const Case cases[] = {
        {10, 76, -67.356, "67.36"},
        {-6.2, 106.8, -64.839, "64.84"},
        {51.5, -0.13, 118.980, "-118.98"},
        {40.7, -74.0, 58.488, "-58.49"},
        {30, kKaabaLongitude, 180.0, "-180.00"}, // due north of the Kaaba on its meridian
        {kKaabaLatitude, kKaabaLongitude, 0.0, "0.00"},
    };
    for (const Case& c : cases) {
        const double bearing = qiblaBearing(c.latitude, c.longitude);
        EXPECT_NEAR(radToDeg(bearing), c.bearingDegrees, 5e-4) << c.latitude << ", " << c.longitude;
        EXPECT_EQ(qiblaLabelText(bearing),
                  std::string("Qibla Direction= ") + c.label + " Degrees from North Anticlockwise");
    }
}

TEST(Qibla, TheLinePointsFromThePictureCentreAlongTheBearing) {
    const TwipRect compass{2467, 3960, 1500, 1485};
    struct Case {
        double bearingDegrees;
        double dx; // expected end point relative to the centre
        double dy;
    };
    const Case cases[] = {
        {0, 0, -742.5},  // north: up
        {90, 750, 0},    // east: right
        {180, 0, 742.5}, // south: down
        {-90, -750, 0},  // west: left
    };
    for (const Case& c : cases) {
        const QiblaLine line = qiblaLine(compass, degToRad(c.bearingDegrees));
        EXPECT_EQ(line.x1, 3217.0);
        EXPECT_EQ(line.y1, 4702.0); // 4702.5 rounds to even
        EXPECT_NEAR(line.x2 - line.x1, c.dx, 1e-6) << c.bearingDegrees;
        EXPECT_NEAR(line.y2 - line.y1, c.dy, 1e-6) << c.bearingDegrees;
    }

    // From India the line points up and to the left, nearer to the left.
    const QiblaLine india = qiblaLine(compass, qiblaBearing(10, 76));
    EXPECT_LT(india.x2, india.x1);
    EXPECT_LT(india.y2, india.y1);
    EXPECT_GT(india.x1 - india.x2, india.y1 - india.y2);
}

} // namespace
} // namespace nuvar
