#include "astro/prayer_times.h"

#include "astro/checked_math.h"
#include "astro/hijri.h"
#include "astro/methods/solar_position.h"
#include "astro/zone_offset.h"
#include "core/datetime.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace nuvar {

namespace {

constexpr FailureStyle kCalculateTimesStyle{"in calculatetimes "};
constexpr FailureStyle kCalculateJDStyle{"in calculate JD ", false};
constexpr FailureStyle kCalculateETStyle{"In calculate ET "};
constexpr FailureStyle kDeclinationStyle{"In getdeclination "};
constexpr FailureStyle kConvertParamsStyle{" In convert params "};

CivilDateTime civilOf(double moment) {
    if (!hasCalendarDate(moment))
        raise(ErrorNumber::Overflow);
    return toCivil(moment);
}

// A whole number held in 16 bits, as the clock text's hour and minute are.
int toInt16(double wholeValue) {
    if (!(wholeValue >= -32768.0 && wholeValue <= 32767.0))
        raise(ErrorNumber::Overflow);
    return static_cast<int>(wholeValue);
}

// Sines and cosines of the latitude and of the declination, shared by every hour angle.
struct SolarGeometry {
    double sinLatitude = 0.0;
    double cosLatitude = 0.0;
    double sinDeclination = 0.0;
    double cosDeclination = 0.0;

    // The cosine of the hour angle at which the sun's altitude has the given sine; beyond -1 or 1
    // the sun does not reach that altitude (or never sinks to it) on the date.
    double hourAngleCosine(double altitudeSine) const {
        return checkedDivide(altitudeSine - sinDeclination * sinLatitude, cosDeclination * cosLatitude);
    }
    // The hour angle in hours for such a cosine, taken as arcCos takes it even beyond -1 or 1.
    static double hourAngle(double cosine) { return requireFinite(radToDeg(arcCos(cosine)) / 15.0); }
};

// A clock text's parts as convertParams makes them: the 12-hour clock's hour and minute, and the
// suffix.
struct ClockReading {
    int hour = 0;
    int minute = 0;
    const char* suffix = "AM";
};

// The reading of a time of the 24-hour clock.
ClockReading readingOf(int hourOfDay, int minute) {
    ClockReading clock;
    clock.hour = hourOfDay;
    clock.minute = minute;
    if (hourOfDay > 12) {
        clock.suffix = "PM";
        clock.hour -= 12;
    } else if (hourOfDay == 12) {
        clock.suffix = minute == 0 ? "NOON" : "PM";
    }
    return clock;
}

ClockReading readClock(double hours) {
    const double x = std::fabs(hours);
    int hour = toInt16(std::floor(x));
    int minute = toInt16(roundHalfEven((x - hour) * 60.0));
    if (minute == 60) {
        hour = toInt16(hour + 1.0);
        minute = 0;
    }
    return readingOf(hour, minute);
}

// Built in place, without a stream: the main cycle writes seven of these several times a tick.
void writeClockText(const ClockReading& clock, std::string& text) {
    char built[32];
    std::size_t length = 0;
    const auto appendTwoDigits = [&](int value) {
        if (value >= 0 && value < 100) {
            built[length++] = static_cast<char>('0' + value / 10);
            built[length++] = static_cast<char>('0' + value % 10);
        } else {
            const std::string digits = formatTwoDigits(value);
            digits.copy(built + length, digits.size());
            length += digits.size();
        }
    };
    appendTwoDigits(clock.hour);
    built[length++] = ':';
    appendTwoDigits(clock.minute);
    built[length++] = ' ';
    for (const char* c = clock.suffix; *c; ++c)
        built[length++] = *c;
    text.assign(built, length);
}

// The clock texts of the day's 1440 minutes, made once: the classic day takes its seven from here.
const std::array<std::string, 1440>& clockTextsOfTheDay() {
    static const std::array<std::string, 1440> texts = [] {
        std::array<std::string, 1440> all;
        for (int minute = 0; minute < 1440; ++minute)
            writeClockText(readingOf(minute / 60, minute % 60), all[static_cast<std::size_t>(minute)]);
        return all;
    }();
    return texts;
}

// A date as one number, for telling one date from another.
int dateKey(const CivilDateTime& civil) {
    return civil.year * 512 + civil.month * 32 + civil.day;
}

} // namespace

