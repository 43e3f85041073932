/*
 * Describes the stored settings and the calculation settings as tables, and converts registry
 * values into typed members. kFields pairs each stored name with a pointer to a SettingsRecord
 * member, a text value, an optional folder and a rank. fieldValue and setFieldValue visit that
 * member pointer and pick the conversion by the member's type. kCalculationFields holds a getter
 * and a setter lambda for each calculation setting, and each setter checks the value before it
 * changes the settings. Conversions go through numberOf and wholeNumber, which raise TypeMismatch
 * for values they cannot read and Overflow for values out of range.
 */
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
    // Text is read through the C locale, so the decimal point is always '.' whatever the user's
    // locale, and trimming lets " 18 " through. Text that is no number, or that gives NaN, raises
    // TypeMismatch.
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
    // Rounding comes first: 254.5 becomes 254, while 255.5 becomes 256, which is Overflow for a
    // byte. The negated comparison also refuses NaN, which would fail both tests.
    const double rounded = roundHalfEven(numberOf(stored));
    if (!(rounded >= static_cast<double>(std::numeric_limits<Whole>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Whole>::max())))
        raise(ErrorNumber::Overflow);
    return static_cast<Whole>(rounded);
}

// The range given to the byte fields below. setFieldValue checks a field's range, when it has one,
// instead of the plain byte limits.
constexpr const ValueRange* kByte = &valueRange(RangedValue::Byte);
constexpr auto kNoFolder = DefaultFolder::None;

// In the record's order; firstRunRank gives the order in which the first run stores them.
const std::array<SettingField, 21> kFields{{
    {"adanenabled", &SettingsRecord::adanenabled, "1", kNoFolder, 0, true, nullptr},
    {"warningenabled", &SettingsRecord::warningenabled, "1", kNoFolder, 1, true, nullptr},
    {"warningminutes", &SettingsRecord::warningminutes, "10", kNoFolder, 8, true, kByte},
    {"transparency", &SettingsRecord::transparency, "128", kNoFolder, 2, true, kByte},
    {"twilightangle", &SettingsRecord::twilightangle, "18", kNoFolder, 5, true, kByte},
    {"twilightanglefajr", &SettingsRecord::twilightanglefajr, "18", kNoFolder, 6, true, kByte},
    {"twilightangleisha", &SettingsRecord::twilightangleisha, "18", kNoFolder, 7, true, kByte},
    {"adan", &SettingsRecord::adan, "adan.wav", DefaultFolder::Sounds, 3, true, nullptr},
    {"fajradan", &SettingsRecord::fajradan, "fajradan.wav", DefaultFolder::Sounds, 4, true, nullptr},
    {"clockface", &SettingsRecord::clockface, "clock.bmp", DefaultFolder::ClockFaces, 9, true, nullptr},
    // Colours, red in the low byte, then green, then blue: the hour hand red (255, 1, 1), the
    // others blue (1, 1, 255).
    {"hourhandcolor", &SettingsRecord::hourhandcolor, "66047", kNoFolder, 12, true, nullptr},
    {"minutehandcolor", &SettingsRecord::minutehandcolor, "16711937", kNoFolder, 11, true, nullptr},
    {"secondhandcolor", &SettingsRecord::secondhandcolor, "16711937", kNoFolder, 10, true, nullptr},
    // A blank record keeps its warning text, and the later switches as they are.
    {"warningtxt", &SettingsRecord::warningtxt, " Minutes to Adan ", kNoFolder, 13, false, nullptr},
    {"followdaylightsaving", &SettingsRecord::followdaylightsaving, "1", kNoFolder, 14, false, nullptr},
    {"desktopnotifications", &SettingsRecord::desktopnotifications, "1", kNoFolder, 15, false, nullptr},
    {"speakgreeting", &SettingsRecord::speakgreeting, "1", kNoFolder, 16, false, nullptr},
    {"animatetrayicon", &SettingsRecord::animatetrayicon, "1", kNoFolder, 17, false, nullptr},
    {"language", &SettingsRecord::language, "", kNoFolder, 18, false, nullptr},
    // Any number but 12 and 24 reads as the language's own clock.
    {"clockhours", &SettingsRecord::clockhours, "0", kNoFolder, 19, false, kByte},
    {"latindigits", &SettingsRecord::latindigits, "0", kNoFolder, 20, false, nullptr},
}};

