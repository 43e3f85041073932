/*
 * Checks TimeFormatter by building it from a locale, a clock setting and a Latin-digits flag, then
 * comparing the texts it makes from times given as fractions of a day. In the table, clock setting
 * 0 follows the language's own clock (en_US gives 12 hours, en_GB 24), and 12 or 24 forces one.
 * The English case must match the core's clock texts for every minute. The default-constructed
 * formatter must give the same texts. A text the core gives with no time passes through unchanged.
 */
#include "astro/prayer_times.h"
#include "settings/time_formatter.h"

#include <gtest/gtest.h>

namespace nuvar {
namespace {

// A minute of the day as a fraction of 1440 minutes; for example, 19:01 is 1141 / 1440, about
// 0.79236.
double at(int hour, int minute) {
    return (hour * 60 + minute) / 1440.0;
}

// One row: the locale name, the clock setting, whether Latin digits are forced, the expected
// evening and morning texts, and what twentyFourHour() should report.
struct ClockCase {
    const char* locale;
    int clockHours;
    bool latinDigits;
    const char* evening; // 19:01
    const char* morning; // 07:05
    bool twentyFour;
};

// The clock and the digits each language writes, and what the two settings make of them.
const ClockCase kClockCases[] = {
    {"C", 0, false, "07:01 PM", "07:05 AM", false},
    {"C", 24, false, "19:01", "07:05", true},
    {"en_US", 0, false, "07:01 PM", "07:05 AM", false},
    {"en_US", 24, true, "19:01", "07:05", true},
    {"en_GB", 0, false, "19:01", "07:05", true},
    {"en_GB", 12, false, "07:01 PM", "07:05 AM", false},
    {"de_DE", 0, false, "19:01", "07:05", true},
    {"de_DE", 12, false, "07:01 PM", "07:05 AM", false},
    {"ar_SA", 0, false, "\u0667:\u0660\u0661 \u0645", "\u0667:\u0660\u0665 \u0635", false},
    {"ar_SA", 0, true, "7:01 \u0645", "7:05 \u0635", false},
    {"ar_SA", 24, false, "\u0661\u0669:\u0660\u0661", "\u0660\u0667:\u0660\u0665", true},
    {"ar_SA", 24, true, "19:01", "07:05", true},
    {"fa_IR", 0, false, "\u06F1\u06F9:\u06F0\u06F1", "\u06F7:\u06F0\u06F5", true},
    {"fa_IR", 0, true, "19:01", "7:05", true},
    {"fa_IR", 12, true, "7:01 \u0628\u0639\u062F\u0627\u0632\u0638\u0647\u0631",
     "7:05 \u0642\u0628\u0644\u200C\u0627\u0632\u0638\u0647\u0631", false},
    {"bn_BD", 0, false, "\u09ED:\u09E6\u09E7 PM", "\u09ED:\u09E6\u09EB AM", false},
    {"bn_BD", 24, true, "19:01", "07:05", true},
    {"ur_PK", 0, false, "7:01 PM", "7:05 AM", false},
    // A pattern with quoted letters keeps them ("HH 'h' mm").
    {"fr_CA", 0, false, "19 h 01", "07 h 05", true},
};

// The trace names the row, so a failure inside the loop says which locale and settings broke.
TEST(TimeFormatter, EachLanguageWritesItsClockInItsDigits) {
    for (const ClockCase& c : kClockCases) {
        SCOPED_TRACE(std::string(c.locale) + " clock " + std::to_string(c.clockHours) +
                     (c.latinDigits ? " latin" : ""));
        const TimeFormatter format(QLocale(QString::fromLatin1(c.locale)), c.clockHours, c.latinDigits);
        EXPECT_EQ(format.timeOfDay(at(19, 1)).toStdString(), c.evening);
        EXPECT_EQ(format.timeOfDay(at(7, 5)).toStdString(), c.morning);
        EXPECT_EQ(format.twentyFourHour(), c.twentyFour);
    }
}

// English keeps the texts the core writes, byte for byte, for every minute of the day; so does
// the command line's formatter whatever the system's language.
TEST(TimeFormatter, EnglishTwelveHourClockIsTheCoresOwn) {
    // The C locale with the language's clock and no forced digits, compared with the core's own
    // 12-hour texts.
    const TimeFormatter english(QLocale::c(), 0, false);
    const TimeFormatter commandLine;
    for (int minute = 0; minute < 1440; ++minute) {
        // Each minute's core text is turned back into a fraction, and prayerTime, given both, must
        // return the core text unchanged. ASSERT stops at the first wrong minute instead of
        // reporting up to 1440 failures.
        const std::string& core = clockTextOfMinute(minute);
        const double time = clockTextToTimeOfDay(core);
        ASSERT_EQ(english.prayerTime(core, time).toStdString(), core);
        ASSERT_EQ(commandLine.prayerTime(core, time).toStdString(), core);
    }
    // Noon is written "NOON" rather than PM, and the midnight hour as 00 rather than 12.
    EXPECT_EQ(english.timeOfDay(at(12, 0)), QStringLiteral("12:00 NOON"));
    EXPECT_EQ(english.timeOfDay(at(0, 5)), QStringLiteral("00:05 AM"));
    // A fraction a hair off its minute, later in it, or a whole day on, is still that minute.
    EXPECT_EQ(english.timeOfDay(at(19, 1) - 1e-12), QStringLiteral("07:01 PM"));
    // 59.9 seconds is 59.9 / 86400 of a day, so the time stays inside 19:01. Together with the
    // line above, the minute is expected to survive a tiny error below it and anything short of
    // the next minute above it.
    EXPECT_EQ(english.timeOfDay(at(19, 1) + 59.9 / 86400.0), QStringLiteral("07:01 PM"));
    // A fraction above 1 loses its whole day: 1.0 plus 05:12 prints as 05:12.
    EXPECT_EQ(english.timeOfDay(1.0 + at(5, 12)), QStringLiteral("05:12 AM"));
}

// In Arabic, only a real time is rewritten. The no-time text is returned as it is, an empty text
// gives a null QString, and a clock text is redrawn from its fraction in the locale's form.
TEST(TimeFormatter, PrayerWithoutTimeKeepsItsText) {
    const TimeFormatter arabic(QLocale(QStringLiteral("ar_SA")), 0, false);
    EXPECT_EQ(arabic.prayerTime(std::string(kNoTimeText), 0.0).toStdString(), std::string(kNoTimeText));
    EXPECT_EQ(arabic.prayerTime("", 0.0), QString());
    EXPECT_EQ(arabic.prayerTime("05:12 AM", at(5, 12)), QStringLiteral("\u0665:\u0661\u0662 \u0635"));
}

// date() uses the locale's short date. digits() swaps only the digits inside running text:
// unchanged for German, Bengali digits for bn_BD, and Latin digits for Arabic once they are
// forced.
TEST(TimeFormatter, DatesAndNumbersFollowTheDigits) {
    const QDate day(2024, 3, 12);
    const TimeFormatter german(QLocale(QStringLiteral("de_DE")), 0, false);
    EXPECT_EQ(german.date(day), QStringLiteral("12.03.24"));
    EXPECT_EQ(german.digits(QStringLiteral("2 Hours and 54 Minutes")),
              QStringLiteral("2 Hours and 54 Minutes"));

    const TimeFormatter bengali(QLocale(QStringLiteral("bn_BD")), 0, false);
    EXPECT_EQ(bengali.date(day), QStringLiteral("\u09E7\u09E8/\u09E9/\u09E8\u09EA"));
    EXPECT_EQ(bengali.digits(QStringLiteral("2 Hours and 54 Minutes")),
              QStringLiteral("\u09E8 Hours and \u09EB\u09EA Minutes"));

    const TimeFormatter arabicLatin(QLocale(QStringLiteral("ar_SA")), 0, true);
    EXPECT_EQ(arabicLatin.date(day), QStringLiteral("12\u200F/3\u200F/2024"));
    EXPECT_EQ(arabicLatin.digits(QStringLiteral("54")), QStringLiteral("54"));
}

} // namespace
} // namespace nuvar
