// SPDX-License-Identifier: MIT
#include "ui/itemsetwindow.h"

#include "core/texts.h"

#include "ui/accesskeys.h"
#include "ui/announcer.h"
#include "ui/answerbox.h"
#include "ui/controlcolours.h"
#include "ui/enterkey.h"
#include "ui/feedback.h"
#include "ui/guarded.h"
#include "ui/itemsetcontrols.h"
#include "ui/taborder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace zol {

namespace {

const FontSpec& designFontOf(std::span<const ControlSpec> controls, const char* name) {
    static const FontSpec none{};
    for (const ControlSpec& row : controls) {
        if (QByteArrayView(row.name) == QByteArrayView(name))
            return row.font;
    }
    return none;
}

// Stands for the answer box between the beginning and the ending of the reply.
constexpr QStringView kGap = u"\u2026";

} // namespace

const char* ItemSetWindowProfile::buttonNameOf(const ItemSet& set) const {
    for (std::size_t index = 0; index < sets.size() && index < setButtons.size(); ++index) {
        if (sets[index] == set)
            return setButtons[index].name;
    }
    return nullptr;
}

int ItemSetWindowProfile::indexOfSet(QStringView code) const {
    for (std::size_t index = 0; index < sets.size(); ++index) {
        if (sets[index].code == code)
            return static_cast<int>(index);
    }
    return -1;
}

ItemSetWindow::ItemSetWindow(const ItemSetWindowProfile& profile, std::vector<CheckItem> items,
                             QWidget* parent)
    : ExerciseWindow(parent), m_profile(profile), m_run(std::move(items), profile.historyRule) {
    setObjectName(QString::fromUtf8(profile.objectName));
    setWindowTitle(profile.caption.toString());
    setFont(makeFont(profile.defaultFont));

    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    setBackground(m_surface, profile.background);
    setCentralWidget(m_surface);
    createControls(profile.controls, m_surface);
    m_surface->setFixedSize(clientSizeFor(profile.controls));

    m_answer = requiredControl<AnswerBox>(m_surface, controls::kAnswer);
    m_history = requiredControl<QPlainTextEdit>(m_surface, controls::kHistory);
    m_status = requiredControl<QLabel>(m_surface, controls::kStatusLine);
    m_start = requiredControl<QPushButton>(m_surface, controls::kStart);
    m_next = requiredControl<QPushButton>(m_surface, controls::kNext);
    m_help = requiredControl<QPushButton>(m_surface, controls::kHelp);

    pressButtonsOnEnter(m_surface);
    // "Si&guiente" is the default button by the state of the run alone: a focus leaving it must
    // not take that away, as it does from an auto-default button outside a dialog.
    m_next->setAutoDefault(false);
    m_hints = new StatusHints(m_surface, m_status,
                              [this](const QString& controlName) { return hintFor(controlName); });
    applyTabOrder(this, profile.tabOrder);

    m_setCode = requiredControl<QLabel>(m_surface, controls::kSetCode);
    m_instruction = requiredControl<QLabel>(m_surface, controls::kInstruction);
    // The transformation window has no beginning and ending labels: the answer is the sentence.
    m_beginning = m_surface->findChild<QLabel*>(QString::fromUtf8(controls::kBeginning));
    m_ending = m_surface->findChild<QLabel*>(QString::fromUtf8(controls::kEnding));
    m_beginningFont = designFontOf(profile.controls, controls::kBeginning);
    m_endingFont = designFontOf(profile.controls, controls::kEnding);
    for (QLabel* itemLabel :
         {m_beginning, m_ending, requiredControl<QLabel>(m_surface, controls::kItemHint),
          requiredControl<QLabel>(m_surface, controls::kItemPrompt)}) {
        if (itemLabel)
            m_itemLabels.push_back(itemLabel);
    }
    Q_ASSERT(profile.setButtons.size() == profile.sets.size());
    for (std::size_t index = 0; index < profile.sets.size(); ++index) {
        const ItemSet& set = profile.sets[index];
        QPushButton* setButton =
            requiredControl<QPushButton>(m_surface, profile.setButtons[index].name);
        m_setButtons.push_back(setButton);
        SharedAccessKeys::giveWay(setButton); // "4/&c" leaves Alt+C to "&Comenzar"
        onClick(setButton, this, [this, &set] { selectSet(set); });
    }
    m_announcer = new Announcer(m_surface);
    for (const SpokenPart& part : profile.spokenItem) {
        m_spokenControls.push_back(part.control ? requiredControl<QWidget>(m_surface, part.control)
                                                : nullptr);
    }
    onClick(m_start, this, [this] { startRun(); });
    onClick(m_next, this, [this] { checkAnswer(); });
    onClick(m_help, this, [this] { showHelp(); });
    onClick(requiredControl<QPushButton>(m_surface, controls::kLeave), this, [this] { leave(); });
    takeEnterFrom(m_answer);

    installOnTopOption();
    adjustSize();
}

