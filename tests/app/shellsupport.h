// SPDX-License-Identifier: MIT
#pragma once

#include "app/exercisetable.h"
#include "app/shell.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string_view>

namespace zol::testing {

// The visible top-level windows with that object name, as a learner sees them.
inline QList<QWidget*> openWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            found.append(window);
    }
    return found;
}

// The one visible window with that name; nullptr if there is none or more than one.
inline QWidget* onlyWindow(const QString& name) {
    const QList<QWidget*> found = openWindows(name);
    return found.size() == 1 ? found.front() : nullptr;
}

// A shell whose ending is recorded instead of leaving the test.
struct ShellUnderTest {
    Shell shell;
    QList<int> quitCodes;
    ShellUnderTest() {
        shell.setQuitHandler([this](int code) { quitCodes.append(code); });
    }
    // Starts the program as it starts; true once the start-up pause is over and the selection
    // window is open.
    [[nodiscard]] bool startToSelection() {
        shell.start();
        return QTest::qWaitFor([] { return onlyWindow(QStringLiteral("alap")) != nullptr; });
    }
};

// The row of the exercise table behind a selection button.
inline const ExerciseChoice& choiceOf(const char* button) {
    for (const ExerciseChoice& choice : exerciseChoices()) {
        if (std::string_view(choice.button) == button)
            return choice;
    }
    qFatal("no selection button named %s", button);
}

// The exercise window a choice opened, once the selection window has gone; nullptr if the
// selection window stays or that window is not open once.
inline QWidget* openedBy(const ExerciseChoice& choice) {
    if (!QTest::qWaitFor([] { return openWindows(QStringLiteral("alap")).isEmpty(); }))
        return nullptr;
    return onlyWindow(QString::fromUtf8(exerciseWindowName(choice.window)));
}

} // namespace zol::testing
