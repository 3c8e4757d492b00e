// SPDX-License-Identifier: MIT
#pragma once

#include "ui/itemsetwindow.h"

namespace zol {

class PictureBox;

// zol_prn4: Unit 10 fill-in exercises. The learner types the preposition with the tonic pronoun
// into the gap of a sentence. Image1 shows the person asked for; in set 10/5 Label9 writes the
// preposition, in set 10/6 Label9 is hidden and Image2 shows the preposition's symbol instead.
class Unit10Window : public ItemSetWindow {
    Q_OBJECT
public:
    explicit Unit10Window(QWidget* parent = nullptr);

    // The window's layout, hints and set buttons.
    static const ItemSetWindowProfile& profile();

protected:
    void showItemDetails(int index) override;
    void onReset() override;
    void onRunStarting(const ItemSet& set) override;

private:
    PictureBox* m_figure = nullptr;    // Image1
    PictureBox* m_symbol = nullptr;    // Image2
    QLabel* m_preposition = nullptr;   // Label9
    QLabel* m_personHint = nullptr;    // Label8
};

} // namespace zol
