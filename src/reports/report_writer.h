#pragma once

// The period report: one city's prayer times for every day of a period, as the HTML page that
// prints itself when opened, as CSV for spreadsheets and scripts, or as an iCalendar file that
// calendar programs import. The report dialog and "nuvar-cli report" both write through here,
// so they write the same file.

#include "astro/records.h"
#include "core/failure.h"
#include "reports/report_period.h"
#include "reports/report_place.h"
#include "settings/time_formatter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

namespace nuvar {

class ProgramPaths;

enum class ReportFormat { Html, Csv, ICalendar };

// "html", "csv", "ics".
std::string_view reportFormatName(ReportFormat format);
std::optional<ReportFormat> reportFormatNamed(std::string_view name);

struct ReportRequest {
    ReportPlace place;
    bool hanafi = false; // the school whose Asr the page marks and the calendar carries
    ReportPeriod period;
    ReportFormat format = ReportFormat::Html;
    QDateTime stamp; // when the file is made (the calendar's DTSTAMP); UTC
    // The language the page is written in ("ar", "de"), named on its root element with its
    // direction; empty names none. The texts themselves follow the translation installed.
    QString language;
    TimeFormatter clock; // the page's times and dates (CSV and calendar keep the core's)
};

// The language of the report's texts as the installed translation says ("en" without one).
QString reportLanguage();

// The file's bytes in the three parts it is written in: everything before the first day, the
// days, everything after them.
struct RenderedReport {
    QByteArray head;
    QByteArray days;
    QByteArray foot;
    QByteArray whole() const { return head + days + foot; }
};

// Computes the days with the settings of the state; failed computations are reported through
// the sink as calculatetimes reports them.
RenderedReport renderReport(const ProgramState& state, const ReportRequest& request, FailureSink& sink);

// "Nuvar_Times_for_City_" + the city's name + ".html" (".csv", ".ics"). Characters that cannot
// stand in a file name (path separators, NUL, control characters) and a leading dot of the name
// become "_", and a long name is cut, so the file always lands in the folder it is written to.
QString reportFileName(const std::string& city, ReportFormat format);
// The report folder of the paths (program folder when writable, else the data folder) + the name.
QString reportFilePath(const ProgramPaths& paths, const std::string& city, ReportFormat format);

// How a failing step of writing a report reads: "In View Report " + description + " No " + number.
inline constexpr FailureStyle kViewReportStyle{"In View Report ", true, " No "};

// Writes the report into the file, replacing a regular file of that name only once the new one
// is whole; a link, a device, a FIFO or a folder of that name is refused and left as it is. A
// failure is reported once, in kViewReportStyle, naming the file; whatever fails, a report
// already there stays as it was. The folder is created when missing. Returns whether the file
// now holds the report.
bool writeReportFile(const QString& path, const RenderedReport& report, FailureSink& sink);

// Both at once.
bool writeReport(const ProgramState& state, const ReportRequest& request, const QString& path,
                 FailureSink& sink);

} // namespace nuvar
