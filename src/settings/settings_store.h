#pragma once

// The user's settings in the registry, one value per field under
// HKEY_LOCAL_MACHINE\Software\brenlo\nuvar\settings.

#include "astro/records.h"
#include "core/failure.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace nuvar {

class ProgramPaths;
class Utility;
struct SettingField;

// "Software\brenlo\" + the program's name + "\settings".
QString settingsKeyPath(const ProgramPaths& paths);

// The record a first run stores, and the values in the form and order it stores them.
SettingsRecord firstRunSettings(const ProgramPaths& paths);
QList<QPair<QString, QVariant>> firstRunValues(const ProgramPaths& paths);

// Reads the settings. On the first run (no "adanenabled" yet) it creates the key and stores
// the defaults of the values that are missing, leaving any value that is already there.
// A value that does not convert to its field's type (text in a number field, 300 in an 8-bit
// field) or cannot be read gets its first-run default, and each is reported through the sink as
// "In loadSettings " + description + number + " (" + value name + " does not convert; its
// default D is used)"; the other fields are read as usual. A damaged registry file is reported once and
// repaired (its unreadable lines are kept beside it; when they cannot be, the report says so and the file
// stays as it is). The file is read once for all the fields. This never throws.
SettingsRecord loadSettings(Utility& utility, const ProgramPaths& paths, FailureSink& sink);

// Writes every field in one change. A record whose adan is empty is blank: it first
// gets the blank-record defaults (bare sound names, the default clock face; the warning text
// stays), and the caller's record keeps them. Registry failures are thrown as FailureError.
void saveSettings(Utility& utility, const ProgramPaths& paths, SettingsRecord& record);

} // namespace nuvar

namespace nuvar {

enum class SingleSettingStore {
    Stored,
    // Nothing stored: the stored adan is empty, which makes the record blank, and the program's
    // next save of a blank record puts every value back to its default.
    BlankRecord,
};

// Stores one field alone, for a user who changes one setting while the program may be saving
// the others: the first-run defaults (when missing), the blank-record check and the write are one
// change under the registry's lock, and no other value is written. Setting adan itself to a
// sound is always stored. Throws FailureError when the registry refuses.
// The value is given in its stored form (storedValue for the fourteen fields, a calculation
// field's get for the method's settings) under the setting's name.
SingleSettingStore storeSetting(Utility& utility, const ProgramPaths& paths, const QString& name,
                                const QVariant& storedForm);

// Stores the given fields (stored names and values in their stored form) over what is stored now,
// in one change under the registry's lock; every other value stays as it is, a value another
// program stored meanwhile included. The first run's defaults go in first when they are missing.
// Returns the settings as the file now holds them, taken from what was written (a value that does
// not convert is reported to the sink as loadSettings does). Throws FailureError when the
// registry refuses.
SettingsRecord storeSettingChanges(Utility& utility, const ProgramPaths& paths,
                                   const QList<QPair<QString, QVariant>>& changes, FailureSink& sink);

// A field's value as saveSettings writes it.
QVariant storedValue(const SettingField& field, const QVariant& value);

} // namespace nuvar
