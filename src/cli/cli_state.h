#pragma once

// The program state a command computes with: the user's stored settings (so the command line
// computes as the window does), the default twilight angle of 18 degrees, the program's Hijri
// month names, and the twilight angles given on the command line on top; a --zone given turns
// followdaylightsaving on.

#include "astro/records.h"
#include "cli/options.h"

namespace nuvar::cli {

// The twilight angles the command line takes, in whole degrees above 0 and below 30: no method
// uses a deeper one, and an angle the Sun does not reach puts Fajr after sunrise or Isha before
// Maghrib.
inline constexpr int kMinTwilightAngle = 1;
inline constexpr int kMaxTwilightAngle = 29;

// Declares --fajr-angle and --isha-angle (absent: the stored angle).
void addTwilightOptions(OptionSet& options);

ProgramState commandState(const OptionSet& options);

} // namespace nuvar::cli
