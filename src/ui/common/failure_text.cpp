#include "ui/common/failure_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace nuvar {

namespace {
constexpr FailureTranslation kTranslations[] = {
    {ErrorNumber::InvalidProcedureCall, QT_TRANSLATE_NOOP("Failure", "Invalid procedure call or argument")},
    //: A number grew too large for its value.
    {ErrorNumber::Overflow, QT_TRANSLATE_NOOP("Failure", "Overflow")},
    {ErrorNumber::OutOfMemory, QT_TRANSLATE_NOOP("Failure", "Out of memory")},
    //: An index lies outside the list it points into.
    {ErrorNumber::SubscriptOutOfRange, QT_TRANSLATE_NOOP("Failure", "Subscript out of range")},
    {ErrorNumber::DivisionByZero, QT_TRANSLATE_NOOP("Failure", "Division by zero")},
    //: A value is not of the kind expected (a text where a number belongs).
    {ErrorNumber::TypeMismatch, QT_TRANSLATE_NOOP("Failure", "Type mismatch")},
    {ErrorNumber::BadFileNameOrNumber, QT_TRANSLATE_NOOP("Failure", "Bad file name or number")},
    {ErrorNumber::FileNotFound, QT_TRANSLATE_NOOP("Failure", "File not found")},
    {ErrorNumber::DiskFull, QT_TRANSLATE_NOOP("Failure", "Disk full")},
    //: A file ended before everything expected in it was read.
    {ErrorNumber::InputPastEndOfFile, QT_TRANSLATE_NOOP("Failure", "Input past end of file")},
    {ErrorNumber::PermissionDenied, QT_TRANSLATE_NOOP("Failure", "Permission denied")},
    {ErrorNumber::PathFileAccessError, QT_TRANSLATE_NOOP("Failure", "Path/File access error")},
    {ErrorNumber::PathNotFound, QT_TRANSLATE_NOOP("Failure", "Path not found")},
    //: An empty value where one is needed.
    {ErrorNumber::InvalidUseOfNull, QT_TRANSLATE_NOOP("Failure", "Invalid use of Null")},
    {ErrorNumber::InvalidFileFormat, QT_TRANSLATE_NOOP("Failure", "Invalid file format")},
    //: Something the program works with is missing.
    {ErrorNumber::ObjectRequired, QT_TRANSLATE_NOOP("Failure", "Object required")},
    //: A picture file that cannot be loaded.
    {ErrorNumber::InvalidPicture, QT_TRANSLATE_NOOP("Failure", "Invalid picture")},
    {ErrorNumber::DatabaseError, QT_TRANSLATE_NOOP("Failure", "Database error")},
    //: No row of the database is chosen.
    {ErrorNumber::NoCurrentRecord, QT_TRANSLATE_NOOP("Failure", "No current record")},
    {ErrorNumber::CityIdTaken,
     QT_TRANSLATE_NOOP("Failure", "The city id belongs to another city in the database")},
    {ErrorNumber::DatabaseNotFound, QT_TRANSLATE_NOOP("Failure", "Could not find the database file")},
    {ErrorNumber::DatabaseDamaged,
     QT_TRANSLATE_NOOP("Failure", "The database file is damaged or is not a database")},
    {ErrorNumber::TableNotFound, QT_TRANSLATE_NOOP("Failure", "The database has no such table")},
    {ErrorNumber::DatabaseLocked, QT_TRANSLATE_NOOP("Failure", "The database is locked by another program")},
    //: A column or value the program looks for is missing.
    {ErrorNumber::ItemNotFound, QT_TRANSLATE_NOOP("Failure", "Item not found in this collection")},
    //: No text-to-speech engine is installed or running.
    {ErrorNumber::NoSpeechEngine, QT_TRANSLATE_NOOP("Failure", "No speech engine is available")},
};
} // namespace

std::span<const FailureTranslation> failureTranslations() {
    return kTranslations;
}

QString shownDescription(const Failure& failure) {
    const QString description = QString::fromStdString(failure.description);
    const auto* row = std::find_if(
        std::begin(kTranslations), std::end(kTranslations),
        [&](const FailureTranslation& entry) { return static_cast<int>(entry.number) == failure.number; });
    if (row == std::end(kTranslations))
        return description;
    // A number of the table with a text of its own (a message from the system or the database
    // engine) keeps that text.
    const QString english = QString::fromLatin1(row->source);
    if (description != english && !description.startsWith(english + QLatin1String(" (")))
        return description;
    const QString shown = QCoreApplication::translate("Failure", row->source);
    if (!failure.detail)
        return shown + description.mid(english.size());
    // The detail in the same language as the description, whatever was in force when it failed.
    const FailureDetail& detail = *failure.detail;
    // The translation picks the plural form for the count and writes it in place of %n.
    const std::string pattern =
        QCoreApplication::translate(detail.context, detail.pattern, nullptr, detail.count).toStdString();
    return shown + QStringLiteral(" (") +
           QString::fromStdString(detail.prefix + fillPlaceholders(pattern, detail.values)) +
           QLatin1Char(')');
}

QString shownFailure(const FailureStyle& style, const Failure& failure) {
    return QString::fromStdString(
        formatFailure(style, Failure{failure.number, shownDescription(failure).toStdString()}));
}

} // namespace nuvar
