#pragma once

// Sound settings as files: a full path stays as it is, a bare name lies in the sound folder.

#include "scheduler/alerts.h"
#include "settings/program_paths.h"

namespace nuvar {

class ProgramSoundPaths : public SoundPathResolver {
public:
    explicit ProgramSoundPaths(ProgramPaths paths) : m_paths(std::move(paths)) {}
    std::string soundFile(const std::string& setting) const override;

private:
    ProgramPaths m_paths;
};

} // namespace nuvar
