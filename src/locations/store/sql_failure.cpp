/*
 * Turns a Qt SQL error into the program's FailureError. SQLite result codes pick out the damaged
 * and locked cases, and the driver's message text picks out missing tables and columns. Anything
 * else becomes a general database error that carries Qt's own text. The three query helpers throw
 * that failure whenever prepare or exec returns false.
 */
#include "locations/store/sql_failure.h"

#include <QSqlQuery>

namespace nuvar {

namespace {
// SQLite's result codes for a file another connection holds, a damaged file and a file that is
// no database at all.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
} // namespace

FailureError sqlFailure(const QSqlError& error) {
    bool numeric = false;
    // For example, an extended code of 261 gives 261 & 0xff = 5, which is busy; a non-numeric code
    // leaves numeric false and skips both code checks.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff; // primary code of an extended one
    if (numeric && (code == kSqliteCorrupt || code == kSqliteNotADatabase))
        return FailureError(ErrorNumber::DatabaseDamaged);
    if (numeric && (code == kSqliteBusy || code == kSqliteLocked))
        return FailureError(ErrorNumber::DatabaseLocked);
    // Only errors that no code matched reach the text checks.
    const QString text = error.databaseText();
    if (text.contains(QLatin1String("no such table")))
        return FailureError(ErrorNumber::TableNotFound);
    if (text.contains(QLatin1String("no such column")) || text.contains(QLatin1String("has no column")))
        return FailureError(ErrorNumber::ItemNotFound);
    std::string description(describe(ErrorNumber::DatabaseError));
    if (!error.text().trimmed().isEmpty())
        description += " (" + error.text().trimmed().toStdString() + ")";
    return FailureError(static_cast<int>(ErrorNumber::DatabaseError), std::move(description));
}

void prepareOrThrow(QSqlQuery& query, const QString& sql) {
    if (!query.prepare(sql))
        throw sqlFailure(query.lastError());
}

void execOrThrow(QSqlQuery& query) {
    if (!query.exec())
        throw sqlFailure(query.lastError());
}

void execOrThrow(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        throw sqlFailure(query.lastError());
}

} // namespace nuvar
