// SPDX-License-Identifier: MIT
#pragma once

#include "core/exerciserun.h"
#include "core/itemset.h"
#include "core/texts.h"
#include "ui/exercisewindow.h"
#include "ui/layouttable.h"
#include "ui/statushints.h"

#include <optional>
#include <span>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zol {

class Announcer;
class AnswerBox;

// One set button of a window: its object name, the set it selects (a row of the window's item
// table, looked up by its code while compiling) and the status-line texts of other controls
// while its set is selected (a control it does not list leaves the line as it is).
struct SetButtonSpec {
    const char* name = nullptr;
    const ItemSet* set = nullptr;
    std::span<const HintSpec> hintsWhileSelected = {};
};

// Every set of a window's item table has exactly one button: as many buttons as the table has
// sets (each button's set comes from the table), no code twice. Each window checks its table
// while compiling; a button without a set does not compile either.
constexpr bool oneButtonPerSet(std::span<const SetButtonSpec> buttons, std::size_t setsInTable) {
    if (buttons.size() != setsInTable)
        return false;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (sameCode(buttons[earlier].set->code, buttons[index].set->code))
                return false;
        }
    }
    return true;
}

// One part of what a screen reader is told when an item is presented, in the order a learner
// reads the window: the text of a control (a label's text, a picture's name) after its lead-in,
// or, without a control, the reply with its gap between the beginning and the ending. A hidden
// or empty control says nothing. A lead-in makes a sentence of its text ("La preposición es "):
// a colon would be said aloud.
struct SpokenPart {
    const char* control = nullptr;
    QStringView leadIn = {};
};

// Everything in which the windows that run item sets differ from one another and that is
// plain data, the hints that depend on the selected set among them; each window's profile is a
// constant. What needs code (pictures, a model box) is in the few virtual steps of
// ItemSetWindow.
struct ItemSetWindowProfile {
    const char* objectName;
    QStringView caption;
    Rgb background;
    FontSpec defaultFont;
    std::span<const ControlSpec> controls;
    std::span<const char* const> tabOrder;
    // One button per set of the window's item table; their order is the window's order of sets.
    std::span<const SetButtonSpec> setButtons;
    std::span<const HintSpec> hints; // fixed status-line texts by control
    // Controls whose hint is the selected set's description (none while no set is chosen).
    std::span<const char* const> describedBySet = {};
    // The set-dependent hints while no set is chosen.
    std::span<const HintSpec> hintsWithoutSet = {};
    QStringView wrongAnswerTitle;
    QStringView noticeTitle;                // capital-letter warning and end of run
    texts::AnswerBoxColour answerBoxColour; // the one word in which the windows' help differs
    HistoryRule historyRule;
    std::span<const SpokenPart> spokenItem = {};

    // The button of the set with that code; nullptr for a code not in this window.
    const SetButtonSpec* buttonOf(QStringView code) const;
    // The button with that object name; nullptr for a control that is no set button.
    const SetButtonSpec* buttonNamed(QStringView name) const;
    // The object name of the set's button; nullptr for a set not in this profile.
    const char* buttonNameOf(const ItemSet& set) const;
};

// An exercise window that runs the item sets of its table: set buttons, "&Comenzar",
// "Si&guiente", "&Ayuda", "&Salir", the history box and the status line. The run itself is an
// ExerciseRun; this class only applies what the run decides to the controls.
class ItemSetWindow : public ExerciseWindow {
    Q_OBJECT
public:
    ItemSetWindow(const ItemSetWindowProfile& profile, std::vector<CheckItem> items,
                  QWidget* parent = nullptr);
    ~ItemSetWindow() override;

    const ExerciseRun& run() const { return m_run; }
    // The profile the window was built from (each window's type also has it as profile()).
    const ItemSetWindowProfile& profile() const { return m_profile; }
    void prepareAsChosen(const ExerciseChosen& chosen) override;
    // The run's selected set; nullptr while no set is chosen.
    const ItemSet* selectedSet() const { return m_run.selectedSet(); }

protected:
    // Item details beyond the beginning and ending labels: Label8, Label9, pictures.
    virtual void showItemDetails(int index) = 0;
    virtual void onReset() {}
    virtual void onSetSelected(const ItemSet& set) { Q_UNUSED(set) }
    // Before the first item of a run is drawn and shown.
    virtual void onRunStarting(const ItemSet& set) { Q_UNUSED(set) }
    virtual void onRunEnded() {}

    QLabel* instructionLabel() const { return m_instruction; } // Label2

    // Enter checks while "Si&guiente" is the default button: from the start of a run to its end.
    void onEnter() override;
    // The set buttons, "&Comenzar", "Si&guiente" and the item on show as the run has them;
    // behind an open box only the set buttons (the rest follows when the box is closed).
    void showState() override;

private:
    // The status-line text for a control; nullopt leaves the status line as it is.
    std::optional<QString> hintFor(const QString& controlName) const;
    // The button of the selected set; nullptr while no set is chosen.
    const SetButtonSpec* selectedButton() const;
    void showGapText(QLabel* gapLabel, const FontSpec& designFont, const QString& text);
    void clearItemLabels();
    void selectSet(const ItemSet& set);
    // The set buttons show the selected set: its button is the disabled one.
    void showSelectedSet();
    void resetExercise();
    void startRun();
    void checkAnswer();
    void showHelp();
    // The labels of the current item: its beginning and ending, and the window's own details.
    void showCurrentItem();
    void presentCurrent(bool clearAnswer);
    void endRun();
    // What a screen reader is told of the item on show, and of the chosen set.
    QString spokenItem() const;
    QString spokenSet() const;
    // Empties the answer box with a new undo history: Ctrl+Z never brings back an answer of an
    // earlier item, and the history does not grow for as long as the window is open.
    void emptyAnswerBox();

    const ItemSetWindowProfile& m_profile;
    ExerciseRun m_run;
    QPlainTextEdit* m_history = nullptr;
    StatusHints* m_hints = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_help = nullptr;
    QLabel* m_setCode = nullptr;     // Label1
    QLabel* m_instruction = nullptr; // Label2
    QLabel* m_beginning = nullptr;   // Label6; nullptr in the transformation window
    QLabel* m_ending = nullptr;      // Label7; likewise
    FontSpec m_beginningFont;        // their design fonts, which a long text gives way from
    FontSpec m_endingFont;
    std::vector<QLabel*> m_itemLabels;      // Label6 to Label9: emptied at a reset and a run's end
    std::vector<QPushButton*> m_setButtons; // index for index with the profile's set buttons
    bool m_prepared = false;                // "&Comenzar" has been offered (prepareAsChosen)
    std::vector<QWidget*> m_spokenControls; // index for index with the profile's spoken parts
};

} // namespace zol
