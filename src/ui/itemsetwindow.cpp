// SPDX-License-Identifier: MIT
#include "ui/itemsetwindow.h"

#include "core/texts.h"

#include "ui/accesskeys.h"
#include "ui/announcer.h"
#include "ui/answerbox.h"
#include "ui/feedback.h"
#include "ui/guarded.h"
#include "ui/itemsetcontrols.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace zol {

namespace {

// Runs an exercise window from a profile table: the constructor builds and looks up the controls,
// and their clicks drive a run object that judges answers and says what comes next. Choosing a set
// resets the exercise and selects it, starting presents the first item, and a check leaves the
// item in place, presents the next or ends the run. The item on show can be redrawn from the run,
// which is how the window recovers after a dropped or failed action. The profile is held by
// reference and must outlive the window.
const FontSpec& designFontOf(std::span<const ControlSpec> controls, const char* name) {
    static const FontSpec none{};
    for (const ControlSpec& row : controls) {
        if (QByteArrayView(row.name) == QByteArrayView(name))
            return row.font;
    }
    return none;
}

// Stands for the answer box between the beginning and the ending of the reply, as a screen
// reader says it: a word, where the "…" shown would be read as a sign and a full stop after
// it as "dot".
constexpr QStringView kSpokenGap = u"hueco";

// Whether a piece is punctuation only (the ending "." or "?"): it closes the word before it.
bool isPunctuation(const QString& piece) {
    return !piece.isEmpty() &&
           std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.isPunct(); });
}

} // namespace

const SetButtonSpec* ItemSetWindowProfile::buttonOf(QStringView code) const {
    for (const SetButtonSpec& button : setButtons) {
        if (button.set && button.set->code == code)
            return &button;
    }
    return nullptr;
}

const SetButtonSpec* ItemSetWindowProfile::buttonNamed(QStringView name) const {
    for (const SetButtonSpec& button : setButtons) {
        if (QLatin1String(button.name) == name)
            return &button;
    }
    return nullptr;
}

const char* ItemSetWindowProfile::buttonNameOf(const ItemSet& set) const {
    const SetButtonSpec* button = buttonOf(set.code);
    return button && *button->set == set ? button->name : nullptr;
}

namespace {

ExerciseWindowFrame frameOf(const ItemSetWindowProfile& profile) {
    return {
        .objectName = profile.objectName,
        .caption = profile.caption,
        .background = profile.background,
        .defaultFont = profile.defaultFont,
        .controls = profile.controls,
        .tabOrder = profile.tabOrder,
        .answerBox = controls::kAnswer,
        .statusLine = controls::kStatusLine,
        .leaveButton = controls::kLeave,
    };
}

} // namespace

ItemSetWindow::ItemSetWindow(const ItemSetWindowProfile& profile, std::vector<CheckItem> items,
                             QWidget* parent)
    : ExerciseWindow(frameOf(profile), parent), m_profile(profile),
      m_run(std::move(items), profile.historyRule) {
    m_history = requiredControl<QPlainTextEdit>(surface(), controls::kHistory);
    m_start = requiredControl<QPushButton>(surface(), controls::kStart);
    m_next = requiredControl<QPushButton>(surface(), controls::kNext);
    m_help = requiredControl<QPushButton>(surface(), controls::kHelp);

    // "Si&guiente" is the default button by the state of the run alone: a focus leaving it must
    // not take that away, as it does from an auto-default button outside a dialog.
    m_next->setAutoDefault(false);
    m_hints = showHints([this](const QString& controlName) { return hintFor(controlName); });

    m_setCode = requiredControl<QLabel>(surface(), controls::kSetCode);
    m_instruction = requiredControl<QLabel>(surface(), controls::kInstruction);
    // The transformation window has no beginning and ending labels: the answer is the sentence.
    m_beginning = surface()->findChild<QLabel*>(QString::fromUtf8(controls::kBeginning));
    m_ending = surface()->findChild<QLabel*>(QString::fromUtf8(controls::kEnding));
    m_beginningFont = designFontOf(profile.controls, controls::kBeginning);
    m_endingFont = designFontOf(profile.controls, controls::kEnding);
    for (QLabel* itemLabel :
         {m_beginning, m_ending, requiredControl<QLabel>(surface(), controls::kItemHint),
          requiredControl<QLabel>(surface(), controls::kItemPrompt)}) {
        if (itemLabel)
            m_itemLabels.push_back(itemLabel);
    }
    for (const SetButtonSpec& button : profile.setButtons) {
        QPushButton* setButton = requiredControl<QPushButton>(surface(), button.name);
        m_setButtons.push_back(setButton);
        SharedAccessKeys::giveWay(setButton); // "4/&c" leaves Alt+C to "&Comenzar"
        onClick(setButton, this, [this, set = button.set] { selectSet(*set); });
    }
    for (const SpokenPart& part : profile.spokenItem) {
        m_spokenControls.push_back(part.control ? requiredControl<QWidget>(surface(), part.control)
                                                : nullptr);
    }
    onClick(m_start, this, [this] { startRun(); });
    onClick(m_next, this, [this] { checkAnswer(); });
    onClick(m_help, this, [this] { showHelp(); });
}

