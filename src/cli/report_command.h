#pragma once

// nuvar-cli report: the period report the desktop program's report dialog writes, for scripts.

#include "cli/commands.h"

namespace nuvar::cli {

int runReport(CommandContext& context, const Arguments& arguments);

} // namespace nuvar::cli
