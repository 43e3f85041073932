#include "locations/store/location_store.h"

#include "locations/store/city_ids.h"
#include "locations/store/city_row.h"
#include "locations/store/database_file.h"
#include "locations/store/name_collation.h"
#include "locations/store/schema.h"
#include "locations/store/sql_failure.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>
#include <vector>

namespace nuvar {

namespace {

constexpr FailureStyle kOpenStyle{"", false};
constexpr FailureStyle kGetcityStyle{"in getcity "};
constexpr FailureStyle kLoadCurrentCityStyle{"In load current city "};
constexpr FailureStyle kAddCurrentCityStyle{"In add current city ", true, " "};
constexpr FailureStyle kCityExistsStyle{"in cityExists "};
constexpr FailureStyle kAddCityToLocationsStyle{"in addCityToLocations "};

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The user's copy of the shipped database, made once. Each process writes its own copy under a
// name no other process uses and moves it into place only when nothing is there yet, so an
// interrupted copy never passes for a database and programs started together all end up with
// the one copy that came first (none replaces a database another one has begun to write).
void copyShippedDatabase(const QString& shipped, const QString& target) {
    // The detail is worded when it is shown, in the language in force then.
    const auto fail = [&](ErrorNumber number, const char* pattern, std::vector<std::string> values) {
        throw FailureError(number, FailureDetail{"LocationStore", pattern, std::move(values)});
    };
    if (!QFileInfo::exists(shipped))
        raise(ErrorNumber::DatabaseNotFound);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        fail(ErrorNumber::PathNotFound, QT_TRANSLATE_NOOP("LocationStore", "the folder %1 cannot be made"),
             {folder.toStdString()});

    QFile source(shipped);
    const auto unreadable = [&](ErrorNumber number) {
        fail(number, QT_TRANSLATE_NOOP("LocationStore", "%1 cannot be read: %2"),
             {shipped.toStdString(), source.errorString().toStdString()});
    };
    if (!source.open(QIODevice::ReadOnly))
        unreadable(ErrorNumber::PermissionDenied);
    // A copy made first by another process is the user's database now.
    writeRegularFile(target, ExistingFile::Keep, [&](const FileWriter& write) {
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
                unreadable(ErrorNumber::PathFileAccessError);
            write(chunk.constData(), chunk.size());
        }
    });
}

// The named table, spelt as the database spells it; only the two location tables may be read.
QString locationTable(const QString& name) {
    for (const char* table : {kLocationsTable, kCurrentLocTable}) {
        if (name.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(table);
    }
    raise(ErrorNumber::InvalidProcedureCall);
}

void bindCity(QSqlQuery& query, const CityRecord& city) {
    query.bindValue(QStringLiteral(":cityId"), city.CityID);
    query.bindValue(QStringLiteral(":city"), text(city.city));
    query.bindValue(QStringLiteral(":country"), text(city.country));
    query.bindValue(QStringLiteral(":latitude"), city.Latitude);
    query.bindValue(QStringLiteral(":longitude"), city.Longitude);
    query.bindValue(QStringLiteral(":region"), text(city.Region));
    query.bindValue(QStringLiteral(":timeZone"), text(city.TimeZone));
    query.bindValue(QStringLiteral(":msl"), city.MSL);
    query.bindValue(QStringLiteral(":isHanafi"), storedFlag(city.isHanafi));
    query.bindValue(QStringLiteral(":isNorthernHemisphere"), storedFlag(city.isNorthernHemisphere));
    const std::string& zone = keptZoneName(city);
    if (query.lastQuery().contains(QLatin1String(":zoneName")))
        query.bindValue(QStringLiteral(":zoneName"), zone.empty() ? QVariant() : QVariant(text(zone)));
}

// The insert of a city row into a table; the zone is written where the table has a column for it.
QString insertCity(const QSqlDatabase& db, const char* table) {
    const bool withZone = hasZoneColumn(db, QLatin1String(table));
    return QStringLiteral("INSERT INTO %1 (CityID, city, country, Latitude, Longitude, Region, TimeZone, MSL,"
                          " isHanafi, isNorthernHemisphere%2) VALUES (:cityId, :city, :country, :latitude,"
                          " :longitude, :region, :timeZone, :msl, :isHanafi, :isNorthernHemisphere%3)")
        .arg(QLatin1String(table), withZone ? QStringLiteral(", ZoneName") : QString(),
             withZone ? QStringLiteral(", :zoneName") : QString());
}

// Adds the triggers to a database that lacks them. A file that cannot be written cannot be
// edited either, so a failure here is no failure of the open.
void addZoneTriggers(const QSqlDatabase& db) {
    for (const auto& [table, sql] : kZoneNameTriggers) {
        if (!hasZoneColumn(db, QLatin1String(table)))
            continue;
        // Only a database without them is written to: many programs open the same file at once
        // (a status bar's nuvar-cli beside the window), and each write waits for the others.
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"
                           " AND name LIKE '%TimeZoneEdited'"));
        query.addBindValue(QLatin1String(table));
        if (query.exec() && query.next() && query.value(0).toInt() > 0)
            continue;
        query.finish();
        query.exec(QString::fromLatin1(sql));
    }
}

} // namespace