ItemSetWindow::~ItemSetWindow() = default;

const SetButtonSpec* ItemSetWindow::selectedButton() const {
    const ItemSet* selected = selectedSet();
    return selected ? m_profile.buttonOf(selected->code) : nullptr;
}

void ItemSetWindow::prepareAsChosen(const ExerciseChosen& chosen) {
    if (!chosen.set.isNull()) {
        if (const SetButtonSpec* button = m_profile.buttonOf(chosen.set)) {
            m_run.select(*button->set);
            showSelectedSet();
        } else {
            reportFailure(this, QStringLiteral("prepareAsChosen"),
                          u"no set \"" + chosen.set.toString() + u"\" in this window");
        }
    }
    m_prepared = true;
    m_start->setEnabled(true);
    if (chosen.exerciseLabel) {
        m_setCode->setText(*chosen.exerciseLabel);
        m_instruction->setText(chosen.instruction);
    }
    if (selectedSet()) {
        m_start->setFocus();
        announcer()->announce(spokenSet());
    }
}

void ItemSetWindow::showSelectedSet() {
    const SetButtonSpec* selected = selectedButton();
    for (std::size_t index = 0; index < m_setButtons.size(); ++index)
        m_setButtons[index]->setEnabled(&m_profile.setButtons[index] != selected);
    m_hints->refresh(); // the hints that follow the selected set
}

void ItemSetWindow::showState() {
    showSelectedSet();
    if (isMessageBoxOpen())
        return;
    const bool running = m_run.isRunning();
    // Until prepareAsChosen() has been called the button stays disabled here, even though no run
    // is going on.
    m_start->setEnabled(m_prepared && !running);
    if (!m_next->isHidden()) {
        m_next->setEnabled(m_run.checkIsDefault());
        m_next->setDefault(m_run.checkIsDefault());
    }
    if (running)
        showCurrentItem();
    else
        clearItemLabels();
}

void ItemSetWindow::emptyAnswerBox() {
    // clear() is an edit that Ctrl+Z undoes; setText() starts the box's history afresh.
    answerBox()->setText(QString());
}

void ItemSetWindow::clearItemLabels() {
    for (QLabel* itemLabel : m_itemLabels)
        itemLabel->clear();
}

void ItemSetWindow::selectSet(const ItemSet& set) {
    resetExercise();
    // The keyboard goes to "&Comenzar" before the pressed set button is disabled: otherwise it
    // would move on to the next set button, and a screen reader would name that one.
    m_start->setFocus();
    m_run.select(set);
    showSelectedSet();
    m_setCode->setText(set.code.toString());
    onSetSelected(set);
    announcer()->announce(spokenSet());
}

void ItemSetWindow::resetExercise() {
    m_start->setEnabled(true);
    for (QPushButton* setButton : m_setButtons)
        setButton->setEnabled(true);
    clearItemLabels();
    emptyAnswerBox();
    m_history->clear();
    m_run.reset();
    onReset();
}

void ItemSetWindow::startRun() {
    const ItemSet* set = selectedSet();
    if (!set)
        return; // "&Comenzar" is enabled only with a set chosen; nothing to run otherwise
    m_next->show();
    m_help->show();
    m_next->setEnabled(true);
    m_next->setDefault(true);
    m_history->clear();
    // The first item is drawn only after any box the window shows first; no set button acts
    // while a box is open.
    onRunStarting(*set);
    m_run.start(*set);
    presentCurrent(false);
    m_start->setEnabled(false);
    announcer()->announce(spokenItem());
}

// The reply reads as one sentence across beginning, answer box and ending: a long beginning or
// ending keeps to its line rather than wrapping out of sight.
void ItemSetWindow::showGapText(QLabel* gapLabel, const FontSpec& designFont, const QString& text) {
    if (!gapLabel)
        return;
    gapLabel->setText(text);
    // The design font is passed with each text, so that the fit starts from it and not from what a
    // longer text before it needed.
    fitOnOneLine(gapLabel, designFont);
}

// Draws the labels and details and leaves the answer box and the focus to presentCurrent(), so
// showState() can call it in mid-run without losing what the learner has typed.
void ItemSetWindow::showCurrentItem() {
    showGapText(m_beginning, m_beginningFont, m_run.beginningLabel());
    showGapText(m_ending, m_endingFont, m_run.endingLabel());
    showItemDetails(m_run.currentIndex());
}

