// The offset a location's times are computed with, under its zone's rules or its own number, and
// the present moment on its own clock. Offsets are those of the zones' published rules (ICU's
// time-zone data); each case also checks the whole day against the same day computed with that
// offset as a fixed number, so the prayer times move exactly as the clocks do.

#include "astro/prayer_times.h"
#include "astro/zone_offset.h"
#include "core/datetime.h"
#include "scheduler/alerts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuvar {
namespace {

// A place as the city database holds it: its standard offset as text, and its zone.
CityRecord zoned(double latitude, double longitude, std::string timeZone, std::string zone,
                 double msl = 0.0) {
    CityRecord city;
    city.city = zone;
    city.Latitude = latitude;
    city.Longitude = longitude;
    city.TimeZone = std::move(timeZone);
    city.MSL = msl;
    attachZone(city, std::move(zone));
    return city;
}

const CityRecord kLondon = zoned(51.50853, -0.12574, "0", "Europe/London", 25);
const CityRecord kNewYork = zoned(40.71427, -74.00597, "-5", "America/New_York", 10);
const CityRecord kSydney = zoned(-33.86785, 151.20732, "10", "Australia/Sydney", 58);
const CityRecord kLordHowe = zoned(-31.55, 159.08, "10.5", "Australia/Lord_Howe");
const CityRecord kSantiago = zoned(-33.45694, -70.64827, "-4", "America/Santiago", 556);
const CityRecord kTehran = zoned(35.69439, 51.42151, "3.5", "Asia/Tehran", 1178);
const CityRecord kCasablanca = zoned(33.58831, -7.61138, "1", "Africa/Casablanca", 27);
const CityRecord kDublin = zoned(53.33306, -6.24889, "0", "Europe/Dublin", 17);

// The same place with a fixed offset and no zone.
CityRecord fixedAt(CityRecord city, const std::string& timeZone) {
    city.TimeZone = timeZone;
    attachZone(city, {});
    return city;
}

class ZoneOffsetTest : public ::testing::Test {
protected:
    PrayerDay day(const CityRecord& city, double moment) { return calculator.calculatetimes(city, moment); }

    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator{state, sink};
};

TEST_F(ZoneOffsetTest, EachDateTakesItsZonesOffsetAndTheTimesFollow) {
    struct Case {
        const CityRecord& city;
        int year, month, day;
        double offset;
        const char* offsetText;
    };
    const Case cases[] = {
        {kLondon, 2026, 7, 1, 1, "1"},
        {kLondon, 2026, 12, 1, 0, "0"},
        {kNewYork, 2026, 7, 1, -4, "-4"},
        {kSydney, 2026, 1, 15, 11, "11"},
        {kLordHowe, 2026, 1, 15, 11, "11"}, // half an hour of daylight saving
        {kLordHowe, 2026, 7, 15, 10.5, "10.5"},
        {kSantiago, 2026, 1, 15, -3, "-3"},
        {kSantiago, 2026, 7, 15, -4, "-4"},
        {kTehran, 2026, 7, 1, 3.5, "3.5"}, // no daylight saving since 2022
        {kCasablanca, 2026, 3, 1, 0, "0"}, // Ramadan: the clocks go back an hour
        {kCasablanca, 2026, 6, 15, 1, "1"},
        {kDublin, 2026, 1, 15, 0, "0"},
        {kDublin, 2026, 7, 15, 1, "1"},
        // The change days of 2026: the day takes the offset its clocks show from then on.
        {kLondon, 2026, 3, 28, 0, "0"},
        {kLondon, 2026, 3, 29, 1, "1"},
        {kLondon, 2026, 10, 24, 1, "1"},
        {kLondon, 2026, 10, 25, 0, "0"},
        {kNewYork, 2026, 3, 7, -5, "-5"},
        {kNewYork, 2026, 3, 8, -4, "-4"},
        {kNewYork, 2026, 10, 31, -4, "-4"},
        {kNewYork, 2026, 11, 1, -5, "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city.ZoneName + " " + formatIsoDate(toDateValue(c.year, c.month, c.day)));
        // The whole day has one offset, the change made at night included.
        for (const double time : {0.0, 2.5 / 24, 12.0 / 24, 23.99 / 24}) {
            const double moment = toDateValue(c.year, c.month, c.day) + time;
            EXPECT_EQ(utcOffsetHours(c.city, moment, state.settings), c.offset);
            EXPECT_EQ(day(c.city, moment), day(fixedAt(c.city, c.offsetText), moment));
        }
        EXPECT_EQ(calculator.workingValues().tzMeridian, c.offset * 15);

        // With the setting off, every place keeps its own number.
        state.settings.followdaylightsaving = false;
        const double noon = toDateValue(c.year, c.month, c.day, 12);
        EXPECT_EQ(utcOffsetHours(c.city, noon, state.settings), readTimeZone(c.city.TimeZone));
        EXPECT_EQ(day(c.city, noon), day(fixedAt(c.city, c.city.TimeZone), noon));
        EXPECT_EQ(followedZone(c.city, state.settings), "");
        state.settings.followdaylightsaving = true;
        EXPECT_EQ(followedZone(c.city, state.settings), c.city.ZoneName);
    }
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ZoneOffsetTest, LondonInJulyShowsTheClocksTimes) {
    const double july = toDateValue(2026, 7, 1);
    const PrayerDay summer = day(kLondon, july);
    EXPECT_EQ(summer.zuhrText, "01:04 PM");
    EXPECT_EQ(summer.maghribText, "09:23 PM");
    state.settings.followdaylightsaving = false;
    const PrayerDay fixed = day(kLondon, july);
    EXPECT_EQ(fixed.zuhrText, "12:04 PM");
    EXPECT_EQ(fixed.maghribText, "08:23 PM");
}

TEST_F(ZoneOffsetTest, AHandEditedTimeZoneOrAnUnknownZoneTakesTheNumber) {
    const double december = toDateValue(2026, 12, 1, 12);
    const double july = toDateValue(2026, 7, 1, 12);

    CityRecord edited = kLondon;
    edited.TimeZone = "1"; // the user's own number: no more daylight saving, +1 all year
    EXPECT_EQ(keptZoneName(edited), "");
    EXPECT_EQ(utcOffsetHours(edited, december, state.settings), 1.0);
    EXPECT_EQ(utcOffsetHours(edited, july, state.settings), 1.0);

    // A place whose time zone text is left as it came keeps its zone.
    CityRecord untouched = kLondon;
    untouched.city = "Londinium";
    EXPECT_EQ(utcOffsetHours(untouched, july, state.settings), 1.0);
    EXPECT_EQ(utcOffsetHours(untouched, december, state.settings), 0.0);

    // Added by hand: no zone.
    EXPECT_EQ(utcOffsetHours(fixedAt(kLondon, "5.30"), july, state.settings), 5.3);

    const CityRecord unknown = zoned(51.5, 0, "2", "Mars/Olympus_Mons");
    EXPECT_FALSE(isKnownZone("Mars/Olympus_Mons"));
    EXPECT_EQ(followedZone(unknown, state.settings), "");
    EXPECT_EQ(utcOffsetHours(unknown, july, state.settings), 2.0);

    // A moment the calendar cannot hold gives no zone offset; the number stands in.
    EXPECT_EQ(utcOffsetHours(kNewYork, 1e9, state.settings), -5.0);
    EXPECT_FALSE(zoneOffsetOnDate("Europe/London", 1e9));
}

TEST(ZoneOffset, InstantsAndStandardOffsets) {
    // London's clocks go forward at 01:00 UTC on 29 March 2026.
    EXPECT_EQ(zoneOffsetAtInstant("Europe/London", toDateValue(2026, 3, 29, 0, 59)), 0.0);
    EXPECT_EQ(zoneOffsetAtInstant("Europe/London", toDateValue(2026, 3, 29, 1, 0)), 1.0);
    EXPECT_EQ(zoneOffsetAtInstant("Asia/Kolkata", toDateValue(2026, 7, 1)), 5.5);
    EXPECT_FALSE(zoneOffsetAtInstant("Nowhere/Atall", toDateValue(2026, 7, 1)));
    EXPECT_EQ(zoneStandardOffsetOnDate("America/New_York", toDateValue(2026, 7, 1)), -5.0);
    EXPECT_EQ(zoneStandardOffsetOnDate("Australia/Lord_Howe", toDateValue(2026, 1, 15)), 10.5);
}

TEST(LocationClock, ShowsTheInstantOnTheLocationsClockWhateverTheMachineSays) {
    // The machine's clock reads 17:30 (a laptop still on India's time); it is 12:00 UTC.
    ManualClock machine(toDateValue(2026, 7, 1, 17, 30));
    ManualClock utc(toDateValue(2026, 7, 1, 12, 0));
    ProgramState state;
    state.currentCity = kLondon;
    const LocationClock clock(state, machine, utc);

    EXPECT_NEAR(clock.now(), toDateValue(2026, 7, 1, 13, 0), 1e-9);
    utc.set(toDateValue(2026, 12, 31, 23, 30));
    EXPECT_NEAR(clock.now(), toDateValue(2026, 12, 31, 23, 30), 1e-9);
    state.currentCity = kSydney; // already the next year there
    EXPECT_NEAR(clock.now(), toDateValue(2027, 1, 1, 10, 30), 1e-9);

    // A fixed offset is the location's clock too: the one its times are computed with.
    state.settings.followdaylightsaving = false;
    EXPECT_NEAR(clock.now(), toDateValue(2027, 1, 1, 9, 30), 1e-9); // Sydney's standing 10 hours
    state.settings.followdaylightsaving = true;
    state.currentCity = fixedAt(kLondon, "5"); // a zone's number typed over by hand
    EXPECT_NEAR(clock.now(), toDateValue(2027, 1, 1, 4, 30), 1e-9);
    // Only a number outside the world's zones falls back on the machine's clock.
    state.currentCity = fixedAt(kLondon, "99");
    EXPECT_EQ(clock.now(), machine.now());
}

// Minimal parts for the adhan check.
struct Recorder : SoundPlayer, Speaker, AlertMessageSink, SoundPathResolver {
    void play(const std::string& path) override { played.push_back(path); }
    void stop() override {}
    bool isPlaying() const override { return false; }
    void say(const SpokenText&) override {}
    void showMessage(const std::string&) override {}
    std::string soundFile(const std::string& setting) const override { return setting; }
    std::vector<std::string> played;
};

// The adhan check at one instant, with a fresh lock-out: the machine's clock is machineOffset
// hours ahead of UTC.
AdanEvent adhanAt(const CityRecord& city, double utcMoment, double machineOffset, bool followDaylightSaving) {
    ManualClock utc(utcMoment);
    ManualClock machine(utcMoment + machineOffset / 24);
    ProgramState state;
    state.currentCity = city;
    state.settings.adanenabled = true;
    state.settings.adan = "adan.wav";
    state.settings.followdaylightsaving = followDaylightSaving;
    Recorder parts;
    RecordingFailureSink failures;
    const LocationClock clock(state, machine, utc);
    PrayerAlerts alerts(state, AlertServices{clock, parts, parts, parts, parts, failures});
    const AdanEvent event = alerts.nuvaradan();
    EXPECT_TRUE(failures.texts.empty());
    EXPECT_EQ(parts.played.size(), event == AdanEvent::Adan ? 1u : 0u);
    return event;
}

TEST(LocationClock, TheAdhanComesInTheMinuteAfterZuhrOnTheLocationsClock) {
    // London in July: Zuhr is 01:04 PM on London's clock, 12:04 UTC; the adhan belongs to 12:05 UTC.
    const double zuhrMinute = toDateValue(2026, 7, 1, 12, 4, 30);
    const double minuteAfter = toDateValue(2026, 7, 1, 12, 5, 30);
    const double hourEarly = toDateValue(2026, 7, 1, 11, 5, 30);
    for (const double machineOffset :
         {0.0, 1.0, 5.5}) { // a server on UTC, a desktop in London, a laptop on India's time
        SCOPED_TRACE(machineOffset);
        EXPECT_EQ(adhanAt(kLondon, zuhrMinute, machineOffset, true), AdanEvent::None);
        EXPECT_EQ(adhanAt(kLondon, minuteAfter, machineOffset, true), AdanEvent::Adan);
        EXPECT_EQ(adhanAt(kLondon, hourEarly, machineOffset, true), AdanEvent::None);
    }
    // With the setting off the standing number is the clock: Zuhr shows as 12:04 PM on it, the
    // same instant, and the machine's own zone moves nothing.
    for (const double machineOffset : {1.0, 5.5}) {
        EXPECT_EQ(adhanAt(kLondon, hourEarly, machineOffset, false), AdanEvent::None);
        EXPECT_EQ(adhanAt(kLondon, minuteAfter, machineOffset, false), AdanEvent::Adan);
    }
}

} // namespace
} // namespace nuvar
