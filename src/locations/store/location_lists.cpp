// The store's reads for the selection lists: one column's values and the id behind a picked name.

#include "locations/store/location_store.h"
#include "locations/store/name_collation.h"
#include "locations/store/sql_failure.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

namespace nuvar {

namespace {

// "SELECT column FROM table ORDER BY column" with both names checked against the schema and
// quoted, so no name can change what the statement does.
QString tableStatement(const QSqlDatabase& db, const QString& table, const QString& column) {
    // Comparing case-insensitively lets a caller ask for "locations" and get the spelling the
    // schema holds; with several matches the last one listed is used.
    QString storedTable;
    for (const QString& name : db.tables()) {
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            storedTable = name;
    }
    if (storedTable.isEmpty())
        raise(ErrorNumber::TableNotFound);
    const QSqlRecord columns = db.record(storedTable);
    // The stored field name, not the caller's spelling, is what gets quoted below.
    const int index = columns.indexOf(column);
    if (index < 0)
        raise(ErrorNumber::ItemNotFound);
    const QSqlDriver* driver = db.driver();
    // Quoting through the driver keeps a name with spaces or quote marks one identifier.
    const QString quotedTable = driver->escapeIdentifier(storedTable, QSqlDriver::TableName);
    const QString quotedColumn = driver->escapeIdentifier(columns.fieldName(index), QSqlDriver::FieldName);
    // Ties in the column keep the table's own order.
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 COLLATE %3, rowid")
        .arg(quotedColumn, quotedTable, QLatin1String(kAlphabeticalCollation));
}

} // namespace

FieldSource::FieldSource(bool isQuery, QString text, QVariantList boundValues)
    : m_isQuery(isQuery), m_text(std::move(text)), m_boundValues(std::move(boundValues)) {}

// A table source names only the table; the column comes from readColumn, which builds the
// statement then.
FieldSource FieldSource::table(QString tableName) {
    return FieldSource(false, std::move(tableName), {});
}

FieldSource FieldSource::query(QString sql, QVariantList boundValues) {
    return FieldSource(true, std::move(sql), std::move(boundValues));
}

// Rows are matched by country name and kept in stored order, so a region listed for many cities
// appears once per city.
FieldSource FieldSource::regionsOfCountry(const QString& country) {
    return query(QStringLiteral("SELECT Region FROM Locations WHERE Country = ? ORDER BY rowid"), {country});
}

// A region name shared by several countries lists the cities of all of them.
FieldSource FieldSource::citiesOfRegion(const QString& region) {
    return query(QStringLiteral("SELECT City FROM Locations WHERE Region = ? ORDER BY rowid"), {region});
}

std::vector<std::optional<QString>> LocationStore::readColumn(const FieldSource& source,
                                                              const QString& column) const {
    const QSqlDatabase db = database();
    if (!db.isOpen())
        raise(ErrorNumber::DatabaseNotFound);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (source.isQuery()) {
        // Values are bound by position in the order boundValues holds them, one per "?".
        prepareOrThrow(query, source.text());
        for (const QVariant& value : source.boundValues())
            query.addBindValue(value);
        execOrThrow(query);
    } else {
        execOrThrow(query, tableStatement(db, source.text(), column));
    }
    // For a query source the column must be a result column, e.g. "Region" for regionsOfCountry; a
    // missing one raises ItemNotFound even when rows came back.
    const int index = query.record().indexOf(column);
    if (index < 0)
        raise(ErrorNumber::ItemNotFound);

    std::vector<std::optional<QString>> values;
    while (query.next()) {
        const QVariant value = query.value(index);
        // SQL NULL stays nullopt, apart from an empty string.
        values.push_back(value.isNull() ? std::nullopt : std::optional<QString>(value.toString()));
    }
    // next() returns false both at the end and on a failed step, so the error is checked here.
    if (query.lastError().isValid())
        throw sqlFailure(query.lastError());
    return values;
}

std::optional<std::int32_t> LocationStore::findCityId(const QString& country, const QString& region,
                                                      const QString& city) const {
    const QSqlDatabase db = database();
    if (!db.isOpen())
        raise(ErrorNumber::DatabaseNotFound);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // With several rows of the same names, the first one stored gives the id.
    prepareOrThrow(query, QStringLiteral("SELECT CityId FROM Locations WHERE Country = ? AND Region = ? AND "
                                         "City = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(country);
    query.addBindValue(region);
    query.addBindValue(city);
    execOrThrow(query);
    // No such city is an empty answer, not a failure.
    if (!query.next())
        return std::nullopt;
    bool isNumber = false;
    // A value that is not a number, or one like 3000000000 above 2147483647, raises TypeMismatch
    // instead of being cut to 32 bits.
    const qlonglong id = query.value(0).toLongLong(&isNumber);
    if (!isNumber || id < std::numeric_limits<std::int32_t>::min() ||
        id > std::numeric_limits<std::int32_t>::max())
        raise(ErrorNumber::TypeMismatch);
    return static_cast<std::int32_t>(id);
}

} // namespace nuvar
