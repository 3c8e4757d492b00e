// SPDX-License-Identifier: MIT
#pragma once

#include "core/itemset.h"

#include <QString>

#include <QStringView>

#include <span>
#include <vector>

namespace zol::transform {

// One sentence of the transformation window: the learner rewrites the base sentence as a whole.
struct Item {
    QStringView baseSentence; // shown above the answer box
    QStringView hint;         // shown beside it; empty in sets 10/7, 10/11, 10/10 and 11/12
    QStringView firstForm;    // accepted; also the first text of the solution and model boxes
    QStringView secondForm;   // accepted too; "" when only one form exists
    PictureStep figure;       // person figure 31 to 46; kept in the sets without figures
};

// What comes before the base sentence on the first line of a set's model box.
enum class ModelPrefix {
    None,  // only the spaces
    Hint,  // the model item's hint
    Fixed, // the set's own person label, e.g. "(2)"
};

// How a set's model box is assembled from its model item, the first item of the set.
struct ModelRule {
    ModelPrefix prefix;
    QStringView fixedPrefix; // used with ModelPrefix::Fixed, "" otherwise
    int spaces;              // between the prefix and the base sentence
    bool joinSecondForm;     // third line: first form, " / ", second form
};

struct Set {
    ItemSet itemSet;             // description: the status-line hint of its set button
    QStringView instruction;     // the instruction line the set button writes
    QStringView hintDescription; // status line over the hint while selected
    ModelRule model;
    // The status line over the exercise label and the instruction while selected, where it is
    // not the set's description; null: the description.
    QStringView ownLabelDescription = {};

    constexpr QStringView labelDescription() const {
        return ownLabelDescription.isNull() ? itemSet.description : ownLabelDescription;
    }
};

// The 72 items, index 0 to 71.
std::span<const Item> items();

// The seven sets: 9/11, 5/8, 10/7, 10/8, 10/11, 10/10, 11/12. The window finds each set by its
// code while compiling (setWithCode()).
// clang-format off
inline constexpr Set kSets[] = {
    {{u"9/11.", 0, 14,
      u"Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)"},
     u"Transforme la oración según el modelo:",
     u"El verbo auxiliar (estar, ir, tener que, etc.)",
     {ModelPrefix::Hint, u"", 10, true}},
    {{u"5/8.", 15, 25,
      u"Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)"},
     u"Transforme la oración según el modelo:",
     u"El complemento directo o el complemento indirecto.",
     {ModelPrefix::None, u"", 5, false}},
    {{u"10/7.", 26, 34,
      u"Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"},
     u"Conteste según el modelo:",
     u"",
     {ModelPrefix::Fixed, u"(2)", 5, false}},
    {{u"10/8.", 35, 39,
      u"Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"},
     u"Conteste según el modelo:",
     u"El complemento directo o el complemento indirecto.",
     {ModelPrefix::Hint, u"", 5, false}},
    {{u"10/11.", 40, 47,
      u"Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)"},
     u"Conteste según el modelo:",
     u"",
     {ModelPrefix::Fixed, u"(usted)", 5, true}},
    {{u"10/10.", 48, 56,
      u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ... a mí mismo, de mí mismo, etc.)"},
     u"Conteste según el modelo:",
     u"",
     {ModelPrefix::None, u"", 0, false},
     // Over the exercise label and the instruction: the topic of 10/5 and 10/6.
     u"Unidad 10, ejercicio 10: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"},
    {{u"11/12.", 57, 71,
      u"Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)"},
     u"Conteste según el modelo:",
     u"",
     {ModelPrefix::Fixed, u"(2)", 1, true}},
};
// clang-format on
constexpr std::span<const Set> sets() {
    return kSets;
}

// A transformation set's item set, for the lookups by code in core/itemset.h.
constexpr const ItemSet& itemSetOf(const Set& set) {
    return set.itemSet;
}

// What the check needs of each item, index for index with items(); no beginning or ending.
std::vector<CheckItem> checkItems();

// The text of the model box of a set: first line, empty line, third line, joined by "\r\n".
QString modelText(const Set& set);

// The item's accepted forms as the solution box shows them: the first form, and " / " and the
// second form when there is one.
QString acceptedForms(const Item& item);

} // namespace zol::transform
