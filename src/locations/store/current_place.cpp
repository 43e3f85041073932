#include "locations/store/current_place.h"

#include <QFileInfo>

namespace nuvar {

namespace {
constexpr int kReloadDelayMs = 50;
} // namespace

CurrentPlace::CurrentPlace(CityRecord& city, LocationStore& store, QObject* parent)
    : QObject(parent), m_city(city), m_store(store) {
    m_reloadDelay.setSingleShot(true);
    m_reloadDelay.setInterval(kReloadDelayMs);
    connect(&m_reloadDelay, &QTimer::timeout, this, [this] { reloadFromDatabase(); });
    const auto databaseTouched = [this] { m_reloadDelay.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, databaseTouched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, databaseTouched);
}

void CurrentPlace::set(const CityRecord& city) {
    if (city == m_city)
        return;
    m_city = city;
    emit changed();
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
    m_databaseFile = databaseFile;
    // The folder too: a file replaced by a rename, or one that did not exist yet, shows there.
    m_watcher.addPath(QFileInfo(databaseFile).absolutePath());
    if (QFileInfo::exists(databaseFile))
        m_watcher.addPath(databaseFile);
}

void CurrentPlace::reloadFromDatabase() {
    if (QFileInfo::exists(m_databaseFile) && !m_watcher.files().contains(m_databaseFile))
        m_watcher.addPath(m_databaseFile);
    const std::optional<CityRecord> newest = m_store.newestCurrentCity();
    if (!newest || newest == m_storedRow)
        return;
    m_storedRow = newest;
    set(*newest);
}

} // namespace nuvar
