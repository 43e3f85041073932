#include "reports/report_place.h"

#include <QSqlQuery>
#include <QVariant>

namespace nuvar {

std::string zoneNameOf(const QSqlDatabase& db, std::int32_t cityId) {
    if (!db.isOpen())
        return {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The row stored last wins, as getcity reads it.
    if (!query.prepare(
            QStringLiteral("SELECT ZoneName FROM Locations WHERE CityId = ? ORDER BY rowid DESC LIMIT 1")))
        return {}; // a database without the column
    query.addBindValue(cityId);
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return {};
    return query.value(0).toString().trimmed().toStdString();
}

} // namespace nuvar
