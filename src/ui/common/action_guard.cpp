/*
 * Reports a failed user action to the sink, and writes it to stderr instead when the report itself
 * throws.
 */
#include "ui/common/action_guard.h"

#include <cstdio>

namespace nuvar {

void reportActionFailure(FailureSink& sink, std::string_view action, const Failure& failure) noexcept {
    // Declared outside the try so that the stderr line can show whatever part of the location text
    // was built before the throw.
    std::string location;
    try {
        location = "in ";
        location += action;
        location += ' ';
        sink.reportStepFailure(FailureStyle{location, true}, failure);
    } catch (...) {
        std::fprintf(stderr, "nuvar: %s%s %d\n", location.c_str(), failure.description.c_str(),
                     failure.number);
    }
}

} // namespace nuvar
