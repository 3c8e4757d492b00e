// SPDX-License-Identifier: MIT
// Start-up and memory figures of the windows and the answer check. Run headless:
//   QT_QPA_PLATFORM=offscreen build/debug/bench/zol_bench
#include "builder/builderwindow.h"
#include "core/exerciserun.h"
#include "core/textrules.h"
#include "core/unit5items.h"
#include "fillin/unit10window.h"
#include "fillin/unit5window.h"
#include "transform/transformwindow.h"
#include "ui/answerbox.h"
#include "ui/feedback.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Median-free but repeated: the best of several rounds is the least disturbed figure.
double bestMicroseconds(int rounds, const std::function<void()>& work) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    return best;
}

template <typename Window> void windowFigure(const char* name) {
    const double us = bestMicroseconds(20, [] {
        auto* window = new Window;
        window->open();
        QApplication::processEvents();
        delete window;
    });
    std::printf("%-32s %10.0f us\n", name, us);
}

// Beeps and message boxes would wait for a learner; here they pass unseen.
class SilentFeedback final : public zol::Feedback {
public:
    void beep() override {}

protected:
    void showMessage(QWidget*, zol::MessageIcon, const QString&, const QString&,
                     const QString&) override {}
};

// 32,000 characters pasted into the answer box of a run under way, then Enter: the answer is
// judged within one frame (16 ms).
void pasteFigure() {
    SilentFeedback silent;
    zol::setFeedback(&silent);
    zol::Unit5Window window;
    window.open();
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    auto* answer = window.findChild<zol::AnswerBox*>(QStringLiteral("Text2"));
    const QString pasted = QStringLiteral("la") + QString(16000, u' ') + QString(15995, u'x');
    double pasteUs = 1e300;
    double enterUs = 1e300;
    for (int round = 0; round < 20; ++round) {
        QElapsedTimer timer;
        timer.start();
        answer->clear();
        answer->insert(pasted); // as a paste arrives: one edit, not key by key
        QApplication::processEvents();
        pasteUs = std::min(pasteUs, static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        timer.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(answer, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(answer, &release);
        QApplication::processEvents();
        enterUs = std::min(enterUs, static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::printf("%-32s %10.0f us\n", "paste 32,000 chars", pasteUs);
    std::printf("%-32s %10.0f us (one frame: 16000 us)\n", "then Enter: answer judged", enterUs);
    zol::setFeedback(nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zol::installFontSubstitutes();
    const long startKb = peakResidentKilobytes();

    windowFigure<zol::Unit5Window>("open zol_prn1");
    windowFigure<zol::Unit10Window>("open zol_prn4");
    windowFigure<zol::TransformWindow>("open zol_prn2");
    windowFigure<zol::BuilderWindow>("open zol_prn3");

    const QString pasted = QStringLiteral("la") + QString(32000, u' ') + QStringLiteral("veo");
    std::printf("%-32s %10.1f us\n", "collapse 32,000 spaces",
                bestMicroseconds(50, [&] { (void)zol::collapseSpaces(pasted); }));

    pasteFigure();

    const zol::ItemSet& all = zol::unit5::sets().back();
    std::printf("%-32s %10.0f us\n", "run all 60 Unit 5 items", bestMicroseconds(20, [&] {
                    zol::ExerciseRun run(zol::unit5::checkItems(),
                                         zol::HistoryRule::CompletedSentence);
                    run.select(all);
                    run.start(all);
                    for (int i = 0; i < all.count(); ++i) {
                        zol::CheckOutcome outcome = run.assess(run.currentItem().firstForm);
                        run.accept(outcome);
                    }
                }));

    std::printf("%-32s %10ld kB (at start %ld kB)\n", "peak resident memory",
                peakResidentKilobytes(), startKb);
    return 0;
}
