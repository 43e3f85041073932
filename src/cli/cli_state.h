#pragma once

// The program state a command computes with: the user's stored settings (so the command line
// computes as the window does), the default twilight angle of 18 degrees, the program's Hijri
// month names, and the twilight angles given on the command line on top; a --zone given turns
// followdaylightsaving on.

#include "astro/records.h"
#include "cli/options.h"

namespace nuvar::cli {

// Declares --fajr-angle and --isha-angle (whole degrees; 0 or absent: the default angle).
void addTwilightOptions(OptionSet& options);

ProgramState commandState(const OptionSet& options);

} // namespace nuvar::cli