double degToRad(double degrees) {
    return degrees * kStoredPi / 180.0;
}

double radToDeg(double radians) {
    return radians * 180.0 / kStoredPi;
}

double arcCos(double x) {
    const double root = std::sqrt(std::fabs(1.0 - x * x));
    if (!std::isfinite(x) || !std::isfinite(root) || root == 0.0)
        return 0.0;
    return std::atan(-x / root) + 2.0 * std::atan(1.0);
}

double arcCot(double x) {
    if (!std::isfinite(x))
        return 0.0;
    return std::atan(x) + 2.0 * std::atan(1.0);
}

double readTimeZone(std::string_view text) {
    return leadingNumber(text);
}

const std::string& clockTextOfMinute(int minuteOfDay) {
    const int minute = (minuteOfDay % 1440 + 1440) % 1440;
    return clockTextsOfTheDay()[static_cast<std::size_t>(minute)];
}

bool hasClockTime(std::string_view text) {
    return !text.empty() && text != kNoTimeText;
}

namespace {

// The hours reduced into one day and, when they read as a clock time, its minute of the day:
// one pass for both, as the classic day writes seven times a call.
struct ClockPlace {
    double hours = 0.0;
    int minuteOfDay = 0;
};

ClockPlace clockPlaceOf(double hours) {
    requireFinite(hours);
    const double reduced = hours - 24.0 * std::floor(hours / 24.0);
    // The same whole hour and rounded minute convertParams will take: 23:59.7 carries to 24:00,
    // which on a clock is midnight.
    const double wholeHours = std::floor(reduced);
    const double minutes = std::rint((reduced - wholeHours) * 60.0);
    if (reduced >= 24.0 || (wholeHours >= 23.0 && minutes >= 60.0))
        return {};
    // Taken again from the magnitude: a reduction that lands a hair below 0 reads as 00:00.
    const double x = std::fabs(reduced);
    const double xWholeHours = std::floor(x);
    return {reduced,
            static_cast<int>(xWholeHours) * 60 + static_cast<int>(std::rint((x - xWholeHours) * 60.0))};
}

} // namespace

double clockHours(double hours) {
    return clockPlaceOf(hours).hours;
}

int clockMinuteOfDay(double hours) {
    return clockPlaceOf(hours).minuteOfDay;
}

PrayerCalculator::PrayerCalculator(const ProgramState& state, FailureSink& sink)
    : m_state(state), m_sink(sink) {}

std::optional<double> PrayerCalculator::julianDay(double moment, double tz) {
    double j0 = 0.0;
    double hours = 0.0;
    const bool dated = runStep(m_sink, kCalculateJDStyle, [&] {
        const CivilDateTime civil = civilOf(moment);
        // The Julian day of 0 h UT of the date. It is also the day the local time is counted
        // from, whatever the offset: rounding it again after the offset is applied picks the
        // neighbouring day for offsets of 12 hours or more.
        j0 = julianDayOfDate(civil.year, civil.month, civil.day);
        hours = civil.hour + civil.minute / 60.0;
    });
    const std::optional<double> result = julianDayAt(j0, hours, tz);
    if (!dated)
        return std::nullopt;
    return result;
}

std::optional<double> PrayerCalculator::julianDayAt(double dateJulianDay, double hours, double tz) {
    double result = 0.0;
    const bool ok = runStep(m_sink, kCalculateJDStyle, [&] {
        const double sinceUt = requireFinite(hours - tz);
        double value = dateJulianDay + sinceUt / 24.0;
        if (sinceUt >= 24.0)
            value -= 1.0;
        result = value;
    });
    if (!ok)
        return std::nullopt;
    return result;
}

