// Speed of the astronomy core: one city-day of prayer times with their texts (the main cycle
// computes several per tick), with a fixed offset and with a zone's, the same with a named method
// (target: under 2 us), a year of days (the year report), and one Moon day.

#include "astro/methods/methods.h"
#include "astro/prayer_times.h"
#include "astro/zone_offset.h"
#include "core/datetime.h"
#include "moon/moon_calc.h"
#include "scheduler/shared_prayer_day.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

using namespace nuvar;

CityRecord kerala() {
    CityRecord city;
    city.city = "Kochi";
    city.Latitude = 10.0;
    city.Longitude = 76.0;
    city.TimeZone = "5.5";
    return city;
}

// The main cycle's pattern: a second later each call, so the date's values are reused and the
// equation of time is made once a minute.
void cityDay(benchmark::State& run) {
    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    const CityRecord city = kerala();
    double moment = toDateValue(2011, 12, 3, 12, 0);
    for (auto _ : run) {
        PrayerDay day = calculator.calculatetimes(city, moment);
        benchmark::DoNotOptimize(day);
        moment += 1.0 / 86400.0;
    }
}
BENCHMARK(cityDay);

// What a tick of the main cycle costs for the day's times now: the shared day, asked every 100 ms,
// compares the minute, the place and the settings and computes once a minute.
void sharedDayTick(benchmark::State& run) {
    ProgramState state;
    state.currentCity = kerala();
    RecordingFailureSink sink;
    SharedPrayerDay shared(state, sink);
    double moment = toDateValue(2011, 12, 3, 12, 0);
    for (auto _ : run) {
        benchmark::DoNotOptimize(shared.dayAt(moment).fajrTime);
        moment += 0.1 / 86400.0;
    }
}
BENCHMARK(sharedDayTick);

// A new date and minute at every call, so nothing is reused: the whole computation.
void cityDayEachDate(benchmark::State& run) {
    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    const CityRecord city = kerala();
    const double first = toDateValue(1911, 12, 3, 12, 0);
    int step = 0;
    for (auto _ : run) {
        PrayerDay day = calculator.calculatetimes(city, first + step * (1.0 + 1.0 / 1440.0));
        benchmark::DoNotOptimize(day);
        step = (step + 1) % 50000; // within the calendar however long it runs
    }
}
BENCHMARK(cityDayEachDate);

// The same for a place that follows its zone's daylight saving: the offset comes from the zone's
// rules at every call.
void zonedCityDay(benchmark::State& run) {
    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    CityRecord city = kerala();
    city.Latitude = 51.5;
    city.Longitude = -0.13;
    city.TimeZone = "0";
    attachZone(city, "Europe/London");
    double moment = toDateValue(2026, 7, 1, 12, 0);
    for (auto _ : run) {
        PrayerDay day = calculator.calculatetimes(city, moment);
        benchmark::DoNotOptimize(day);
        moment += 1.0 / 86400.0;
    }
}
BENCHMARK(zonedCityDay);

// A named method: three solar places, a dozen passages and the texts, with the method's own
// minutes and rounding. Every named method at 10 N (Umm al-Qura asks whether the day is in
// Ramadan); MWL and the Moonsighting Committee at Stockholm in summer also take the high-latitude
// rule's path.
void cityDayNamedMethod(benchmark::State& run, std::string_view method, double latitude) {
    ProgramState state;
    state.settings.calculation.method = std::string(method);
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    CityRecord city = kerala();
    city.Latitude = latitude;
    double moment = toDateValue(2026, 6, 21, 12, 0);
    for (auto _ : run) {
        PrayerDay day = calculator.calculatetimes(city, moment);
        benchmark::DoNotOptimize(day);
        moment += 1.0 / 86400.0;
    }
}
const bool kEveryMethodRegistered = [] {
    for (const MethodDefinition& method : namedMethods()) {
        const std::string name = "cityDayNamedMethod/" + std::string(method.name);
        benchmark::RegisterBenchmark(name.c_str(), cityDayNamedMethod, method.name, 10.0);
    }
    return true;
}();
BENCHMARK_CAPTURE(cityDayNamedMethod, mwl_high_latitude, "mwl", 59.33);
BENCHMARK_CAPTURE(cityDayNamedMethod, moonsighting_high_latitude, "moonsighting", 59.33);

void reportYear(benchmark::State& run, const char* method) {
    ProgramState state;
    state.settings.calculation.method = method;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    const CityRecord city = kerala();
    const double firstDay = toDateValue(2011, 1, 1);
    for (auto _ : run) {
        for (int offset = 0; offset <= 365; ++offset) {
            PrayerDay day = calculator.calculatetimes(city, firstDay + offset);
            benchmark::DoNotOptimize(day);
        }
    }
    run.SetItemsProcessed(run.iterations() * 366);
}
BENCHMARK_CAPTURE(reportYear, classic, "classic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(reportYear, mwl, "mwl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(reportYear, umm_al_qura, "umm-al-qura")->Unit(benchmark::kMicrosecond);

void moonDay(benchmark::State& run) {
    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    double day = toDateValue(2011, 12, 10);
    for (auto _ : run) {
        const double julianDay = moonJulianDay(calculator, day, "5.5");
        const int step = moonElong(julianDay);
        MoonData moon = calculate(julianDay);
        std::string wording = phaseWording(step);
        std::string label = moonDistanceLabelText(moon);
        benchmark::DoNotOptimize(moon);
        benchmark::DoNotOptimize(wording);
        benchmark::DoNotOptimize(label);
        day += 1.0;
    }
}
BENCHMARK(moonDay);

} // namespace
