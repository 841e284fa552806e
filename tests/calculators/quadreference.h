#pragma once
// True values for the calculators' tests, worked out in quadruple precision (113 bits, and
// an exponent range that holds any product of doubles) together with a bound on their
// error. A written value is checked where that bound decides each digit it shows: a truth
// within its error of a tie of its last digit is left undecided.

#include <QString>
#include <optional>

namespace suite::testing::quad {

using Quad = __float128;

// |truth - value| ≤ error.
struct Known {
    Quad value = 0;
    Quad error = 0;
};

// A sum, with the error of rounding it added to the errors of its terms.
Known Add(Known a, Known b);
Known Sub(Known a, Known b);
Known Mul(Known a, Known b);
Known Div(Known a, Known b);  // |b| well above its error
Known Sqrt(Known a);          // a ≥ 0
Known Exact(double x);

// The writer's text of the truth: its 15 significant digits, rounded half to even from the
// truth itself. Nothing when undecided, or below the normal doubles.
std::optional<QString> WrittenText(Known truth);
// The same for the truth rounded to a number of decimals first, half to even.
std::optional<QString> DecimalsText(Known truth, int places);

}  // namespace suite::testing::quad
