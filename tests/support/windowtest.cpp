// SPDX-License-Identifier: MIT
#include "support/windowtest.h"

#include "core/randomsource.h"

#include <optional>

namespace zol::testing {

// The clock's numbers until a script is given, then the script's.
class WindowTest::ScriptedRandom final : public RandomSource {
public:
    void reseedFromClock() override {
        if (!m_script)
            m_clock.reseedFromClock();
    }
    double next() override { return m_script ? m_script->next() : m_clock.next(); }
    void script(std::vector<double> numbers) { m_script.emplace(std::move(numbers)); }

private:
    ClockRandom m_clock;
    std::optional<SequenceRandom> m_script;
};

WindowTest::WindowTest() = default;
WindowTest::~WindowTest() = default;

void WindowTest::init() {
    m_feedback = std::make_unique<RecordingFeedback>();
    m_random = std::make_unique<ScriptedRandom>();
    setDefaultRandom(m_random.get());
}

void WindowTest::cleanup() {
    m_feedback.reset();
    setDefaultRandom(nullptr);
    m_random.reset();
}

void WindowTest::drawNumbers(std::vector<double> numbers) {
    m_random->script(std::move(numbers));
}

// drawIndex takes the integer part of count * r + first: the middle of the item's step.
void WindowTest::drawItems(int first, int count, const std::vector<int>& items) {
    std::vector<double> numbers;
    numbers.reserve(items.size());
    for (const int item : items)
        numbers.push_back((item - first + 0.5) / count);
    drawNumbers(std::move(numbers));
}

} // namespace zol::testing
