/*
 * Hands out a folder's file names with a given ending, one per call. m_positions, keyed by folder
 * and lower-cased extension, counts how many matches were already handed out. Each call lists the
 * folder afresh and skips that many matches. The free getNextFile shares one static lister for the
 * whole run.
 */
#include "settings/file_lister.h"

#include <QDir>
#include <QFileInfo>

namespace nuvar {

namespace {

const FailureStyle kListStyle{"", false};

// "/a" and "/a/" both become "/a/", so they share one position key.
QString folderWithSeparator(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

QString FileLister::getNextFile(const QString& folder, const QString& extension, FailureSink& sink) {
    const QString path = folderWithSeparator(folder);
    const QString wanted = extension.toLower();
    // The newline keeps folder and extension apart within the key; operator[] creates a new key's
    // position as 0.
    const QString positionKey = path + QLatin1Char('\n') + wanted;
    qsizetype& position = m_positions[positionKey];

    QString next;
    runStep(sink, kListStyle, [&] {
        const QFileInfo info(path);
        // Only an existing folder that cannot be read is reported; a missing folder just lists
        // nothing.
        if (info.exists() && info.isDir() && !info.isReadable())
            raise(ErrorNumber::PermissionDenied);
        // No sorting: the order the file system gives. Without QDir::System, sockets, devices,
        // pipes and broken links are left out.
        const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
        qsizetype skipped = 0;
        for (const QString& name : names) {
            // With ".wav", "Adhan.WAV" matches; a name shorter than the extension never does.
            if (name.size() < wanted.size() || name.right(wanted.size()).toLower() != wanted)
                continue;
            // Example: with position 2, the third match is returned.
            if (skipped++ < position)
                continue;
            next = name;
            break;
        }
    });

    // An empty result, whether the end of the list or a failed listing, resets the count so the
    // next call starts again. Because the folder is relisted each call, files added or removed
    // between calls shift which name comes next.
    if (next.isEmpty())
        position = 0;
    else
        ++position;
    return next;
}

QString getNextFile(const QString& folder, const QString& extension, FailureSink& sink) {
    static FileLister lister;
    return lister.getNextFile(folder, extension, sink);
}

} // namespace nuvar
