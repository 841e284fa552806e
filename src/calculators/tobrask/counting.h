#pragma once
// Permutation and combination counts, exact.

namespace tobrask {

// n (n - 1) ... (n - m + 1), m factors counted down from n (1 when m < 1), for whole n and
// m with n ≥ m. The exact count rounded once to the nearest double; an infinity when it
// lies past the double range.
double Permutations(double n, double m);
// The permutations divided by m! (1 when m < 1), for whole n and m with n ≥ m; rounded
// once as above.
double Combinations(double n, double m);

}  // namespace tobrask
