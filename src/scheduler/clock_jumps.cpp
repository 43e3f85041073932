/*
 * Notices jumps of the wall clock and remembers the stretches of clock time they covered. sample
 * measures how far the wall clock moved since the previous reading against the monotonic clock;
 * add stores each jump as an ordered span, and skips tests an alert window's start against those
 * spans.
 */
#include "scheduler/clock_jumps.h"

#include <algorithm>
#include <cmath>

namespace nuvar {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

std::optional<ClockJump> ClockJumpDetector::sample(double wallMoment, double monotonicSeconds) {
    std::optional<ClockJump> jump;
    if (m_wall) {
        const double wallSeconds = (wallMoment - *m_wall) * kSecondsPerDay;
        const double monotonic = monotonicSeconds - m_monotonic;
        // Wall moments are in days, so both moves are compared in seconds; a gap of 3 seconds is a
        // jump, one of 2 is not.
        if (std::fabs(wallSeconds - monotonic) > kToleranceSeconds)
            jump = ClockJump{*m_wall, wallMoment};
    }
    m_wall = wallMoment;
    m_monotonic = monotonicSeconds;
    return jump;
}

void SkippedWindows::add(const ClockJump& jump) {
    const bool backward = jump.after < jump.before;
    m_spans.push_back({std::min(jump.before, jump.after), std::max(jump.before, jump.after), backward});
}

bool SkippedWindows::skips(double windowStart) {
    // A span is dropped once its end lies more than one day before the window start.
    std::erase_if(m_spans, [&](const Span& span) { return span.to < windowStart - 1.0; });
    return std::any_of(m_spans.begin(), m_spans.end(), [&](const Span& span) {
        // Forward, a window that opens at the moment the clock lands is on time, not late.
        return span.backward ? span.from <= windowStart && windowStart <= span.to
                             : span.from < windowStart && windowStart < span.to;
    });
}

} // namespace nuvar
