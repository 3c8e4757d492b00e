// SPDX-License-Identifier: MIT
#pragma once

#include "builder/builderwindow.h"
#include "ui/option3d.h"

#include <QString>
#include <QWidget>

#include <array>

namespace zol::testing {

// The option buttons of the sentence builder in the order of builder::Option.
inline constexpr std::array<const char*, builder::kOptionCount> kBuilderOptionNames{
    "Option3D1", "Option3D2", "Option3D3", "Option3D4", "Option3D5", "Option3D10", "Option3D6",
    "Option3D7", "Option3D8", "Option3D9", "D1",        "D2",        "D3",         "D4",
};

// How the option buttons on show differ from the session's options; empty when they agree.
inline QString optionsDifferFromSession(const BuilderWindow& window) {
    const builder::BuilderView view = window.session().view();
    QString differences;
    for (std::size_t i = 0; i < kBuilderOptionNames.size(); ++i) {
        const auto* shown =
            window.findChild<const Option3D*>(QString::fromUtf8(kBuilderOptionNames[i]));
        const builder::OptionView& held = view.options[i];
        const auto state = [](bool selected, bool enabled) -> QString {
            return QString::fromUtf8(selected ? "selected" : "clear") + u'/' +
                   QString::fromUtf8(enabled ? "enabled" : "disabled");
        };
        if (!shown || shown->isChecked() != held.selected || shown->isEnabled() != held.enabled)
            differences += QString::fromUtf8(kBuilderOptionNames[i]) + u" shows " +
                           state(shown && shown->isChecked(), shown && shown->isEnabled()) +
                           u", the session holds " + state(held.selected, held.enabled) + u"; ";
    }
    return differences;
}

} // namespace zol::testing
