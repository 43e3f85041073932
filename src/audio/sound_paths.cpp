/*
 * Resolves a sound setting to a file path through ProgramPaths, converting between std::string and
 * QString.
 */
#include "audio/sound_paths.h"

namespace nuvar {

std::string ProgramSoundPaths::soundFile(const std::string& setting) const {
    return m_paths.soundFile(QString::fromStdString(setting)).toStdString();
}

} // namespace nuvar
