// SPDX-License-Identifier: MIT
#include "app/exercisetable.h"

#include "core/transformitems.h"
#include "core/unit10items.h"
#include "core/unit5items.h"
#include "resources/pictures.h"

namespace zol {

namespace {

using W = ExerciseWindowKind;
constexpr int kFirst = pictures::kSelectionButtonFirst;

constexpr QStringView kModel = u"Conteste según el modelo:";
constexpr QStringView kTransform = u"Transforme la oración según el modelo:";
constexpr QStringView kPrepositions =
    u"Complete con la preposición  y el pronombre personal adecuado:";

// clang-format off
constexpr ExerciseChoice kChoices[] = {
    {.button = "AniButton9", .caption = "5/&3", .left = 360, .top = 720, .tab = 6, .picture = kFirst + 0, .window = W::Unit5,
     .exerciseLabel = u"5/3:", .instruction = u"Termine la oración según el modelo:", .set = u"5/3."},
    {.button = "AniButton1", .caption = "5/&4/a", .left = 1440, .top = 720, .tab = 0, .picture = kFirst + 1, .window = W::Unit5,
     .exerciseLabel = u"5/4/a:", .instruction = kModel, .set = u"5/4/a."},
    {.button = "AniButton3", .caption = "5/4/&b", .left = 2520, .top = 720, .tab = 1, .picture = kFirst + 2, .window = W::Unit5,
     .exerciseLabel = u"5/4/b:", .instruction = kModel, .set = u"5/4/b."},
    {.button = "AniButton10", .caption = "5/4/&c", .left = 3615, .top = 720, .tab = 7, .picture = kFirst + 3, .window = W::Unit5,
     .exerciseLabel = u"5/4/c:", .instruction = kModel, .set = u"5/4/c."},
    {.button = "AniButton11", .caption = "5/7/&a", .left = 4680, .top = 720, .tab = 8, .picture = kFirst + 4, .window = W::Unit5,
     .exerciseLabel = u"5/7/a:", .instruction = kModel, .set = u"5/7/a."},
    {.button = "AniButton4", .caption = "5/&7/b", .left = 720, .top = 1680, .tab = 2, .picture = kFirst + 5, .window = W::Unit5,
     .exerciseLabel = u"5/7/b:", .instruction = kModel, .set = u"5/7/b."},
    {.button = "AniButton5", .caption = "3&+4+7", .left = 1800, .top = 1680, .tab = 3, .picture = kFirst + 6, .window = W::Unit5,
     .exerciseLabel = u"3+4+7:", .instruction = u"Conteste o termine la oración, según el caso:", .set = u"3+4+7."},
    {.button = "AniButton15", .caption = "&5/8", .left = 3240, .top = 1680, .tab = 12, .picture = kFirst + 7, .window = W::Transform,
     .exerciseLabel = u"5/8:", .instruction = kTransform, .set = u"5/8."},
    // The sentence builder has no exercise label to write; its one exercise has the
    // caption-less set button Command3 (its Command1, enabled by the window itself as in every
    // exercise window, is "Solució&n").
    {.button = "AniButton12", .caption = "5/&9 +", .left = 4440, .top = 1680, .height = 1095, .tab = 9, .picture = kFirst + 8, .window = W::Builder,
     .set = u"5/9 +",
     .hint = u"Unidad 5, ejercicio 9: Pronombres personales átonos, combinación de dos pronombres (me lo, te las; se la, etc.)"},
    {.button = "AniButton14", .caption = "9/&11", .left = 360, .top = 2880, .tab = 11, .picture = kFirst + 9, .window = W::Transform,
     .exerciseLabel = u"9/11:", .instruction = kTransform, .set = u"9/11."},
    {.button = "AniPushButton1", .caption = "&10/5", .left = 1440, .top = 2880, .tab = 17, .picture = kFirst + 10, .window = W::Unit10,
     .exerciseLabel = u"10/5.", .instruction = kPrepositions, .set = u"10/5."},
    {.button = "AniPushButton2", .caption = "10/&6", .left = 2520, .top = 2880, .tab = 18, .picture = kFirst + 11, .window = W::Unit10,
     .exerciseLabel = u"10/6.", .instruction = kPrepositions, .set = u"10/6."},
    {.button = "AniButton13", .caption = "&10/7", .left = 3600, .top = 2880, .tab = 10, .picture = kFirst + 12, .window = W::Transform,
     .exerciseLabel = u"10/7:", .instruction = kModel, .set = u"10/7."},
    {.button = "AniButton16", .caption = "10/&8", .left = 4680, .top = 2880, .tab = 13, .picture = kFirst + 13, .window = W::Transform,
     .exerciseLabel = u"10/8:", .instruction = kModel, .set = u"10/8."},
    // The selection window's hint of 10/10 has a doubled space that its set's description lacks.
    {.button = "AniButton6", .caption = "1&0/10", .left = 1080, .top = 3840, .tab = 15, .picture = kFirst + 14, .window = W::Transform,
     .exerciseLabel = u"10/10:", .instruction = kModel, .set = u"10/10.",
     .hint = u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ...  a mí mismo, de mí mismo, etc.)"},
    {.button = "AniButton2", .caption = "10&/11", .left = 2520, .top = 3840, .tab = 16, .picture = kFirst + 15, .window = W::Transform,
     .exerciseLabel = u"10/11:", .instruction = kModel, .set = u"10/11."},
    {.button = "AniButton7", .caption = "11/12", .left = 3960, .top = 3840, .tab = 14, .picture = kFirst + 16, .window = W::Transform,
     .exerciseLabel = u"11/12:", .instruction = kModel, .set = u"11/12."},
};
// clang-format on

} // namespace

const char* exerciseWindowName(ExerciseWindowKind kind) {
    switch (kind) {
    case W::Unit5: return "zol_prn1";
    case W::Unit10: return "zol_prn4";
    case W::Transform: return "zol_prn2";
    case W::Builder: return "zol_prn3";
    }
    return "";
}

std::span<const ExerciseChoice> exerciseChoices() {
    return kChoices;
}

QStringView hintOf(const ExerciseChoice& choice) {
    if (!choice.hint.isNull())
        return choice.hint;
    const auto descriptionIn = [&choice](auto sets) {
        const auto* set = findSet(sets, choice.set);
        return set ? itemSetOf(*set).description : QStringView();
    };
    switch (choice.window) {
    case W::Unit5: return descriptionIn(unit5::sets());
    case W::Unit10: return descriptionIn(unit10::sets());
    case W::Transform: return descriptionIn(transform::sets());
    case W::Builder: break;
    }
    return {};
}

} // namespace zol
