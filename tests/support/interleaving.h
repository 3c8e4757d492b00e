// SPDX-License-Identifier: MIT
#pragma once

#include "support/recordingfeedback.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QStringList>
#include <QTest>

namespace zol::testing {

// How long a late click takes to arrive (the toolkit's animated click, which a screen reader's
// press of a push button gives: 100 ms), with room.
inline constexpr int kDelayedClickMs = 300;

// While a recorded message is "open", the event loop runs as it does under a real box, long
// enough for a late click started before it to arrive.
inline void runEventsWhileOpen(RecordingFeedback& feedback) {
    feedback.setOnMessage([](const RecordingFeedback::Message&) { QTest::qWait(kDelayedClickMs); });
}

// Plays a learner's steps faster than the program answers, all in one turn of the event loop,
// then lets every late click arrive. Steps:
//   "alt+g"          an access key, pressed on the window: its button is clicked at once
//   "late:Command2"  a late click on a push button: it arrives 100 ms later, as the toolkit's
//                    animated click does (a screen reader's press of the button)
//   "keys:lo"        keys pressed one by one, each going to whatever has the focus then
//   "click:Command4" a mouse click on a push button, at once
//   "picture:Image2" a click on a picture box, at once
//   "menu:como"      a menu item, at once
//   "type:x"         keys typed into the answer box
//   "enter"          Enter in the answer box
inline void playAtOnce(QWidget* window, const QStringList& steps) {
    const WindowDriver driver(window);
    for (const QString& step : steps) {
        const QString argument = step.section(u':', 1);
        const QByteArray name = argument.toUtf8();
        if (step.startsWith(u"alt+")) {
            const char key = static_cast<char>(step.at(4).toUpper().unicode());
            QTest::keyClick(window, key, Qt::AltModifier);
        } else if (step.startsWith(u"late:")) {
            driver.button(name.constData())->animateClick();
        } else if (step.startsWith(u"keys:")) {
            for (const QChar key : argument) {
                QWidget* focused = window->focusWidget();
                typeKeys(focused ? focused : window, QString(key));
            }
        } else if (step.startsWith(u"click:")) {
            driver.click(name.constData());
        } else if (step.startsWith(u"picture:")) {
            QWidget* picture = driver.find(name.constData());
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        } else if (step.startsWith(u"menu:")) {
            driver.find<QAction>(name.constData())->trigger();
        } else if (step.startsWith(u"type:")) {
            driver.type(argument);
        } else if (step == u"enter") {
            driver.enter();
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
    QTest::qWait(kDelayedClickMs);
}

// The titles of the recorded messages, in order.
inline QStringList messageTitles(const RecordingFeedback& feedback) {
    QStringList titles;
    for (const RecordingFeedback::Message& message : feedback.messages())
        titles.append(message.title);
    return titles;
}

} // namespace zol::testing
