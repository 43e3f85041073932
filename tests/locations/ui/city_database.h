#pragma once

// A small location database in a temporary folder, laid out like the shipped one, with a store
// opened on it and a connection of the test's own for checking what was written.

#include "core/failure.h"
#include "locations/store/location_store.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace nuvar::test {

class RecordingStoreMessages : public StoreMessages {
public:
    void showMessage(const QString& text) override { shown << text; }
    QStringList shown;
};

class CityDatabase {
public:
    CityDatabase();
    ~CityDatabase();

    // One Locations row; a null QVariant stands for an empty column.
    void addLocation(int cityId, const QVariant& city, const QVariant& region, const QVariant& country,
                     double latitude = 0.0, double longitude = 0.0,
                     const QString& timeZone = QStringLiteral("0"));
    void addCurrentLocation(int cityId, const QString& city, const QString& region, const QString& country);
    // The CurrentLoc rows as "CityId City/Region/Country", oldest first.
    QStringList currentLocations() const;

    // Runs one statement on the test's own connection; ends the test program when it fails.
    void exec(const QString& sql, const QVariantList& values = {}) const;

    LocationStore& store() { return *m_store; }
    RecordingFailureSink failures;
    RecordingStoreMessages messages;

private:
    QTemporaryDir m_dir;
    QString m_connection;
    std::unique_ptr<LocationStore> m_store;
};

// A small world in table order. Karachi comes first so Pakistan's regions are not in name order;
// Punjab is a region of two countries; some names hold apostrophes.
void addWorld(CityDatabase& db);

} // namespace nuvar::test
