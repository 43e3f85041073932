#pragma once

// The settings command: shows the stored settings and stores one of them, for users without a
// display and for scripts.

#include "cli/commands.h"

namespace nuvar::cli {

int runSettings(CommandContext& context, const Arguments& arguments);

} // namespace nuvar::cli
