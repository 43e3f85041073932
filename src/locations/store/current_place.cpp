/*
 * CurrentPlace writes the program's current city record and signals each change of it. set alters
 * the referenced record and emits changed only when the value differs. setAndStore, setStoredEdit
 * and load also keep m_storedRow, the newest CurrentLoc row as seen here. After watchDatabase,
 * each change the follower reports runs reloadFromDatabase, which adopts the newest stored row
 * only when it differs from m_storedRow.
 */
#include "locations/store/current_place.h"

namespace nuvar {

CurrentPlace::CurrentPlace(CityRecord& city, LocationStore& store, QObject* parent)
    : QObject(parent), m_city(city), m_store(store) {
    connect(&m_database, &FileFollower::changed, this, [this] { reloadFromDatabase(); });
}

void CurrentPlace::set(const CityRecord& city) {
    if (city == m_city)
        return;
    m_city = city;
    emit changed();
}

bool CurrentPlace::setAndStore(const CityRecord& city) {
    set(city);
    // The city is already current here, so a failed store leaves it in force while m_storedRow
    // keeps the older row.
    if (!m_store.addCurrentCity(city))
        return false;
    m_storedRow = city;
    m_database.noteOwnWrite();
    return true;
}

void CurrentPlace::setStoredEdit(const CityRecord& storedRow) {
    set(storedRow);
    // The edit wrote the newest current-location row with its id: the newest of all when that
    // one has the id.
    if (m_storedRow && m_storedRow->CityID == storedRow.CityID)
        m_storedRow = storedRow;
    m_database.noteOwnWrite();
}

CurrentCityLoad CurrentPlace::load() {
    CityRecord city = m_city;
    const CurrentCityLoad loaded = m_store.loadCurrentCity(city);
    if (loaded == CurrentCityLoad::Loaded)
        m_storedRow = city;
    set(city);
    return loaded;
}

void CurrentPlace::watchDatabase(const QString& databaseFile) {
    m_database.follow(databaseFile);
}

void CurrentPlace::reloadFromDatabase() {
    const std::optional<CityRecord> newest = m_store.newestCurrentCity();
    // An unreadable or refused newest row, or one equal to the last read or written here, changes
    // nothing.
    if (!newest || newest == m_storedRow)
        return;
    m_storedRow = newest;
    set(*newest);
}

} // namespace nuvar
