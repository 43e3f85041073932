/*
 * Keeps the table of error numbers with their English descriptions and builds FailureError values
 * from it. describe searches the table linearly, so its rows need no order. failureOf maps an
 * exception from a failed step to a Failure, and formatFailure makes one text line of it.
 * DeferredFailureSink stores each report as a closure holding copies of its data and replays them
 * into another sink in the order they came.
 */
#include "core/failure.h"

#include <new>

namespace nuvar {

namespace {
constexpr ErrorDescription kDescriptions[] = {
    {ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument"},
    {ErrorNumber::Overflow, "Overflow"},
    {ErrorNumber::OutOfMemory, "Out of memory"},
    {ErrorNumber::SubscriptOutOfRange, "Subscript out of range"},
    {ErrorNumber::DivisionByZero, "Division by zero"},
    {ErrorNumber::TypeMismatch, "Type mismatch"},
    {ErrorNumber::BadFileNameOrNumber, "Bad file name or number"},
    {ErrorNumber::FileNotFound, "File not found"},
    {ErrorNumber::DiskFull, "Disk full"},
    {ErrorNumber::InputPastEndOfFile, "Input past end of file"},
    {ErrorNumber::PermissionDenied, "Permission denied"},
    {ErrorNumber::PathFileAccessError, "Path/File access error"},
    {ErrorNumber::PathNotFound, "Path not found"},
    {ErrorNumber::InvalidUseOfNull, "Invalid use of Null"},
    {ErrorNumber::InvalidFileFormat, "Invalid file format"},
    {ErrorNumber::ObjectRequired, "Object required"},
    {ErrorNumber::InvalidPicture, "Invalid picture"},
    {ErrorNumber::DatabaseError, "Database error"},
    {ErrorNumber::NoCurrentRecord, "No current record"},
    {ErrorNumber::CityIdTaken, "The city id belongs to another city in the database"},
    {ErrorNumber::DatabaseNotFound, "Could not find the database file"},
    {ErrorNumber::DatabaseDamaged, "The database file is damaged or is not a database"},
    {ErrorNumber::TableNotFound, "The database has no such table"},
    {ErrorNumber::DatabaseLocked, "The database is locked by another program"},
    {ErrorNumber::ItemNotFound, "Item not found in this collection"},
    {ErrorNumber::NoSpeechEngine, "No speech engine is available"},
};
} // namespace

std::span<const ErrorDescription> errorDescriptions() {
    return kDescriptions;
}

std::string_view describe(ErrorNumber number) {
    for (const ErrorDescription& row : kDescriptions) {
        if (row.number == number)
            return row.text;
    }
    // Reached only for an ErrorNumber whose value has no row in the table.
    return "Application-defined or object-defined error";
}

FailureError::FailureError(ErrorNumber number)
    : m_failure{static_cast<int>(number), std::string(describe(number))} {}

FailureError::FailureError(int number, std::string description) : m_failure{number, std::move(description)} {}

// The braced list is evaluated in order, so detail is read for the description before it is moved
// into the third member. With prefix empty, pattern "%1 bytes" and value "12", DiskFull's
// description becomes "Disk full (12 bytes)".
FailureError::FailureError(ErrorNumber number, FailureDetail detail)
    : m_failure{static_cast<int>(number),
                std::string(describe(number)) + " (" + detail.prefix +
                    fillPlaceholders(detail.pattern, detail.values, detail.count) + ")",
                std::move(detail)} {}

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& values, int count) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Wraps for characters below '1', but the condition below tests next's range before it
        // uses index. A '%' is never an escape: "%%1" yields "%" followed by the first value.
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values[index];
            ++i;
        } else if (pattern[i] == '%' && next == 'n' && count >= 0) {
            text += std::to_string(count);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void raise(ErrorNumber number) {
    throw FailureError(number);
}

std::string formatFailure(const FailureStyle& style, const Failure& failure) {
    // Location "in calculatetimes ", description "Overflow" and number 6 give "in calculatetimes
    // Overflow 6".
    std::string text(style.location);
    text += failure.description;
    if (style.appendNumber) {
        // A blank at least: a number glued to the text ("error75") reads as part of it.
        text += style.separator.empty() ? std::string_view(" ") : style.separator;
        text += std::to_string(failure.number);
    }
    return text;
}

void DeferredFailureSink::reportFailure(const std::string& text) {
    m_reports.emplace_back([text](FailureSink& sink) { sink.reportFailure(text); });
}

void DeferredFailureSink::reportStepFailure(const FailureStyle& style, const Failure& failure) {
    // The style's texts are views: the report keeps copies of them.
    m_reports.emplace_back([location = std::string(style.location), appendNumber = style.appendNumber,
                            separator = std::string(style.separator), failure](FailureSink& sink) {
        // The views built here point into the closure's own strings, which live as long as the
        // closure runs.
        sink.reportStepFailure(FailureStyle{location, appendNumber, separator}, failure);
    });
}

void DeferredFailureSink::passOn(FailureSink& sink) {
    // Taking the reports out first means a report made while passing on lands in a fresh list, not
    // in the one being walked; clear leaves the moved-from vector empty.
    auto reports = std::move(m_reports);
    m_reports.clear();
    for (const auto& report : reports)
        report(sink);
}

Failure failureOf(const std::exception& error) {
    if (const auto* known = dynamic_cast<const FailureError*>(&error))
        return known->failure();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return FailureError(ErrorNumber::OutOfMemory).failure();
    return FailureError(ErrorNumber::InvalidProcedureCall).failure();
}

} // namespace nuvar
