#pragma once

// A command that keeps printing, for status bars: its line at once, then whenever the line
// changes, and at least once each minute, until SIGINT or SIGTERM ends it.

#include <functional>
#include <ostream>
#include <string>

namespace nuvar::cli {

// The line for the present moment.
struct WatchStep {
    std::string line;     // ends with '\n'
    long long minute = 0; // the present minute since 1899-12-30, from the location's clock
};

// Asks step() about once a second. A line is printed when its minute differs from the last one
// printed (a new minute, or a clock that jumped) or the line itself differs. Returns 0 once
// interrupted, 1 when the output can no longer be written.
int watchLines(std::ostream& out, const std::function<WatchStep()>& step);

} // namespace nuvar::cli
