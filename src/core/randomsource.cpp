// SPDX-License-Identifier: MIT
#include "core/randomsource.h"

#include <chrono>
#include <cmath>

namespace zol {

namespace {

std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t steadyNanoseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

RandomSource* g_installed = nullptr;

} // namespace

ClockRandom::ClockRandom() : ClockRandom(Clock(steadyNanoseconds)) {}

ClockRandom::ClockRandom(Clock clock) : m_clock(std::move(clock)) {
    reseedFromClock();
}

void ClockRandom::reseedFromClock() {
    // The counter makes every seed distinct even when the clock has not moved.
    std::uint64_t mix = m_clock() ^ (++m_reseeds * 0xD1B54A32D192ED03ULL);
    m_state = splitMix64(mix);
}

double ClockRandom::next() {
    // 53 random bits give a double uniformly spread over [0, 1).
    return static_cast<double>(splitMix64(m_state) >> 11) * 0x1.0p-53;
}

RandomSource& defaultRandom() {
    static ClockRandom clockRandom;
    return g_installed ? *g_installed : clockRandom;
}

void setDefaultRandom(RandomSource* source) {
    g_installed = source;
}

int drawIndex(RandomSource& random, int first, int count) {
    random.reseedFromClock();
    const double r = random.next();
    int index = static_cast<int>(std::floor(count * r + first));
    // r < 1 keeps the result in range; the clamp only guards against a faulty source.
    if (index < first)
        index = first;
    if (index > first + count - 1)
        index = first + count - 1;
    return index;
}

} // namespace zol
