// Test helper: appends current locations to a database without end, one addCurrentCity after
// another, until it is killed. Row n carries values derived from n, so a reader can tell a
// whole row from a torn one. Prints "ready" once the first row is stored.

#include "locations/store/location_store.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: locations_write_loop DATABASE\n");
        return 2;
    }
    nuvar::RecordingFailureSink sink;
    nuvar::StderrStoreMessages messages;
    nuvar::LocationStore store(sink, messages);
    if (!store.open(QString::fromLocal8Bit(argv[1]), QString()))
        return 1;
    for (std::int32_t n = 1;; ++n) {
        nuvar::CityRecord city;
        city.CityID = n;
        city.city = "City " + std::to_string(n);
        city.Region = "Region " + std::to_string(n);
        city.country = "Country " + std::to_string(n);
        city.Latitude = n / 1000.0;
        city.Longitude = -n / 1000.0;
        city.TimeZone = std::to_string(n % 12);
        city.MSL = n;
        city.isHanafi = n % 2 == 0;
        city.isNorthernHemisphere = n % 3 == 0;
        if (!store.addCurrentCity(city)) {
            std::fprintf(stderr, "%s\n", sink.texts.back().c_str());
            return 1;
        }
        if (n == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
