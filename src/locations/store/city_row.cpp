#include "locations/store/city_row.h"

#include "core/numbers.h"

#include <QMetaType>

#include <cmath>
#include <limits>

namespace nuvar {

namespace {

QVariant column(const QSqlRecord& row, const char* name) {
    const int index = row.indexOf(QLatin1String(name));
    if (index < 0)
        raise(ErrorNumber::ItemNotFound);
    return row.value(index);
}

QVariant notNull(const QVariant& value) {
    if (value.isNull())
        raise(ErrorNumber::InvalidUseOfNull);
    return value;
}

double toNumber(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        raise(ErrorNumber::TypeMismatch);
    return number;
}

std::int32_t toInt32(const QVariant& value) {
    const double rounded = roundHalfEven(toNumber(value));
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(rounded);
}

// A yes/no value: a number (non-zero is yes) or the words True and False.
bool toFlag(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toNumber(value) != 0.0;
}

std::string toText(const QVariant& value) {
    if (value.typeId() == QMetaType::Double)
        return formatGeneral(value.toDouble()); // a time zone stored as a number: "5.5", "-5"
    return value.toString().toStdString();
}

} // namespace

void readCityRow(const QSqlRecord& row, CityRecord& city, FailureSink& sink, const FailureStyle& style) {
    const auto step = [&](auto&& assign) { runStep(sink, style, assign); };
    step([&] { city.CityID = toInt32(notNull(column(row, "CityID"))); });
    step([&] { city.city = toText(notNull(column(row, "city"))); });
    step([&] { city.country = toText(notNull(column(row, "country"))); });
    step([&] { city.Latitude = toNumber(notNull(column(row, "Latitude"))); });
    step([&] { city.Longitude = toNumber(notNull(column(row, "Longitude"))); });
    step([&] {
        const QVariant value = column(row, "MSL");
        city.MSL = value.isNull() ? 0.0 : toNumber(value);
    });
    step([&] {
        const QVariant value = column(row, "isHanafi");
        city.isHanafi = value.isNull() ? false : toFlag(value);
    });
    step([&] {
        const QVariant value = column(row, "isNorthernHemisphere");
        city.isNorthernHemisphere = value.isNull() ? true : toFlag(value);
    });
    step([&] { city.Region = toText(notNull(column(row, "Region"))); });
    step([&] {
        std::string zone = toText(notNull(column(row, "TimeZone")));
        for (char& c : zone) {
            if (c == ':')
                c = '.';
        }
        city.TimeZone = std::move(zone);
    });
    // The zone goes with the time zone text just read. A table without the column (a database
    // of an earlier layout) or a row without a zone gives none.
    step([&] {
        const int index = row.indexOf(QStringLiteral("ZoneName"));
        const QVariant value = index < 0 ? QVariant() : row.value(index);
        attachZone(city, value.isNull() ? std::string() : value.toString().trimmed().toStdString());
    });
}

} // namespace nuvar
