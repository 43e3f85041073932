/*
 * Shows the stored settings as "name value" lines or as one JSON object, and stores one setting
 * named on the command line. The general settings come from settingFields() and the calculation
 * settings from calculationFields(), general ones first, in the same order in both output forms.
 * Storing checks the user's text against the field's kind before anything is written, then loads
 * the settings once, and only then calls storeSetting. runSettings sends arguments beginning with
 * "set" to the store path and everything else to the display.
 */
#include "cli/settings_command.h"

#include "cli/json_writer.h"
#include "cli/options.h"
#include "core/value_ranges.h"
#include "platform/terminal_text.h"
#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/settings_store.h"
#include "settings/utility.h"

#include <QRegularExpression>

namespace nuvar::cli {

namespace {

// Booleans become the words true or false, and every other kind takes QVariant's text form, so the
// plain and JSON forms show the same value.
std::string fieldText(const SettingsRecord& record, const SettingField& field) {
    const QVariant value = fieldValue(record, field);
    if (field.kind() == SettingKind::Boolean)
        return value.toBool() ? "true" : "false";
    return value.toString().toStdString();
}

// The plain form: a stored text cannot break its line or reach the terminal as a control.
std::string fieldLine(const SettingsRecord& record, const SettingField& field) {
    return std::string(field.name) + ' ' + escapeControls(fieldText(record, field));
}

// Only text is quoted. Boolean, Byte and Int32 go out bare, because fieldText gives them as true,
// false or digits, which are JSON literals already.
std::string fieldJson(const SettingsRecord& record, const SettingField& field) {
    switch (field.kind()) {
    case SettingKind::Text:
        return jsonString(fieldText(record, field));
    case SettingKind::Boolean:
    case SettingKind::Byte:
    case SettingKind::Int32:
        return fieldText(record, field);
    }
    // Reached only for a kind outside the cases above.
    return "null";
}

// The calculation settings: the method and the rule by name, the rest as numbers.
std::string calculationText(const SettingsRecord& record, const CalculationField& field) {
    return field.get(record.calculation).toString().toStdString();
}

// A string that reads as a number, such as "18.5", goes out bare as a JSON number. One that does
// not, such as a method name, is quoted. A value that is not a string goes out as its text.
std::string calculationJson(const SettingsRecord& record, const CalculationField& field) {
    const QVariant value = field.get(record.calculation);
    if (value.typeId() == QMetaType::QString) {
        bool number = false;
        value.toString().toDouble(&number);
        if (!number)
            return jsonString(value.toString().toStdString());
    }
    return value.toString().toStdString();
}

// The comma-separated list of every setting name, for the message about an unknown name.
std::string settingNames() {
    std::string names;
    for (const SettingField& field : settingFields()) {
        if (!names.empty())
            names += ", ";
        names += field.name;
    }
    for (const CalculationField& field : calculationFields())
        names += ", " + std::string(field.name);
    return names;
}

// The user's text as a value of the field, or a UsageError saying why it does not fit.
QVariant checkedValue(const SettingField& field, const QString& text) {
    // An optional sign followed by digits only, so "1.5", "0x10" and "" are refused with the range
    // message before storedValue sees them. The match is made on the trimmed text, so surrounding
    // spaces pass.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const std::string name = field.name;
    switch (field.kind()) {
    case SettingKind::Boolean:
        try {
            return toBoolean(text);
        } catch (const FailureError&) {
            throw UsageError(name + " takes true or false (or 1 or 0), not " +
                             quoteForMessage(text.toStdString()));
        }
    case SettingKind::Byte:
    case SettingKind::Int32: {
        const std::string range = field.accepts();
        if (!wholeNumber.match(text.trimmed()).hasMatch())
            throw UsageError(name + " takes " + range + ", not " + quoteForMessage(text.toStdString()));
        // A whole number storedValue rejects is reported as outside the field's range rather than
        // as a malformed number.
        try {
            return storedValue(field, text);
        } catch (const FailureError&) {
            throw UsageError(name + " takes " + range + "; " + quoteForMessage(text.toStdString()) +
                             " does not fit");
        }
    }
    case SettingKind::Text:
        // An empty sound name would make the whole record blank and reset every other setting.
        if (text.isEmpty() && (name == "adan"))
            throw UsageError("adan cannot be empty: give a sound file name or a full path");
        return text;
    }
    return text;
}

// Only --json is accepted. loadSettings reports any problem with the stored file through the sink
// before anything is printed.
int showSettings(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    options.flag("--json");
    options.parse(arguments);

    const ProgramPaths paths = ProgramPaths::forCurrentExecutable();
    Utility utility(paths.registryFile());
    const SettingsRecord record = loadSettings(utility, paths, context.sink);
    if (options.has("--json")) {
        // A size above 1 means a member already follows the opening brace, so the next one needs a
        // comma first.
        std::string json = "{";
        for (const SettingField& field : settingFields()) {
            if (json.size() > 1)
                json += ',';
            json += jsonString(field.name) + ':' + fieldJson(record, field);
        }
        for (const CalculationField& field : calculationFields())
            json += ',' + jsonString(field.name) + ':' + calculationJson(record, field);
        context.out << json << "}\n";
        return 0;
    }
    for (const SettingField& field : settingFields())
        context.out << fieldLine(record, field) << '\n';
    for (const CalculationField& field : calculationFields())
        context.out << field.name << ' ' << escapeControls(calculationText(record, field)) << '\n';
    return 0;
}

int setSetting(CommandContext& context, const Arguments& arguments) {
    // The first argument is "set" itself, so exactly three arguments means set NAME VALUE.
    if (arguments.size() != 3)
        throw UsageError("give the setting's name and its value: settings set NAME VALUE");
    const QString name = QString::fromStdString(arguments[1]);
    const SettingField* field = findSettingField(name);
    // A general field's name wins; the calculation fields are searched only when no general field
    // matches.
    const CalculationField* calculationField = field ? nullptr : findCalculationField(name);
    if (!field && !calculationField)
        throw UsageError("unknown setting " + quoteForMessage(arguments[1]) + "; the settings are " +
                         settingNames());
    const QString text = QString::fromStdString(arguments[2]);
    QVariant storedForm;
    if (field) {
        // The checked value goes through storedValue to get the form the store keeps.
        storedForm = storedValue(*field, checkedValue(*field, text));
    } else {
        // A default CalculationSettings serves only for parsing. set() checks and converts the
        // text, and get() returns the converted value; only that one value is passed on to
        // storeSetting.
        CalculationSettings calculation;
        try {
            calculationField->set(calculation, text);
        } catch (const FailureError&) {
            throw UsageError(arguments[1] + " takes " + calculationField->accepts + ", not " +
                             quoteForMessage(arguments[2]));
        }
        storedForm = calculationField->get(calculation);
    }

    const ProgramPaths paths = ProgramPaths::forCurrentExecutable();
    Utility utility(paths.registryFile());
    // Reports a damaged file (and repairs it) as the program would at its start.
    loadSettings(utility, paths, context.sink);
    // Overwritten by storeSetting, unless the catch below returns first.
    SingleSettingStore stored = SingleSettingStore::Stored;
    try {
        stored = storeSetting(utility, paths, name, storedForm);
    } catch (const FailureError& error) {
        context.sink.reportFailure(
            "nuvar-cli settings: the settings could not be stored: " + error.failure().description + " (" +
            std::to_string(error.failure().number) + ")");
        return 1;
    }
    // Nothing was kept for a blank record, so the command reports how to avoid it and exits with
    // 1.
    if (stored == SingleSettingStore::BlankRecord) {
        context.sink.reportFailure(
            "nuvar-cli settings: " + arguments[1] +
            " not stored: the stored adan is empty, which makes the settings a blank "
            "record, and the program puts every setting back to its default when it saves a blank record; "
            "set adan first (nuvar-cli settings set adan adan.wav)");
        return 1;
    }
    return 0;
}

} // namespace

// Only a first argument of exactly "set" stores; any other argument list, including an empty one,
// shows the settings.
int runSettings(CommandContext& context, const Arguments& arguments) {
    if (!arguments.empty() && arguments.front() == "set")
        return setSetting(context, arguments);
    return showSettings(context, arguments);
}

} // namespace nuvar::cli
