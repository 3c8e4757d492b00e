// SPDX-License-Identifier: MIT
#pragma once

#include "support/recordingfeedback.h"
#include "support/sequencerandom.h"
#include "support/windowdriver.h"
#include "ui/exercisewindow.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zol::testing {

// The one setup of the window tests; a test class derives from it. Before each test function
// beeps and message boxes are recorded instead of shown, and the windows draw from a source that
// follows the clock until the test scripts its draws (a window takes its source when it is
// made, so a script may come before or after); after it both are as the program has them. A
// test class with an init() or cleanup() of its own calls WindowTest's.
class WindowTest : public QObject {
    Q_OBJECT
public:
    WindowTest();
    ~WindowTest() override;

protected slots:
    void init();
    void cleanup();

protected:
    RecordingFeedback& feedback() { return *m_feedback; }
    // The real message boxes for the rest of the test function.
    void useRealMessageBoxes() { m_feedback.reset(); }
    // The draws return these numbers in turn, over and over.
    void drawNumbers(std::vector<double> numbers);
    // The draws in a set of count items from first hit these items in turn, over and over.
    void drawItems(int first, int count, const std::vector<int>& items);

    // The window as the selection window leaves it (openAsChosen); with items, the draws in the
    // chosen set hit them in turn, the first of them first.
    template <typename Window>
    std::unique_ptr<Window> open(const Chosen& chosen, const std::vector<int>& items = {}) {
        auto window =
            openAsChosen<Window>(chosen.setButton, chosen.exerciseLabel, chosen.instruction);
        if constexpr (requires { window->selectedSet(); }) {
            if (!items.empty()) {
                // A test that names no set of the window fails here, not by a null set.
                if (const auto* set = window->selectedSet())
                    drawItems(set->first, set->count(), items);
                else
                    QTest::qFail("no set is selected to draw the items from", __FILE__, __LINE__);
            }
        }
        return window;
    }

private:
    class ScriptedRandom;

    std::unique_ptr<RecordingFeedback> m_feedback;
    std::unique_ptr<ScriptedRandom> m_random;
};

} // namespace zol::testing
