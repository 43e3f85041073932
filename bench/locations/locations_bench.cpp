// City search and the store's reads over the whole shipped database (every place of 500 people
// or more, with the other names they go by), and the first run's copy of it. The target for a
// search of two letters or more is under 20 ms; for the copy, under 1 s.

#include "bench/support/bench_store.h"
#include "locations/store/city_search.h"
#include "locations/store/location_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

class NullMessages : public nuvar::StoreMessages {
public:
    void showMessage(const QString&) override {}
};

using nuvar::bench::store;

void searchFor(benchmark::State& state, const char* text) {
    const nuvar::CityFinder finder(store().database());
    const QString query = QString::fromUtf8(text);
    qsizetype found = 0;
    for (auto _ : state) {
        found = finder.search(query, 50).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

const char* const kQueries[] = {
    "reykjavik", "san", "sa", "a", "bombay", "sao paulo", "paulo sao", "london, england, united kingdom",
};

void BM_Search(benchmark::State& state) {
    const char* text = kQueries[state.range(0)];
    state.SetLabel(text);
    searchFor(state, text);
}

void BM_ByName(benchmark::State& state) {
    const nuvar::CityFinder finder(store().database());
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.byName(QStringLiteral("London")).size());
}

void BM_Getcity(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(store().getcity(2643743, QStringLiteral("Locations")));
}

void BM_CityExists(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(store().cityExists(
            QStringLiteral("Iceland"), QStringLiteral("Capital Region"), QStringLiteral("Reykjavík")));
}

// A first run: the shipped database copied into a new home and opened.
void BM_FirstRunCopy(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        nuvar::RecordingFailureSink sink;
        NullMessages messages;
        state.ResumeTiming();
        nuvar::LocationStore copied(sink, messages, QStringLiteral("bench-copy"));
        benchmark::DoNotOptimize(
            copied.open(home.filePath(QStringLiteral("nuvar.db")), QStringLiteral(NUVAR_SHIPPED_DB)));
    }
}

BENCHMARK(BM_Search)->DenseRange(0, std::size(kQueries) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRunCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Getcity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityExists)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const nuvar::bench::BenchStore opened;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
