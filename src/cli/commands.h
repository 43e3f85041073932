#pragma once

// The commands of nuvar-cli. main() looks a command up by name in the table and runs it with the
// arguments that follow the name. A command returns its exit status; bad input throws
// UsageError (exit status 2). To add a command, write it in the file of its group and add one
// row to the table in commands.cpp.

#include "core/clock.h"
#include "core/failure.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::cli {

// What a command works with: "now", where failures of the convention go, where results go.
struct CommandContext {
    const Clock& clock;
    FailureSink& sink;
    std::ostream& out;
};

using Arguments = std::vector<std::string>;
using CommandFunction = int (*)(CommandContext& context, const Arguments& arguments);

struct Command {
    std::string_view name;
    std::string_view synopsis; // one or more lines, shown by "nuvar-cli help" and "<command> --help"
    CommandFunction run;
};

std::span<const Command> commandTable();
const Command* findCommand(std::string_view name);

// The overall help text: usage line and every command's synopsis.
std::string usageText();

// "now" from the context's clock, to the whole second as the main window takes it.
double presentMoment(const CommandContext& context);

} // namespace nuvar::cli
