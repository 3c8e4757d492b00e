// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>

namespace zol {

// A round option with a caption. The options with the same parent form a group in which at
// most one is selected; a group may also have none selected. Selecting an option from code
// (setValue(true)) is the same as the learner clicking it: clicked() is emitted, so its click
// action runs. A click on the selected option keeps it selected and is still a click. Its
// access key gives it the focus and selects it at once, so that a screen reader, which names
// an option with its state as the focus arrives, tells the state after the choice.
class Option3D : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue)
public:
    explicit Option3D(QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // true selects as a click does (nothing happens while disabled); false only clears it.
    void setValue(bool value);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void clearOthersInGroup();
};

} // namespace zol
