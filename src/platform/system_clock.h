#pragma once

// The real clock: the local date and time of this machine as days since 30 December 1899.

#include "core/clock.h"

namespace nuvar {

class SystemClock : public Clock {
public:
    double now() const override;
};

// The same instant in UTC, the base of a location's own clock (see LocationClock).
class SystemUtcClock : public Clock {
public:
    double now() const override;
};

} // namespace nuvar
