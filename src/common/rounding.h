#pragma once
// Rounding as the windows need it: half to even, and the integer part as floor.

#include <cstdint>
#include <optional>

namespace suite {

// Largest whole number not above the value (IntPart(-2.5) == -3).
double IntPart(double value);

// Half to even to a whole number (12.5 -> 12, 13.5 -> 14), in double.
double RoundHalfEven(double value);
// Half to even to a number of decimal places (places >= 0): the exact value of the double
// is rounded (36.865 is held just above the half and goes up), then the nearest double
// to the rounded decimal is returned. Scaling by 10^places in double would round first.
double RoundHalfEven(double value, int places);
// The same for a value known to more than double precision: value + tail, the tail below
// half a unit in the last place of the value.
double RoundHalfEven(double value, double tail, int places);
// Halves go up (towards plus infinity), the rest to the nearest, on the exact value:
// Int(10^places * value + 0.5) / 10^places worked out without rounding on the way.
double RoundHalfUp(double value, int places);

// Half to even to a 16-bit whole number, or nothing when the rounded value lies outside
// -32768..32767 or is not a number; callers that can say so refuse such a value.
std::optional<std::int16_t> TryRoundToInt16(double value);
// The same, clamped to the 16-bit range where a refusal has nowhere to go (NaN gives 0).
std::int16_t RoundToInt16(double value);

std::optional<std::int32_t> TryRoundToInt32(double value);
std::int32_t RoundToInt32(double value);

// True when the value is a whole number (equal to its integer part).
bool IsWhole(double value);

}  // namespace suite
