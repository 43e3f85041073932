#include "platform/stderr_failure_sink.h"

#include "platform/terminal_text.h"

#include <cstdio>

namespace nuvar {

void StderrFailureSink::reportFailure(const std::string& text) {
    // A report can carry a file name or the database's own error text: one line whatever they hold.
    const std::string line = escapeControls(text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace nuvar
