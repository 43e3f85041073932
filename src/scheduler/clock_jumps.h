#pragma once

// Jumps of the wall clock: the machine woke from sleep, the clock was set, or the location's
// clock moved to another offset (a new zone, daylight saving). A jump is noticed by comparing
// the wall clock with a monotonic one, which neither jumps nor counts the time asleep.
//
// The adhan and the warnings sound in whole-minute windows. A window that opened while the clock
// was jumping forward is not played late, and one the clock has already passed once (a jump
// backward) is not played again.

#include <optional>
#include <vector>

namespace nuvar {

// The last moment seen before the jump and the first after it (days since 1899-12-30).
struct ClockJump {
    double before = 0.0;
    double after = 0.0;
};

class ClockJumpDetector {
public:
    // Differences up to this many seconds between the two clocks are the timer's own jitter.
    static constexpr double kToleranceSeconds = 2.0;

    // One reading of both clocks; the first reading only sets the base.
    std::optional<ClockJump> sample(double wallMoment, double monotonicSeconds);

private:
    std::optional<double> m_wall;
    double m_monotonic = 0.0;
};

// The spans of clock time whose alert windows stay silent.
class SkippedWindows {
public:
    void add(const ClockJump& jump);
    // Whether an alert window that opens at this moment lies in a span a jump skipped over or
    // went back across. Spans that ended a day before the moment are forgotten.
    bool skips(double windowStart);

private:
    struct Span {
        double from;
        double to;
        bool backward; // a backward jump: both ends count (those windows have passed already)
    };
    std::vector<Span> m_spans;
};

} // namespace nuvar
