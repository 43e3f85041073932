#include "locations/recent/recent_locations.h"

#include "core/failure.h"
#include "core/numbers.h"
#include "core/value_ranges.h"
#include "locations/store/city_ids.h"
#include "locations/store/city_row.h"
#include "locations/store/database_file.h"
#include "locations/store/sql_failure.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace nuvar {

namespace {

// The columns as CurrentLoc names them, in the order of RecentColumn.
constexpr const char* kColumnNames[kRecentColumnCount] = {"City",      "Region",   "Country", "Latitude",
                                                          "Longitude", "TimeZone", "MSL",     "CityId"};

std::size_t at(RecentColumn column) {
    return static_cast<std::size_t>(column);
}

// An empty text, never a null one: bound, a null text would be an empty column and match nothing.
QString nonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString shown(const QVariant& value) {
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return QString::fromStdString(formatGeneral(value.toDouble()));
    return value.toString();
}

// A box's text as a number: the whole text must be one (blanks around it aside).
std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double requiredNumber(const QString& text) {
    const std::optional<double> number = numberIn(text);
    if (!number)
        raise(ErrorNumber::TypeMismatch);
    return *number;
}

std::int32_t requiredId(const QString& text) {
    const double number = requiredNumber(text);
    if (number != std::floor(number))
        raise(ErrorNumber::TypeMismatch);
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(number);
}

// The values of a row as they are stored; a text that is no number where one belongs, or a number
// beyond its range (a latitude beyond 90, a time zone beyond -12 to 14 hours), is refused.
struct StoredValues {
    QString city, region, country, timeZone;
    double latitude = 0.0, longitude = 0.0;
    QVariant msl; // null when the box is empty
    std::int32_t cityId = 0;
};

// A number the whole text makes, within its range; a value beyond it is refused like a text.
double numberWithin(const QString& text, RangedValue value) {
    const double number = requiredNumber(text);
    const ValueRange& range = valueRange(value);
    if (number < range.low || number > range.high)
        raise(ErrorNumber::Overflow);
    return number;
}

template <class Values> StoredValues toStored(const Values& values) {
    StoredValues stored;
    const auto text = [&](RecentColumn column) { return values[at(column)]; };
    stored.city = nonNull(text(RecentColumn::City));
    stored.region = nonNull(text(RecentColumn::Region));
    stored.country = nonNull(text(RecentColumn::Country));
    stored.timeZone = nonNull(text(RecentColumn::TimeZone));
    if (!stored.timeZone.trimmed().isEmpty()) // an empty time zone reads as 0
        numberWithin(QString(stored.timeZone).replace(QLatin1Char(':'), QLatin1Char('.')),
                     RangedValue::TimeZone);
    stored.latitude = numberWithin(text(RecentColumn::Latitude), RangedValue::Latitude);
    stored.longitude = numberWithin(text(RecentColumn::Longitude), RangedValue::Longitude);
    if (!text(RecentColumn::MSL).trimmed().isEmpty())
        stored.msl = numberWithin(text(RecentColumn::MSL), RangedValue::Height);
    else
        stored.msl = QVariant(QMetaType::fromType<double>());
    stored.cityId = requiredId(text(RecentColumn::CityId));
    return stored;
}

int requiredIndex(const QSqlRecord& record, const char* name) {
    const int index = record.indexOf(QLatin1String(name)); // matched without regard to case
    if (index < 0)
        raise(ErrorNumber::ItemNotFound);
    return index;
}

} // namespace

RecentLocations::RecentLocations(std::function<void()> beep, QObject* parent)
    : QObject(parent), m_beep(std::move(beep)) {
    static std::atomic<int> opened{0};
    m_connectionName = QStringLiteral("nuvar-recent-locations-%1").arg(++opened);
}