LocationStore::LocationStore(FailureSink& sink, StoreMessages& messages, QString connectionName)
    : m_sink(sink), m_messages(messages), m_connectionName(std::move(connectionName)) {}

LocationStore::~LocationStore() {
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool LocationStore::open(const QString& databaseFile, const QString& shippedDatabaseFile) {
    return openFile(databaseFile, DatabaseAccess::ReadWrite, shippedDatabaseFile);
}

bool LocationStore::openForReading(const QString& databaseFile) {
    return openFile(databaseFile, DatabaseAccess::ReadOnly, {});
}

bool LocationStore::openFile(const QString& databaseFile, DatabaseAccess access,
                             const QString& shippedDatabaseFile) {
    m_openFailure = ErrorNumber::DatabaseNotFound;
    return runStep(m_sink, kOpenStyle, [&] {
        // A missing file must never be created empty by the engine: it comes from the shipped one.
        // A link in its place is refused, not followed, and gets no file made where it points.
        if (access == DatabaseAccess::ReadWrite && !regularFileExists(databaseFile))
            copyShippedDatabase(shippedDatabaseFile, databaseFile);

        QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                              ? QSqlDatabase::database(m_connectionName, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        try {
            openDatabaseFile(db, databaseFile, access);
        } catch (const FailureError& failure) {
            m_openFailure = static_cast<ErrorNumber>(failure.failure().number);
            throw;
        }
        // The engine reads the file lazily; touch the schema now so a damaged file shows here.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const FailureError failure = sqlFailure(probe.lastError());
            probe.finish();
            db.close();
            m_openFailure = static_cast<ErrorNumber>(failure.failure().number);
            throw failure;
        }
        probe.finish();
        if (!registerAlphabeticalCollation(db))
            raise(ErrorNumber::DatabaseError);
        if (access == DatabaseAccess::ReadWrite) {
            // A kill during a write leaves the rollback journal to undo it at the next open.
            probe.exec(QStringLiteral("PRAGMA synchronous = FULL"));
            addZoneTriggers(db);
        }
        m_openFailure.reset();
    });
}

bool LocationStore::isOpen() const {
    return !m_openFailure && database().isOpen();
}

QSqlDatabase LocationStore::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

void LocationStore::requireOpen() const {
    if (m_openFailure)
        raise(*m_openFailure);
}

void LocationStore::letEventsRun() const {
    // The windows repaint after a write before the caller goes on.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

CityRecord LocationStore::getcity(std::int32_t cityId, const QString& table) {
    CityRecord city;
    runStep(m_sink, kGetcityStyle, [&] {
        requireOpen();
        QSqlQuery query(database());
        query.setForwardOnly(true);
        // The row stored last of those with this id.
        prepareOrThrow(query,
                       QStringLiteral("SELECT * FROM %1 WHERE CityId = :cityId ORDER BY rowid DESC LIMIT 1")
                           .arg(locationTable(table)));
        query.bindValue(QStringLiteral(":cityId"), cityId);
        execOrThrow(query);
        if (!query.next()) {
            m_messages.showMessage(
                QCoreApplication::translate("LocationStore", "City not found in database"));
            return;
        }
        readCityRow(query.record(), city, m_sink, kGetcityStyle);
    });
    return city;
}

namespace {
enum class NewestRow { None, Taken, Refused };

// Reads the newest CurrentLoc row into city; a row out of range is reported and refused.
NewestRow readNewestCurrentCity(QSqlDatabase db, CityRecord& city, FailureSink& sink) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    execOrThrow(query, QStringLiteral("SELECT * FROM CurrentLoc ORDER BY ID DESC LIMIT 1"));
    if (!query.next())
        return NewestRow::None;
    return readCityRow(query.record(), city, sink, kLoadCurrentCityStyle) ? NewestRow::Taken
                                                                          : NewestRow::Refused;
}
} // namespace

CurrentCityLoad LocationStore::loadCurrentCity(CityRecord& currentCity) {
    CurrentCityLoad result = CurrentCityLoad::Failed;
    runStep(m_sink, kLoadCurrentCityStyle, [&] {
        requireOpen();
        const NewestRow newest = readNewestCurrentCity(database(), currentCity, m_sink);
        if (newest == NewestRow::None) {
            result = CurrentCityLoad::Empty;
            m_messages.showMessage(
                QCoreApplication::translate("LocationStore", "Select a City from database"));
            return;
        }
        if (newest == NewestRow::Taken)
            result = CurrentCityLoad::Loaded;
    });
    return result;
}

std::optional<CityRecord> LocationStore::newestCurrentCity() {
    std::optional<CityRecord> newest;
    runStep(m_sink, kLoadCurrentCityStyle, [&] {
        requireOpen();
        CityRecord city;
        if (readNewestCurrentCity(database(), city, m_sink) == NewestRow::Taken)
            newest = city;
    });
    return newest;
}

bool LocationStore::addCurrentCity(const CityRecord& currentCity) {
    const bool stored = runStep(m_sink, kAddCurrentCityStyle, [&] {
        requireOpen();
        QSqlDatabase db = database();
        inTransaction(db, [&] {
            refuseClashingCityId(db, currentCity.CityID, text(currentCity.city), text(currentCity.Region),
                                 text(currentCity.country));
            QSqlQuery query(db);
            prepareOrThrow(query, insertCity(db, kCurrentLocTable));
            bindCity(query, currentCity);
            execOrThrow(query);
        });
    });
    letEventsRun();
    return stored;
}

bool LocationStore::cityExists(const QString& country, const QString& region, const QString& city) {
    bool exists = false;
    runStep(m_sink, kCityExistsStyle, [&] {
        requireOpen();
        QSqlQuery query(database());
        query.setForwardOnly(true);
        prepareOrThrow(query, QStringLiteral("SELECT count(*) FROM Locations WHERE Country = :country AND "
                                             "Region = :region AND City = :city"));
        query.bindValue(QStringLiteral(":country"), country);
        query.bindValue(QStringLiteral(":region"), region);
        query.bindValue(QStringLiteral(":city"), city);
        execOrThrow(query);
        exists = query.next() && query.value(0).toLongLong() > 0;
    });
    return exists;
}

std::optional<std::int32_t> LocationStore::addCityToLocations(const CityRecord& city,
                                                              CityRecord& currentCity) {
    const CityRecord record = city; // the caller may pass currentCity itself
    std::optional<std::int32_t> storedId;
    runStep(m_sink, kAddCityToLocationsStyle, [&] {
        requireOpen();
        QSqlDatabase db = database();
        inTransaction(db, [&] {
            // Above the ids of both tables: a user's own CurrentLoc row may hold one that
            // Locations has not given out yet.
            const std::optional<std::int64_t> largest = largestCityId(db);
            CityRecord stored = record;
            stored.CityID = largest ? nextCityId(*largest) : 1;
            QSqlQuery query(db);
            query.setForwardOnly(true);
            prepareOrThrow(query, insertCity(db, kLocationsTable));
            bindCity(query, stored);
            execOrThrow(query);
            const QVariant rowId = query.lastInsertId();

            // The id as the row holds it now.
            prepareOrThrow(query, QStringLiteral("SELECT CityId FROM Locations WHERE rowid = ?"));
            query.addBindValue(rowId);
            execOrThrow(query);
            if (!query.next())
                raise(ErrorNumber::DatabaseError);
            storedId = static_cast<std::int32_t>(query.value(0).toLongLong());
        });
    });
    if (storedId)
        currentCity.CityID = *storedId;
    letEventsRun();
    return storedId;
}

} // namespace nuvar
