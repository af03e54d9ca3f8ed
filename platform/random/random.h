#pragma once
// Uniform random numbers from one seeded generator. The conversions are our own (not the standard
// library's distributions, which differ between implementations), so a seed gives the same game on
// every platform.

#include <cstdint>

#include "platform/core/math.h"

namespace fs {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    /// A whole number from `min` to `max`, both included ("from 4 to 11" can give 4 and 11).
    int RangeInclusive(int min, int max);
    /// A number from `min` to `max`, both included.
    float Range(float min, float max);
    /// A number in [0, 1].
    float Value01();
    /// A point inside the sphere of radius 1.
    Vec3 InsideUnitSphere();
    /// The raw 64-bit output (xoshiro256**).
    uint64_t Next();

private:
    uint64_t s_[4];
};

}  // namespace fs
