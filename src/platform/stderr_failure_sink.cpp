#include "platform/stderr_failure_sink.h"

#include <cstdio>

namespace nuvar {

void StderrFailureSink::reportFailure(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace nuvar
