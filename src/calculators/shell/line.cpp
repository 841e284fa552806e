#include "line.h"

#include "common/exactvalue.h"

#include <cmath>

namespace suite::calc {

namespace {

// A line of finite coefficients and a point of finite coordinates.
bool Computable(const Line& line, double x0, double y0)
{
    return line.IsLine() && std::isfinite(line.A) && std::isfinite(line.B) && std::isfinite(line.C) &&
           std::isfinite(x0) && std::isfinite(y0);
}

}  // namespace

// Squares, products and sums of doubles lose digits by cancellation, and underflow or
// overflow for tiny or huge coefficients; done exactly, only the written digits round.
double DistanceTo(const Line& line, double x0, double y0)
{
    if (!Computable(line, x0, y0)) return INFINITY;
    const Exact A = line.A;
    const Exact B = line.B;
    const Exact along = A * x0 + B * y0 + line.C;
    return WrittenRoot(along * along, A * A + B * B);
}

Image Reflect(const Line& line, double x0, double y0)
{
    if (!Computable(line, x0, y0)) return {NAN, NAN, false};
    const Exact A = line.A;
    const Exact B = line.B;
    const Exact C = line.C;
    const Exact twoA = A + A;
    const Exact twoB = B + B;
    const Exact squares = A * A + B * B;
    const Exact difference = B * B - A * A;
    const Exact x = Exact(x0) * difference - twoA * B * y0 - twoA * C;
    const Exact y = -(Exact(y0) * difference) - twoA * B * x0 - twoB * C;
    return {WrittenQuotient(x, squares), WrittenQuotient(y, squares), (A * x0 + B * y0 + C).Sign() == 0};
}

}  // namespace suite::calc
