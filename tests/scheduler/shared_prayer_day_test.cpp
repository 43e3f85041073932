#include "scheduler/shared_prayer_day.h"

#include "core/datetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace nuvar;

namespace {

std::string timesOf(const PrayerDay& day) {
    return day.fajrText + " " + day.sunriseText + " " + day.zuhrText + " " + day.maghribText + " " +
           day.ishaText;
}

} // namespace

// The day is kept for the minute, and made again as soon as anything it is made from changes:
// a change the kept inputs missed would leave the table on yesterday's settings.
TEST(SharedPrayerDay, IsMadeAgainWhenAnythingItIsMadeFromChanges) {
    struct Case {
        const char* what;
        std::function<void(ProgramState&)> change;
    };
    const std::vector<Case> cases{
        {"the place", [](ProgramState& s) { s.currentCity.Latitude = 45.0; }},
        {"the method", [](ProgramState& s) { s.settings.calculation.method = "mwl"; }},
        {"an offset", [](ProgramState& s) { s.settings.calculation.offsets.isha = 7; }},
        {"Fajr's angle", [](ProgramState& s) { s.settings.twilightanglefajr = 15; }},
        {"Isha's angle", [](ProgramState& s) { s.settings.twilightangleisha = 15; }},
        {"the default angle", [](ProgramState& s) { s.defaultTwilightAngle = Fixed4::fromRaw(12 * 10000); }},
        {"daylight saving", [](ProgramState& s) { s.settings.followdaylightsaving = false; }},
    };
    // Madrid in July, its zone followed: daylight saving moves every time by an hour.
    const double moment = toDateValue(2024, 7, 3, 10, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        state.currentCity.city = "Madrid";
        state.currentCity.Latitude = 40.4;
        state.currentCity.Longitude = -3.7;
        state.currentCity.TimeZone = "1";
        attachZone(state.currentCity, "Europe/Madrid");
        state.settings.followdaylightsaving = true;
        state.defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
        RecordingFailureSink sink;
        SharedPrayerDay shared(state, sink);
        const std::string before = timesOf(shared.dayAt(moment));
        c.change(state);
        const std::string after = timesOf(shared.dayAt(moment));
        EXPECT_NE(after, before);
        SharedPrayerDay fresh(state, sink);
        EXPECT_EQ(after, timesOf(fresh.dayAt(moment)));
        EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
    }
}
