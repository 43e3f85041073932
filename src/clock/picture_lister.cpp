/*
 * Picks the next picture file of a folder on each call, keeping in m_position how many pictures
 * the last walk passed. The walk runs inside runStep, so a failure goes to the sink and the call
 * returns empty text.
 */
#include "clock/picture_lister.h"

#include <QDir>
#include <QFileInfo>

namespace nuvar {

namespace {

const FailureStyle kGetNextPicStyle{"In get next pic ", false};
constexpr int kLastPosition = 15;

bool isPictureName(const QString& name) {
    // Only the last four characters count, lowercased, so "A.JPG" matches and a name without such
    // an ending never does.
    const QString ending = name.right(4).toLower();
    return ending == QLatin1String(".bmp") || ending == QLatin1String(".jpg") ||
           ending == QLatin1String(".gif") || ending == QLatin1String(".wmf");
}

} // namespace

QString PictureLister::getNextPic(const QString& folder, FailureSink& sink) {
    QString result;
    runStep(sink, kGetNextPicStyle, [&] {
        const QString withSlash = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        const QFileInfo folderInfo(folder);
        // A missing path is no folder, so it yields an empty list below rather than an error.
        if (folderInfo.isDir() && !folderInfo.isReadable())
            raise(ErrorNumber::PermissionDenied);
        // Name order, as a user reading the folder expects; special files (sockets, pipes,
        // devices, broken links) and folders do not count.
        const QDir dir(folder);
        const QStringList names =
            folderInfo.isDir() ? dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)
                               : QStringList();
        int skipped = 0;
        for (const QString& name : names) {
            if (!isPictureName(name))
                continue;
            if (skipped++ < m_position)
                continue;
            result = withSlash + name;
            break;
        }
        if (result.isEmpty()) {
            m_position = 0;
            return;
        }
        // Positions cycle from 0 to 15. After the sixteenth picture, position 15 becomes 16 and is
        // set back to 1, so the next call skips one picture and shows the second.
        if (++m_position > kLastPosition)
            m_position = 1;
    });
    return result;
}

} // namespace nuvar
