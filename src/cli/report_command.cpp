/*
 * Runs the report command. It declares the location, twilight, period and output options and
 * parses them. It then builds a ReportRequest from the format, the period, the place and the
 * present moment, and writeReport puts that request in a file. readPeriod allows only one kind of
 * period and falls back to the current calendar year. On success the command prints the path; when
 * writing fails it returns 1, and writeReport has already reported the failure to the sink.
 */
#include "cli/report_command.h"

#include "cli/cli_state.h"
#include "cli/location_commands.h"
#include "cli/location_options.h"
#include "core/datetime.h"
#include "platform/terminal_text.h"
#include "reports/report_writer.h"
#include "settings/program_paths.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTime>

namespace nuvar::cli {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9998;

// Months, weeks and --from/--to dates are turned into a civil year and held to 1900..9998, the
// same bounds that --year is read against.
void requireYearInRange(std::string_view option, double day) {
    const int year = toCivil(day).year;
    if (year < kFirstYear || year > kLastYear)
        throw UsageError(std::string(option) + ": the year must lie from " + std::to_string(kFirstYear) +
                         " to " + std::to_string(kLastYear));
}

// --year, --month, --week or --from with --to; one year from 1 January of this year when none.
ReportPeriod readPeriod(const CommandContext& context, const OptionSet& options) {
    int given = 0;
    for (const char* option : {"--year", "--month", "--week"})
        given += options.has(option) ? 1 : 0;
    const bool range = options.has("--from") || options.has("--to");
    // --from and --to together count as one period, so --year with --from is refused, while --from
    // with --to is not.
    if (given + (range ? 1 : 0) > 1)
        throw UsageError("give one period: --year, --month, --week or --from with --to");

    if (const auto year = options.text("--year"))
        return ReportPeriod::oneYear(readWholeNumber("--year", *year, kFirstYear, kLastYear));
    if (const auto month = options.text("--month")) {
        // Only a seven-character text is tried, and "-01" is appended so that parseIsoDate checks
        // the first day: "2024-03" becomes 2024-03-01, while "2024-3" and "2024-13" give no date.
        const auto first = month->size() == 7 ? parseIsoDate(*month + "-01") : std::nullopt;
        if (!first)
            throw UsageError("--month: " + quoteForMessage(*month) + " is not a month YYYY-MM");
        requireYearInRange("--month", *first);
        const CivilDateTime civil = toCivil(*first);
        return ReportPeriod::oneMonth(civil.year, civil.month);
    }
    if (const auto week = options.text("--week")) {
        const double first = readDate("--week", *week);
        requireYearInRange("--week", first);
        return ReportPeriod::oneWeek(first);
    }
    if (range) {
        if (!options.has("--from") || !options.has("--to"))
            throw UsageError("--from and --to go together");
        const double first = readDate("--from", *options.text("--from"));
        const double last = readDate("--to", *options.text("--to"));
        requireYearInRange("--from", first);
        requireYearInRange("--to", last);
        // between gives nothing for a pair it refuses, and describeRefusedPeriod supplies the
        // reason.
        const auto period = ReportPeriod::between(first, last);
        if (!period)
            throw UsageError("--from/--to: " + describeRefusedPeriod(first, last));
        return *period;
    }
    return ReportPeriod::oneYear(toCivil(presentMoment(context)).year);
}

// The civil fields are taken as the system's local time and converted to UTC through QDateTime.
QDateTime utcOf(double localMoment) {
    const CivilDateTime t = toCivil(localMoment);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::LocalTime).toUTC();
}

} // namespace

int runReport(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    addLocationOptions(options);
    addTwilightOptions(options);
    // These options carry no check, so their values are first tested after parse, when readPeriod
    // and the format and path code read them.
    options.value("--year").value("--month").value("--week").value("--from").value("--to");
    options.value("--format").value("--output");
    options.parse(arguments);

    ReportRequest request;
    request.format = ReportFormat::Html;
    if (const auto name = options.text("--format")) {
        const auto format = reportFormatNamed(*name);
        if (!format)
            throw UsageError("--format: " + quoteForMessage(*name) + " is not html, csv or ics");
        request.format = *format;
    }
    request.period = readPeriod(context, options);
    request.place.city = readLocation(options);
    request.hanafi = request.place.city.isHanafi;
    // The database is asked for a zone name only when CityID is nonzero.
    if (request.place.city.CityID != 0)
        request.place.zoneName = storedZoneName(request.place.city.CityID);
    request.stamp = utcOf(presentMoment(context));
    const ProgramState state = commandState(options);

    // --output is resolved against the working directory and cleaned, so "../r.html" becomes an
    // absolute path; without it, reportFilePath chooses the place from the city and the format.
    const QString path =
        options.has("--output")
            ? QDir::cleanPath(
                  QDir::current().absoluteFilePath(QString::fromStdString(*options.text("--output"))))
            : reportFilePath(ProgramPaths::forCurrentExecutable(), request.place.city.city, request.format);
    // A failure has been reported in one line that names the file.
    if (!writeReport(state, request, path, context.sink))
        return 1;
    context.out << path.toStdString() << '\n';
    return 0;
}

} // namespace nuvar::cli
