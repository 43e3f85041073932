#pragma once

// Commands on the sky and the calendar: qibla, hijri, moon.

#include "cli/commands.h"

namespace nuvar::cli {

int runQibla(CommandContext& context, const Arguments& arguments);
int runHijri(CommandContext& context, const Arguments& arguments);
int runMoon(CommandContext& context, const Arguments& arguments);

} // namespace nuvar::cli
