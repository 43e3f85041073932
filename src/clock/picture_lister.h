#pragma once

// The clock faces of a folder, one per call: each click on the clock window shows the next.

#include "core/failure.h"

#include <QString>

namespace nuvar {

class PictureLister {
public:
    // The full path of the next picture (".bmp", ".jpg", ".gif" or ".wmf", any case) among the
    // folder's files in name order, hidden and read-only files included; empty text when no
    // picture is left, and the call after that starts again with the first. At most sixteen
    // pictures take part: after the sixteenth the walk goes on with the second, so the first
    // shows only in the first round. A missing folder has no pictures; a folder that exists but
    // cannot be read is reported through the sink ("In get next pic " + description).
    QString getNextPic(const QString& folder, FailureSink& sink);

    // How many pictures the next call skips (0 at start).
    int position() const { return m_position; }

private:
    int m_position = 0;
};

} // namespace nuvar
