#pragma once
// A straight line A·x + B·y + C = 0 as the point calculators read it from three boxes, and
// what they compute from it, each result as NumberText writes its exact value: rounded
// once, to 15 significant digits (see WrittenQuotient).

namespace suite::calc {

struct Line {
    double A;
    double B;
    double C;
    // Only A = 0 and B = 0 together make no line; A² + B² = 0 would also take A = 1E-170.
    bool IsLine() const { return A != 0 || B != 0; }
};

// |A·x0 + B·y0 + C| / √(A² + B²) for a line. Not finite when a number is not or A and B
// are both 0, or when the distance lies past the double range or below its normal numbers.
double DistanceTo(const Line& line, double x0, double y0);

struct Image {
    double x;
    double y;
    bool onLine;  // A·x0 + B·y0 + C is exactly 0: the image is the point itself
};

// The mirror image of (x0, y0) in a line: x' = x0 - 2A (A·x0 + B·y0 + C) / (A² + B²) and
// y' likewise with B, as ((x0 (B² - A²) - 2AB·y0) - 2AC) / (A² + B²). A coordinate is not
// finite when a number is not or A and B are both 0, or when it lies past the double range
// or below its normal numbers.
Image Reflect(const Line& line, double x0, double y0);

}  // namespace suite::calc
