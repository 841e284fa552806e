#pragma once
// Seeded draws for property tests: the same seed gives the same cases on every machine.

#include <cstdint>
#include <random>

namespace suite::testing {

class SeededDraw {
public:
    explicit SeededDraw(std::uint64_t seed) : random_(seed) {}

    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    double Signed(double magnitude) { return Whole(0, 1) ? magnitude : -magnitude; }

private:
    std::mt19937_64 random_;
};

}  // namespace suite::testing
