#pragma once

// Opening the user's database file: only a regular file, never through a symbolic link, and
// never creating one (SQLite would make an empty database of a missing file, or a file where a
// dangling link points).

#include <QSqlDatabase>
#include <QString>

namespace nuvar {

// How long a query waits for another program's write to finish before it reports the
// database locked: long enough for the program's own short writes, short enough that a file
// held by another program is reported while the user still waits for an answer.
inline constexpr int kDatabaseBusyWaitMs = 5000;

enum class DatabaseAccess { ReadWrite, ReadOnly };

// Opens the connection on the file. Throws a FailureError: DatabaseNotFound when nothing is
// there, PathFileAccessError naming what stands there when it is no regular file (a link, a
// FIFO, a device, a folder; read-only access may go through a link to a file), the engine's
// failure when it cannot open it.
void openDatabaseFile(QSqlDatabase& db, const QString& file,
                      DatabaseAccess access = DatabaseAccess::ReadWrite);

} // namespace nuvar