ItemSetWindow::~ItemSetWindow() = default;

int ItemSetWindow::selectedSetIndex() const {
    const ItemSet* selected = selectedSet();
    return selected ? m_profile.indexOfSet(selected->code) : -1;
}

void ItemSetWindow::prepareAsChosen(const ExerciseChosen& chosen) {
    if (!chosen.set.isNull()) {
        if (const int index = m_profile.indexOfSet(chosen.set); index >= 0) {
            m_run.select(m_profile.sets[static_cast<std::size_t>(index)]);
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
        m_announcer->announce(spokenSet());
    }
}

void ItemSetWindow::showSelectedSet() {
    const int selected = selectedSetIndex();
    for (std::size_t index = 0; index < m_setButtons.size(); ++index)
        m_setButtons[index]->setEnabled(static_cast<int>(index) != selected);
    m_hints->refresh(); // the hints that follow the selected set
}

void ItemSetWindow::showState() {
    showSelectedSet();
    if (isMessageBoxOpen())
        return;
    const bool running = m_run.isRunning();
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
    m_answer->setText(QString());
}

const ItemSet* ItemSetWindow::setOfButton(const QString& buttonName) const {
    // By the profile's names, not the buttons: the status hints ask before the buttons are found.
    for (std::size_t index = 0;
         index < m_profile.sets.size() && index < m_profile.setButtons.size(); ++index) {
        if (buttonName == QString::fromUtf8(m_profile.setButtons[index].name))
            return &m_profile.sets[index];
    }
    return nullptr;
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
    m_announcer->announce(spokenSet());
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
    m_announcer->announce(spokenItem());
}

// The reply reads as one sentence across beginning, answer box and ending: a long beginning or
// ending keeps to its line rather than wrapping out of sight.
void ItemSetWindow::showGapText(QLabel* gapLabel, const FontSpec& designFont, const QString& text) {
    if (!gapLabel)
        return;
    gapLabel->setText(text);
    fitOnOneLine(gapLabel, designFont);
}

void ItemSetWindow::showCurrentItem() {
    showGapText(m_beginning, m_beginningFont, m_run.beginningLabel());
    showGapText(m_ending, m_endingFont, m_run.endingLabel());
    showItemDetails(m_run.currentIndex());
}

void ItemSetWindow::presentCurrent(bool clearAnswer) {
    showCurrentItem();
    if (clearAnswer)
        emptyAnswerBox();
    m_answer->setFocus();
}

void ItemSetWindow::checkAnswer() {
    CheckOutcome outcome = m_run.assess(m_answer->text());
    if (m_answer->text() != outcome.answerText)
        m_answer->setText(outcome.answerText);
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
        m_answer->end(false);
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
        m_announcer->announce(
            Announcer::sentences({texts::kRightAnswerSpoken.toString(), spokenItem()}));
        break;
    case CheckOutcome::Next::EndRun: endRun(); break;
    }
}

void ItemSetWindow::endRun() {
    feedback().beep();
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
        QStringList reply;
        for (const QString& piece :
             {m_run.beginningLabel(), kGap.toString(), m_run.endingLabel()}) {
            if (!piece.trimmed().isEmpty())
                reply.append(piece.trimmed());
        }
        parts.append(reply.join(u' '));
    }
    return Announcer::sentences(parts);
}

QString ItemSetWindow::spokenSet() const {
    const QString said = m_setCode->text().trimmed() + u' ' + m_instruction->text().simplified();
    return said.trimmed();
}

void ItemSetWindow::showHelp() {
    feedback().message(this, MessageIcon::Information, QStringLiteral("Ayuda"),
                       texts::answerBoxHelp(m_profile.answerBoxColour));
}

void ItemSetWindow::onEnter() {
    if (m_run.checkIsDefault())
        checkAnswer();
}

std::optional<QString> ItemSetWindow::hintFor(const QString& controlName) const {
    if (std::optional<QString> fixed = hintIn(m_profile.hints, controlName))
        return fixed;
    if (const ItemSet* set = setOfButton(controlName))
        return set->description.toString();
    const int selected = selectedSetIndex();
    const std::span<const HintSpec> bySet =
        selected < 0 ? m_profile.hintsWithoutSet
                     : m_profile.setButtons[static_cast<std::size_t>(selected)].hintsWhileSelected;
    if (std::optional<QString> hint = hintIn(bySet, controlName))
        return hint;
    if (selected >= 0) {
        for (const char* described : m_profile.describedBySet) {
            if (controlName == QString::fromUtf8(described))
                return selectedSet()->description.toString();
        }
    }
    return std::nullopt;
}

} // namespace zol
