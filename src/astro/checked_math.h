#pragma once

// Arithmetic that fails the way the program's steps fail: a result that is not a finite number
// counts as a failed step (NaN: invalid argument, infinity: overflow), so the value it would
// have set keeps its previous value.

#include "core/failure.h"

#include <cmath>

namespace nuvar {

inline double requireFinite(double value) {
    if (std::isnan(value))
        raise(ErrorNumber::InvalidProcedureCall);
    if (std::isinf(value))
        raise(ErrorNumber::Overflow);
    return value;
}

inline double checkedDivide(double numerator, double denominator) {
    if (denominator == 0.0)
        raise(ErrorNumber::DivisionByZero);
    return requireFinite(numerator / denominator);
}

} // namespace nuvar
