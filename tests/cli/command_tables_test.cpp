// The commands and their help are two tables: a command without help would leave
// "nuvar-cli COMMAND --help" with nothing to print, and a help without a command would list one
// that does not run.

#include "cli/commands.h"
#include "cli/help_text.h"

#include <gtest/gtest.h>

namespace nuvar::cli {
namespace {

TEST(CommandTables, EveryCommandHasItsHelpAndEveryHelpItsCommand) {
    for (const Command& command : commandTable())
        EXPECT_NE(findCommandHelp(command.name), nullptr) << command.name;
    for (const CommandHelp& help : commandHelp()) {
        if (help.name != "help") { // answered by main() itself
            EXPECT_NE(findCommand(help.name), nullptr) << help.name;
        }
    }
}

} // namespace
} // namespace nuvar::cli
