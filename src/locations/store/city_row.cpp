#include "locations/store/city_row.h"

#include "core/display_text.h"
#include "core/numbers.h"
#include "core/value_ranges.h"

#include <QCoreApplication>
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

// The numbers of a row that lie outside what the program computes with, as one text
// ("Latitude 200 lies outside -90 to 90; TimeZone 99 lies outside -12 to 14"); empty when none do.
std::string outOfRangeNumbers(const CityRecord& city) {
    std::string text;
    const auto add = [&](std::string_view name, const std::string& value, const ValueRange& range) {
        //: %1 is a column's name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.
        text += (text.empty() ? "" : "; ") +
                QCoreApplication::translate("readCityRow", "%1 %2 lies outside %3 to %4")
                    .arg(QString::fromUtf8(name.data(), qsizetype(name.size())),
                         QString::fromStdString(value), QString::fromStdString(formatGeneral(range.low)),
                         QString::fromStdString(formatGeneral(range.high)))
                    .toStdString();
    };
    const auto check = [&](std::string_view name, double value, RangedValue which) {
        const ValueRange& range = valueRange(which);
        if (!(value >= range.low && value <= range.high))
            add(name, formatGeneral(value), range);
    };
    check("Latitude", city.Latitude, RangedValue::Latitude);
    check("Longitude", city.Longitude, RangedValue::Longitude);
    // A time zone text that is no number at all is taken as it always was (as 0 hours).
    const ValueRange& zones = valueRange(RangedValue::TimeZone);
    if (beginsWithNumber(city.TimeZone) && !numberInRange(zones, city.TimeZone))
        add("TimeZone", city.TimeZone, zones);
    check("MSL", city.MSL, RangedValue::Height);
    return text;
}

} // namespace

bool readCityRow(const QSqlRecord& row, CityRecord& taken, FailureSink& sink, const FailureStyle& style) {
    // Read into a copy: a row with a number out of range is refused whole.
    CityRecord city = taken;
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
    // Another program may have written numbers no place has; computed with, they would give
    // times that are plainly wrong (a TimeZone of 99 is four days ahead) without a word.
    const std::string outOfRange = outOfRangeNumbers(city);
    if (!outOfRange.empty()) {
        //: %1 is a city's name, %2 its number in the database, %3 the numbers out of range.
        const QString refusal =
            QCoreApplication::translate("readCityRow", "the stored city %1 (CityId %2) is not used: its %3")
                .arg(QString::fromStdString(isolatedName(city.city)), QString::number(city.CityID),
                     QString::fromStdString(outOfRange));
        sink.reportFailure(
            formatFailure(style, Failure{static_cast<int>(ErrorNumber::Overflow), refusal.toStdString()}));
        return false;
    }
    taken = std::move(city);
    return true;
}

} // namespace nuvar
