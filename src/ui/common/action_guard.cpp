#include "ui/common/action_guard.h"

#include <cstdio>

namespace nuvar {

std::string actionFailureText(std::string_view action, const Failure& failure) {
    std::string location = "in ";
    location += action;
    location += ' ';
    return formatFailure(FailureStyle{location, true}, failure);
}

void reportActionFailure(FailureSink& sink, std::string_view action, const Failure& failure) noexcept {
    std::string text;
    try {
        text = actionFailureText(action, failure);
        sink.reportFailure(text);
    } catch (...) {
        std::fprintf(stderr, "nuvar: %s\n", text.empty() ? failure.description.c_str() : text.c_str());
    }
}

} // namespace nuvar
