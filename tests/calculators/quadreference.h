#pragma once
// True values for the calculators' tests, worked out in quadruple precision (113 bits, and
// an exponent range that holds any product of doubles) together with a bound on their
// error. A written value is checked where that bound decides each digit it shows: a truth
// within its error of a point midway between two doubles, or of a tie of its last decimal,
// is left undecided.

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

// NumberText of the double nearest the truth, or nothing when undecided.
std::optional<QString> NearestText(Known truth);
// NumberText of the double nearest the truth rounded to a number of decimals, half to
// even, or nothing when undecided.
std::optional<QString> DecimalsText(Known truth, int places);

}  // namespace suite::testing::quad