double PrayerCalculator::calculateJD(double moment, double timeZoneHours) {
    return julianDay(moment, timeZoneHours).value_or(0.0);
}

std::optional<double> PrayerCalculator::equationOfTime(double julianDay) {
    double minutes = 0.0;
    const bool ok = runStep(m_sink, kCalculateETStyle, [&] {
        constexpr double k = 180.0 / kStoredPi;
        const double t = (julianDay - 2451545.0) / 36525.0;
        const double tau = t / 10.0;
        const double epsilon = (23.439291 - 0.0013 * t) / k;
        const double l0 = (280.46644567 + 360007.6982779 * tau + 0.03032 * tau * tau +
                           tau * tau * tau / 49931.0 - tau * tau * tau * tau / 15299.0) /
                          k;
        const double m = (357.05291 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t) / k;
        const double e = 0.01670617 - 0.000042037 * t - 0.0000001236 * t * t;
        const double y = std::pow(std::tan(epsilon / 2.0), 2.0);
        const double sinM = std::sin(m);
        const double eot = y * std::sin(2.0 * l0) - 2.0 * e * sinM + 4.0 * e * y * sinM * std::cos(2.0 * l0) -
                           (y * y / 2.0) * std::sin(4.0 * l0);
        minutes = requireFinite(eot * k * 4.0);
    });
    if (!ok)
        return std::nullopt;
    return minutes;
}

double PrayerCalculator::calculateET(double julianDay) {
    return equationOfTime(julianDay).value_or(0.0);
}

std::optional<double> PrayerCalculator::declinationOf(double moment) {
    double degrees = 0.0;
    const bool ok = runStep(m_sink, kDeclinationStyle, [&] {
        const CivilDateTime civil = civilOf(moment);
        const double dayOfYear =
            toDateValue(civil.year, civil.month, civil.day) - toDateValue(civil.year, 1, 1);
        const double g = 2.0 * kStoredPi * dayOfYear / 365.0;
        const double d = 0.006918 - 0.39912 * std::cos(g) + 0.070257 * std::sin(g) -
                         0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                         0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
        degrees = requireFinite(radToDeg(d));
    });
    if (!ok)
        return std::nullopt;
    return degrees;
}

double PrayerCalculator::getdeclination(double moment) {
    return declinationOf(moment).value_or(0.0);
}

std::string PrayerCalculator::convertParams(double hours) {
    std::string text;
    runStep(m_sink, kConvertParamsStyle, [&] { writeClockText(readClock(hours), text); });
    return text;
}

PrayerDay PrayerCalculator::calculatetimes(const CityRecord& location, double moment) {
    m_skyCondition = SkyCondition::Normal;
    m_midnight.reset();
    const CalculationSettings& calculation = m_state.settings.calculation;
    // The name is folded and compared once for each name the settings hold, not at every call.
    if (calculation.method != m_methodName) {
        m_methodName = calculation.method;
        m_classic = isClassicMethod(m_methodName);
    }
    if (m_classic)
        return classicTimes(location, moment);
    std::optional<MethodDefinition> method = effectiveMethod(calculation);
    if (!method) {
        // A method this build does not know (a setting written by a later version): say so and
        // show the classic times rather than none.
        runStep(m_sink, kCalculateTimesStyle, [] { raise(ErrorNumber::InvalidProcedureCall); });
        return classicTimes(location, moment);
    }
    return methodTimes(location, moment, *method);
}

