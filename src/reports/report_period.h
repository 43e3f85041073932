#pragma once

// The days a report covers. The dialog's four choices and the command line's options both end
// here, so a period means the same wherever it is asked for.

#include <optional>
#include <string>

namespace nuvar {

struct ReportPeriod {
    double firstDay = 0.0; // date value of the first day at 00:00
    int days = 0;

    // 366 days from 1 January: a leap year ends on 31 December, any other year on 1 January of
    // the next, as the yearly page always has been.
    static ReportPeriod oneYear(int year);
    // The calendar month of the day (1 to its last day).
    static ReportPeriod oneMonth(int year, int month);
    // Seven days from the day.
    static ReportPeriod oneWeek(double firstDay);
    // Every day from the first to the last, both included; nothing when the last lies before
    // the first or more than ten years on (see kMaxPeriodYears).
    static std::optional<ReportPeriod> between(double firstDay, double lastDay);

    double lastDay() const { return firstDay + days - 1; }
    friend bool operator==(const ReportPeriod&, const ReportPeriod&) = default;
};

// The longest period a report covers: the last day lies before the same date ten years on.
inline constexpr int kMaxPeriodYears = 10;

// Why between() refused the two days, for the message that asks again.
std::string describeRefusedPeriod(double firstDay, double lastDay);

} // namespace nuvar
