// SPDX-License-Identifier: MIT
#pragma once

#include "core/randomsource.h"

#include <vector>

namespace zol::testing {

// Returns the given numbers in turn, over and over; counts the re-seeds.
class SequenceRandom final : public RandomSource {
public:
    explicit SequenceRandom(std::vector<double> values) : m_values(std::move(values)) {}
    void reseedFromClock() override { ++m_reseeds; }
    double next() override {
        const double value = m_values[m_position % m_values.size()];
        ++m_position;
        return value;
    }
    int reseeds() const { return m_reseeds; }

private:
    std::vector<double> m_values;
    std::size_t m_position = 0;
    int m_reseeds = 0;
};

} // namespace zol::testing
