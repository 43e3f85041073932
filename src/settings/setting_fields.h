#pragma once

// The settings, each declared once: its stored name, its type, its default, its range and how a
// stored value converts to that type. Every reader and writer of settings (the first run, loading,
// saving, the command line, the settings window's checks) goes through this table, so a value that
// does not convert fails in one place and a default is written once.

#include "astro/records.h"
#include "core/value_ranges.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace nuvar {

enum class SettingKind { Boolean, Byte, Int32, Text };

// Where a default that names a file lies: the sound folder or the clock-face folder.
enum class DefaultFolder { None, Sounds, ClockFaces };

struct SettingField {
    const char* name;
    std::variant<bool SettingsRecord::*, std::uint8_t SettingsRecord::*, std::int32_t SettingsRecord::*,
                 std::string SettingsRecord::*>
        member;
    // The default as the first run stores it: a switch or a small number as text, a colour as a
    // number, a file as its name in defaultFolder.
    const char* defaultValue;
    DefaultFolder defaultFolder;
    // The place of the value among those the first run stores.
    int firstRunRank;
    // Whether a blank record (one whose adan is empty) takes the default before it is saved.
    bool resetWhenBlank;
    // The numbers a number field takes; null for the other fields and the 32-bit colours.
    const ValueRange* range;

    SettingKind kind() const { return static_cast<SettingKind>(member.index()); }
    QString qname() const { return QString::fromLatin1(name); }
    // What the field takes, for messages: "a whole number from 0 to 255".
    std::string accepts() const;
};

// The fields in the record's order.
const std::array<SettingField, 21>& settingFields();
// The field of a stored name (matched without regard to case), or nullptr.
const SettingField* findSettingField(const QString& name);
// The field of a record member; every member of the record has one.
const SettingField& settingField(std::uint8_t SettingsRecord::*member);
// Whether a field came later than the first fourteen: settings stored before it lack its value,
// which then reads as its default and is no failure.
bool isLaterSetting(const SettingField& field);

// A stored value converted to a field's type, the way the program always read its settings:
// text "1", "-1" or any other non-zero number is true, "True"/"False" read as themselves; numbers
// in text are rounded half to even. Text that is no number fails with a type mismatch, a number
// outside the field's range with an overflow (both as FailureError).
bool toBoolean(const QVariant& stored);
std::uint8_t toByte(const QVariant& stored);
std::int32_t toInt32(const QVariant& stored);
QString toText(const QVariant& stored);

// The field's value in the form it is stored: a bool, an int or a QString.
QVariant fieldValue(const SettingsRecord& record, const SettingField& field);
// Converts a stored value to the field's type and sets it; on failure the record is unchanged.
void setFieldValue(SettingsRecord& record, const SettingField& field, const QVariant& stored);

// The calculation settings (SettingsRecord::calculation), stored under the same key as the
// fourteen with names of their own. They were added later: a missing value keeps its default,
// so older files load as before and the first run stores only the fourteen.
//
//   method             text: "classic" or a named method (see astro/methods/methods.h)
//   highlatrule        text: default, none, middle, seventh, angle, seasonal
//   customfajrangle    degrees, a decimal number from 1 to 30 ("custom" method)
//   customishaangle    degrees, 1 to 30
//   customishaminutes  whole minutes 0 to 240; above 0 the custom Isha is that long after Maghrib
//   offsetfajr, offsetsunrise, offsetzuhr, offsetasr, offsetmaghrib, offsetisha
//                      whole minutes -30 to 30
//   hijriadjust        whole days -2 to 2
//
// A value out of its range fails with an overflow, an unknown name or a text that is no number
// with a type mismatch (both as FailureError); the record is then unchanged.
struct CalculationField {
    const char* name;
    const char* accepts; // what the value may be, for messages ("whole minutes from -30 to 30")
    QVariant (*get)(const CalculationSettings&); // the stored form: a QString or an int
    void (*set)(CalculationSettings&, const QVariant&);
    QString qname() const { return QString::fromLatin1(name); }
};

const std::array<CalculationField, 12>& calculationFields();
const CalculationField* findCalculationField(const QString& name);

} // namespace nuvar
