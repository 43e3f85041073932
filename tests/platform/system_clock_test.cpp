#include "core/datetime.h"
#include "platform/system_clock.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace nuvar {
namespace {

// The clock gives local time: in a zone 5:30 ahead of UTC it is 5.5 hours past UTC.
TEST(SystemClock, GivesTheLocalTimeAsDaysSince1899) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "NUV-05:30", 1);
    tzset();

    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const double now = SystemClock().now();

    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    const double expected = toDateValue(utc.date().year(), utc.date().month(), utc.date().day(),
                                        utc.time().hour(), utc.time().minute(), utc.time().second()) +
                            5.5 / 24.0;
    EXPECT_LT(std::fabs(now - expected) * 86400.0, 2.0) << "now " << now << ", expected " << expected;
    EXPECT_GT(now, toDateValue(2024, 1, 1));
}

// The UTC clock gives the same instant without the zone's offset, whatever the machine's zone.
TEST(SystemUtcClock, GivesTheSameInstantInUtc) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "NUV-05:30", 1);
    tzset();
    const double local = SystemClock().now();
    const double utc = SystemUtcClock().now();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_LT(std::fabs(local - utc - 5.5 / 24.0) * 86400.0, 2.0) << "local " << local << ", utc " << utc;
}

} // namespace
} // namespace nuvar
