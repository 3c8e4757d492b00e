// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zol::testing {

// Takes the whole program through the states a learner meets, window by window, and calls
// seen() in each with a short name ("zol_prn1 5/3 run, after a wrong answer") and the window
// on show. The learner's steps are real clicks and keys; every message box is a real one,
// closed with OK as soon as it is up; the draws follow a fixed sequence, so that two walks
// see the same items. Set up as the program is (fonts, style) before calling.
void walkScreenStates(const std::function<void(const QString& state, QWidget* window)>& seen);

} // namespace zol::testing
