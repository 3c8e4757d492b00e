// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class QLabel;
class QWidget;

namespace zol {

// A fixed status-line text of one control, by the control's object name.
struct HintSpec {
    const char* control;
    QStringView text;
};
std::optional<QString> hintIn(std::span<const HintSpec> hints, const QString& controlName);

// The status line of a window: the pointer over a control shows that control's hint (a
// control without one leaves the line as it is); over the bare window surface the line shows
// the surface's own text, empty for most windows. A control that the learner gives the
// keyboard (Tab, Shift+Tab, an access key) shows its hint as well. Each control's hint is also its
// accessible description, so that a screen reader reads it when the control gets the focus.
class StatusHints : public QObject {
public:
    using ControlHint = std::function<std::optional<QString>(const QString& controlName)>;

    // Watches the surface and every control that is under it now.
    StatusHints(QWidget* surface, QLabel* statusLine, ControlHint controlHint,
                QString surfaceText = QString());

    // Gives every control its hint as its accessible description again: the window calls it
    // when hints have changed (a new set selected). The status line asks at every move anyway.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text);

    QWidget* m_surface;
    QLabel* m_statusLine;
    ControlHint m_controlHint;
    QString m_surfaceText;
};

} // namespace zol
