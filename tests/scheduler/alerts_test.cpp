// The adhan and warning decisions, walked tick by tick (ten ticks a second, as the main timer
// runs) against a clock that the test steps. The prayer times come from the calculator itself,
// so the walk follows whatever the day's texts are.

#include "scheduler/alerts.h"

#include "astro/prayer_times.h"
#include "core/clock.h"
#include "core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nuvar {
namespace {

class FakePlayer : public SoundPlayer {
public:
    void play(const std::string& path) override {
        played.push_back(path);
        if (failing)
            raise(ErrorNumber::BadFileNameOrNumber);
    }
    void stop() override { ++stops; }
    bool isPlaying() const override { return false; }
    std::vector<std::string> played;
    bool failing = false;
    int stops = 0;
};

class FakeSpeaker : public Speaker {
public:
    void say(const SpokenText& text) override {
        if (noEngine)
            raise(ErrorNumber::NoSpeechEngine);
        said.push_back(text.text);
        spoken.push_back(text);
    }
    std::vector<std::string> said;
    std::vector<SpokenText> spoken;
    bool noEngine = false;
};

class FakeMessages : public AlertMessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class FakeWarningNotifier : public WarningNotifier {
public:
    void notifyWarning(const std::string& text) override { notified.push_back(text); }
    std::vector<std::string> notified;
};

class FakeSoundPaths : public SoundPathResolver {
public:
    std::string soundFile(const std::string& setting) const override { return "/sounds/" + setting; }
};

// What happened in one minute of a walk: the sounds started, the texts said, the messages shown.
struct MinuteLog {
    std::vector<std::string> played;
    std::vector<std::string> said;
    std::vector<std::string> shown;
};

constexpr double kTicksPerMinute = 600;
constexpr double kSecondsPerTick = 0.1;
// The program rounds the moment to the whole second before it drops the seconds, so ticks start
// just under half a second before each walked minute to put exactly 600 of them in it.
constexpr double kFirstTickSeconds = -0.45;

int minuteOfDay(double timeOfDayValue) {
    return static_cast<int>(std::lround(timeOfDayValue * 1440.0));
}

class AlertsTest : public ::testing::Test {
protected:
    AlertsTest() {
        // Latitude 10, longitude 76, UTC+5:30 on 3 December 2011: a day whose prayer times are
        // well apart, so no two checks share a minute.
        state.currentCity.city = "Kochi";
        state.currentCity.Latitude = 10.0;
        state.currentCity.Longitude = 76.0;
        state.currentCity.TimeZone = "5.5";
        state.settings.adanenabled = true;
        state.settings.warningenabled = true;
        state.settings.warningminutes = 10;
        state.settings.twilightanglefajr = 18;
        state.settings.twilightangleisha = 18;
        state.settings.adan = "adan.wav";
        state.settings.fajradan = "fajradan.wav";
    }

    PrayerDay dayAt(double moment) {
        RecordingFailureSink sink;
        PrayerCalculator calculator(state, sink);
        return calculator.calculatetimes(state.currentCity, moment);
    }

    static int minuteOf(const std::string& clockText) { return minuteOfDay(clockTextToTimeOfDay(clockText)); }

    // The minute of the day in which a check fires: `offset` minutes from the event's time as the
    // calculator gives it in that very minute. The equation of time is taken at the moment, so a
    // time can move by a minute over the day; settle on the minute that agrees with itself.
    int firingMinute(std::string PrayerDay::*event, int offset) {
        int minute = minuteOf(dayAt(date).*event) + offset;
        for (int round = 0; round < 5; ++round) {
            const int settled = minuteOf(dayAt(date + minute / 1440.0).*event) + offset;
            if (settled == minute)
                return minute;
            minute = settled;
        }
        ADD_FAILURE() << "the event's minute does not settle";
        return minute;
    }

