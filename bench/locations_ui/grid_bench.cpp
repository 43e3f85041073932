// The locations grid over the whole shipped database (every place of 500 people or more).
// Targets: the window opens in under 300 ms; a step of scrolling never stalls it; the find box
// answers a keystroke (the rows narrowed and the first screen of them read) in under 50 ms.

#include "bench/support/bench_store.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "locations/ui/locations_grid_window.h"

#include <QApplication>
#include <QSqlQueryModel>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

using nuvar::bench::failures;
using nuvar::bench::store;

void checkFailures(benchmark::State& state) {
    if (!failures().texts.empty())
        state.SkipWithError(failures().texts.back().c_str());
}

// From construction to the window shown and painted with its first rows.
void BM_OpenGrid(benchmark::State& state) {
    nuvar::CityRecord currentCity;
    nuvar::CurrentPlace place(currentCity, store());
    int rows = 0;
    for (auto _ : state) {
        nuvar::LocationsGridWindow window(store(), failures(), place);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QApplication::processEvents();
        rows = window.model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows_read"] = rows;
    checkFailures(state);
}

// One keystroke's narrowing, for queries from one letter (most cities, regions and countries hold
// it) to a whole name; "united" and "punjab" find their rows by country and region.
void BM_FilterKeystroke(benchmark::State& state) {
    static const QStringList queries{QStringLiteral("a"),
                                     QStringLiteral("sa"),
                                     QStringLiteral("lah"),
                                     QStringLiteral("lahore"),
                                     QStringLiteral("san jose, , costa"),
                                     QStringLiteral("an"),
                                     QStringLiteral("united"),
                                     QStringLiteral("punjab")};
    const QString query = queries.at(int(state.range(0)));
    nuvar::CityRecord currentCity;
    nuvar::CurrentPlace place(currentCity, store());
    nuvar::LocationsGridWindow window(store(), failures(), place);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        window.applyFilter(query);
        QApplication::processEvents();
        rows = window.model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(query.toStdString());
    state.counters["rows_read"] = rows;
    checkFailures(state);
}

// A keystroke and then every row read, as scrolling to the end does: the cost that the rows found
// by region or country put off until the grid reaches them.
void BM_FilterReadToEnd(benchmark::State& state) {
    static const QStringList queries{QStringLiteral("a"), QStringLiteral("an")};
    const QString query = queries.at(int(state.range(0)));
    nuvar::CityRecord currentCity;
    nuvar::CurrentPlace place(currentCity, store());
    nuvar::LocationsGridWindow window(store(), failures(), place);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        window.applyFilter(query);
        while (window.model()->canFetchMore())
            window.model()->fetchMore();
        rows = window.model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(query.toStdString());
    state.counters["rows_read"] = rows;
    checkFailures(state);
}

// Scrolling the whole grid: each step is one batch of rows the model fetches as the view reaches
// the end of what it has read; no step may stall the window.
void BM_ScrollStep(benchmark::State& state) {
    nuvar::CityRecord currentCity;
    nuvar::CurrentPlace place(currentCity, store());
    nuvar::LocationsGridWindow window(store(), failures(), place);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!window.model()->canFetchMore()) {
            state.PauseTiming();
            window.applyFilter(QString());
            state.ResumeTiming();
        }
        window.model()->fetchMore();
        benchmark::DoNotOptimize(window.model()->rowCount());
    }
    state.counters["rows_read"] = window.model()->rowCount();
    checkFailures(state);
}

BENCHMARK(BM_OpenGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterReadToEnd)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const nuvar::bench::BenchStore opened;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