void ItemSetWindow::presentCurrent(bool clearAnswer) {
    showCurrentItem();
    if (clearAnswer)
        emptyAnswerBox();
    answerBox()->setFocus();
}

void ItemSetWindow::checkAnswer() {
    CheckOutcome outcome = m_run.assess(answerBox()->text());
    if (answerBox()->text() != outcome.answerText)
        answerBox()->setText(outcome.answerText);
    if (outcome.capitalWarning) {
        feedback().beep();
        feedback().message(this, MessageIcon::Warning, m_profile.noticeTitle.toString(),
                           texts::kCapitalWarning.toString());
    }

    switch (outcome.verdict) {
    case CheckOutcome::Verdict::Silent: return;
    case CheckOutcome::Verdict::Wrong:
        feedback().beep();
        feedback().message(this, MessageIcon::Warning, m_profile.wrongAnswerTitle.toString(),
                           texts::kWrongAnswer.toString());
        answerBox()->end(false);
        return;
    case CheckOutcome::Verdict::Right: break;
    }

    // The item stays the one on show until the warning is closed; only then comes the next.
    m_run.accept(outcome);
    m_history->moveCursor(QTextCursor::End);
    m_history->insertPlainText(outcome.historyPiece);
    m_history->moveCursor(QTextCursor::End);
    m_history->ensureCursorVisible();

    switch (outcome.next) {
    case CheckOutcome::Next::Stay: break;
    case CheckOutcome::Next::PresentItem:
        presentCurrent(true);
        announcer()->announce(
            Announcer::sentences({texts::kRightAnswerSpoken.toString(), spokenItem()}));
        break;
    case CheckOutcome::Next::EndRun: endRun(); break;
    }
}

void ItemSetWindow::endRun() {
    feedback().beep();
    // The check button is off before the box opens, while the last item stays visible behind it;
    // the labels and the answer go once the box is closed.
    m_next->setDefault(false);
    m_next->setEnabled(false);
    feedback().message(this, MessageIcon::Warning, m_profile.noticeTitle.toString(),
                       texts::kEndOfRun.toString());
    m_start->setEnabled(true);
    clearItemLabels();
    emptyAnswerBox();
    onRunEnded();
    m_start->setFocus();
}

QString ItemSetWindow::spokenItem() const {
    QStringList parts;
    for (std::size_t index = 0; index < m_spokenControls.size(); ++index) {
        const SpokenPart& part = m_profile.spokenItem[index];
        if (const QWidget* control = m_spokenControls[index]) {
            const QString shown = Announcer::shownText(control);
            if (!shown.isEmpty())
                parts.append(part.leadIn + shown);
            continue;
        }
        QString reply;
        for (const QString& piece :
             {m_run.beginningLabel(), kSpokenGap.toString(), m_run.endingLabel()}) {
            const QString trimmed = piece.trimmed();
            if (trimmed.isEmpty())
                continue;
            if (!reply.isEmpty() && !isPunctuation(trimmed))
                reply += u' ';
            reply += trimmed;
        }
        reply[0] = reply[0].toUpper(); // a reply that begins with the gap begins a sentence
        parts.append(reply);
    }
    return Announcer::sentences(parts);
}

QString ItemSetWindow::spokenSet() const {
    // simplified() turns line breaks into spaces, so an instruction set over two lines is spoken
    // as one sentence after a code such as "5/7/a:". The final trimmed() drops the joining space
    // when either label is empty.
    const QString said = m_setCode->text().trimmed() + u' ' + m_instruction->text().simplified();
    return said.trimmed();
}

void ItemSetWindow::showHelp() {
    feedback().message(this, MessageIcon::Information, QStringLiteral("Ayuda"),
                       texts::answerBoxHelp(m_profile.answerBoxColour));
}

void ItemSetWindow::onEnter() {
    // Asks the run, not the button, so Enter outside a run does nothing.
    if (m_run.checkIsDefault())
        checkAnswer();
}

std::optional<QString> ItemSetWindow::hintFor(const QString& controlName) const {
    if (std::optional<QString> fixed = hintIn(m_profile.hints, controlName))
        return fixed;
    // By the profile's names, not the buttons: the status hints ask before the buttons are found.
    if (const SetButtonSpec* button = m_profile.buttonNamed(controlName))
        return button->set->description.toString();
    const SetButtonSpec* selected = selectedButton();
    const std::span<const HintSpec> bySet =
        selected ? selected->hintsWhileSelected : m_profile.hintsWithoutSet;
    if (std::optional<QString> hint = hintIn(bySet, controlName))
        return hint;
    if (selected) {
        for (const char* described : m_profile.describedBySet) {
            if (controlName == QString::fromUtf8(described))
                return selectedSet()->description.toString();
        }
    }
    return std::nullopt;
}

} // namespace zol
