#pragma once
// Exact sums and products of doubles, and their quotients and square roots rounded once:
// the double a formula gives when every step is done without rounding but the last.

#include "wholenumber.h"

#include <cstdint>
#include <optional>

namespace suite {

// ±magnitude · 2^exponent.
class Exact {
public:
    Exact() = default;
    Exact(double value);  // a finite double; implicit, so that doubles mix in formulas
    Exact(const Whole& magnitude, bool negative = false, std::int64_t exponent = 0);

    int Sign() const { return magnitude_.IsZero() ? 0 : (negative_ ? -1 : 1); }
    Exact operator-() const;

    friend Exact operator+(const Exact& a, const Exact& b);
    friend Exact operator-(const Exact& a, const Exact& b) { return a + -b; }
    friend Exact operator*(const Exact& a, const Exact& b);

    const Whole& Magnitude() const { return magnitude_; }
    bool Negative() const { return negative_ && !magnitude_.IsZero(); }
    std::int64_t Exponent() const { return exponent_; }

private:
    Whole magnitude_;
    bool negative_ = false;
    std::int64_t exponent_ = 0;
};

// Each of these rounds once, to the nearest double (half to even), an infinity past the
// largest double and a subnormal number or 0 below the smallest normal one.
double NearestDouble(const Exact& value);
// numerator / denominator, the denominator not 0.
double NearestQuotient(const Exact& numerator, const Exact& denominator);
// √(numerator / denominator), the quotient not negative and the denominator not 0.
double NearestRoot(const Exact& numerator, const Exact& denominator);

// The value as the suite writes it, decided on the exact value: rounded half to even to a
// number of decimal places where given, then to the 15 significant digits of NumberText,
// and given as the double nearest that decimal, which NumberText writes with just those
// digits. A double rounded on the way could write a last digit one off. An infinity past
// the double range; NaN for a decimal below the normal doubles, whose digits a double
// cannot hold.
double WrittenQuotient(const Exact& numerator, const Exact& denominator, std::optional<int> places = std::nullopt);
double WrittenRoot(const Exact& numerator, const Exact& denominator, std::optional<int> places = std::nullopt);

}  // namespace suite