    // Runs both checks on every tick from the start of minute `first` to the end of minute `last`
    // (minutes of the day), as the main timer does, and logs by the minute the program sees.
    std::map<int, MinuteLog> walk(int first, int last) {
        std::map<int, MinuteLog> log;
        const long long ticks = static_cast<long long>((last - first + 1) * kTicksPerMinute);
        for (long long tick = 0; tick < ticks; ++tick) {
            clock.set(date +
                      (first * 60.0 + kFirstTickSeconds + static_cast<double>(tick) * kSecondsPerTick) /
                          86400.0);
            const std::size_t played = player.played.size();
            const std::size_t said = speaker.said.size();
            const std::size_t shown = messages.shown.size();
            alerts.nuvaradan();
            alerts.nuvarwarning();
            MinuteLog& entry = log[minuteOfDay(timeOfDay(truncateToMinute(clock.now())))];
            entry.played.insert(entry.played.end(), player.played.begin() + played, player.played.end());
            entry.said.insert(entry.said.end(), speaker.said.begin() + said, speaker.said.end());
            entry.shown.insert(entry.shown.end(), messages.shown.begin() + shown, messages.shown.end());
        }
        std::erase_if(log, [](const auto& item) {
            return item.second.played.empty() && item.second.said.empty() && item.second.shown.empty();
        });
        return log;
    }

    static std::set<std::string> distinct(const std::vector<std::string>& texts) {
        return {texts.begin(), texts.end()};
    }

