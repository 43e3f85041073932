#pragma once

// Failure reports of a program without a window: one line each on standard error.

#include "core/failure.h"

namespace nuvar {

class StderrFailureSink : public FailureSink {
public:
    void reportFailure(const std::string& text) override;
};

} // namespace nuvar
