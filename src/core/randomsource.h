// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

namespace zol {

// Uniform numbers in [0, 1), re-seeded from the clock before every draw. The draws of an
// exercise run repeat until they hit an item not yet answered, so two seeds taken within one
// clock tick must still give different numbers: each seed mixes the clock with a counter.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>; // any monotonically readable tick count

    ClockRandom(); // the system's steady clock in nanoseconds
    explicit ClockRandom(Clock clock);

    void reseedFromClock() override;
    double next() override;

private:
    Clock m_clock;
    std::uint64_t m_reseeds = 0;
    std::uint64_t m_state = 0;
};

// The random source the windows use unless a test installs another one.
RandomSource& defaultRandom();
void setDefaultRandom(RandomSource* source); // nullptr restores the clock source

// integer part of (count × r + first): the draw formula shared by every window.
int drawIndex(RandomSource& random, int first, int count);

// A draw that keeps missing means a broken random source: after this many attempts the draw
// takes the first item left, so that a window never hangs.
inline constexpr int kDrawAttempts = 100000;

// Draws (drawIndex) until the index meets an item that isDone(index) says is not done yet; the
// range from first must hold one.
template <typename IsDone>
int drawNotDone(RandomSource& random, int first, int count, IsDone isDone) {
    int index = drawIndex(random, first, count);
    for (int attempt = 1; isDone(index) && attempt < kDrawAttempts; ++attempt)
        index = drawIndex(random, first, count);
    for (int candidate = first; isDone(index) && candidate < first + count; ++candidate)
        index = candidate;
    return index;
}

} // namespace zol