    const double date = toDateValue(2011, 12, 3);
    ProgramState state;
    ManualClock clock{date};
    FakePlayer player;
    FakeSpeaker speaker;
    FakeMessages messages;
    FakeSoundPaths soundPaths;
    RecordingFailureSink failures;
    FakeWarningNotifier notifier;
    PrayerAlerts alerts{state, {clock, player, speaker, messages, soundPaths, failures, nullptr, &notifier}};
};

TEST_F(AlertsTest, WholeDayPlaysEachAdhanOnceAndSpeaksEachWarningTwice) {
    const std::string adan = "/sounds/adan.wav";
    const std::string fajradan = "/sounds/fajradan.wav";
    // Fajr plays in its own minute (its check holds in the next as well), the others in the
    // minute after their time.
    const std::map<int, std::set<std::string>> expectedPlays{
        {firingMinute(&PrayerDay::fajrText, 0), {fajradan}},
        {firingMinute(&PrayerDay::zuhrText, 1), {adan}},
        {firingMinute(&PrayerDay::asrShafiText, 1), {adan}},
        {firingMinute(&PrayerDay::maghribText, 1), {adan}},
        {firingMinute(&PrayerDay::ishaText, 1), {adan}},
    };
    // Each warning ten minutes ahead; sunrise also gets its spoken notice in the minute after it.
    const std::map<int, std::set<std::string>> expectedSpeech{
        {firingMinute(&PrayerDay::fajrText, -10), {"10 minutes remain for Fajr"}},
        {firingMinute(&PrayerDay::sunriseText, -10), {"10 minutes remain for Sunrise"}},
        {firingMinute(&PrayerDay::sunriseText, 1), {"10 minutes remain for Sunrise"}},
        {firingMinute(&PrayerDay::zuhrText, -10), {"10 minutes remain for Zuhr"}},
        {firingMinute(&PrayerDay::asrShafiText, -10), {"10 minutes remain for Asr"}},
        {firingMinute(&PrayerDay::maghribText, -10), {"10 minutes remain for Maghrib"}},
        {firingMinute(&PrayerDay::ishaText, -10), {"10 minutes remain for Isha"}},
    };

    std::map<int, std::set<std::string>> plays;
    std::map<int, std::set<std::string>> speech;
    for (const auto& [minute, entry] : walk(0, 24 * 60 - 1)) {
        EXPECT_TRUE(entry.shown.empty()) << "minute " << minute;
        if (!entry.played.empty()) {
            plays[minute] = distinct(entry.played);
            // Started on the first tick of the minute and never again in it.
            EXPECT_EQ(entry.played.size(), 1u) << "minute " << minute;
        }
        if (!entry.said.empty()) {
            speech[minute] = distinct(entry.said);
            // Said twice in a row, and once in the minute.
            EXPECT_EQ(entry.said.size(), 2u) << "minute " << minute;
        }
    }
    EXPECT_EQ(plays, expectedPlays);
    EXPECT_EQ(speech, expectedSpeech);
    EXPECT_TRUE(failures.texts.empty());
}

TEST_F(AlertsTest, HanafiLocationGetsAsrAtTheHanafiTime) {
    state.currentCity.isHanafi = true;
    const int shafiWarning = firingMinute(&PrayerDay::asrShafiText, -10);
    const int hanafiWarning = firingMinute(&PrayerDay::asrHanafiText, -10);
    const int hanafiAdan = firingMinute(&PrayerDay::asrHanafiText, 1);
    ASSERT_LT(shafiWarning + 11, hanafiWarning);

    std::map<int, std::set<std::string>> events;
    for (const auto& [minute, entry] : walk(shafiWarning, hanafiAdan + 1)) {
        events[minute] = distinct(entry.played);
        events[minute].merge(distinct(entry.said));
    }
    const std::map<int, std::set<std::string>> expected{
        {hanafiWarning, {"10 minutes remain for Asr"}},
        {hanafiAdan, {"/sounds/adan.wav"}},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(AlertsTest, ShortWarningIsSpokenOncePerPrayer) {
    // Every tick of the warning minute finds it due, at any number of minutes; it speaks on the first.
    for (const std::uint8_t warningMinutes : {1, 3, 9}) {
        SCOPED_TRACE(static_cast<int>(warningMinutes));
        PrayerAlerts fresh{state, {clock, player, speaker, messages, soundPaths, failures}};
        state.settings.warningminutes = warningMinutes;
        speaker.said.clear();
        const int asr = firingMinute(&PrayerDay::asrShafiText, 0);
        for (int tick = 0; tick < 3 * kTicksPerMinute; ++tick) {
            clock.set(date +
                      ((asr - warningMinutes - 1) * 60.0 + kFirstTickSeconds + tick * kSecondsPerTick) /
                          86400.0);
            fresh.nuvarwarning();
        }
        const std::string text = std::to_string(warningMinutes) + " minutes remain for Asr";
        EXPECT_EQ(speaker.said, (std::vector<std::string>{text, text}));
    }
}

TEST_F(AlertsTest, TheNextDayAndAnotherCityGetTheirOwnAdhan) {
    // The three minutes around the adhan of Zuhr on a day, for the city of the moment.
    const auto aroundZuhr = [&](double day) {
        const int zuhr = firingMinute(&PrayerDay::zuhrText, 1);
        for (int tick = 0; tick < 3 * kTicksPerMinute; ++tick) {
            clock.set(day + ((zuhr - 1) * 60.0 + kFirstTickSeconds + tick * kSecondsPerTick) / 86400.0);
            alerts.nuvaradan();
        }
    };
    aroundZuhr(date);
    EXPECT_EQ(player.played.size(), 1u);
    // A city further east chosen on the same day has its own Zuhr, and so has the next day.
    state.currentCity.Longitude += 1.0;
    aroundZuhr(date);
    aroundZuhr(date + 1);
    EXPECT_EQ(player.played.size(), 3u);
}

// The desktop hears of a warning once, where it is given, though it is spoken twice; a disabled
// warning shows its message and notifies nothing.
TEST_F(AlertsTest, EachWarningIsNotifiedOnce) {
    const int asrWarning = firingMinute(&PrayerDay::asrShafiText, -10);
    walk(asrWarning - 1, asrWarning + 1);
    EXPECT_EQ(speaker.said.size(), 2u);
    EXPECT_EQ(notifier.notified, std::vector<std::string>{"10 minutes remain for Asr"});

    state.settings.warningenabled = false;
    const int ishaWarning = firingMinute(&PrayerDay::ishaText, -10);
    walk(ishaWarning, ishaWarning);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(notifier.notified.size(), 1u);
}

TEST_F(AlertsTest, CallwarningChangesTheCallersTextAndMinutes) {
    std::string text;
    std::uint8_t minutes = 0;
    alerts.callwarning("Maghrib", text, minutes);
    EXPECT_EQ(minutes, 10);
    EXPECT_EQ(text, "10 minutes remain for ");

    // A given text gets the minutes in front of it.
    std::string ownText = " to go for ";
    std::uint8_t five = 5;
    alerts.callwarning("Isha", ownText, five);
    EXPECT_EQ(ownText, "5 to go for ");
    EXPECT_EQ(speaker.said.back(), "5 to go for Isha");
}

TEST_F(AlertsTest, WordingGivesTheTextsInTheUsersLanguageAndTheVoiceKeepsTheEnglish) {
    AlertWording wording;
    wording.warning = [](std::uint8_t minutes, const std::string& name) {
        return "Noch " + std::to_string(minutes) + " Minuten bis " + name;
    };
    wording.warningDisabled = [](std::uint8_t minutes, const std::string& name) {
        return "Warnungen aus: " + std::to_string(minutes) + " " + name;
    };
    wording.adanDisabled = [] { return std::string("Adhan aus"); };
    PrayerAlerts worded{state,
                        {.clock = clock,
                         .player = player,
                         .speaker = speaker,
                         .messages = messages,
                         .soundPaths = soundPaths,
                         .failures = failures,
                         .warningNotifier = &notifier,
                         .wording = wording}};

    std::string text;
    std::uint8_t minutes = 0;
    worded.callwarning("Asr", text, minutes);
    EXPECT_EQ(text, "10 minutes remain for ");
    const SpokenText warning("Noch 10 Minuten bis Asr", "10 minutes remain for Asr");
    EXPECT_EQ(speaker.spoken, (std::vector<SpokenText>{warning, warning}));

    // A lead of the caller's own has no translation: it is said as it stands.
    std::string ownText = " to go for ";
    std::uint8_t five = 5;
    worded.callwarning("Isha", ownText, five);
    EXPECT_EQ(speaker.spoken.back(), SpokenText("5 to go for Isha"));
    // The desktop shows what the user reads, once for each warning.
    EXPECT_EQ(notifier.notified, (std::vector<std::string>{"Noch 10 Minuten bis Asr", "5 to go for Isha"}));

    state.settings.warningenabled = false;
    worded.callwarning("Fajr", text, minutes);
    state.settings.adanenabled = false;
    worded.playAdan(kAdanKindOrdinary);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Warnungen aus: 10 Fajr", "Adhan aus"}));
    EXPECT_TRUE(failures.texts.empty());
}

TEST_F(AlertsTest, NoonZuhrPlaysInTheMinuteAfterNoon) {
    // Find a longitude whose Zuhr the calculator writes as "12:00 NOON" on this date.
    state.currentCity.TimeZone = "0";
    const double firing = date + (12 * 60 + 1) / 1440.0;
    bool found = false;
    for (int step = -200; step <= 200 && !found; ++step) {
        state.currentCity.Longitude = step * 0.05;
        found = dayAt(firing).zuhrText == "12:00 NOON";
    }
    ASSERT_TRUE(found);

    const auto log = walk(11 * 60 + 58, 12 * 60 + 3);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.begin()->first, 12 * 60 + 1);
    EXPECT_EQ(distinct(log.begin()->second.played), std::set<std::string>{"/sounds/adan.wav"});
}

TEST_F(AlertsTest, WarningMinutesZeroSpeaksAtThePrayerAndHoldsTenUntilTheSettingsChange) {
    state.settings.warningminutes = 0;
    const int asr = firingMinute(&PrayerDay::asrShafiText, 0);

    const auto atPrayer = walk(asr - 1, asr);
    ASSERT_EQ(atPrayer.size(), 1u);
    EXPECT_EQ(atPrayer.begin()->first, asr);
    EXPECT_EQ(atPrayer.begin()->second.said,
              (std::vector<std::string>{"10 minutes remain for Asr", "10 minutes remain for Asr"}));
    EXPECT_EQ(state.settings.warningminutes, 10);

    // The adhan of the next minute reads nothing again: the 10 stays.
    walk(asr + 1, asr + 1);
    EXPECT_EQ(state.settings.warningminutes, 10);
    EXPECT_EQ(distinct(player.played), std::set<std::string>{"/sounds/adan.wav"});
}

// A sound chosen in the settings window but not yet stored is in force: the adhan plays it and
// leaves the settings as they are.
TEST_F(AlertsTest, TheAdhanPlaysTheSoundsInForce) {
    state.settings.adan = "chosen.mp3";
    state.settings.fajradan = "/home/user/fajr.ogg";
    const SettingsRecord inForce = state.settings;
    alerts.playAdan(kAdanKindOrdinary);
    alerts.playAdan(kAdanKindFajr);
    EXPECT_EQ(player.played, (std::vector<std::string>{"/sounds/chosen.mp3", "/sounds//home/user/fajr.ogg"}));
    EXPECT_EQ(state.settings, inForce);
}

TEST_F(AlertsTest, DisabledAdhanAndWarningShowTheirMessageOncePerPrayerInstead) {
    state.settings.adanenabled = false;
    state.settings.warningenabled = false;
    const int fajrWarning = firingMinute(&PrayerDay::fajrText, -10);
    const int zuhrAdan = firingMinute(&PrayerDay::zuhrText, 1);
    const std::map<int, std::vector<std::string>> expected{
        {fajrWarning, {warningDisabledMessage(10, "Fajr")}},
        {firingMinute(&PrayerDay::fajrText, 0), {kAdanDisabledMessage}},
        {firingMinute(&PrayerDay::sunriseText, -10), {warningDisabledMessage(10, "Sunrise")}},
        {firingMinute(&PrayerDay::sunriseText, 1), {warningDisabledMessage(10, "Sunrise")}},
        {firingMinute(&PrayerDay::zuhrText, -10), {warningDisabledMessage(10, "Zuhr")}},
        {zuhrAdan, {kAdanDisabledMessage}},
    };

    std::map<int, std::vector<std::string>> shown;
    for (const auto& [minute, entry] : walk(fajrWarning, zuhrAdan + 1)) {
        EXPECT_TRUE(entry.played.empty());
        EXPECT_TRUE(entry.said.empty());
        shown[minute] = entry.shown;
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(AlertsTest, FailedStepsAreReported) {
    clock.set(date + 0.5);
    player.failing = true;
    alerts.playAdan(kAdanKindFajr);
    EXPECT_EQ(player.played, std::vector<std::string>{"/sounds/fajradan.wav"});

    // No speech engine: reported by readIt.
    speaker.noEngine = true;
    std::string text;
    std::uint8_t minutes = 10;
    alerts.callwarning("Asr", text, minutes);

    EXPECT_EQ(failures.texts, (std::vector<std::string>{" Adan Bad file name or number 52",
                                                        "In read it No speech engine is available 8020"}));
}

// Sounds started and texts said over a walk.
std::size_t alertsIn(const std::map<int, MinuteLog>& log) {
    std::size_t count = 0;
    for (const auto& [minute, entry] : log)
        count += entry.played.size() + entry.said.size();
    return count;
}

// Waking six hours later inside Zuhr's adhan window, after it opened, is too late for it; waking
// five seconds before Asr's plays Asr on time.
TEST_F(AlertsTest, AClockThatJumpsForwardPlaysNoAdhanLate) {
    const int zuhr = firingMinute(&PrayerDay::zuhrText, 1);
    const int asr = firingMinute(&PrayerDay::asrShafiText, 1);
    auto at = [&](int minute, double seconds) { return date + (minute * 60.0 + seconds) / 86400.0; };
    alerts.noteClockJump({at(zuhr - 360, 0), at(zuhr, 20)});
    alerts.noteClockJump({at(asr - 30, 0), at(asr - 1, 55)});
    EXPECT_EQ(alertsIn(walk(zuhr, zuhr)), 0u);
    EXPECT_FALSE(walk(asr, asr)[asr].played.empty());
}

// Set back across Zuhr after its warning and adhan: neither comes again.
TEST_F(AlertsTest, AClockSetBackPlaysNothingTwice) {
    const int adhan = firingMinute(&PrayerDay::zuhrText, 1);
    const int warning = firingMinute(&PrayerDay::zuhrText, -10);
    auto at = [&](int minute, double seconds) { return date + (minute * 60.0 + seconds) / 86400.0; };
    EXPECT_GE(alertsIn(walk(warning, adhan)), 3u); // the warning said twice, the adhan
    alerts.noteClockJump({at(adhan, 90), at(warning, -30)});
    EXPECT_EQ(alertsIn(walk(warning, adhan + 1)), 0u);
}

TEST_F(AlertsTest, StopSoundStopsThePlayer) {
    alerts.stopSound();
    EXPECT_EQ(player.stops, 1);
}

} // namespace
} // namespace nuvar

namespace nuvar {
namespace {

// In polar day a named method leaves Fajr, sunrise, Maghrib and Isha without a time: their checks
// stay silent and report nothing, while Zuhr still plays.
TEST_F(AlertsTest, PrayersWithoutATimeStaySilent) {
    state.currentCity.city = "Tromso";
    state.currentCity.Latitude = 69.65;
    state.currentCity.Longitude = 18.96;
    state.currentCity.TimeZone = "1";
    state.settings.calculation.method = "mwl";
    const double solstice = toDateValue(2026, 6, 21);
    clock.set(solstice);
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    const PrayerDay day = calculator.calculatetimes(state.currentCity, solstice + 0.5);
    ASSERT_EQ(day.fajrText, kNoTimeText);
    ASSERT_EQ(day.ishaText, kNoTimeText);
    const int zuhr = minuteOf(day.zuhrText);

    std::vector<std::string> played;
    for (long long tick = 0; tick < 1440 * 20; ++tick) {
        // Every third second of the day: each minute is seen.
        clock.set(solstice + tick * 3.0 / 86400.0);
        const std::size_t before = player.played.size();
        alerts.nuvaradan();
        alerts.nuvarwarning();
        if (player.played.size() > before)
            played.push_back(std::to_string(minuteOfDay(timeOfDay(truncateToMinute(clock.now())))));
    }
    EXPECT_TRUE(failures.texts.empty()) << failures.texts.front();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), std::to_string(zuhr + 1));
    for (const std::string& said : speaker.said)
        EXPECT_TRUE(said.find("Fajr") == std::string::npos && said.find("Isha") == std::string::npos &&
                    said.find("Sunrise") == std::string::npos && said.find("Maghrib") == std::string::npos)
            << said;
}

} // namespace
} // namespace nuvar

