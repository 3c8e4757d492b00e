// SPDX-License-Identifier: MIT
#pragma once

#include "ui/itemsetwindow.h"

namespace zol {

class PictureBox;

namespace transform {
struct Set;
}

// zol_prn2: the transformation exercises of Units 5, 9, 10 and 11. The learner rewrites the
// base sentence in Label9 as a whole; many items accept two forms. A model box shows the
// selected set's worked example before the first item and on "&Modelo"; "So&lución" shows the
// accepted forms of the item on show. Image1 shows the person the answer must use.
class TransformWindow : public ItemSetWindow {
    Q_OBJECT
public:
    explicit TransformWindow(QWidget* parent = nullptr);

    // The window's layout, hints and set buttons.
    static const ItemSetWindowProfile& profile();

protected:
    void showItemDetails(int index) override;
    void onReset() override;
    void onSetSelected(const ItemSet& set) override;
    void onRunStarting(const ItemSet& set) override;
    void onRunEnded() override;

private:
    const transform::Set* selectedTransformSet() const;
    void showModel();
    void showSolution();

    PictureBox* m_figure = nullptr;   // Image1
    QLabel* m_baseSentence = nullptr; // Label9
    QLabel* m_hint = nullptr;         // Label8
    QLabel* m_instruction = nullptr;  // Label2
    QPushButton* m_model = nullptr;
    QPushButton* m_solution = nullptr;
};

} // namespace zol