RecentLocations::~RecentLocations() {
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QSqlDatabase RecentLocations::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

void RecentLocations::open(const QString& databaseFile) {
    // The program's database is made at start; this connection only opens it.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    openDatabaseFile(db, databaseFile);
    m_rows = readRows();
    m_mode = RecentEditMode::None;
    moveTo(0);
}

std::vector<RecentLocations::Row> RecentLocations::readRows() const {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // A city made current again stands here once more; rows of one id in the order they came.
    execOrThrow(query, QStringLiteral("SELECT * FROM CurrentLoc ORDER BY CityId, ID"));
    const QSqlRecord record = query.record();
    std::array<int, kRecentColumnCount> columns{};
    for (std::size_t i = 0; i < kRecentColumnCount; ++i)
        columns[i] = requiredIndex(record, kColumnNames[i]);
    const int idColumn = requiredIndex(record, "ID");
    const int zoneColumn =
        record.indexOf(QStringLiteral("ZoneName")); // a database of an older layout lacks it

    std::vector<Row> rows;
    while (query.next()) {
        Row row;
        for (std::size_t i = 0; i < kRecentColumnCount; ++i)
            row.values[i] = shown(query.value(columns[i]));
        row.id = query.value(idColumn).toLongLong();
        row.zoneName = zoneColumn < 0 ? QString() : query.value(zoneColumn).toString();
        row.zoneTimeZone = row.values[at(RecentColumn::TimeZone)];
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid())
        throw sqlFailure(query.lastError());
    return rows;
}

RecentLocations::Row RecentLocations::readRow(qint64 id) const {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    prepareOrThrow(query, QStringLiteral("SELECT * FROM CurrentLoc WHERE ID = ?"));
    query.addBindValue(id);
    execOrThrow(query);
    if (!query.next())
        raise(ErrorNumber::NoCurrentRecord);
    const QSqlRecord record = query.record();
    Row row;
    for (std::size_t i = 0; i < kRecentColumnCount; ++i)
        row.values[i] = shown(record.value(requiredIndex(record, kColumnNames[i])));
    row.id = id;
    const int zoneColumn = record.indexOf(QStringLiteral("ZoneName"));
    row.zoneName = zoneColumn < 0 ? QString() : record.value(zoneColumn).toString();
    row.zoneTimeZone = row.values[at(RecentColumn::TimeZone)];
    return row;
}

int RecentLocations::AbsolutePosition() const {
    return m_position < m_rows.size() ? static_cast<int>(m_position) + 1 : 0;
}

bool RecentLocations::hasCurrentRow() const {
    return m_mode == RecentEditMode::Add || m_position < m_rows.size();
}

QString RecentLocations::value(RecentColumn column) const {
    if (m_mode != RecentEditMode::None)
        return m_pending.values[at(column)];
    return m_position < m_rows.size() ? m_rows[m_position].values[at(column)] : QString();
}

void RecentLocations::setValue(RecentColumn column, const QString& text) {
    if (m_mode == RecentEditMode::None) {
        if (m_position >= m_rows.size())
            return; // no row to change
        m_pending = m_rows[m_position];
        m_mode = RecentEditMode::InProgress;
    }
    m_pending.values[at(column)] = text;
}

QString RecentLocations::zoneName() const {
    const Row* row = m_mode != RecentEditMode::None ? &m_pending
                     : m_position < m_rows.size()   ? &m_rows[m_position]
                                                    : nullptr;
    return row ? keptZone(*row) : QString();
}

QString RecentLocations::keptZone(const Row& row) {
    return row.values[at(RecentColumn::TimeZone)] == row.zoneTimeZone ? row.zoneName : QString();
}

void RecentLocations::setZone(const QString& zoneName, const QString& timeZone) {
    const bool shownRow = m_mode != RecentEditMode::Add && m_position < m_rows.size();
    const QString text =
        shownRow && m_rows[m_position].zoneName == zoneName ? m_rows[m_position].zoneTimeZone : timeZone;
    setValue(RecentColumn::TimeZone, text);
    if (m_mode == RecentEditMode::None)
        return; // no row to change
    m_pending.zoneName = zoneName;
    m_pending.zoneTimeZone = text;
}

void RecentLocations::storePending() {
    if (m_mode == RecentEditMode::None)
        return;
    const bool adding = m_mode == RecentEditMode::Add;
    const StoredValues values = toStored(m_pending.values);
    // The id is checked whenever the row may come to name another city than before.
    const auto changed = [&](RecentColumn column) {
        return m_pending.values[at(column)] != m_rows[m_position].values[at(column)];
    };
    const bool identityChanged = adding || changed(RecentColumn::CityId) || changed(RecentColumn::City) ||
                                 changed(RecentColumn::Region) || changed(RecentColumn::Country);

    Row stored;
    QSqlDatabase db = database();
    inTransaction(db, [&] {
        // A row under an id that Locations gives to another city would let an edit of this one
        // overwrite that city.
        if (identityChanged)
            refuseClashingCityId(db, values.cityId, values.city, values.region, values.country);
        QSqlQuery query(db);
        // The zone goes with the row where the table keeps zones: the one the row keeps, or none
        // once its time zone was typed over with a number.
        const bool withZone = hasZoneColumn(db, QStringLiteral("CurrentLoc"));
        if (adding) {
            prepareOrThrow(
                query, QStringLiteral("INSERT INTO CurrentLoc (City, Region, Country, Latitude, Longitude,"
                                      " TimeZone, MSL, CityId%1) VALUES (:city, :region, :country,"
                                      " :latitude, :longitude, :timeZone, :msl, :cityId%2)")
                           .arg(withZone ? QStringLiteral(", ZoneName") : QString(),
                                withZone ? QStringLiteral(", :zoneName") : QString()));
        } else {
            prepareOrThrow(query, QStringLiteral("UPDATE CurrentLoc SET City = :city, Region = :region,"
                                                 " Country = :country, Latitude = :latitude,"
                                                 " Longitude = :longitude, TimeZone = :timeZone, MSL = :msl,"
                                                 " CityId = :cityId%1 WHERE ID = :id")
                                      .arg(withZone ? QStringLiteral(", ZoneName = :zoneName") : QString()));
            query.bindValue(QStringLiteral(":id"), m_pending.id);
        }
        if (withZone) {
            const QString zone = keptZone(m_pending);
            query.bindValue(QStringLiteral(":zoneName"),
                            zone.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(zone));
        }
        query.bindValue(QStringLiteral(":city"), values.city);
        query.bindValue(QStringLiteral(":region"), values.region);
        query.bindValue(QStringLiteral(":country"), values.country);
        query.bindValue(QStringLiteral(":latitude"), values.latitude);
        query.bindValue(QStringLiteral(":longitude"), values.longitude);
        query.bindValue(QStringLiteral(":timeZone"), values.timeZone);
        query.bindValue(QStringLiteral(":msl"), values.msl);
        query.bindValue(QStringLiteral(":cityId"), values.cityId);
        execOrThrow(query);
        if (!adding && query.numRowsAffected() != 1)
            raise(ErrorNumber::NoCurrentRecord); // the row is gone from the file
        const qint64 id = adding ? query.lastInsertId().toLongLong() : m_pending.id;
        query.finish();
        stored = readRow(id);
    });

    if (adding) {
        m_rows.push_back(std::move(stored));
        m_position = m_rows.size() - 1;
    } else {
        m_rows[m_position] = std::move(stored);
    }
    m_mode = RecentEditMode::None;
    m_pending = Row();
}

void RecentLocations::moveTo(std::size_t index) {
    m_position = m_rows.empty() ? 0 : std::min(index, m_rows.size() - 1);
    emit MoveComplete();
}

void RecentLocations::AddNew() {
    if (m_mode == RecentEditMode::Add)
        return;
    storePending();
    // An empty list is where a new user's first own place begins: the id comes from both tables,
    // not from a last row, so there is nothing to go on from and nothing is missing.
    const std::optional<std::int64_t> largest = largestCityId(database());
    Row fresh;
    fresh.values[at(RecentColumn::CityId)] = QString::number(nextCityId(largest.value_or(0)));
    m_pending = std::move(fresh);
    m_mode = RecentEditMode::Add;
}

void RecentLocations::Requery() {
    storePending();
    m_rows = readRows();
    moveTo(0);
}

void RecentLocations::Update() {
    const bool adding = m_mode == RecentEditMode::Add;
    storePending();
    if (adding)
        moveTo(m_rows.size() - 1);
}

void RecentLocations::Cancel() {
    const bool adding = m_mode == RecentEditMode::Add;
    m_mode = RecentEditMode::None;
    m_pending = Row();
    if (adding)
        moveTo(0);
}

void RecentLocations::MoveFirst() {
    if (m_rows.empty() && m_mode != RecentEditMode::Add)
        return;
    storePending();
    moveTo(0);
}

void RecentLocations::MoveLast() {
    if (m_rows.empty() && m_mode != RecentEditMode::Add)
        return;
    storePending();
    moveTo(m_rows.size() - 1);
}

void RecentLocations::MoveNext() {
    if (m_rows.empty() && m_mode != RecentEditMode::Add)
        return;
    storePending();
    if (m_position + 1 < m_rows.size())
        return moveTo(m_position + 1);
    if (m_beep)
        m_beep();
    moveTo(m_rows.size() - 1);
}

void RecentLocations::MovePrevious() {
    if (m_rows.empty() && m_mode != RecentEditMode::Add)
        return;
    storePending();
    if (m_position > 0)
        return moveTo(m_position - 1);
    if (m_beep)
        m_beep();
    moveTo(0);
}

bool RecentLocations::hasRowNamed(const QString& country, const QString& region, const QString& city) const {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    prepareOrThrow(query, QStringLiteral("SELECT count(*) FROM CurrentLoc WHERE Country = :country AND"
                                         " Region = :region AND City = :city"));
    query.bindValue(QStringLiteral(":country"), nonNull(country));
    query.bindValue(QStringLiteral(":region"), nonNull(region));
    query.bindValue(QStringLiteral(":city"), nonNull(city));
    execOrThrow(query);
    return query.next() && query.value(0).toLongLong() > 0;
}

} // namespace nuvar
