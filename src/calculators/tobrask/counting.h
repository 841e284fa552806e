#pragma once
// Permutation and combination counts, exact.

namespace tobrask {

// n (n - 1) ... (n - m + 1), m factors counted down from n (1 when m < 1), for whole n and
// m with n ≥ m (0 for m > n). The exact count as NumberText writes it: itself below 10^15,
// past that rounded to 15 significant digits (see WrittenQuotient); an infinity when it
// lies past the double range.
double Permutations(double n, double m);
// The permutations divided by m! (1 when m < 1), for whole n and m with n ≥ m (0 for
// m > n); written as above.
double Combinations(double n, double m);

}  // namespace tobrask
