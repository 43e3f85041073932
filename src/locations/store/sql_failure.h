#pragma once

// Database failures as the program's failures (number and description), so they are reported
// like any other failed step.

#include "core/failure.h"

#include <QSqlError>

class QSqlQuery;

namespace nuvar {

FailureError sqlFailure(const QSqlError& error);

// Prepares or runs a query and throws its failure.
void prepareOrThrow(QSqlQuery& query, const QString& sql);
void execOrThrow(QSqlQuery& query);
void execOrThrow(QSqlQuery& query, const QString& sql);

} // namespace nuvar
