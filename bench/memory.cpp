// SPDX-License-Identifier: MIT
// Resident memory over long series of window openings, driven through the shell as the
// selection window drives it: choose an exercise, leave with "&Salir". Prints the growth per
// 100 openings after the first 100, then the growth over complete runs of a set, then the heap
// over complete runs in one window left open, every answer typed key by key (the answer box's
// undo history starts afresh with each item, so the heap stays flat).
//   QT_QPA_PLATFORM=offscreen build/debug/bench/zol_memory [openings] [runs] [plain|styled]
//       [runs-in-one-window]
// "plain" draws with the default style alone, without the program's shared palettes.
#include "app/exercisetable.h"
#include "app/selectionwindow.h"
#include "app/shell.h"
#include "ui/answerbox.h"
#include "ui/exercisewindow.h"
#include "ui/feedback.h"
#include "ui/fonts.h"
#include "ui/itemsetwindow.h"
#include "ui/sharedpalettes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// Beeps and message boxes would wait for a learner; here they pass unseen.
class SilentFeedback final : public zol::Feedback {
public:
    void beep() override {}

protected:
    void showMessage(QWidget*, zol::MessageIcon, const QString&, const QString&,
                     const QString&) override {}
};

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Lets the windows show, paint and go: posted events, deferred deletions, painting.
void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QPushButton* buttonWithText(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

zol::ExerciseWindow* choose(zol::Shell& shell, const zol::ExerciseChoice& choice) {
    zol::SelectionWindow* selection = shell.selection();
    if (!selection)
        return nullptr;
    auto* button = selection->findChild<QPushButton*>(QString::fromUtf8(choice.button));
    if (!button)
        return nullptr;
    button->click();
    settle();
    return shell.exerciseWindow(choice.window);
}

bool leave(zol::ExerciseWindow* window) {
    QPushButton* salir = buttonWithText(window, QStringLiteral("&Salir"));
    if (!salir)
        return false;
    salir->click();
    settle();
    return true;
}

// One complete run of the chosen set: every item answered with the form its table holds.
bool completeRun(zol::ItemSetWindow* window) {
    buttonWithText(window, QStringLiteral("&Comenzar"))->click();
    settle();
    auto* answer = window->findChild<zol::AnswerBox*>(QStringLiteral("Text2"));
    QPushButton* next = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    if (!answer || !next)
        return false;
    for (int guard = 0; window->run().isRunning() && guard < 1000; ++guard) {
        answer->setText(window->run().currentItem().firstForm);
        next->click();
        settle();
    }
    return !window->run().isRunning();
}

// Types text into the answer box key by key, as the keyboard sends it.
void typeKeys(QWidget* box, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(box, &release);
    }
}

// As completeRun(), with each answer typed.
bool typedRun(zol::ItemSetWindow* window) {
    buttonWithText(window, QStringLiteral("&Comenzar"))->click();
    auto* answer = window->findChild<zol::AnswerBox*>(QStringLiteral("Text2"));
    QPushButton* next = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    if (!answer || !next)
        return false;
    for (int guard = 0; window->run().isRunning() && guard < 1000; ++guard) {
        typeKeys(answer, window->run().currentItem().firstForm);
        next->click();
    }
    settle();
    return !window->run().isRunning();
}

// In use: the arena's blocks and the large ones malloc maps on their own.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zol::installFontSubstitutes();
    const int openings = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 50;
    // "plain": the default style as it is, to compare with the program's own drawing.
    const bool plain = argc > 3 && std::strcmp(argv[3], "plain") == 0;
    const int windowRuns = argc > 4 ? std::atoi(argv[4]) : 1000;
    if (!plain)
        zol::installSharedPaletteStyle();
    SilentFeedback silent;
    zol::setFeedback(&silent);

    zol::Shell shell;
    shell.setQuitHandler([](int) {});
    shell.start();
    QElapsedTimer wait;
    wait.start();
    while (!shell.selection() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!shell.selection()) {
        std::fputs("zol_memory: the selection window did not appear\n", stderr);
        return 1;
    }
    settle();

    const std::span<const zol::ExerciseChoice> choices = zol::exerciseChoices();
    double level = 0;
    double previous = 0;
    std::printf("%-10s %12s %22s %14s\n", "openings", "resident MB", "growth per 100 (MB)",
                "heap in use MB");
    for (int opening = 1; opening <= openings; ++opening) {
        const zol::ExerciseChoice& choice =
            choices[static_cast<std::size_t>(opening - 1) % choices.size()];
        zol::ExerciseWindow* window = choose(shell, choice);
        if (!window || !leave(window)) {
            std::fprintf(stderr, "zol_memory: opening %d of %s failed\n", opening, choice.button);
            return 1;
        }
        if (opening == 100)
            level = previous = residentMegabytes();
        if (opening > 100 && opening % 1000 == 0) {
            const double now = residentMegabytes();
            const struct mallinfo2 heap = mallinfo2();
            std::printf("%-10d %12.2f %22.3f %14.2f\n", opening, now, (now - previous) / 10.0,
                        static_cast<double>(heap.uordblks) / 1048576.0);
            previous = now;
        }
    }
    const double afterOpenings = residentMegabytes();
    if (openings > 100)
        std::printf("openings 100..%d: %+.2f MB in all, %.4f MB per 100\n", openings,
                    afterOpenings - level, (afterOpenings - level) * 100.0 / (openings - 100));

    // Complete runs: the combined set of each item-set window in turn.
    const zol::ExerciseChoice* runChoices[3] = {};
    for (const zol::ExerciseChoice& choice : choices) {
        const auto kind = static_cast<std::size_t>(choice.window);
        if (kind < 3)
            runChoices[kind] = &choice;
    }
    const double beforeRuns = residentMegabytes();
    for (int run = 0; run < runs; ++run) {
        const zol::ExerciseChoice& choice = *runChoices[run % 3];
        auto* window = qobject_cast<zol::ItemSetWindow*>(choose(shell, choice));
        if (!window || !completeRun(window) || !leave(window)) {
            std::fprintf(stderr, "zol_memory: run %d of %s failed\n", run, choice.button);
            return 1;
        }
    }
    const double afterRuns = residentMegabytes();
    std::printf("%d complete runs: %.2f MB to %.2f MB (%+.2f MB); since opening 100: %+.2f MB\n",
                runs, beforeRuns, afterRuns, afterRuns - beforeRuns,
                openings > 100 ? afterRuns - level : 0.0);

    // Complete runs of 5/3 in one window, left open all the while.
    auto* window = qobject_cast<zol::ItemSetWindow*>(choose(shell, choices.front()));
    if (!window) {
        std::fputs("zol_memory: the window for runs in one window did not open\n", stderr);
        return 1;
    }
    double heapAfterTen = 0;
    std::printf("%-18s %14s\n", "runs in one window", "heap in use MB");
    for (int run = 1; run <= windowRuns; ++run) {
        if (!typedRun(window)) {
            std::fprintf(stderr, "zol_memory: run %d in one window failed\n", run);
            return 1;
        }
        if (run == 10)
            heapAfterTen = heapMegabytes();
        if (run % 100 == 0)
            std::printf("%-18d %14.3f\n", run, heapMegabytes());
    }
    if (windowRuns > 10)
        std::printf("runs 10..%d in one window: %+.1f KB of heap per run\n", windowRuns,
                    (heapMegabytes() - heapAfterTen) * 1024.0 / (windowRuns - 10));
    leave(window);
    return 0;
}
