#include "rounding.h"

#include "common/doubledouble.h"

#include <cfenv>
#include <cmath>

namespace suite {

double IntPart(double value) { return std::floor(value); }

double RoundHalfEven(double value)
{
    // nearbyint rounds in the current mode, which is round-to-nearest-even by default.
    return std::nearbyint(value);
}

namespace {

enum class Halves { ToEven, Up };

// value + tail rounded to a multiple of 10^-places. The scaled value is carried as the sum
// of two doubles, so a half is a true half and not one made by rounding the product.
double RoundToPlaces(double value, double tail, int places, Halves halves)
{
    // 10^22 is the largest power of ten a double holds exactly.
    if (!std::isfinite(value) || places < 0 || places > 22) return value;
    const double scale = std::pow(10.0, places);
    double scaled = value * scale;
    // From 2^53 on a double's spacing is wider than 10^-places, so a double is its own
    // rounded value's nearest double; far out, so is a value known a little better.
    if (!(std::fabs(scaled) < (tail == 0 ? 0x1p53 : 0x1p100))) return value;
    const DoubleDouble exact = TwoSum(scaled, std::fma(value, scale, -scaled) + tail * scale);
    scaled = exact.hi;
    double rest = exact.lo;

    // scaled + rest = whole + fraction; the fraction is compared with one half by the sign of
    // a sum of two doubles, which survives its rounding.
    double whole = std::floor(scaled), fromHalf = 0, carried = 0;
    if (scaled != whole) {
        // rest lies below half the spacing of scaled, which is below 1. Near the half,
        // scaled and whole + 0.5 lie within a factor of 2 and their difference is exact;
        // elsewhere it is at least 1/4 and rest cannot turn its sign.
        fromHalf = (scaled - (whole + 0.5)) + rest;
    } else {
        // The fraction is all in rest: whole + carried is the whole number, perhaps past 2^53.
        carried = std::floor(rest);
        fromHalf = (rest - carried) - 0.5;  // rest - carried is exact, in [0, 1)
    }
    const bool odd = std::fmod(std::fmod(whole, 2) + std::fmod(carried, 2), 2) != 0;
    const bool up = fromHalf > 0 || (fromHalf == 0 && (halves == Halves::Up || odd));
    // The rounded whole number is hi + lo exactly; divided by the exact power of ten it is
    // rounded once: q's remainder is exact, and what it lacks is far below q's last place.
    const DoubleDouble rounded = TwoSum(whole, carried + (up ? 1 : 0));
    const double q = rounded.hi / scale;
    const double result = q + (std::fma(-q, scale, rounded.hi) + rounded.lo) / scale;
    return result == 0 ? std::copysign(0.0, value) : result;
}

}  // namespace

double RoundHalfEven(double value, int places) { return RoundToPlaces(value, 0, places, Halves::ToEven); }

double RoundHalfEven(double value, double tail, int places)
{
    return RoundToPlaces(value, tail, places, Halves::ToEven);
}

double RoundHalfUp(double value, int places) { return RoundToPlaces(value, 0, places, Halves::Up); }

std::optional<std::int16_t> TryRoundToInt16(double value)
{
    if (std::isnan(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::int16_t RoundToInt16(double value)
{
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> TryRoundToInt32(double value)
{
    if (std::isnan(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::int32_t RoundToInt32(double value)
{
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r < -2147483648.0) return INT32_MIN;
    if (r > 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(r);
}

bool IsWhole(double value) { return std::isfinite(value) && value == std::floor(value); }

}  // namespace suite
