#pragma once

// The help of both programs, kept in one place: nuvar-cli prints it ("help", "help COMMAND",
// "COMMAND --help"), nuvar prints its part for --help, and the build writes the manual pages and
// the shell completions from it, so none of them can tell a different story.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::cli {

struct CommandHelp {
    std::string_view name;
    std::string_view synopsis;    // one or more lines; "name ..." first, its description indented
    std::string_view subcommands; // the words that may follow the name ("set show"), or empty
};

// Every command of nuvar-cli, in the order the help lists them.
std::span<const CommandHelp> commandHelp();
const CommandHelp* findCommandHelp(std::string_view name);

// "nuvar-cli help": the usage line, what LOCATION and METHOD stand for, every command's synopsis.
std::string usageText();
// "nuvar-cli help COMMAND" and "nuvar-cli COMMAND --help".
std::string commandUsageText(const CommandHelp& command);
// "nuvar --help".
std::string desktopUsageText();
// "NAME VERSION", the first line of --version.
std::string versionText(std::string_view program);

// The options of a command, each once and in the order the synopsis names them, with those that
// LOCATION and METHOD stand for spelled out.
std::vector<std::string> commandOptions(const CommandHelp& command);
// The options every command takes besides its own.
inline constexpr std::string_view kCommonOptions = "--help";

// The desktop program's --help and --version, answered on stdout before any window system is
// needed. handled: one of them was among the arguments, and status is the exit status to give.
struct InformationRequest {
    bool handled = false;
    int status = 0;
};
InformationRequest answerDesktopInformationRequest(const std::vector<std::string>& arguments);

} // namespace nuvar::cli
