// nuvar-cli: the prayer times, Qibla, Hijri date and Moon of the desktop program, for users,
// scripts and status bars.

#include "cli/commands.h"
#include "cli/options.h"
#include "platform/stderr_failure_sink.h"
#include "platform/system_clock.h"

#include <algorithm>
#include <iostream>

int main(int argc, char* argv[]) {
    using namespace nuvar;
    using namespace nuvar::cli;

    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (arguments.empty()) {
        std::cerr << "nuvar-cli: no command given; \"nuvar-cli help\" lists them\n";
        return 2;
    }
    const std::string& name = arguments.front();
    if (name == "help" || name == "--help" || name == "-h") {
        std::cout << usageText();
        return 0;
    }
    const Command* command = findCommand(name);
    if (!command) {
        std::cerr << "nuvar-cli: unknown command '" << name << "'; \"nuvar-cli help\" lists the commands\n";
        return 2;
    }
    const Arguments rest(arguments.begin() + 1, arguments.end());
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        std::cout << "usage: nuvar-cli " << command->synopsis << '\n';
        return 0;
    }

    SystemClock clock;
    SystemUtcClock utcClock;
    StderrFailureSink sink;
    CommandContext context{clock, sink, std::cout, utcClock};
    try {
        const int status = command->run(context, rest);
        std::cout.flush();
        return status;
    } catch (const UsageError& error) {
        std::cerr << "nuvar-cli " << command->name << ": " << error.what() << '\n';
        return 2;
    }
}
