// SPDX-License-Identifier: MIT
#pragma once

#include "ui/itemsetwindow.h"

namespace zol {

// zol_prn1: Unit 5 fill-in exercises. The learner types the pronoun(s) with the verb form into
// the gap of a reply sentence; Label9 shows the base sentence and Label8 the person code.
class Unit5Window : public ItemSetWindow {
    Q_OBJECT
public:
    explicit Unit5Window(QWidget* parent = nullptr);

    // The window's layout, hints and set buttons.
    static const ItemSetWindowProfile& profile();

protected:
    void showItemDetails(int index) override;

private:
    QLabel* m_baseSentence = nullptr; // Label9
    QLabel* m_personCode = nullptr;   // Label8
};

} // namespace zol
