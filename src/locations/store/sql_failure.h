#pragma once

// Database failures as the program's failures (number and description), so they are reported
// like any other failed step.

#include "core/failure.h"

#include <QSqlError>

class QSqlQuery;

namespace nuvar {

FailureError sqlFailure(const QSqlError& error);

// Runs a prepared query (or the given text) and throws its failure.
void execOrThrow(QSqlQuery& query);
void execOrThrow(QSqlQuery& query, const QString& sql);

} // namespace nuvar
