/*
 * Seed stretches one number into four 64-bit state words, and Next advances them at each draw. The
 * integer, float and sphere conversions all draw through Next, so the same seed and the same order
 * of calls repeat the same values.
 */
#include "platform/random/random.h"

namespace fs {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances `seed` at each step and mixes one-to-one, so the four words differ and
    // cannot all be zero, a state Next could never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) return min;
    // Widened first, since max - min can overflow an int: the full int range gives a span of 2^32.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do x = Next();
    while (x >= limit);
    return static_cast<int>(min + static_cast<int64_t>(x % span));
}

float Random::Value01() {
    // 24 random bits over 2^24 - 1: both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value01(); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace fs
