#pragma once

#include <cstdint>
#include <functional>

namespace lesson {

// The one generator the whole program draws from; tests put a scripted one in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A whole number r with 0 <= r < n; 0 when n <= 0, so nothing can divide by zero.
    virtual int32_t Random(int32_t n) = 0;
    virtual void Randomize() = 0;
};

// seed := seed * 134775813 + 1 (mod 2^32); the draw is the upper half of seed * n.
class LinearCongruentialRandom final : public RandomSource {
public:
    using Counter = std::function<uint64_t()>;

    // The counter seeds Randomize; by default a high-resolution clock.
    explicit LinearCongruentialRandom(Counter counter = {});

    int32_t Random(int32_t n) override;
    void Randomize() override;

    uint32_t Seed() const { return m_seed; }
    void SetSeed(uint32_t seed) { m_seed = seed; }

private:
    uint32_t m_seed = 0;
    Counter m_counter;
};

}
