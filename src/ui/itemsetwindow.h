// SPDX-License-Identifier: MIT
#pragma once

#include "core/exerciserun.h"
#include "core/texts.h"
#include "ui/exercisewindow.h"
#include "ui/forms.h"
#include "core/itemset.h"
#include "ui/statushints.h"

#include <optional>
#include <span>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zol {

class AnswerBox;

// Everything in which the windows that run item sets differ from one another and that is
// plain data. What needs code (pictures, a model box, hints that depend on the selected set)
// is in the few virtual steps of ItemSetWindow.
struct ItemSetWindowProfile {
    const char* objectName;
    QStringView caption;
    Rgb background;
    FontSpec defaultFont;
    std::span<const ControlSpec> controls;
    std::span<const char* const> tabOrder;
    std::span<const SetButton> sets; // in the order the selected set is looked for
    std::span<const HintSpec> hints; // fixed status-line texts by control
    QStringView wrongAnswerTitle;
    QStringView noticeTitle; // capital-letter warning and end of run
    QStringView helpSpanish;
    QStringView helpHungarian;
    HistoryRule historyRule;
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
    void prepareAsChosen(const ExerciseChosen& chosen) override;
    // The run's selected set; nullptr while no set is chosen.
    const SetButton* selectedSet() const { return m_run.selectedSet(); }
    // Its place in the window's order of sets; -1 while no set is chosen.
    int selectedSetIndex() const;
    bool isSelected(const SetButton& set) const { return selectedSet() == &set; }

protected:
    // Item details beyond the beginning and ending labels: Label8, Label9, pictures.
    virtual void showItemDetails(int index) = 0;
    virtual void onReset() {}
    virtual void onSetSelected(const SetButton& set) { Q_UNUSED(set) }
    virtual void onRunStarting(const SetButton& set) { Q_UNUSED(set) }
    // Before the first item of a run is drawn and shown.
    virtual void beforeFirstItem(const SetButton& set) { Q_UNUSED(set) }
    virtual void onRunEnded() {}
    // The status-line text for a control; nullopt leaves the status line as it is.
    virtual std::optional<QString> hintFor(const QString& controlName) const;

    QWidget* surface() const { return m_surface; }
    QLabel* label(const char* name) const;
    QPushButton* button(const char* name) const;
    AnswerBox* answerBox() const { return m_answer; }
    const SetButton* setOfButton(const QString& buttonName) const;
    void clearLabel(const char* name);

    // Enter checks while "Si&guiente" is the default button: from the start of a run to its end.
    void onEnter() override;

private:
    void selectSet(const SetButton& set);
    // The set buttons show the selected set: its button is the disabled one.
    void showSelectedSet();
    void resetExercise();
    void startRun();
    void checkAnswer();
    void showHelp();
    void presentCurrent(bool clearAnswer);
    void endRun();

    const ItemSetWindowProfile& m_profile;
    ExerciseRun m_run;
    QWidget* m_surface = nullptr;
    AnswerBox* m_answer = nullptr;
    QPlainTextEdit* m_history = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_help = nullptr;
    QLabel* m_setCode = nullptr;     // Label1
    QLabel* m_instruction = nullptr; // Label2
    std::vector<QPushButton*> m_setButtons; // in the window's order of sets
};

} // namespace zol
