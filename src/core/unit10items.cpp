// SPDX-License-Identifier: MIT
#include "core/unit10items.h"


namespace zol::unit10 {

namespace {

// The texts are compared character by character with the learner's answer: they stay exactly
// as the exercise book prints them. Set 10/6 (items 16 to 28) writes no preposition; its
// symbol stands in for it where one exists.
// clang-format off
constexpr Item kItems[] = {
    {"El cartero trae una carta", "para ti", ".", "para", "", 33, kNoPicture}, // 0
    {"Las chicas piensan", "en él", ".", "en", "", 35, kNoPicture}, // 1
    {"Todos los días me encuentro", "contigo", ".", "con", "", 34, kNoPicture}, // 2
    {"Los niños se dirigen", "a vosotros", ".", "a", "", 41, kNoPicture}, // 3
    {"", "A la derecha de usted", "hay una puerta.", "A la derecha de", "", 37, kNoPicture}, // 4
    {"A María le gusta bailar", "conmigo", ".", "con", "", 31, kNoPicture}, // 5
    {"Vamos a despedirnos", "de ellas", ".", "de", "", 44, kNoPicture}, // 6
    {"Voy al cine", "con ella", ".", "con", "", 36, kNoPicture}, // 7
    {"", "Entre nosotros", "no hay extranjeros.", "entre", "", 39, kNoPicture}, // 8
    {"Pedro compra un libro", "para sí", ".", "para", "Pedro", kNoPicture, kNoPicture}, // 9
    {"No vamos a llevar mucha ropa", "con nosotros", ".", "con", "", 39, kNoPicture}, // 10
    {"Usted va a traer unos libros", "consigo", ".", "con", "", 37, kNoPicture}, // 11
    {"", "Frente a mí", "veo a un hombre muy fuerte.", "frente a", "", 31, kNoPicture}, // 12
    {"Sus hijos no viven", "lejos de ellos", ".", "lejos de", "", 43, kNoPicture}, // 13
    {"Ellos siempre desean tener a sus hijos", "cerca de sí", ".", "cerca de", "", 43, kNoPicture}, // 14
    {"Recibo muchos regalos", "de ti", ".", "de", "", 33, kNoPicture}, // 15
    {"El perro corre", "detrás de vosotros", ".", ".", "", 41, 54}, // 16
    {"Los niños juegan", "con ella", ".", ".", "", 36, kNoPicture}, // 17
    {"El libro está", "delante de ti", ".", ".", "", 33, 53}, // 18
    {"Las chicas toman el sol", "junto a nosotros", ".", ".", "", 39, 55}, // 19
    {"", "Entre ustedes", "hay muchas chicas bonitas.", ".", "", 46, 56}, // 20
    {"Quiero despedirme", "de ti", ".", ".", "", 33, kNoPicture}, // 21
    {"Siempre estoy pensando", "en ella", ".", ".", "", 36, kNoPicture}, // 22
    {"Isabel camina", "delante de mí", ".", ".", "", 31, 53}, // 23
    {"Ella desea encontrarse", "contigo", ".", ".", "", 33, kNoPicture}, // 24
    {"", "Cerca de usted", "hay un buzón.", ".", "", 37, 57}, // 25
    {"Recibimos", "de ti", "pocas cartas.", ".", "", 33, kNoPicture}, // 26
    {"Voy a dirigirme", "a él", ".", ".", "", 35, kNoPicture}, // 27
    {"Vives", "lejos de mí", ".", ".", "", 31, 58}, // 28
};

constexpr SetButton kSets[] = {
    {"Command5", "10/&5", "10/5.", 0, 15,
     "Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"},
    {"Command6", "10/&6", "10/6.", 16, 28,
     "Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"},
};
// clang-format on

} // namespace

std::span<const Item> items() {
    return kItems;
}

std::span<const SetButton> sets() {
    return kSets;
}

std::vector<CheckItem> checkItems() { return gapCheckItems(items()); }

} // namespace zol::unit10
