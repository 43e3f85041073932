#include "settings/setting_fields.h"

#include "astro/methods/methods.h"
#include "core/failure.h"
#include "core/numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace nuvar {

namespace {

// A stored value as a number: numbers as they are, true as -1 and false as 0 (the program's
// Boolean), text when it is a decimal number as a whole ("128", " 18 ", "1e2").
double numberOf(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool() ? -1.0 : 0.0;
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double number = QLocale::c().toDouble(stored.toString().trimmed(), &ok);
        if (!ok || std::isnan(number))
            raise(ErrorNumber::TypeMismatch);
        return number;
    }
    default:
        raise(ErrorNumber::TypeMismatch);
    }
}

// A number as a whole number within [low, high], rounded half to even; overflow outside.
template <class Whole> Whole wholeNumber(const QVariant& stored) {
    const double rounded = roundHalfEven(numberOf(stored));
    if (!(rounded >= static_cast<double>(std::numeric_limits<Whole>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Whole>::max())))
        raise(ErrorNumber::Overflow);
    return static_cast<Whole>(rounded);
}

const std::array<SettingField, 18> kFields{{
    {"adanenabled", &SettingsRecord::adanenabled},
    {"warningenabled", &SettingsRecord::warningenabled},
    {"warningminutes", &SettingsRecord::warningminutes},
    {"transparency", &SettingsRecord::transparency},
    {"twilightangle", &SettingsRecord::twilightangle},
    {"twilightanglefajr", &SettingsRecord::twilightanglefajr},
    {"twilightangleisha", &SettingsRecord::twilightangleisha},
    {"adan", &SettingsRecord::adan},
    {"fajradan", &SettingsRecord::fajradan},
    {"clockface", &SettingsRecord::clockface},
    {"hourhandcolor", &SettingsRecord::hourhandcolor},
    {"minutehandcolor", &SettingsRecord::minutehandcolor},
    {"secondhandcolor", &SettingsRecord::secondhandcolor},
    {"warningtxt", &SettingsRecord::warningtxt},
    {"followdaylightsaving", &SettingsRecord::followdaylightsaving},
    {"desktopnotifications", &SettingsRecord::desktopnotifications},
    {"speakgreeting", &SettingsRecord::speakgreeting},
    {"animatetrayicon", &SettingsRecord::animatetrayicon},
}};

// The first field that a registry written by an earlier version may lack.
constexpr std::size_t kFirstLaterField = 14;

int wholeInRange(const QVariant& stored, int low, int high) {
    const int value = wholeNumber<int>(stored);
    if (value < low || value > high)
        raise(ErrorNumber::Overflow);
    return value;
}

double angleInRange(const QVariant& stored) {
    const double value = numberOf(stored);
    if (!(value >= 1.0 && value <= 30.0))
        raise(ErrorNumber::Overflow);
    return value;
}

QString angleText(double degrees) {
    return QString::number(degrees, 'g', 15);
}

constexpr int kOffsetLimit = 30;

#define NUVAR_OFFSET_FIELD(storedName, member)                                                               \
    CalculationField {                                                                                       \
        storedName, "whole minutes from -30 to 30",                                                          \
            [](const CalculationSettings& c) { return QVariant(c.offsets.member); },                         \
            [](CalculationSettings& c, const QVariant& v) {                                                  \
                c.offsets.member = wholeInRange(v, -kOffsetLimit, kOffsetLimit);                             \
            }                                                                                                \
    }

