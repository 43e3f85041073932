#pragma once

// The records that nearly every part of the program passes around, and the program-wide
// state that lives as long as the program runs. Texts are UTF-8.

#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <string>

namespace nuvar {

// One location. Field names follow the database columns that feed them.
struct CityRecord {
    std::string city;
    double Latitude = 0.0;  // degrees, north positive
    double Longitude = 0.0; // degrees, east positive
    std::string Region;
    std::string country;
    std::int32_t CityID = 0;
    std::string TimeZone = "0";        // decimal hours east of UTC as text; ':' already replaced by '.'
    double MSL = 0.0;                  // metres above mean sea level
    bool isHanafi = false;             // true: the Asr with shadow factor 2 is shown and announced
    bool isNorthernHemisphere = false; // stored and shown only
    // The IANA time zone of a place from the city database ("Europe/London"), whose rules give
    // daylight saving; empty for a place added by hand. It counts only while TimeZone is still the
    // text it came with (zoneTimeZone): a user who types another number means that number.
    std::string ZoneName;
    std::string zoneTimeZone;
    friend bool operator==(const CityRecord&, const CityRecord&) = default;
};

// False while no city has been chosen (or none could be loaded): the record is still the empty
// one, whose latitude and longitude 0 name no place the user meant.
inline bool hasLocation(const CityRecord& city) {
    return !(city == CityRecord{});
}

// How a named method bounds Fajr and Isha where twilight lasts long or all night. MethodDefault
// takes the method's own rule.
enum class HighLatitudeRule : std::uint8_t {
    MethodDefault,
    None,             // no bound: a twilight that never ends leaves the prayer without a time
    MiddleOfTheNight, // Fajr no earlier, Isha no later than the middle of the night
    SeventhOfTheNight,
    TwilightAngle, // the angle's share of the night (angle / 60)
    Seasonal,      // the Moonsighting Committee's seasonal minutes from sunrise and sunset
};

// Minutes added to each computed time, each from -30 to +30.
struct PrayerOffsets {
    int fajr = 0;
    int sunrise = 0;
    int zuhr = 0;
    int asr = 0;
    int maghrib = 0;
    int isha = 0;
    friend bool operator==(const PrayerOffsets&, const PrayerOffsets&) = default;
};

// Which method computes the times and the user's adjustments to them. The defaults leave the
// classic computation as it always was.
struct CalculationSettings {
    std::string method = "classic";
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MethodDefault;
    double customFajrAngle = 18.0; // the "custom" method's angles, in degrees below the horizon
    double customIshaAngle = 17.0;
    int customIshaMinutes = 0; // above 0: the custom Isha is this long after Maghrib
    PrayerOffsets offsets;
    int hijriAdjustment = 0; // days, -2 to +2, after the local sighting of the Moon
    friend bool operator==(const CalculationSettings&, const CalculationSettings&) = default;
};
// The zone a location keeps: its ZoneName, unless its TimeZone text has changed since the zone came
// with it (a hand-edited time zone drops the zone). Empty when there is none.
inline const std::string& keptZoneName(const CityRecord& city) {
    static const std::string none;
    return city.TimeZone == city.zoneTimeZone ? city.ZoneName : none;
}

// Gives a location a zone (empty: none), kept for as long as its TimeZone text stays as it is now.
inline void attachZone(CityRecord& city, std::string zoneName) {
    city.ZoneName = std::move(zoneName);
    city.zoneTimeZone = city.ZoneName.empty() ? std::string() : city.TimeZone;
}

// The user settings; each field's name is also the name of the stored value.
struct SettingsRecord {
    bool adanenabled = false;
    bool warningenabled = false;
    std::uint8_t warningminutes = 0;
    std::uint8_t transparency = 0;
    std::uint8_t twilightangle = 0;
    std::uint8_t twilightanglefajr = 0; // 0: use defaultTwilightAngle
    std::uint8_t twilightangleisha = 0; // 0: use defaultTwilightAngle
    std::string adan;                   // bare file name in the sound folder, or a full path
    std::string fajradan;
    std::string clockface;
    std::int32_t hourhandcolor = 0; // red in the low byte, then green, then blue
    std::int32_t minutehandcolor = 0;
    std::int32_t secondhandcolor = 0;
    std::string warningtxt;
    CalculationSettings calculation;  // stored beside the others under names of their own
    bool followdaylightsaving = true; // a location with a zone follows its daylight saving time
    bool desktopnotifications = true; // the warning and the adhan also come as desktop notifications
    bool speakgreeting = true;        // the greeting is spoken when the main window loads
    bool animatetrayicon = true;      // false: the icons show today's Moon phase, still
    std::string language;             // empty: the desktop's language; else a code such as "ar" or "de"
    std::uint8_t clockhours = 0;      // 0: times as the language writes them; 12 or 24: that clock
    bool latindigits = false;         // true: times and dates keep Latin digits in every language
    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// One day's prayer times for one location: seven clock texts, then the seven times of day
// (fractions of a day) that the texts denote. Sunrise is last in each group.
struct PrayerDay {
    std::string fajrText;
    std::string zuhrText;
    std::string asrShafiText;
    std::string asrHanafiText;
    std::string maghribText;
    std::string ishaText;
    std::string sunriseText;
    double fajrTime = 0.0;
    double zuhrTime = 0.0;
    double asrShafiTime = 0.0;
    double asrHanafiTime = 0.0;
    double maghribTime = 0.0;
    double ishaTime = 0.0;
    double sunriseTime = 0.0;
    friend bool operator==(const PrayerDay&, const PrayerDay&) = default;
};

// The Hijri month names as the program writes them, index 0 (Muharram) to 11 (Dhul Hijja).
const std::array<std::string, 12>& defaultHijriMonthNames();

// The program-wide state. One instance belongs to the running program (or to a command of the
// command-line front, or to a test) and is handed to the parts that read or set it.
struct ProgramState {
    SettingsRecord settings;
    CityRecord currentCity;
    Fixed4 defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
    PrayerDay todayTimes;
    std::array<std::string, 12> hijriMonthNames{};
    std::string dbPath;
};

} // namespace nuvar