// The first field that a registry written by an earlier version may lack.
constexpr std::size_t kFirstLaterField = 14;

// The value is converted to int first, so a value beyond int overflows before the range test. With
// -30 and 30 as limits, "30.4" gives 30 and "-31" raises Overflow.
int wholeInRange(const QVariant& stored, int low, int high) {
    const int value = wholeNumber<int>(stored);
    if (value < low || value > high)
        raise(ErrorNumber::Overflow);
    return value;
}

double angleInRange(const QVariant& stored) {
    // Angles keep their fractions, unlike the whole-number fields: "17.5" stays 17.5, while "0.5"
    // and "31" raise Overflow; the negated test also refuses NaN.
    const double value = numberOf(stored);
    if (!(value >= 1.0 && value <= 30.0))
        raise(ErrorNumber::Overflow);
    return value;
}

QString angleText(double degrees) {
    // Fifteen significant digits write 17.5 as "17.5" rather than with trailing digits of its
    // binary value.
    return QString::number(degrees, 'g', 15);
}

constexpr int kOffsetLimit = 30;

// Each offset field reads and writes one member of c.offsets and accepts whole minutes from -30 to
// 30 after rounding.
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
         // The name is trimmed and lowered before the check, so " Classic " and "classic" are the
         // same method, and the lower-case form is what is kept.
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
         // The rule text is trimmed but passed on in its own case. An unknown rule raises
         // TypeMismatch and leaves the setting as it was.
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
    // Names match in any case; the result is nullptr when none does.
    for (const CalculationField& field : kCalculationFields) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

const std::array<SettingField, 21>& settingFields() {
    return kFields;
}

bool isLaterSetting(const SettingField& field) {
    // Compares addresses, so only a reference into kFields itself counts, and a copy of a field is
    // never a later setting. Index 14 is followdaylightsaving, so warningtxt and every field
    // before it are not later settings.
    return &field >= &kFields[kFirstLaterField] && &field < kFields.data() + kFields.size();
}

const SettingField& settingField(std::uint8_t SettingsRecord::*member) {
    // Only fields holding a byte member can match. Asking for a member that is not in the table
    // raises InvalidProcedureCall.
    for (const SettingField& field : kFields) {
        if (const auto* byte = std::get_if<std::uint8_t SettingsRecord::*>(&field.member);
            byte && *byte == member)
            return field;
    }
    raise(ErrorNumber::InvalidProcedureCall);
}

std::string SettingField::accepts() const {
    // A field's range text takes precedence over the text for its kind.
    if (range)
        return std::string(range->what);
    switch (kind()) {
    case SettingKind::Boolean:
        return "true or false (or 1 or 0)";
    case SettingKind::Int32:
        return "a whole 32-bit number";
    default:
        return "a text";
    }
}

const SettingField* findSettingField(const QString& name) {
    for (const SettingField& field : kFields) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

bool toBoolean(const QVariant& stored) {
    // true and false as text are accepted in any case. Other text and all numbers go through
    // numberOf, so "0" is false, "1" and "-1" are true, and "yes" raises TypeMismatch.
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
    // Rounds half to even and accepts only 0 to 255: "-1" and "256" raise Overflow.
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
        // Booleans become "True" and "False", capitalised; a double or any other type raises
        // TypeMismatch.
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
            // Bytes and 32-bit numbers both come back as an int QVariant, so a caller cannot tell
            // them apart by type.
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
            // The member's type picks the conversion at compile time. A byte with a range is
            // checked against that range; a byte without one is checked only against 0 to 255.
            if constexpr (std::is_same_v<Value, bool>)
                record.*member = toBoolean(stored);
            else if constexpr (std::is_same_v<Value, std::uint8_t>)
                record.*member = static_cast<std::uint8_t>(
                    field.range ? wholeInRange(stored, int(field.range->low), int(field.range->high))
                                : toByte(stored));
            else if constexpr (std::is_same_v<Value, std::int32_t>)
                record.*member = toInt32(stored);
            else
                record.*member = toText(stored).toStdString();
        },
        field.member);
}

} // namespace nuvar
