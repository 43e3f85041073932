/*
 * Builds the state a nuvar-cli command computes with. The user's stored settings are loaded first,
 * with load failures going to stderr, and only then are the command-line values laid over them. So
 * an angle, a method option or a --zone given on the command line always wins over what is stored.
 */
#include "cli/cli_state.h"

#include "cli/method_options.h"
#include "platform/stderr_failure_sink.h"
#include "settings/program_paths.h"
#include "settings/settings_store.h"
#include "settings/utility.h"

namespace nuvar::cli {

void addTwilightOptions(OptionSet& options) {
    options.value("--fajr-angle", wholeNumberBetween("--fajr-angle", kMinTwilightAngle, kMaxTwilightAngle))
        .value("--isha-angle", wholeNumberBetween("--isha-angle", kMinTwilightAngle, kMaxTwilightAngle));
}

// The order matters: the overrides below must come after loadSettings, or the stored values would
// replace them. Each angle is read within kMinTwilightAngle to kMaxTwilightAngle, so it fits the
// uint8_t field. For example, --fajr-angle 15 sets twilightanglefajr to 15.
ProgramState commandState(const OptionSet& options) {
    ProgramState state;
    StderrFailureSink sink;
    const ProgramPaths paths = ProgramPaths::forCurrentExecutable();
    Utility utility(paths.registryFile());
    state.settings = loadSettings(utility, paths, sink);
    state.defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
    state.hijriMonthNames = defaultHijriMonthNames();
    if (const auto fajr = options.text("--fajr-angle"))
        state.settings.twilightanglefajr = static_cast<std::uint8_t>(
            readWholeNumber("--fajr-angle", *fajr, kMinTwilightAngle, kMaxTwilightAngle));
    if (const auto isha = options.text("--isha-angle"))
        state.settings.twilightangleisha = static_cast<std::uint8_t>(
            readWholeNumber("--isha-angle", *isha, kMinTwilightAngle, kMaxTwilightAngle));
    applyMethodOptions(options, state.settings.calculation);
    // A zone named on the command line is asked for: it is followed whatever the setting says.
    if (options.has("--zone"))
        state.settings.followdaylightsaving = true;
    return state;
}

} // namespace nuvar::cli
