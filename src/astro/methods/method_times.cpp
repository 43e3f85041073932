#include "astro/methods/method_times.h"

#include "astro/methods/solar_position.h"
#include "core/datetime.h"

#include <cmath>
#include <numbers>

namespace nuvar {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kRadians = std::numbers::pi / 180.0;

// Beyond this latitude the Moonsighting Committee takes Fajr and Isha from the night's sevenths.
constexpr double kSeventhLatitude = 55.0;

// Days since the winter solstice of the place's hemisphere, approximated as 21 December in the
// north and 21 June in the south.
int daysSinceWinterSolstice(double latitude, int dayOfYear, bool leapYear) {
    const int daysInYear = leapYear ? 366 : 365;
    if (latitude >= 0.0) {
        const int days = dayOfYear + 10;
        return days >= daysInYear ? days - daysInYear : days;
    }
    const int days = dayOfYear - (leapYear ? 173 : 172);
    return days < 0 ? days + daysInYear : days;
}

// The seasonal curve: a at the winter solstice, b and c between, d at the summer solstice, and
// back again, linear between the points.
double seasonal(double a, double b, double c, double d, int days) {
    if (days < 91)
        return a + (b - a) / 91.0 * days;
    if (days < 137)
        return b + (c - b) / 46.0 * (days - 91);
    if (days < 183)
        return c + (d - c) / 46.0 * (days - 137);
    if (days < 229)
        return d + (c - d) / 46.0 * (days - 183);
    if (days < 275)
        return c + (b - c) / 46.0 * (days - 229);
    return b + (a - b) / 91.0 * (days - 275);
}

int dayOfYear(int year, int month, int day) {
    return static_cast<int>(toDateValue(year, month, day) - toDateValue(year, 1, 1)) + 1;
}

double nightPortion(HighLatitudeRule rule, double angle) {
    switch (rule) {
    case HighLatitudeRule::MiddleOfTheNight:
        return 0.5;
    case HighLatitudeRule::SeventhOfTheNight:
        return 1.0 / 7.0;
    case HighLatitudeRule::TwilightAngle:
        return angle / 60.0;
    default:
        return 0.0;
    }
}

// Decimal hours brought to a whole minute. A time a hair past a minute (a millionth of a second,
// the arithmetic's own noise) counts as that minute when rounding up or down.
double toWholeMinute(double hours, MinuteRounding rounding) {
    constexpr double kNoise = 1e-8;
    const double minutes = hours * 60.0;
    switch (rounding) {
    case MinuteRounding::Up:
        return std::ceil(minutes - kNoise) / 60.0;
    case MinuteRounding::Down:
        return std::floor(minutes + kNoise) / 60.0;
    case MinuteRounding::Nearest:
        break;
    }
    return std::round(minutes) / 60.0;
}

} // namespace

double seasonalFajrMinutes(double latitude, int day, bool leapYear) {
    const double l = std::fabs(latitude) / 55.0;
    return seasonal(75.0 + 28.65 * l, 75.0 + 19.44 * l, 75.0 + 32.74 * l, 75.0 + 48.1 * l,
                    daysSinceWinterSolstice(latitude, day, leapYear));
}

double seasonalIshaMinutes(double latitude, int day, bool leapYear) {
    // The general twilight: between the red glow and the white one, reasonable at high latitudes.
    const double l = std::fabs(latitude) / 55.0;
    return seasonal(75.0 + 25.6 * l, 75.0 + 2.05 * l, 75.0 - 9.21 * l, 75.0 + 6.14 * l,
                    daysSinceWinterSolstice(latitude, day, leapYear));
}

