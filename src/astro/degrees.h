#pragma once

// A coordinate as whole degrees and minutes of arc, for the boxes where it is typed that way.

#include "core/numbers.h"

namespace nuvar {

// degrees carries the coordinate's sign; minutes is from 0 up to but not including 60. Below
// one degree, where degrees is 0 and has no sign, the minutes carry it instead: -0.5 splits
// into 0 degrees and -30 minutes.
struct DegreesMinutes {
    Fixed4 degrees;
    Fixed4 minutes;
    friend bool operator==(const DegreesMinutes&, const DegreesMinutes&) = default;
};

DegreesMinutes splitDegrees(Fixed4 coordinate);

// The coordinate of a pair: the sign of degrees (of minutes when degrees is 0) times
// |degrees| + |minutes| / 60, the latter rounded to 4 decimals (halfway to even). A sign on the
// minutes beside non-zero degrees is ignored. Throws Overflow beyond the range of Fixed4.
Fixed4 joinDegrees(const DegreesMinutes& pair);

} // namespace nuvar
