#pragma once

// Database failures as the program's failures (number and description), so they are reported
// like any other failed step.

#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace nuvar {

FailureError sqlFailure(const QSqlError& error);

// Prepares or runs a query and throws its failure.
void prepareOrThrow(QSqlQuery& query, const QString& sql);
void execOrThrow(QSqlQuery& query);
void execOrThrow(QSqlQuery& query, const QString& sql);

// Runs the writes as one transaction: all of them are stored, or none.
// The write lock is taken at the start: a transaction that first reads and then writes could
// meet another process doing the same, and SQLite would fail one of them at once instead of
// letting it wait.
template <class Writes> void inTransaction(QSqlDatabase db, Writes&& writes) {
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw sqlFailure(begin.lastError());
    begin.finish();
    try {
        writes();
        if (!db.commit())
            throw sqlFailure(db.lastError());
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace nuvar
