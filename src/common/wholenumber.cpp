/*
 * Holds unsigned whole numbers of any size as base-2^32 digits, lowest first, with no zero digit
 * at the top, so zero is the empty vector and == and <=> can compare digit vectors directly. The
 * operations that can leave zero digits at the top end with Trim to restore this. Shifts,
 * addition, subtraction and multiplication work digit by digit with 64-bit intermediates. Divide
 * does long division on shifted copies of its operands. FloorSqrt starts from Approximate's
 * leading bits and refines that guess with Divide.
 */
#include "wholenumber.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace suite {

namespace {

// One more than the largest digit; in Divide, a trial quotient digit at or above it cannot be a
// digit.
constexpr std::uint64_t kBase = std::uint64_t(1) << 32;

}  // namespace

Whole::Whole(std::uint64_t value)
{
    // The high half is stored only when it is set, so 2^32 becomes {0, 1} and zero stays empty.
    if (value != 0) digits_.push_back(static_cast<std::uint32_t>(value));
    if ((value >> 32) != 0) digits_.push_back(static_cast<std::uint32_t>(value >> 32));
}

void Whole::Trim()
{
    while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
}

int Whole::BitWidth() const
{
    if (digits_.empty()) return 0;
    // Each full lower digit counts 32 bits; for digits {5, 1} this gives 32 + 1 = 33.
    return static_cast<int>(digits_.size() - 1) * 32 + std::bit_width(digits_.back());
}

std::uint64_t Whole::Low64() const
{
    std::uint64_t low = digits_.empty() ? 0 : digits_[0];
    if (digits_.size() > 1) low |= std::uint64_t(digits_[1]) << 32;
    return low;
}

std::pair<double, std::int64_t> Whole::Approximate() const
{
    if (digits_.empty()) return {0.0, 0};
    const int width = BitWidth();
    // Shifting down keeps at most the 64 leading bits, so Low64 holds all of them; for 6 the width
    // is 3, no shift happens, and the result is 6 · 2^-3 = 0.75 with e = 3.
    const Whole top = *this >> std::max(0, width - 64);
    // The 64 leading bits, scaled into [0.5, 1); the rounding to 53 bits is a guess's error.
    return {std::ldexp(static_cast<double>(top.Low64()), -std::min(width, 64)), width};
}

