#pragma once

// Failures as the user reads them in a window: the descriptions of the program's table in the
// program's language. The location text (a procedure's name), the number and a description that
// comes from elsewhere (a system's or the database engine's own message) stay as they are; the
// command line and every log keep the English of the table.

#include "core/failure.h"

#include <QString>

#include <span>

namespace nuvar {

struct FailureTranslation {
    ErrorNumber number;
    const char* source; // the table's English, translated in the context "Failure"
};

// One row for each row of the core's table.
std::span<const FailureTranslation> failureTranslations();

// The description in the program's language. A table description may be followed by what went
// wrong in brackets ("Permission denied (/path: ...)"): the description is translated, and the
// bracket too when the failure keeps its detail's pattern and values; else the bracket is kept.
QString shownDescription(const Failure& failure);

// The failure in its procedure's style, with the description in the program's language.
QString shownFailure(const FailureStyle& style, const Failure& failure);

} // namespace nuvar
