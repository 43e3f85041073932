// The city selection lists over the whole shipped database. Target: the country list (every
// Locations row read) and the opening of the dialog in under 200 ms each.

#include "bench/support/bench_store.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "locations/ui/get_field.h"
#include "locations/ui/select_city_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

using nuvar::bench::failures;
using nuvar::bench::store;

void fill(benchmark::State& state, const nuvar::FieldSource& source, const QString& column) {
    QComboBox box;
    box.setEditable(true);
    const nuvar::FieldServices services{store(), failures(), [](const QString&) {}};
    int rows = 0;
    for (auto _ : state) {
        rows = nuvar::getField(box, source, column, services);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.counters["entries"] = box.count();
    if (!failures().texts.empty())
        state.SkipWithError(failures().texts.back().c_str());
}

void BM_CountryList(benchmark::State& state) {
    fill(state, nuvar::FieldSource::table(QStringLiteral("Locations")), QStringLiteral("Country"));
}

// The cities of the region with the most rows: a full read of the table by region name.
void BM_LargestRegionCities(benchmark::State& state) {
    QSqlQuery largest(store().database());
    largest.exec(
        QStringLiteral("SELECT Region FROM Locations GROUP BY Region ORDER BY count(*) DESC LIMIT 1"));
    largest.next();
    fill(state, nuvar::FieldSource::citiesOfRegion(largest.value(0).toString()), QStringLiteral("City"));
}

// The dialog from construction to its filled country list, as the Location menu opens it.
void BM_OpenDialog(benchmark::State& state) {
    nuvar::CityRecord currentCity;
    nuvar::CurrentPlace place(currentCity, store());
    for (auto _ : state) {
        nuvar::SelectCityDialog dialog({{store(), failures(), [](const QString&) {}}, [] {}}, place);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        benchmark::DoNotOptimize(dialog.frame()->countryBox()->count());
    }
}

BENCHMARK(BM_CountryList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestRegionCities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond);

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
