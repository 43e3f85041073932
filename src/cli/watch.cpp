#include "cli/watch.h"

#include <csignal>
#include <ctime>
#include <optional>

namespace nuvar::cli {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void noteInterrupt(int) {
    g_interrupted = 1;
}

// Without SA_RESTART, so the signal cuts the sleep short.
void onInterrupt(int signal) {
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

int watchLines(std::ostream& out, const std::function<WatchStep()>& step) {
    g_interrupted = 0;
    onInterrupt(SIGINT);
    onInterrupt(SIGTERM);
    std::optional<WatchStep> printed;
    while (!g_interrupted) {
        WatchStep now = step();
        if (!printed || now.minute != printed->minute || now.line != printed->line) {
            out << now.line << std::flush;
            if (!out)
                return 1;
            printed = std::move(now);
        }
        // A second at most: a jump of the clock or a change of the line shows within it.
        const timespec second{1, 0};
        nanosleep(&second, nullptr);
    }
    return 0;
}

} // namespace nuvar::cli