Whole& Whole::operator+=(const Whole& other)
{
    // Growing to the longer length first lets one loop add in place. The loop stops early once it
    // is past other's digits with no carry, because the remaining digits are unchanged.
    if (digits_.size() < other.digits_.size()) digits_.resize(other.digits_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        // Two digits plus a carry of at most 1 stay below 2^33, so the sum fits in 64 bits.
        const std::uint64_t t = std::uint64_t(digits_[i]) + (i < other.digits_.size() ? other.digits_[i] : 0) + carry;
        digits_[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
        if (carry == 0 && i >= other.digits_.size()) break;
    }
    if (carry != 0) digits_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

Whole& Whole::operator-=(const Whole& other)
{
    // Checked first, so the borrow loop can rely on the result not being negative and never
    // borrows past the top digit.
    if (*this < other) throw std::domain_error("Whole: negative difference");
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        if (i >= other.digits_.size() && borrow == 0) break;
        const std::int64_t t =
            std::int64_t(digits_[i]) - (i < other.digits_.size() ? other.digits_[i] : 0) - borrow;
        borrow = t < 0;
        // A negative t is brought back into one digit by adding 2^32, and a borrow of 1 passes to
        // the next digit.
        digits_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    Trim();
    return *this;
}

Whole& Whole::operator<<=(std::int64_t bits)
{
    // A negative count shifts the other way, so x <<= -3 does the same as x >>= 3.
    if (bits < 0) return *this >>= -bits;
    if (digits_.empty() || bits == 0) return *this;
    const std::size_t words = static_cast<std::size_t>(bits / 32);
    const int bit = static_cast<int>(bits % 32);
    const std::size_t size = digits_.size();
    // One extra digit at the top takes the bits shifted out of the old top digit; Trim removes it
    // when they are all zero.
    digits_.resize(size + words + 1, 0);
    // From the top down, so that each digit is read before it is overwritten.
    for (std::size_t i = size; i-- > 0;) {
        const std::uint64_t t = std::uint64_t(digits_[i]) << bit;
        digits_[i + words + 1] |= static_cast<std::uint32_t>(t >> 32);
        digits_[i + words] = static_cast<std::uint32_t>(t);
    }
    // The loop only writes at positions from words upward, so the digits below still hold old
    // values and must be cleared.
    std::fill(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(words), 0);
    Trim();
    return *this;
}

Whole& Whole::operator>>=(std::int64_t bits)
{
    if (bits < 0) return *this <<= -bits;
    const std::size_t words = static_cast<std::size_t>(bits / 32);
    const int bit = static_cast<int>(bits % 32);
    if (words >= digits_.size()) {
        digits_.clear();
        return *this;
    }
    // Each new digit takes bits from two old digits. Reading at or above i before writing at i
    // keeps this in-place copy correct.
    for (std::size_t i = 0; i + words < digits_.size(); ++i) {
        std::uint64_t t = digits_[i + words];
        if (i + words + 1 < digits_.size()) t |= std::uint64_t(digits_[i + words + 1]) << 32;
        digits_[i] = static_cast<std::uint32_t>(t >> bit);
    }
    digits_.resize(digits_.size() - words);
    Trim();
    return *this;
}

Whole operator*(const Whole& a, const Whole& b)
{
    Whole product;
    if (a.IsZero() || b.IsZero()) return product;
    // A product has at most as many digits as both factors together; Trim removes an unused top
    // digit.
    product.digits_.assign(a.digits_.size() + b.digits_.size(), 0);
    for (std::size_t i = 0; i < a.digits_.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t ai = a.digits_[i];
        for (std::size_t j = 0; j < b.digits_.size(); ++j) {
            // (2^32 − 1)^2 plus two digits of at most 2^32 − 1 is exactly 2^64 − 1, so t never
            // overflows.
            const std::uint64_t t = ai * b.digits_[j] + product.digits_[i + j] + carry;
            product.digits_[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product.digits_[i + b.digits_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

std::strong_ordering operator<=>(const Whole& a, const Whole& b)
{
    // This holds only because no number has a zero at its top: more digits means a larger number.
    if (a.digits_.size() != b.digits_.size()) return a.digits_.size() <=> b.digits_.size();
    for (std::size_t i = a.digits_.size(); i-- > 0;)
        if (a.digits_[i] != b.digits_[i]) return a.digits_[i] <=> b.digits_[i];
    return std::strong_ordering::equal;
}

void Whole::Divide(const Whole& dividend, const Whole& divisor, Whole& quotient, Whole& remainder)
{
    if (divisor.IsZero()) throw std::domain_error("Whole: division by zero");
    // This also covers a zero dividend.
    if (dividend < divisor) {
        remainder = dividend;
        quotient = Whole();
        return;
    }
    const std::size_t n = divisor.digits_.size();
    const std::size_t m = dividend.digits_.size();
    Whole q;
    q.digits_.assign(m - n + 1, 0);
    // A one-digit divisor uses short division: each step divides the remainder so far with the
    // next digit appended. Since rest < d, the partial dividend t fits in 64 bits.
    if (n == 1) {
        const std::uint64_t d = divisor.digits_[0];
        std::uint64_t rest = 0;
        for (std::size_t i = m; i-- > 0;) {
            const std::uint64_t t = (rest << 32) | dividend.digits_[i];
            q.digits_[i] = static_cast<std::uint32_t>(t / d);
            rest = t % d;
        }
        q.Trim();
        quotient = std::move(q);
        remainder = Whole(rest);
        return;
    }
    // Long division with a digit of the quotient guessed from the leading digits and
    // corrected at most twice (Knuth's algorithm D), on operands shifted so that the
    // divisor's leading digit has its top bit set.
    const int shift = std::countl_zero(divisor.digits_.back());
    const std::vector<std::uint32_t> v = (divisor << shift).digits_;
    std::vector<std::uint32_t> u = (dividend << shift).digits_;
    // Shifting can add one digit at the top. Resizing to m + 1 provides that slot whether or not
    // it was used, because the first step reads u[m].
    u.resize(m + 1, 0);
    for (std::size_t j = m - n + 1; j-- > 0;) {
        const std::uint64_t top = (std::uint64_t(u[j + n]) << 32) | u[j + n - 1];
        std::uint64_t qhat = top / v[n - 1];
        std::uint64_t rhat = top % v[n - 1];
        // qhat is tested against kBase first, so whenever the product is formed qhat is below 2^32
        // and cannot overflow. Once rhat reaches kBase, rhat << 32 would no longer fit, so the
        // loop stops.
        while (qhat >= kBase || qhat * v[n - 2] > ((rhat << 32) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase) break;
        }
        std::int64_t borrow = 0;
        std::int64_t t = 0;
        // Subtracts qhat times the divisor from the window of u starting at j, carrying the
        // product's high half and any borrow into the next digit together.
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * v[i];
            t = std::int64_t(u[i + j]) - borrow - std::int64_t(p & 0xFFFFFFFFu);
            u[i + j] = static_cast<std::uint32_t>(t);
            borrow = std::int64_t(p >> 32) - (t >> 32);
        }
        t = std::int64_t(u[j + n]) - borrow;
        u[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) {
            // The guess was one too large: add the divisor back.
            --qhat;
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t s = std::uint64_t(u[i + j]) + v[i] + carry;
                u[i + j] = static_cast<std::uint32_t>(s);
                carry = s >> 32;
            }
            u[j + n] = static_cast<std::uint32_t>(u[j + n] + carry);
        }
        q.digits_[j] = static_cast<std::uint32_t>(qhat);
    }
    q.Trim();
    quotient = std::move(q);
    // Only the low n digits of u can still be nonzero; they are the remainder, still scaled by the
    // shift.
    u.resize(n);
    remainder.digits_ = std::move(u);
    remainder.Trim();
    remainder >>= shift;
}

Whole Whole::FloorSqrt(const Whole& value)
{
    if (value.IsZero()) return value;
    // A guess just above the root from the leading bits, then Newton's steps, which come
    // down from above onto the root and double the correct bits each time.
    auto [m, e] = value.Approximate();
    // Making the exponent even lets it halve exactly: m · 2^e with e odd becomes 2m · 2^(e − 1).
    if (e % 2 != 0) {
        m *= 2;
        --e;
    }
    const double root = std::sqrt(m) * (1 + 0x1p-40);  // in [0.7, 1.5)
    // Scaled by 2^62, the guess stays below 1.5 · 2^62 and fits in 64 bits; the + 1 keeps it on
    // the high side after truncation.
    Whole x = Whole(static_cast<std::uint64_t>(std::ldexp(root, 62)) + 1);
    // x stands for root · 2^62, so shifting by e/2 − 62 scales it to root · 2^(e/2). For value 1,
    // m becomes 1 and e becomes 0, x is 2^62 + 1, the right shift gives 1, and the + 1 makes 2.
    const std::int64_t shift = e / 2 - 62;
    if (shift >= 0) {
        x <<= shift;
    } else {
        x >>= -shift;
        // Truncation could land below the root. The loop must start at or above it: from below,
        // the next value is never smaller, so the loop would stop at once on a wrong x.
        x += 1;
    }
    for (;;) {
        Whole q;
        Whole r;
        Divide(value, x, q, r);
        Whole next = (x + q) >> 1;
        // Stops at the first step that does not go down. Continuing the value 1: 1 / 2 = 0 gives
        // next 1; then 1 / 1 = 1 gives next 1, which is not below x = 1, so 1 is returned.
        if (next >= x) return x;
        x = std::move(next);
    }
}

}  // namespace suite
