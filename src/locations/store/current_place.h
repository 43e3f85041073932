#pragma once

// The current location as one value with a signal: whatever makes another city current (a
// dialog, an edit, another program's `nuvar-cli location set`) goes through here, and every part
// that shows or announces the location follows the one change signal.

#include "astro/records.h"
#include "locations/store/location_store.h"
#include "platform/file_follower.h"

#include <QObject>

namespace nuvar {

class CurrentPlace : public QObject {
    Q_OBJECT
public:
    // city is the record the program reads (ProgramState::currentCity): this is its writer.
    CurrentPlace(CityRecord& city, LocationStore& store, QObject* parent = nullptr);

    const CityRecord& city() const { return m_city; }

    // Makes the city current (in force, not stored); signals when it differs from the current one.
    void set(const CityRecord& city);
    // Makes the city current and stores it as the newest current-location row; returns whether it
    // was stored. The row written is known, so this write is not read back.
    bool setAndStore(const CityRecord& city);
    // The current city's rows were just stored over and read back as storedRow (an edit of the
    // current location): it becomes current, and this write is not read back either.
    void setStoredEdit(const CityRecord& storedRow);
    // The newest stored row becomes current, as at start; see LocationStore::loadCurrentCity.
    CurrentCityLoad load();
    // Follows the database file: when another program stores a new current location, it becomes
    // current here too.
    void watchDatabase(const QString& databaseFile);

signals:
    void changed();

private:
    void reloadFromDatabase();

    CityRecord& m_city;
    LocationStore& m_store;
    // The newest row as last read or written here: a write that leaves it as it is changes
    // nothing here.
    std::optional<CityRecord> m_storedRow;
    FileFollower m_database;
};

} // namespace nuvar
