#include "astro/hijri.h"
#include "astro/methods/method_times.h"
#include "astro/methods/solar_position.h"
#include "astro/prayer_times.h"
#include "core/datetime.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace nuvar {
namespace {

CityRecord place(double latitude, double longitude, std::string timeZone) {
    CityRecord city;
    city.city = "test";
    city.Latitude = latitude;
    city.Longitude = longitude;
    city.TimeZone = std::move(timeZone);
    return city;
}

const CityRecord kStockholm = place(59.33, 18.07, "1");
const CityRecord kTromso = place(69.65, 18.96, "1");
const CityRecord kMecca = place(21.4225, 39.8262, "3");

// Minutes since midnight of a "hh:mm AM" text.
int minutesOf(const std::string& text) {
    return static_cast<int>(std::lround(clockTextToTimeOfDay(text) * 1440.0));
}

// Minutes from a to b on a clock, -720 to 720.
int clockDifference(int a, int b) {
    int d = (b - a) % 1440;
    if (d > 720)
        d -= 1440;
    if (d < -720)
        d += 1440;
    return d;
}

class MethodTimesTest : public ::testing::Test {
protected:
    PrayerDay compute(const std::string& method, const CityRecord& city, double moment) {
        state.settings.calculation.method = method;
        return calculator.calculatetimes(city, moment);
    }

    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator{state, sink};
};

TEST(SolarPosition, MeeusWorkedExamples) {
    // Example 25.a: 1992 October 13.0, the low-accuracy apparent place.
    const SolarPlace october = solarPlace(2448908.5);
    EXPECT_NEAR(october.rightAscension, 198.38083, 2e-4);
    EXPECT_NEAR(october.declination, -7.78507, 2e-4);
    // Example 28.b gives 13m 42.6s from the full theory; the short series is within a second.
    EXPECT_NEAR(october.equationOfTime, 13.71, 0.02);
    // Example 12.a: apparent sidereal time 1987 April 10, 0h UT, 13h 10m 46.1351s.
    EXPECT_NEAR(solarPlace(2446895.5).siderealTime, (13 + 10 / 60.0 + 46.1351 / 3600.0) * 15.0, 5e-4);
    EXPECT_DOUBLE_EQ(julianDayOfDate(2000, 1, 1), 2451544.5);
    EXPECT_DOUBLE_EQ(julianDayOfDate(1987, 4, 10), 2446895.5);
}

// The committed table (data/methods) from an independent implementation of every named method
// with its default high-latitude rule: every time within a minute, Fajr and Isha beyond 55
// degrees north within two, and most times of each method the same minute.
TEST_F(MethodTimesTest, AgreesWithTheReferenceTable) {
    std::ifstream file(NUVAR_SOURCE_DIR "/data/methods/method_times.csv");
    ASSERT_TRUE(file) << "data/methods/method_times.csv missing";
    std::string line;
    std::getline(file, line);
    int rows = 0;
    int failures = 0;
    std::map<std::string, std::pair<int, int>> equalOfMethod; // times equal, times compared
    while (std::getline(file, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            f.push_back(cell);
        if (line.back() == ',')
            f.emplace_back();
        ASSERT_EQ(f.size(), 13u) << line;
        CityRecord city = place(std::stod(f[1]), std::stod(f[2]), f[3]);
        const double moment = toDateValue(std::stoi(f[4].substr(0, 4)), std::stoi(f[4].substr(5, 2)),
                                          std::stoi(f[4].substr(8, 2)), 12, 0);
        const PrayerDay day = compute(f[5], city, moment);
        const std::string* ours[7] = {&day.fajrText,      &day.sunriseText, &day.zuhrText, &day.asrShafiText,
                                      &day.asrHanafiText, &day.maghribText, &day.ishaText};
        for (int i = 0; i < 7; ++i) {
            const std::string& expected = f[6 + static_cast<std::size_t>(i)];
            const bool twilight = i == 0 || i == 6;
            const int tolerance = twilight && city.Latitude > 55.0 ? 2 : 1;
            bool ok = false;
            if (expected.empty()) {
                ok = !hasClockTime(*ours[i]);
            } else if (hasClockTime(*ours[i])) {
                const int theirs = std::stoi(expected.substr(0, 2)) * 60 + std::stoi(expected.substr(3, 2));
                const int d = std::abs(clockDifference(theirs, minutesOf(*ours[i])));
                ok = d <= tolerance;
                auto& [equal, compared] = equalOfMethod[f[5]];
                equal += d == 0 ? 1 : 0;
                ++compared;
            }
            if (!ok && ++failures <= 20)
                ADD_FAILURE() << line << " field " << i << " gave " << *ours[i];
        }
        ++rows;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(rows, 20000);
    EXPECT_EQ(equalOfMethod.size(), namedMethods().size() - 1); // all but custom
    for (const auto& [method, counts] : equalOfMethod)
        EXPECT_GT(counts.first, counts.second * 9 / 10)
            << method << ": " << counts.first << " of " << counts.second;
    EXPECT_TRUE(sink.texts.empty());
}

// One month of three authorities' own printed timetables (tests/astro/timetables): the method
// that names the authority gives every time within a minute of the printed one, and the printed
// minute itself on most days.
TEST_F(MethodTimesTest, AgreesWithTheAuthoritiesTimetables) {
    struct Timetable {
        const char* file;
        const char* method;
    };
    for (const Timetable& table : {Timetable{"singapore-muis-2020-01.csv", "singapore"},
                                   Timetable{"melaka-jakim-2026-01.csv", "jakim"},
                                   Timetable{"jakarta-kemenag-2026-01.csv", "kemenag"}}) {
        SCOPED_TRACE(table.file);
        std::ifstream file(std::string(NUVAR_SOURCE_DIR "/tests/astro/timetables/") + table.file);
        ASSERT_TRUE(file);
        std::string line;
        std::getline(file, line); // "# <authority> ...: lat L lon L zone Z"
        double latitude = 0.0;
        double longitude = 0.0;
        char zone[64] = {};
        ASSERT_EQ(std::sscanf(line.c_str() + line.find("lat "), "lat %lf lon %lf zone %63s", &latitude,
                              &longitude, zone),
                  3)
            << line;
        CityRecord city = place(latitude, longitude, "0");
        attachZone(city, zone);
        std::getline(file, line); // the column names

        int days = 0;
        std::array<int, 6> equal{};
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') // the tables keep the line ends they came with
                line.pop_back();
            std::vector<std::string> f;
            std::stringstream fields(line);
            for (std::string cell; std::getline(fields, cell, ',');)
                f.push_back(cell);
            ASSERT_EQ(f.size(), 7u) << line;
            const PrayerDay day =
                compute(table.method, city,
                        toDateValue(std::stoi(f[0].substr(0, 4)), std::stoi(f[0].substr(5, 2)),
                                    std::stoi(f[0].substr(8, 2)), 12, 0));
            const std::string* ours[6] = {&day.fajrText,     &day.sunriseText, &day.zuhrText,
                                          &day.asrShafiText, &day.maghribText, &day.ishaText};
            for (std::size_t i = 0; i < 6; ++i) {
                // The printed "6:02 AM" against our "06:02 AM".
                const std::string& printed = f[i + 1];
                const int d = clockDifference(minutesOf(printed.size() == 7 ? "0" + printed : printed),
                                              minutesOf(*ours[i]));
                EXPECT_LE(std::abs(d), 1)
                    << f[0] << " column " << i + 1 << ": " << printed << " against " << *ours[i];
                equal[i] += d == 0;
            }
            ++days;
        }
        EXPECT_EQ(days, 31);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_GT(equal[i], days / 2) << "column " << i + 1 << " equal on " << equal[i] << " days";
    }
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(MethodTimesTest, HighLatitudeSummer) {
    const double solstice = toDateValue(2026, 6, 21, 12, 0);

    // Stockholm's twilight lasts all night: the middle of the night gives Fajr well before sunrise.
    state.settings.calculation.highLatitudeRule = HighLatitudeRule::MethodDefault;
    PrayerDay day = compute("mwl", kStockholm, solstice);
    EXPECT_EQ(calculator.skyCondition(), SkyCondition::TwilightByRule);
    EXPECT_GE(clockDifference(minutesOf(day.fajrText), minutesOf(day.sunriseText)), 60) << day.fajrText;
    const int middleFajr = minutesOf(day.fajrText);

    // A seventh of the night puts Fajr later, Isha earlier, than the middle of the night.
    state.settings.calculation.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    day = compute("mwl", kStockholm, solstice);
    EXPECT_GT(clockDifference(middleFajr, minutesOf(day.fajrText)), 60);

    // Without a rule there is no time to give, and the day says why.
    state.settings.calculation.highLatitudeRule = HighLatitudeRule::None;
    day = compute("mwl", kStockholm, solstice);
    EXPECT_EQ(day.fajrText, kNoTimeText);
    EXPECT_EQ(day.ishaText, kNoTimeText);
    EXPECT_TRUE(hasClockTime(day.sunriseText));
    EXPECT_EQ(calculator.skyCondition(), SkyCondition::EndlessTwilight);

    // Tromso in polar day: no sunrise, sunset, Fajr or Isha, but a Zuhr.
    state.settings.calculation.highLatitudeRule = HighLatitudeRule::MethodDefault;
    day = compute("mwl", kTromso, solstice);
    EXPECT_EQ(calculator.skyCondition(), SkyCondition::PolarDay);
    for (const std::string* text : {&day.fajrText, &day.sunriseText, &day.maghribText, &day.ishaText})
        EXPECT_EQ(*text, kNoTimeText);
    EXPECT_TRUE(hasClockTime(day.zuhrText));
    EXPECT_FALSE(skyConditionText(SkyCondition::PolarDay).empty());

    day = compute("mwl", kTromso, toDateValue(2026, 12, 21, 12, 0));
    EXPECT_EQ(calculator.skyCondition(), SkyCondition::PolarNight);
    EXPECT_EQ(day.sunriseText, kNoTimeText);
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(MethodTimesTest, UmmAlQuraIshaAfterMaghribLongerInRamadan) {
    const double ordinary = toDateValue(2027, 5, 1, 12, 0);
    PrayerDay day = compute("umm-al-qura", kMecca, ordinary);
    EXPECT_EQ(minutesOf(day.ishaText) - minutesOf(day.maghribText), 90);

    const double ramadan = fromHijri({1448, 9, 10});
    day = compute("umm-al-qura", kMecca, ramadan);
    EXPECT_EQ(minutesOf(day.ishaText) - minutesOf(day.maghribText), 120);

    // The last day of Sha'ban becomes the first of Ramadan when the user's sighting says so.
    const double lastOfShaban = fromHijri({1448, 9, 1}) - 1.0;
    day = compute("umm-al-qura", kMecca, lastOfShaban);
    EXPECT_EQ(minutesOf(day.ishaText) - minutesOf(day.maghribText), 90);
    state.settings.calculation.hijriAdjustment = 1;
    day = compute("umm-al-qura", kMecca, lastOfShaban);
    EXPECT_EQ(minutesOf(day.ishaText) - minutesOf(day.maghribText), 120);
    EXPECT_TRUE(sink.texts.empty());
}

// Offsets move each time by their minutes, in the classic computation as in a named one.
TEST_F(MethodTimesTest, OffsetsMoveEachTime) {
    const CityRecord kerala = place(10, 76, "5.5");
    const double moment = toDateValue(2011, 12, 3, 12, 0);
    // Kemenag's margins and rounding make its minute first; the offsets move that minute.
    for (const char* method : {"classic", "mwl", "custom", "kemenag"}) {
        state.settings.calculation.offsets = {};
        const PrayerDay plain = compute(method, kerala, moment);
        state.settings.calculation.offsets = {-30, 2, 3, -4, 5, 30};
        const PrayerDay moved = compute(method, kerala, moment);
        const auto delta = [](const std::string& a, const std::string& b) {
            return clockDifference(minutesOf(a), minutesOf(b));
        };
        EXPECT_EQ(delta(plain.fajrText, moved.fajrText), -30) << method;
        EXPECT_EQ(delta(plain.sunriseText, moved.sunriseText), 2) << method;
        EXPECT_EQ(delta(plain.zuhrText, moved.zuhrText), 3) << method;
        EXPECT_EQ(delta(plain.asrShafiText, moved.asrShafiText), -4) << method;
        EXPECT_EQ(delta(plain.asrHanafiText, moved.asrHanafiText), -4) << method;
        EXPECT_EQ(delta(plain.maghribText, moved.maghribText), 5) << method;
        EXPECT_EQ(delta(plain.ishaText, moved.ishaText), 30) << method;
        EXPECT_EQ(moved.fajrTime, clockTextToTimeOfDay(moved.fajrText));
    }
    // The classic method without offsets keeps the worked example's times.
    state.settings.calculation.offsets = {};
    const PrayerDay classic = compute("classic", kerala, moment);
    EXPECT_EQ(classic.fajrText, "05:14 AM");
    EXPECT_EQ(classic.ishaText, "07:18 PM");
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(MethodTimesTest, CustomMethodUsesTheSettingsAngles) {
    const CityRecord london = place(51.51, -0.13, "0");
    const double moment = toDateValue(2026, 3, 20, 12, 0);
    CalculationSettings& calculation = state.settings.calculation;
    calculation.customFajrAngle = 15.0;
    calculation.customIshaAngle = 15.0;
    const PrayerDay isna = compute("isna", london, moment);
    PrayerDay custom = compute("custom", london, moment);
    EXPECT_EQ(custom.fajrText, isna.fajrText);
    EXPECT_EQ(custom.ishaText, isna.ishaText);

    // A fraction of a degree shows: 17.5 gives an earlier Fajr than 15.
    calculation.customFajrAngle = 17.5;
    custom = compute("custom", london, moment);
    EXPECT_LT(minutesOf(custom.fajrText), minutesOf(isna.fajrText) - 10);

    calculation.customIshaMinutes = 75;
    custom = compute("custom", london, moment);
    EXPECT_EQ(minutesOf(custom.ishaText) - minutesOf(custom.maghribText), 75);
}

TEST_F(MethodTimesTest, UnknownMethodIsReportedAndTheClassicTimesShown) {
    const CityRecord kerala = place(10, 76, "5.5");
    const PrayerDay day = compute("no-such-method", kerala, toDateValue(2011, 12, 3, 12, 0));
    EXPECT_EQ(day.fajrText, "05:14 AM");
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "in calculatetimes Invalid procedure call or argument 5");
}

// The middle of the night: from sunset to sunrise, or to Fajr for the Jafari reckoning.
TEST(MethodDay, MidnightByTheMethodsRule) {
    const MethodPlace tehran{35.69, 51.39, 0.0, 3.5};
    const auto request = [](const char* name) {
        MethodRequest r;
        r.method = *findMethod(name);
        return r;
    };
    const MethodDay mwl = computeMethodDay(request("mwl"), tehran, 2026, 3, 1);
    const MethodDay jafari = computeMethodDay(request("tehran"), tehran, 2026, 3, 1);
    ASSERT_TRUE(mwl.midnight && jafari.midnight && mwl.maghrib && jafari.fajr);
    // MWL's Maghrib is the sunset; the next sunrise is a minute or so before today's.
    EXPECT_NEAR(*mwl.midnight, (*mwl.maghrib + *mwl.sunrise + 24.0) / 2.0, 1.5 / 60.0);
    // Within the half minute that rounding the two times to the minute may take from their middle.
    EXPECT_NEAR(*jafari.midnight, (*mwl.maghrib + *jafari.fajr + 24.0) / 2.0, 0.5 / 60.0 + 1e-9);
    EXPECT_LT(*jafari.midnight, *mwl.midnight - 0.5);
}

TEST(MethodTable, NamesAndRules) {
    EXPECT_EQ(namedMethods().size(), 22u);
    EXPECT_TRUE(isKnownMethod("classic"));
    EXPECT_TRUE(isKnownMethod("MWL"));
    EXPECT_FALSE(isKnownMethod("mwl2"));
    EXPECT_EQ(findMethod("tehran")->maghribAngle, 4.5);
    EXPECT_EQ(findMethod("moonsighting")->defaultRule, HighLatitudeRule::Seasonal);
    for (HighLatitudeRule rule :
         {HighLatitudeRule::MethodDefault, HighLatitudeRule::None, HighLatitudeRule::MiddleOfTheNight,
          HighLatitudeRule::SeventhOfTheNight, HighLatitudeRule::TwilightAngle, HighLatitudeRule::Seasonal})
        EXPECT_EQ(parseHighLatitudeRule(highLatitudeRuleName(rule)), rule);
    EXPECT_FALSE(parseHighLatitudeRule("sometimes"));
}

} // namespace
} // namespace nuvar
