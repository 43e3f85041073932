#include "locations/store/database_file.h"

#include "core/failure.h"
#include "locations/store/sql_failure.h"
#include "platform/regular_file.h"

#include <QFileInfo>
#include <QUrl>

namespace nuvar {

void openDatabaseFile(QSqlDatabase& db, const QString& file, DatabaseAccess access) {
    // Reading through a link changes nothing where it points (an installed database may be one);
    // writing must not.
    const bool there =
        access == DatabaseAccess::ReadOnly ? QFileInfo(file).isFile() : regularFileExists(file);
    if (!there)
        raise(ErrorNumber::DatabaseNotFound);
    db.close();
    // As a URI the file can be opened for reading and writing without the right to create it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(kDatabaseBusyWaitMs));
    db.setDatabaseName(
        QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
        (access == DatabaseAccess::ReadOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    if (!db.open())
        throw sqlFailure(db.lastError());
    // A link put in the file's place while it was opened is refused all the same.
    try {
        if (access == DatabaseAccess::ReadWrite)
            regularFileExists(file);
    } catch (...) {
        db.close();
        throw;
    }
}

} // namespace nuvar
