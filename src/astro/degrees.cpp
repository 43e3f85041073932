/*
 * Converts Fixed4 coordinates, counted in ten-thousandths, to degrees and minutes and back. It
 * works on unsigned magnitudes and puts the sign on the degrees, or on the minutes when the whole
 * degrees are zero. For example, raw -125000 splits into whole 120000 and minutes 5000*60 =
 * 300000, giving -12 degrees and 30 minutes.
 */
#include "astro/degrees.h"

#include "core/failure.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace nuvar {

namespace {

constexpr std::int64_t kScale = 10000; // Fixed4 counts ten-thousandths

// Negation is done in unsigned arithmetic, so even the most negative int64 gets its magnitude
// without overflow.
std::uint64_t magnitude(std::int64_t raw) {
    return raw < 0 ? 0ULL - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
}

} // namespace

DegreesMinutes splitDegrees(Fixed4 coordinate) {
    const std::uint64_t size = magnitude(coordinate.raw());
    const auto whole = static_cast<std::int64_t>(size / kScale * kScale);
    // 60 times the fraction is exact in ten-thousandths.
    const auto minutes = static_cast<std::int64_t>(size % kScale * 60);
    const bool negative = coordinate.raw() < 0;
    if (whole == 0)
        return {Fixed4(), Fixed4::fromRaw(negative ? -minutes : minutes)};
    return {Fixed4::fromRaw(negative ? -whole : whole), Fixed4::fromRaw(minutes)};
}

Fixed4 joinDegrees(const DegreesMinutes& pair) {
    const Fixed4 fraction = Fixed4::fromDouble(std::fabs(pair.minutes.toDouble()) / 60.0);
    const bool negative = pair.degrees.raw() != 0 ? pair.degrees.raw() < 0 : pair.minutes.raw() < 0;
    const std::uint64_t sum = magnitude(pair.degrees.raw()) + magnitude(fraction.raw());
    // A sum beyond the largest signed raw value cannot be negated back safely, so it is raised as
    // an overflow.
    if (sum > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        raise(ErrorNumber::Overflow);
    const auto raw = static_cast<std::int64_t>(sum);
    return Fixed4::fromRaw(negative ? -raw : raw);
}

} // namespace nuvar
