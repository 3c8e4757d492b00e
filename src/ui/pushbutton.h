// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

class QAbstractButton;
class QEvent;

namespace zol {

// How far inside a push button's edge its focus frame runs: clear of the bevel and the caption.
inline constexpr int kFocusInset = 3;

// Answers an access key (QEvent::Shortcut) of button as a desktop's own buttons do: the button
// is clicked while the key is handled, so that the keys typed right after it reach wherever the
// click has put the keyboard (the toolkit would click 100 ms later, and those keys would go to
// the old answer box or the focused button). A checkable button that a click focuses takes the
// focus first, as the toolkit's own click gives it. The program's windows settle a key that
// several controls share themselves (SharedAccessKeys); one the toolkit still reports as shared
// only moves the focus to the next of them: that, and every other event, is left to the
// toolkit, and the function returns false.
bool clickOnAccessKey(QAbstractButton* button, QEvent* event);

// The program's push button: its access key clicks it at once (clickOnAccessKey()), and while it
// has the keyboard it shows the program's focus frame. Every push button of the layout tables,
// and every picture button, is one.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    // The toolkit's look, with the program's focus frame (drawFocusFrame()) for the keyboard.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zol
