// nuvar-cli: the prayer times, Qibla, Hijri date and Moon of the desktop program, for users,
// scripts and status bars.

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "core/failure.h"
#include "platform/regular_file.h"
#include "platform/stderr_failure_sink.h"
#include "platform/system_clock.h"
#include "platform/terminal_text.h"
#include "settings/program_paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// Output that did not reach its file (a full disk, a closed pipe reader) is a failure, not a
// success with a short result. Returns the exit status to give.
int checkedOutput(std::string_view command, int status) {
    std::cout.flush();
    // Flushed once more in any case: a stream that failed earlier tells why only on a new try.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (std::cout.good() && flushed && !std::ferror(stdout))
        return status;
    std::cerr << "nuvar-cli";
    if (!command.empty())
        std::cerr << ' ' << command;
    std::cerr << ": the output could not be written"
              << (error ? std::string(": ") + std::strerror(error) : "") << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace nuvar;
    using namespace nuvar::cli;
    reportFileSizeLimitAsFailure();

    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (arguments.empty()) {
        std::cerr << "nuvar-cli: no command given; \"nuvar-cli help\" lists them\n";
        return 2;
    }
    const std::string& name = arguments.front();
    if (name == "--version") {
        std::cout << versionText("nuvar-cli");
        return checkedOutput({}, 0);
    }
    if (name == "help" || name == "--help" || name == "-h") {
        if (arguments.size() > 2) {
            std::cerr << "nuvar-cli help: give one command at most\n";
            return 2;
        }
        if (arguments.size() == 1) {
            std::cout << usageText();
            return checkedOutput({}, 0);
        }
        const CommandHelp* help = findCommandHelp(arguments[1]);
        if (!help) {
            std::cerr << "nuvar-cli help: unknown command " << quoteForMessage(arguments[1])
                      << "; \"nuvar-cli help\" lists the commands\n";
            return 2;
        }
        std::cout << commandUsageText(*help);
        return checkedOutput({}, 0);
    }
    const Command* command = findCommand(name);
    if (!command) {
        std::cerr << "nuvar-cli: unknown command " << quoteForMessage(name)
                  << "; \"nuvar-cli help\" lists the commands\n";
        return 2;
    }
    const Arguments rest(arguments.begin() + 1, arguments.end());
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        const CommandHelp* help = findCommandHelp(command->name);
        if (!help) {
            std::cerr << "nuvar-cli " << command->name << ": no help is written for this command\n";
            return 1;
        }
        std::cout << commandUsageText(*help);
        return checkedOutput(command->name, 0);
    }

    // Every other command reads the settings or the database in the user's folders.
    if (command->name != std::string_view("methods") && command->name != std::string_view("qibla")) {
        if (const QString problem = ProgramPaths::missingHomeFolder(); !problem.isEmpty()) {
            std::cerr << "nuvar-cli " << command->name << ": " << problem.toStdString() << '\n';
            return 1;
        }
    }

    SystemClock clock;
    SystemUtcClock utcClock;
    StderrFailureSink sink;
    CommandContext context{clock, sink, std::cout, utcClock};
    try {
        const int status = command->run(context, rest);
        return checkedOutput(command->name, status);
    } catch (const UsageError& error) {
        std::cerr << "nuvar-cli " << command->name << ": " << error.what() << '\n';
        return 2;
    } catch (const CommandFailure& error) {
        std::cerr << "nuvar-cli " << command->name << ": " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        // A failure no step reported (memory running out while a large file is read): one line
        // and a failed run, never an abort.
        std::cerr << "nuvar-cli " << command->name << ": " << failureOf(error).description << '\n';
        return 1;
    }
}