namespace nuvar {
namespace {

TEST(ClockJumpDetector, NoticesTheWallClockMovingAwayFromTheMonotonicOne) {
    ClockJumpDetector detector;
    const double start = toDateValue(2011, 12, 3, 12, 0, 0);
    const double second = 1.0 / 86400.0;
    EXPECT_FALSE(detector.sample(start, 100.0));
    // A late timer is no jump: both clocks moved alike.
    EXPECT_FALSE(detector.sample(start + 5 * second, 105.0));
    // Asleep for six hours: the monotonic clock stood still.
    const auto forward = detector.sample(start + 5 * second + 0.25, 105.1);
    ASSERT_TRUE(forward);
    EXPECT_DOUBLE_EQ(forward->before, start + 5 * second);
    EXPECT_DOUBLE_EQ(forward->after, start + 5 * second + 0.25);
    // Set back an hour.
    const auto backward = detector.sample(start + 0.25 - 1.0 / 24.0, 106.0);
    ASSERT_TRUE(backward);
    EXPECT_LT(backward->after, backward->before);
}

TEST_F(AlertsTest, WithoutAChosenCityNothingIsDue) {
    state.currentCity = CityRecord{};
    state.settings.warningminutes = 0; // would fire at the prayer's own minute
    walk(0, 24 * 60 - 1);
    EXPECT_TRUE(player.played.empty());
    EXPECT_TRUE(speaker.said.empty());
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace nuvar