PrayerDay PrayerCalculator::methodTimes(const CityRecord& location, double moment,
                                        const MethodDefinition& method) {
    PrayerDay day;
    const CalculationSettings& calculation = m_state.settings.calculation;
    const auto step = [this](auto&& body) { return runStep(m_sink, kCalculateTimesStyle, body); };

    MethodPlace place;
    CivilDateTime civil;
    const bool placed = step([&] {
        civil = civilOf(moment);
        place.zoneHours = requireFinite(utcOffsetHours(location, moment, m_state.settings));
        place.latitude = requireFinite(location.Latitude);
        place.longitude = requireFinite(location.Longitude);
        place.height = std::isnan(location.MSL) ? 0.0 : location.MSL;
    });
    if (!placed)
        return day;

    MethodRequest request{method, calculation.highLatitudeRule, calculation.offsets, false};
    if (method.ramadanIshaMinutes > 0) {
        // Ramadan begins and ends with the user's Hijri date, adjustment included.
        step([&] { request.ramadan = m_ramadanDays.contains(moment + calculation.hijriAdjustment); });
    }
    const MethodDay times = computeMethodDay(request, place, civil.year, civil.month, civil.day);
    m_skyCondition = times.condition;
    m_midnight = times.midnight;

    const auto write = [&](std::string& text, double& time, const std::optional<double>& hours) {
        if (!hours) {
            text = std::string(kNoTimeText);
            return;
        }
        step([&] {
            text = convertParams(clockHours(*hours));
            time = clockTextToTimeOfDay(text);
        });
    };
    write(day.fajrText, day.fajrTime, times.fajr);
    write(day.zuhrText, day.zuhrTime, times.zuhr);
    write(day.asrShafiText, day.asrShafiTime, times.asrShafi);
    write(day.asrHanafiText, day.asrHanafiTime, times.asrHanafi);
    write(day.maghribText, day.maghribTime, times.maghrib);
    write(day.ishaText, day.ishaTime, times.isha);
    write(day.sunriseText, day.sunriseTime, times.sunrise);
    return day;
}

const PrayerCalculator::DateValues& PrayerCalculator::dateValues(const CivilDateTime& civil) {
    if (!m_dates)
        m_dates = std::make_unique<std::array<DateValues, kDateSlots>>();
    // One slot for each day of the year: a year's report fills each once.
    DateValues& values = (*m_dates)[static_cast<std::size_t>(civil.month * 32 + civil.day)];
    if (values.year != civil.year) {
        values.year = civil.year;
        values.julianDayAt0h = julianDayOfDate(civil.year, civil.month, civil.day);
        // A date of the calendar always has a declination: this step cannot fail.
        values.declination = declinationOf(toDateValue(civil.year, civil.month, civil.day)).value_or(0.0);
        values.sinDeclination = std::sin(degToRad(values.declination));
        values.cosDeclination = std::cos(degToRad(values.declination));
    }
    return values;
}

double PrayerCalculator::offsetOnDate(const CityRecord& location, double moment, const CivilDateTime* civil) {
    // The offset follows the date and, through the zone it may follow, the location's time zone.
    const int date = civil ? dateKey(*civil) : -1;
    const bool follows = m_state.settings.followdaylightsaving;
    ZoneOffsetKey& last = m_offsetKey;
    if (civil && date == last.date && follows == last.followsDaylightSaving &&
        location.TimeZone == last.timeZone && location.ZoneName == last.zoneName &&
        location.zoneTimeZone == last.zoneTimeZone)
        return m_offset;
    const double offset = utcOffsetHours(location, moment, m_state.settings);
    if (civil) {
        last = ZoneOffsetKey{date, location.TimeZone, location.ZoneName, location.zoneTimeZone, follows};
        m_offset = offset;
    }
    return offset;
}

