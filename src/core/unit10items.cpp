// SPDX-License-Identifier: MIT
#include "core/unit10items.h"

namespace zol::unit10 {

namespace {

// The texts are compared character by character with the learner's answer: they stay exactly
// as the exercise book prints them. Set 10/6 (items 16 to 28) writes no preposition; its
// symbol stands in for it where one exists.
// clang-format off
constexpr Item kItems[] = {
    {u"El cartero trae una carta", u"para ti", u".", u"para", u"", 33, kKeepPicture}, // 0
    {u"Las chicas piensan", u"en él", u".", u"en", u"", 35, kKeepPicture}, // 1
    {u"Todos los días me encuentro", u"contigo", u".", u"con", u"", 34, kKeepPicture}, // 2
    {u"Los niños se dirigen", u"a vosotros", u".", u"a", u"", 41, kKeepPicture}, // 3
    {u"", u"A la derecha de usted", u"hay una puerta.", u"A la derecha de", u"", 37, kKeepPicture}, // 4
    {u"A María le gusta bailar", u"conmigo", u".", u"con", u"", 31, kKeepPicture}, // 5
    {u"Vamos a despedirnos", u"de ellas", u".", u"de", u"", 44, kKeepPicture}, // 6
    {u"Voy al cine", u"con ella", u".", u"con", u"", 36, kKeepPicture}, // 7
    {u"", u"Entre nosotros", u"no hay extranjeros.", u"entre", u"", 39, kKeepPicture}, // 8
    {u"Pedro compra un libro", u"para sí", u".", u"para", u"Pedro", kClearPicture, kKeepPicture}, // 9
    {u"No vamos a llevar mucha ropa", u"con nosotros", u".", u"con", u"", 39, kKeepPicture}, // 10
    {u"Usted va a traer unos libros", u"consigo", u".", u"con", u"", 37, kKeepPicture}, // 11
    {u"", u"Frente a mí", u"veo a un hombre muy fuerte.", u"frente a", u"", 31, kKeepPicture}, // 12
    {u"Sus hijos no viven", u"lejos de ellos", u".", u"lejos de", u"", 43, kKeepPicture}, // 13
    {u"Ellos siempre desean tener a sus hijos", u"cerca de sí", u".", u"cerca de", u"", 43, kKeepPicture}, // 14
    {u"Recibo muchos regalos", u"de ti", u".", u"de", u"", 33, kKeepPicture}, // 15
    {u"El perro corre", u"detrás de vosotros", u".", u".", u"", 41, 54}, // 16
    {u"Los niños juegan", u"con ella", u".", u".", u"", 36, kClearPicture}, // 17
    {u"El libro está", u"delante de ti", u".", u".", u"", 33, 53}, // 18
    {u"Las chicas toman el sol", u"junto a nosotros", u".", u".", u"", 39, 55}, // 19
    {u"", u"Entre ustedes", u"hay muchas chicas bonitas.", u".", u"", 46, 56}, // 20
    {u"Quiero despedirme", u"de ti", u".", u".", u"", 33, kClearPicture}, // 21
    {u"Siempre estoy pensando", u"en ella", u".", u".", u"", 36, kClearPicture}, // 22
    {u"Isabel camina", u"delante de mí", u".", u".", u"", 31, 53}, // 23
    {u"Ella desea encontrarse", u"contigo", u".", u".", u"", 33, kClearPicture}, // 24
    {u"", u"Cerca de usted", u"hay un buzón.", u".", u"", 37, 57}, // 25
    {u"Recibimos", u"de ti", u"pocas cartas.", u".", u"", 33, kClearPicture}, // 26
    {u"Voy a dirigirme", u"a él", u".", u".", u"", 35, kClearPicture}, // 27
    {u"Vives", u"lejos de mí", u".", u".", u"", 31, 58}, // 28
};

// clang-format on

} // namespace

std::span<const Item> items() {
    return kItems;
}

std::vector<CheckItem> checkItems() {
    return gapCheckItems(items());
}

} // namespace zol::unit10
