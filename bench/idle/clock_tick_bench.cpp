// One tick of the star clock (jump position, face, three hands, repaint), offscreen, on one of
// the faces the program ships. It runs once a second, so 1 ms a tick is 0.1 % of a core.

#include "astro/records.h"
#include "clock/star_window.h"
#include "core/clock.h"
#include "core/datetime.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void clockTick(benchmark::State& run) {
    nuvar::SettingsRecord settings;
    settings.transparency = 255;
    settings.clockface = "EWHIT140.BMP";
    settings.hourhandcolor = 255;
    settings.minutehandcolor = 0xFF0000;
    settings.secondhandcolor = 0xFF0000;
    nuvar::ManualClock clock(nuvar::toDateValue(2024, 3, 12, 14, 30, 0));
    nuvar::RecordingFailureSink failures;
    QWidget mainWindow;
    mainWindow.resize(429, 387);
    nuvar::StarWindow window(clock, settings, failures, QStringLiteral(NUVAR_CLOCK_FOLDER), &mainWindow);
    window.timer().stop();
    window.show();
    for (auto _ : run) {
        window.tick();
        clock.advanceSeconds(1);
        QCoreApplication::processEvents(); // the repaint the tick asked for
    }
}
BENCHMARK(clockTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
