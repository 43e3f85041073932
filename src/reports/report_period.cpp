/*
 * Builds report periods from date values. Each factory applies datePart first, so a time of day
 * never shifts the first day. between enforces the ten-year limit through yearsLater, and
 * describeRefusedPeriod repeats its first check to tell which limit was hit.
 */
#include "reports/report_period.h"

#include "core/datetime.h"

#include <QCoreApplication>

#include <algorithm>

namespace nuvar {

namespace {

// The same date some years on; 29 February becomes 28 February in a year without it.
double yearsLater(double day, int years) {
    const CivilDateTime civil = toCivil(day);
    const int year = civil.year + years;
    // For example, 29 February 2024 ten years on gives 28 February 2034.
    return toDateValue(year, civil.month, std::min(civil.day, daysInMonth(year, civil.month)));
}

} // namespace

ReportPeriod ReportPeriod::oneYear(int year) {
    return {toDateValue(year, 1, 1), 366};
}

ReportPeriod ReportPeriod::oneMonth(int year, int month) {
    return {toDateValue(year, month, 1), daysInMonth(year, month)};
}

ReportPeriod ReportPeriod::oneWeek(double firstDay) {
    return {datePart(firstDay), 7};
}

std::optional<ReportPeriod> ReportPeriod::between(double firstDay, double lastDay) {
    const double first = datePart(firstDay);
    const double last = datePart(lastDay);
    // For example, with a first day of 1 January 2020 the limit is 1 January 2030. A last day of
    // 31 December 2029 gives 3653 days, while 1 January 2030 is refused.
    if (last < first || last >= yearsLater(first, kMaxPeriodYears))
        return std::nullopt;
    return ReportPeriod{first, static_cast<int>(last - first) + 1};
}

std::string describeRefusedPeriod(double firstDay, double lastDay) {
    // Only meaningful after between refused the days; any refusal other than order is the length
    // limit.
    if (datePart(lastDay) < datePart(firstDay))
        return QCoreApplication::translate("ReportPeriod", "The last day lies before the first.")
            .toStdString();
    return QCoreApplication::translate("ReportPeriod", "A report covers at most %n years.", nullptr,
                                       kMaxPeriodYears)
        .toStdString();
}

} // namespace nuvar
