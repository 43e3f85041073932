#pragma once

// A small location database with a store opened on it, and the fixture's own connection for
// checking what the store wrote.

#include "core/failure.h"
#include "locations/store/location_store.h"
#include "support/fixture_database.h"

#include <QStringList>
#include <QVariant>

#include <memory>

namespace nuvar::test {

class CityDatabase {
public:
    CityDatabase();
    ~CityDatabase();

    // One Locations row; a null QVariant stands for an empty column.
    void addLocation(int cityId, const QVariant& city, const QVariant& region, const QVariant& country,
                     double latitude = 0.0, double longitude = 0.0,
                     const QString& timeZone = QStringLiteral("0")) {
        m_fixture.addLocation(cityId, city, region, country, latitude, longitude, timeZone);
    }
    void addCurrentLocation(int cityId, const QString& city, const QString& region, const QString& country);
    // The CurrentLoc rows as "CityId City/Region/Country", oldest first.
    QStringList currentLocations() const;

    void exec(const QString& sql, const QVariantList& values = {}) const { m_fixture.exec(sql, values); }

    LocationStore& store() { return *m_store; }
    QString path() const { return m_fixture.path(); }
    RecordingFailureSink failures;
    RecordingStoreMessages messages;

private:
    FixtureDatabase m_fixture;
    std::unique_ptr<LocationStore> m_store;
};

// A small world in table order. Karachi comes first so Pakistan's regions are not in name order;
// Punjab is a region of two countries; some names hold apostrophes.
void addWorld(CityDatabase& db);

} // namespace nuvar::test
