// One tick of the main window's 100 ms cycle (display, icon frame, tray tip, Qibla), offscreen.
// The idle target of the whole program (under 1 % of a core) leaves a tick about 1 ms.

#include "astro/records.h"
#include "core/clock.h"
#include "core/datetime.h"
#include "ui/main_window/main_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void tick(benchmark::State& run) {
    nuvar::ProgramState state;
    state.currentCity.city = "Karachi";
    state.currentCity.Latitude = 24.8608;
    state.currentCity.Longitude = 67.0104;
    state.currentCity.TimeZone = "5";
    state.hijriMonthNames = nuvar::defaultHijriMonthNames();
    nuvar::ManualClock clock(nuvar::toDateValue(2024, 3, 12, 14, 30, 0));
    nuvar::MainWindowServices services;
    services.readIt = [](const nuvar::SpokenText&) {};
    services.nuvaradan = [] {};
    services.nuvarwarning = [] {};
    services.loadSettings = [] { return nuvar::SettingsRecord{}; };
    nuvar::MainWindow window(state, clock, services);
    window.load();
    window.mainTimer().stop();
    window.show();
    for (auto _ : run) {
        window.tick();
        clock.advanceSeconds(0.1);
        QCoreApplication::processEvents(); // the repaints the tick asked for
    }
}
BENCHMARK(tick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