MethodDay computeMethodDay(const MethodRequest& request, const MethodPlace& place, int year, int month,
                           int day) {
    const MethodDefinition& method = request.method;
    const HighLatitudeRule rule =
        request.rule == HighLatitudeRule::MethodDefault ? method.defaultRule : request.rule;
    const SolarDay sun(year, month, day, place.latitude, place.longitude, place.zoneHours);

    MethodDay result;
    // A height lowers the method's horizon by the dip of the place's own horizon.
    const double dip =
        method.heightLowersHorizon && place.height > 0.0 ? 0.0347 * std::sqrt(place.height) : 0.0;
    const double horizon = method.horizon - dip;
    // The day's passages: from the Sun's place of each moment, or from its place at the transit for
    // a method worked from the noon ephemeris.
    const auto passage = [&](double altitude, bool afterTransit) {
        return method.noonEphemeris ? sun.altitudeTimeFromNoon(altitude, afterTransit)
                                    : sun.altitudeTime(altitude, afterTransit);
    };
    const std::optional<double> sunrise = passage(horizon, false);
    const std::optional<double> sunset = passage(horizon, true);
    const std::optional<double> nextSunrise = sun.altitudeTime(horizon, false, 1);
    std::optional<double> night;
    if (sunset && nextSunrise)
        night = *nextSunrise - *sunset;

    result.zuhr = sun.transit();
    result.sunrise = sunrise;
    const double shadowBase = std::tan(std::fabs(place.latitude - sun.noonDeclination()) * kRadians);
    result.asrShafi = passage(std::atan(1.0 / (1.0 + shadowBase)) * kDegrees, true);
    result.asrHanafi = passage(std::atan(1.0 / (2.0 + shadowBase)) * kDegrees, true);

    if (!sunrise || !sunset) {
        result.condition =
            sun.altitudeHourAngleCosine(horizon) < 0.0 ? SkyCondition::PolarDay : SkyCondition::PolarNight;
    }

    const bool seventh = method.seventhAbove55 && std::fabs(place.latitude) >= kSeventhLatitude;
    const bool leap = isLeapYear(year);
    const int yearDay = dayOfYear(year, month, day);
    bool twilightAllNight = false;

    // Fajr: the angle, or the night's last seventh; then no earlier than the rule allows.
    std::optional<double> fajr = passage(-method.fajrAngle, false);
    twilightAllNight = twilightAllNight || !fajr;
    if (seventh && sunrise && night)
        fajr = *sunrise - *night / 7.0;
    if (sunrise) {
        std::optional<double> earliest;
        if (rule == HighLatitudeRule::Seasonal)
            earliest = *sunrise - seasonalFajrMinutes(place.latitude, yearDay, leap) / 60.0;
        else if (night && rule != HighLatitudeRule::None)
            earliest = *sunrise - nightPortion(rule, method.fajrAngle) * *night;
        if (earliest && (!fajr || *earliest > *fajr))
            fajr = earliest;
    }

    // Isha: an interval after sunset, or the angle, then no later than the rule allows.
    std::optional<double> isha;
    const int interval =
        request.ramadan && method.ramadanIshaMinutes > 0 ? method.ramadanIshaMinutes : method.ishaMinutes;
    if (interval > 0) {
        if (sunset)
            isha = *sunset + interval / 60.0;
    } else {
        isha = passage(-method.ishaAngle, true);
        twilightAllNight = twilightAllNight || !isha;
        if (seventh && sunset && night)
            isha = *sunset + *night / 7.0;
        if (sunset) {
            std::optional<double> latest;
            if (rule == HighLatitudeRule::Seasonal)
                latest = *sunset + seasonalIshaMinutes(place.latitude, yearDay, leap) / 60.0;
            else if (night && rule != HighLatitudeRule::None)
                latest = *sunset + nightPortion(rule, method.ishaAngle) * *night;
            if (latest && (!isha || *latest < *isha))
                isha = latest;
        }
    }

    result.maghrib = sunset;
    if (method.maghribAngle > 0.0) {
        const std::optional<double> dusk = passage(-method.maghribAngle, true);
        if (dusk && (!isha || *dusk < *isha))
            result.maghrib = dusk;
    }

    if (sunset && night) {
        if (method.midnight == MidnightRule::SunsetToFajr && fajr)
            result.midnight = *sunset + (*fajr + 24.0 - *sunset) / 2.0;
        else if (method.midnight == MidnightRule::SunsetToSunrise)
            result.midnight = *sunset + *night / 2.0;
    }

    if (result.condition == SkyCondition::Normal && twilightAllNight && sunrise && sunset)
        result.condition = fajr && isha ? SkyCondition::TwilightByRule : SkyCondition::EndlessTwilight;

    // The method's own minutes and rounding make the time the authority publishes; the user's
    // offsets move that published minute.
    const PrayerOffsets& fixed = method.fixedMinutes;
    const PrayerOffsets& user = request.offsets;
    const auto publish = [&](std::optional<double> hours, int margin, int offset, bool isSunrise = false) {
        if (hours)
            *hours =
                toWholeMinute(*hours + margin / 60.0, isSunrise ? method.sunriseRounding : method.rounding) +
                offset / 60.0;
        return hours;
    };
    result.fajr = publish(fajr, fixed.fajr, user.fajr);
    result.sunrise = publish(result.sunrise, fixed.sunrise, user.sunrise, true);
    result.zuhr = publish(result.zuhr, fixed.zuhr, user.zuhr);
    result.asrShafi = publish(result.asrShafi, fixed.asr, user.asr);
    result.asrHanafi = publish(result.asrHanafi, fixed.asr, user.asr);
    result.maghrib = publish(result.maghrib, fixed.maghrib, user.maghrib);
    result.isha = publish(isha, fixed.isha, user.isha);
    return result;
}

std::string skyConditionText(SkyCondition condition) {
    switch (condition) {
    case SkyCondition::TwilightByRule:
        return "Twilight lasts all night: Fajr and Isha follow the high-latitude rule";
    case SkyCondition::EndlessTwilight:
        return "Twilight lasts all night: no Fajr or Isha time without a high-latitude rule";
    case SkyCondition::PolarDay:
        return "Polar day: the Sun does not set today";
    case SkyCondition::PolarNight:
        return "Polar night: the Sun does not rise today";
    case SkyCondition::Normal:
        break;
    }
    return {};
}

} // namespace nuvar
