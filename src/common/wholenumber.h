#pragma once
// Whole numbers of any size, for results that must be right to their last digit: a count
// past 2^64, or a sum of products of doubles held without rounding.

#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

namespace suite {

class Whole {
public:
    Whole() = default;
    Whole(std::uint64_t value);  // implicit, so that small numbers mix in formulas

    bool IsZero() const { return digits_.empty(); }
    bool IsOdd() const { return !digits_.empty() && (digits_[0] & 1) != 0; }
    // Number of bits up to the highest one (0 for zero).
    int BitWidth() const;
    // The number as m · 2^e with 0.5 ≤ m < 1 (m = 0 for zero), m within a unit in its last
    // place: a first guess of any size, beyond double range too.
    std::pair<double, std::int64_t> Approximate() const;

    Whole& operator+=(const Whole& other);
    Whole& operator-=(const Whole& other);  // other ≤ *this
    Whole& operator<<=(std::int64_t bits);
    Whole& operator>>=(std::int64_t bits);  // drops the bits shifted out

    friend Whole operator+(Whole a, const Whole& b) { return a += b; }
    friend Whole operator-(Whole a, const Whole& b) { return a -= b; }
    friend Whole operator*(const Whole& a, const Whole& b);
    friend Whole operator<<(Whole a, std::int64_t bits) { return a <<= bits; }
    friend Whole operator>>(Whole a, std::int64_t bits) { return a >>= bits; }
    friend std::strong_ordering operator<=>(const Whole& a, const Whole& b);
    friend bool operator==(const Whole& a, const Whole& b) { return a.digits_ == b.digits_; }

    // Quotient and remainder of a division by a number that is not zero.
    static void Divide(const Whole& dividend, const Whole& divisor, Whole& quotient, Whole& remainder);
    // The largest whole number whose square is not above the number.
    static Whole FloorSqrt(const Whole& value);

    // The low 64 bits.
    std::uint64_t Low64() const;

private:
    void Trim();
    std::vector<std::uint32_t> digits_;  // lowest first, base 2^32, no zero at the top
};

}  // namespace suite
