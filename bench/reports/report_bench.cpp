// The period report: a year computed, rendered and written to its file, as Select does it.

#include "core/datetime.h"
#include "reports/report_writer.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace nuvar;

namespace {

// Karachi with both a fixed offset of 5 and the zone name; the stamp is read once here, so every
// iteration of a benchmark writes the same stamp.
ReportRequest karachi(ReportFormat format, ReportPeriod period) {
    ReportRequest request;
    request.place.city.city = "Karachi";
    request.place.city.Region = "Sindh";
    request.place.city.country = "Pakistan";
    request.place.city.CityID = 1174872;
    request.place.city.Latitude = 24.8608;
    request.place.city.Longitude = 67.0104;
    request.place.city.TimeZone = "5";
    request.place.zoneName = "Asia/Karachi";
    request.period = period;
    request.format = format;
    request.stamp = QDateTime::currentDateTimeUtc();
    return request;
}

ProgramState programState() {
    ProgramState state;
    // Only the default twilight angle is set, from the raw value 18 * 10000; everything else keeps
    // ProgramState's defaults.
    state.defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
    return state;
}

// Every iteration computes, renders and writes the year to the same file in one temporary folder,
// so each write replaces the last; a false return marks the benchmark with an error.
void writeYear(benchmark::State& loop, ReportFormat format) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report"));
    const ProgramState state = programState();
    const ReportRequest request = karachi(format, ReportPeriod::oneYear(2025));
    RecordingFailureSink sink;
    for (auto _ : loop) {
        if (!writeReport(state, request, path, sink))
            loop.SkipWithError("the report was not written");
    }
}

void yearHtmlWritten(benchmark::State& loop) {
    writeYear(loop, ReportFormat::Html);
}
void yearCsvWritten(benchmark::State& loop) {
    writeYear(loop, ReportFormat::Csv);
}
void yearICalendarWritten(benchmark::State& loop) {
    writeYear(loop, ReportFormat::ICalendar);
}

// The longest period the dialog accepts, rendered only.
void tenYearsHtmlRendered(benchmark::State& loop) {
    const ProgramState state = programState();
    // The period runs from 1 January 2025 to 31 December 2034, ten calendar years, and is rendered
    // in memory only, so no file writing is timed.
    const ReportRequest request = karachi(
        ReportFormat::Html, *ReportPeriod::between(toDateValue(2025, 1, 1), toDateValue(2034, 12, 31)));
    RecordingFailureSink sink;
    for (auto _ : loop)
        benchmark::DoNotOptimize(renderReport(state, request, sink));
}

} // namespace

BENCHMARK(yearHtmlWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(yearCsvWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(yearICalendarWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(tenYearsHtmlRendered)->Unit(benchmark::kMillisecond);
