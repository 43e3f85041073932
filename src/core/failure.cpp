#include "core/failure.h"

#include <new>

namespace nuvar {

std::string_view describe(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::OutOfMemory:
        return "Out of memory";
    case ErrorNumber::SubscriptOutOfRange:
        return "Subscript out of range";
    case ErrorNumber::DivisionByZero:
        return "Division by zero";
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    case ErrorNumber::BadFileNameOrNumber:
        return "Bad file name or number";
    case ErrorNumber::FileNotFound:
        return "File not found";
    case ErrorNumber::DiskFull:
        return "Disk full";
    case ErrorNumber::InputPastEndOfFile:
        return "Input past end of file";
    case ErrorNumber::PermissionDenied:
        return "Permission denied";
    case ErrorNumber::PathFileAccessError:
        return "Path/File access error";
    case ErrorNumber::PathNotFound:
        return "Path not found";
    case ErrorNumber::InvalidUseOfNull:
        return "Invalid use of Null";
    case ErrorNumber::InvalidFileFormat:
        return "Invalid file format";
    case ErrorNumber::ObjectRequired:
        return "Object required";
    case ErrorNumber::InvalidPicture:
        return "Invalid picture";
    case ErrorNumber::DatabaseError:
        return "Database error";
    case ErrorNumber::NoCurrentRecord:
        return "No current record";
    case ErrorNumber::CityIdTaken:
        return "The city id belongs to another city in the database";
    case ErrorNumber::DatabaseNotFound:
        return "Could not find the database file";
    case ErrorNumber::DatabaseDamaged:
        return "The database file is damaged or is not a database";
    case ErrorNumber::TableNotFound:
        return "The database has no such table";
    case ErrorNumber::DatabaseLocked:
        return "The database is locked by another program";
    case ErrorNumber::ItemNotFound:
        return "Item not found in this collection";
    case ErrorNumber::NoSpeechEngine:
        return "No speech engine is available";
    }
    return "Application-defined or object-defined error";
}

FailureError::FailureError(ErrorNumber number)
    : m_failure{static_cast<int>(number), std::string(describe(number))} {}

FailureError::FailureError(int number, std::string description) : m_failure{number, std::move(description)} {}

void raise(ErrorNumber number) {
    throw FailureError(number);
}

std::string formatFailure(const FailureStyle& style, const Failure& failure) {
    std::string text(style.location);
    text += failure.description;
    if (style.appendNumber) {
        // A blank at least: a number glued to the text ("error75") reads as part of it.
        text += style.separator.empty() ? std::string_view(" ") : style.separator;
        text += std::to_string(failure.number);
    }
    return text;
}

Failure failureOf(const std::exception& error) {
    if (const auto* known = dynamic_cast<const FailureError*>(&error))
        return known->failure();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return FailureError(ErrorNumber::OutOfMemory).failure();
    return FailureError(ErrorNumber::InvalidProcedureCall).failure();
}

} // namespace nuvar