bool PrayerCalculator::computeHourAngles(const CityRecord& location, const DateValues* date) {
    PrayerWorkingValues& v = m_values;
    HourAngleCosines& cosines = m_hourAngleCosines;
    const auto step = [this](auto&& body) { return runStep(m_sink, kCalculateTimesStyle, body); };
    // Each crossing's hour-angle cosine; a failed step leaves 0, a crossing that happens, and the
    // working hour angle of the run before. Nothing else writes the working hour angles, so while
    // the key holds they are the ones computed for it.
    cosines = HourAngleCosines{};

    // A latitude that is no number makes each hour-angle step below fail on its own.
    SolarGeometry geometry;
    geometry.sinLatitude = std::sin(degToRad(location.Latitude));
    geometry.cosLatitude = std::cos(degToRad(location.Latitude));
    geometry.sinDeclination = date ? date->sinDeclination : std::sin(degToRad(v.declination));
    geometry.cosDeclination = date ? date->cosDeclination : std::cos(degToRad(v.declination));

    bool ok = step([&] {
        // Below sea level there is no dip of the horizon to add.
        const double height = std::isnan(location.MSL) || location.MSL > 0.0 ? location.MSL : 0.0;
        const double depression = requireFinite(-0.8333 - 0.0347 * std::sqrt(height));
        cosines.sunCosine = geometry.hourAngleCosine(std::sin(degToRad(depression)));
        v.sunHourAngle = SolarGeometry::hourAngle(cosines.sunCosine);
    });
    ok &= step([&] {
        cosines.fajrCosine = geometry.hourAngleCosine(-std::sin(degToRad(v.fajrAngle)));
        v.fajrHourAngle = SolarGeometry::hourAngle(cosines.fajrCosine);
    });
    ok &= step([&] {
        cosines.ishaCosine = geometry.hourAngleCosine(-std::sin(degToRad(v.ishaAngle)));
        v.ishaHourAngle = SolarGeometry::hourAngle(cosines.ishaCosine);
    });
    ok &= step([&] {
        const double shadow = std::fabs(std::tan(degToRad(location.Latitude - v.declination))) + 1.0;
        cosines.asrShafiCosine = geometry.hourAngleCosine(std::sin(arcCot(shadow)));
        v.asrShafiHourAngle = SolarGeometry::hourAngle(cosines.asrShafiCosine);
    });
    ok &= step([&] {
        const double shadow =
            std::tan(std::fabs(degToRad(location.Latitude) - degToRad(v.declination))) + 2.0;
        cosines.asrHanafiCosine = geometry.hourAngleCosine(std::sin(arcCot(shadow)));
        v.asrHanafiHourAngle = SolarGeometry::hourAngle(cosines.asrHanafiCosine);
    });
    return ok;
}

