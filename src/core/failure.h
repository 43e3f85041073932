#pragma once

// The program's error convention: a step that fails is reported as one line of text
// ("in calculatetimes " + description + number) into a sink (the main window's first status
// panel, stderr for the command line, a list in tests) and the caller goes on with its next
// step, the value the failed step would have set keeping its previous value.

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvar {

// The numbers the program reports; each has its description in errorDescriptions().
enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    InvalidUseOfNull = 94,
    InvalidFileFormat = 321,
    ObjectRequired = 424,
    InvalidPicture = 481,
    DatabaseError = 3146,
    NoCurrentRecord = 3021,
    CityIdTaken = 3022,
    DatabaseNotFound = 3024,
    DatabaseDamaged = 3049,
    TableNotFound = 3078,
    DatabaseLocked = 3260,
    ItemNotFound = 3265,
    NoSpeechEngine = 8020,
};

struct ErrorDescription {
    ErrorNumber number;
    std::string_view text;
};

// The one table of the numbers and their descriptions, in English as every log and the command
// line give them (a window may show them in the user's language).
std::span<const ErrorDescription> errorDescriptions();

// The description text of a number of the table.
std::string_view describe(ErrorNumber number);

// What went wrong beyond a description of the table, kept as its English pattern and the values
// that fill it, so that a window words it in the language in force when it shows it: "(" +
// prefix + the filled pattern + ")" after the description.
struct FailureDetail {
    const char* context = "";        // the pattern's translation context
    const char* pattern = "";        // English, %1 to %9 for the values, %n for the count
    std::vector<std::string> values; // as they are in every language (a size, a path)
    std::string prefix = {};         // before the pattern, never translated (a file's path)
    int count = -1;                  // the number the pattern's plural form follows; -1: none
};

// The pattern with %1 to %9 replaced by the values and %n by the count (when it is not -1) in one
// pass, so a value holding "%2" stays as it is; a placeholder without a value, and any other "%",
// is kept.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& values,
                             int count = -1);

struct Failure {
    int number = 0;
    std::string description;
    // Set when the description ends in a bracketed detail a window may translate.
    std::optional<FailureDetail> detail = std::nullopt;
};

// Thrown by a step that fails; runStep turns it into a report.
class FailureError : public std::exception {
public:
    explicit FailureError(ErrorNumber number);
    FailureError(int number, std::string description);
    // The number's description followed by the detail in English.
    FailureError(ErrorNumber number, FailureDetail detail);
    const Failure& failure() const noexcept { return m_failure; }
    const char* what() const noexcept override { return m_failure.description.c_str(); }

private:
    Failure m_failure;
};

[[noreturn]] void raise(ErrorNumber number);

// How one procedure writes its failures: location text, description, then (optionally)
// the separator and the number in decimal digits; without a separator of its own a blank
// stands between them.
struct FailureStyle {
    std::string_view location;
    bool appendNumber = true;
    std::string_view separator = {};
};

std::string formatFailure(const FailureStyle& style, const Failure& failure);

// Receives the text of every failed step.
class FailureSink {
public:
    virtual ~FailureSink() = default;
    virtual void reportFailure(const std::string& text) = 0;
    // A failed step in its procedure's style. A sink that shows people the text may word the
    // description in their language; all others take the English text.
    virtual void reportStepFailure(const FailureStyle& style, const Failure& failure) {
        reportFailure(formatFailure(style, failure));
    }
};

// Keeps the reported texts; for tests and for callers that show them later.
class RecordingFailureSink : public FailureSink {
public:
    void reportFailure(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Keeps the reports, each as it came, to pass them on later to the sink that shows them: from a
// worker thread, or from before the main window exists.
class DeferredFailureSink : public FailureSink {
public:
    void reportFailure(const std::string& text) override;
    void reportStepFailure(const FailureStyle& style, const Failure& failure) override;
    // In the order they came; the kept reports are dropped.
    void passOn(FailureSink& sink);

private:
    std::vector<std::function<void(FailureSink&)>> m_reports;
};

// The failure that an exception stands for: a FailureError as it is, anything else as the
// nearest entry of the table (bad_alloc: out of memory; other exceptions: invalid call).
Failure failureOf(const std::exception& error);

// Runs one step. A failure is reported through the sink in the given style and swallowed,
// so the caller goes on with its next step. Returns whether the step succeeded.
template <class Step> bool runStep(FailureSink& sink, const FailureStyle& style, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& error) {
        sink.reportStepFailure(style, failureOf(error));
        return false;
    }
}

} // namespace nuvar
