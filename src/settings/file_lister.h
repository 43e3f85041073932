#pragma once

// Lists a folder's files of one kind, one name per call, for the settings window's sound and
// clock-face lists.

#include "core/failure.h"

#include <QHash>
#include <QString>

namespace nuvar {

class FileLister {
public:
    // The next file name (without its folder) in the folder whose last characters, in lower
    // case, equal the extension (".wav"); empty text after the last one, and the call after that
    // starts again with the first. Files are taken in the file system's order; hidden and
    // read-only files count, folders and special files (sockets, devices, pipes) do not.
    // A position is kept for each folder and extension, with no limit on the number of files.
    // A folder that cannot be read is reported through the sink (the description alone).
    QString getNextFile(const QString& folder, const QString& extension, FailureSink& sink);

private:
    QHash<QString, qsizetype> m_positions;
};

// The program's lister: one position per folder and extension for the whole run.
QString getNextFile(const QString& folder, const QString& extension, FailureSink& sink);

} // namespace nuvar