PrayerDay PrayerCalculator::classicTimes(const CityRecord& location, double moment) {
    PrayerDay day;
    PrayerWorkingValues& v = m_values;
    const auto step = [this](auto&& body) { return runStep(m_sink, kCalculateTimesStyle, body); };

    v.twilightAngleValue = m_state.defaultTwilightAngle.toDouble();

    // What depends on the date alone comes from the date's slot; a moment outside the calendar
    // goes through each procedure, which reports it.
    const bool dated = hasCalendarDate(moment);
    const CivilDateTime civil = dated ? toCivil(moment) : CivilDateTime{};
    const DateValues* date = dated ? &dateValues(civil) : nullptr;
    if (date)
        v.declination = date->declination;
    else if (const auto declination = declinationOf(moment))
        v.declination = *declination;

    // The location's offset on this date: its zone's, daylight saving included, or its number.
    double tz = 0.0;
    step([&] { tz = requireFinite(offsetOnDate(location, moment, dated ? &civil : nullptr)); });

    const std::optional<double> jd =
        date ? julianDayAt(date->julianDayAt0h, civil.hour + civil.minute / 60.0, tz) : julianDay(moment, tz);
    if (jd && *jd == m_equationJulianDay) {
        v.equationOfTime = m_equationOfTime; // the same minute as the last call
    } else if (jd) {
        if (const auto eot = equationOfTime(*jd)) {
            v.equationOfTime = *eot;
            m_equationJulianDay = *jd;
            m_equationOfTime = *eot;
        }
    }

    step([&] { v.tzMeridian = requireFinite(tz * 15.0); });
    step([&] {
        const double noon = requireFinite((v.tzMeridian - location.Longitude) / 15.0 + 12.0);
        v.zuhrHours = requireFinite(noon - v.equationOfTime / 60.0);
    });

    const SettingsRecord& settings = m_state.settings;
    v.fajrAngle = settings.twilightanglefajr != 0 ? settings.twilightanglefajr : v.twilightAngleValue;
    v.ishaAngle = settings.twilightangleisha != 0 ? settings.twilightangleisha : v.twilightAngleValue;

    // The hour angles depend on the date, the place and the twilight angles, not on the minute:
    // the main cycle asks for one place all day, a report for one place date after date.
    const HourAngleKey key{date ? dateKey(civil) : -1, location.Latitude, location.MSL, v.fajrAngle,
                           v.ishaAngle};
    if (!date || !(key == m_hourAngleKey)) {
        m_hourAngleKey = {};
        if (computeHourAngles(location, date) && date)
            m_hourAngleKey = key;
    }
    const HourAngleCosines& cosines = m_hourAngleCosines;

    // On a day the Sun does not rise or does not set, the crossings that do not happen have no
    // time: sunrise and Maghrib, and any other altitude the Sun never reaches or never leaves.
    // On other days an unreached twilight angle still gives its (long) hour angle's time.
    if (cosines.sunCosine > 1.0)
        m_skyCondition = SkyCondition::PolarNight;
    else if (cosines.sunCosine < -1.0)
        m_skyCondition = SkyCondition::PolarDay;
    const bool polar = m_skyCondition != SkyCondition::Normal;
    const auto happens = [polar](double cosine) { return !polar || (cosine >= -1.0 && cosine <= 1.0); };

    // The user's offsets, in hours; 0 adds nothing, so the times stay exactly what they were.
    const PrayerOffsets& offsets = settings.calculation.offsets;
    const auto shift = [](int minutes) { return minutes / 60.0; };
    const auto write = [&](std::string& text, double& time, double hours, bool crossed) {
        if (!crossed) {
            text = std::string(kNoTimeText);
            return;
        }
        step([&] {
            const int minute = clockMinuteOfDay(hours);
            text = clockTextsOfTheDay()[static_cast<std::size_t>(minute)];
            time = minute / 1440.0;
        });
    };
    write(day.zuhrText, day.zuhrTime, v.zuhrHours + shift(offsets.zuhr), true);
    write(day.asrHanafiText, day.asrHanafiTime, v.zuhrHours + v.asrHanafiHourAngle + shift(offsets.asr),
          happens(cosines.asrHanafiCosine));
    write(day.asrShafiText, day.asrShafiTime, v.zuhrHours + v.asrShafiHourAngle + shift(offsets.asr),
          happens(cosines.asrShafiCosine));
    write(day.fajrText, day.fajrTime, v.zuhrHours - v.fajrHourAngle + shift(offsets.fajr),
          happens(cosines.fajrCosine));
    write(day.ishaText, day.ishaTime, v.zuhrHours + v.ishaHourAngle + shift(offsets.isha),
          happens(cosines.ishaCosine));
    write(day.maghribText, day.maghribTime, v.zuhrHours + v.sunHourAngle + shift(offsets.maghrib), !polar);
    write(day.sunriseText, day.sunriseTime, v.zuhrHours - v.sunHourAngle + shift(offsets.sunrise), !polar);
    return day;
}

double clockTextToTimeOfDay(const std::string& clockText) {
    // "hh:mm SUFFIX" as convertParams writes it.
    const auto digit = [&](std::size_t i) {
        if (i >= clockText.size() || clockText[i] < '0' || clockText[i] > '9')
            raise(ErrorNumber::TypeMismatch);
        return clockText[i] - '0';
    };
    if (clockText.size() < 8 || clockText[2] != ':' || clockText[5] != ' ')
        raise(ErrorNumber::TypeMismatch);
    int hour = digit(0) * 10 + digit(1);
    const int minute = digit(3) * 10 + digit(4);
    const std::string_view suffix = std::string_view(clockText).substr(6);
    if (suffix == "NOON") {
        hour = 12;
        if (minute != 0)
            raise(ErrorNumber::TypeMismatch);
    } else if (suffix == "PM") {
        if (hour != 12)
            hour += 12;
    } else if (suffix != "AM") {
        raise(ErrorNumber::TypeMismatch);
    }
    if (hour > 23 || minute > 59)
        raise(ErrorNumber::TypeMismatch);
    return (hour * 60 + minute) / 1440.0;
}

} // namespace nuvar