const std::array<CalculationField, 12> kCalculationFields{{
    {"method", "classic or the name of a method (see \"nuvar-cli methods\")",
     [](const CalculationSettings& c) { return QVariant(QString::fromStdString(c.method)); },
     [](CalculationSettings& c, const QVariant& v) {
         const std::string name = toText(v).trimmed().toLower().toStdString();
         if (!isKnownMethod(name))
             raise(ErrorNumber::TypeMismatch);
         c.method = name;
     }},
    {"highlatrule", "default, none, middle, seventh, angle or seasonal",
     [](const CalculationSettings& c) {
         return QVariant(QString::fromLatin1(highLatitudeRuleName(c.highLatitudeRule)));
     },
     [](CalculationSettings& c, const QVariant& v) {
         const auto rule = parseHighLatitudeRule(toText(v).trimmed().toStdString());
         if (!rule)
             raise(ErrorNumber::TypeMismatch);
         c.highLatitudeRule = *rule;
     }},
    {"customfajrangle", "degrees from 1 to 30, fractions allowed",
     [](const CalculationSettings& c) { return QVariant(angleText(c.customFajrAngle)); },
     [](CalculationSettings& c, const QVariant& v) { c.customFajrAngle = angleInRange(v); }},
    {"customishaangle", "degrees from 1 to 30, fractions allowed",
     [](const CalculationSettings& c) { return QVariant(angleText(c.customIshaAngle)); },
     [](CalculationSettings& c, const QVariant& v) { c.customIshaAngle = angleInRange(v); }},
    {"customishaminutes", "whole minutes from 0 to 240 (0: the custom Isha angle)",
     [](const CalculationSettings& c) { return QVariant(c.customIshaMinutes); },
     [](CalculationSettings& c, const QVariant& v) { c.customIshaMinutes = wholeInRange(v, 0, 240); }},
    NUVAR_OFFSET_FIELD("offsetfajr", fajr),
    NUVAR_OFFSET_FIELD("offsetsunrise", sunrise),
    NUVAR_OFFSET_FIELD("offsetzuhr", zuhr),
    NUVAR_OFFSET_FIELD("offsetasr", asr),
    NUVAR_OFFSET_FIELD("offsetmaghrib", maghrib),
    NUVAR_OFFSET_FIELD("offsetisha", isha),
    {"hijriadjust", "whole days from -2 to 2",
     [](const CalculationSettings& c) { return QVariant(c.hijriAdjustment); },
     [](CalculationSettings& c, const QVariant& v) { c.hijriAdjustment = wholeInRange(v, -2, 2); }},
}};

#undef NUVAR_OFFSET_FIELD

} // namespace

const std::array<CalculationField, 12>& calculationFields() {
    return kCalculationFields;
}

const CalculationField* findCalculationField(const QString& name) {
    for (const CalculationField& field : kCalculationFields) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

const std::array<SettingField, 18>& settingFields() {
    return kFields;
}

bool isLaterSetting(const SettingField& field) {
    return &field >= &kFields[kFirstLaterField] && &field < kFields.data() + kFields.size();
}

const SettingField* findSettingField(const QString& name) {
    for (const SettingField& field : kFields) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

bool toBoolean(const QVariant& stored) {
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString().trimmed();
        if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return numberOf(stored) != 0.0;
}

std::uint8_t toByte(const QVariant& stored) {
    return wholeNumber<std::uint8_t>(stored);
}

std::int32_t toInt32(const QVariant& stored) {
    return wholeNumber<std::int32_t>(stored);
}

QString toText(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::QString:
        return stored.toString();
    case QMetaType::Bool:
        return stored.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return stored.toString();
    default:
        raise(ErrorNumber::TypeMismatch);
    }
}

QVariant fieldValue(const SettingsRecord& record, const SettingField& field) {
    return std::visit(
        [&](auto member) -> QVariant {
            const auto& value = record.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>)
                return QVariant(value);
            else if constexpr (std::is_same_v<Value, std::string>)
                return QVariant(QString::fromStdString(value));
            else
                return QVariant(static_cast<int>(value));
        },
        field.member);
}

void setFieldValue(SettingsRecord& record, const SettingField& field, const QVariant& stored) {
    std::visit(
        [&](auto member) {
            using Value = std::decay_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Value, bool>)
                record.*member = toBoolean(stored);
            else if constexpr (std::is_same_v<Value, std::uint8_t>)
                record.*member = toByte(stored);
            else if constexpr (std::is_same_v<Value, std::int32_t>)
                record.*member = toInt32(stored);
            else
                record.*member = toText(stored).toStdString();
        },
        field.member);
}

} // namespace nuvar
