// SPDX-License-Identifier: MIT
#include "core/unit5items.h"

namespace zol::unit5 {

namespace {

// The texts are compared character by character with the learner's answer: they stay exactly
// as the exercise book prints them.
// clang-format off
constexpr Item kItems[] = {
    {u"Pedro ve a Carmen.", u"Yo también", u"la veo", u".", u""}, // 0
    {u"El periodista busca al director.", u"Tú también", u"lo buscas", u".", u""}, // 1
    {u"La maestra enseña a los niños.", u"El maestro también", u"los enseña", u".", u""}, // 2
    {u"Tú esperas a las chicas.", u"Yo también", u"las espero", u".", u""}, // 3
    {u"El conserje saluda al huésped.", u"Los camareros también", u"lo saludan", u".", u""}, // 4
    {u"Los alumnos visitan a la profesora.", u"Los profesores también", u"la visitan", u".", u""}, // 5
    {u"Allí vemos unos árboles.", u"El chófer también", u"los ve", u".", u""}, // 6
    {u"Miguel come paella.", u"Nosotros también", u"la comemos", u".", u""}, // 7
    {u"Yo leo el periódico.", u"El señor Toro también", u"lo lee", u".", u""}, // 8
    {u"Nosotros miramos los coches.", u"Vosotros también", u"los miráis", u".", u""}, // 9
    {u"Tú escribes las cartas.", u"Ellos también", u"las escriben", u".", u""}, // 10
    {u"Yo abro el libro.", u"Tú también", u"lo abres", u".", u""}, // 11
    {u"¿Hablas a los extranjeros de la fábrica?", u"Sí,", u"les hablo", u"de la fábrica.", u""}, // 12
    {u"¿Escribes una carta a María?", u"Sí,", u"le escribo", u"una carta.", u""}, // 13
    {u"¿Entrega usted la llave a los huéspedes?", u"Sí,", u"les entrego", u"la llave.", u""}, // 14
    {u"¿Explica la profesora la gramática?", u"Sí,", u"la explica", u".", u""}, // 15
    {u"¿Esperáis a las chicas?", u"Sí,", u"las esperamos", u".", u""}, // 16
    {u"¿Vendes el coche al director?", u"Sí,", u"le vendo", u"el coche.", u""}, // 17
    {u"¿Vendéis la casa al médico?", u"Sí,", u"la vendemos", u"al médico.", u""}, // 18
    {u"¿Me prestas el coche?", u"Sí,", u"te presto", u"el coche.", u""}, // 19
    {u"¿Nos esperáis en el bar?", u"Sí,", u"os esperamos", u"en el bar.", u"2 2"}, // 20
    {u"¿Das una propina al camarero?", u"Sí,", u"le doy", u"una propina.", u""}, // 21
    {u"¿Traes la cerveza a los clientes?", u"Sí,", u"les traigo", u"la cerveza.", u""}, // 22
    {u"¿Te escriben las chicas?", u"Sí,", u"me escriben", u".", u""}, // 23
    {u"¿Ves a las chicas?", u"Sí,", u"las veo", u".", u""}, // 24
    {u"¿Escribes a las chicas?", u"Sí,", u"les escribo", u".", u""}, // 25
    {u"¿Nos llama el director?", u"Sí,", u"os llama", u".", u"2 2"}, // 26
    {u"¿Os gusta la cerveza?", u"Sí,", u"nos gusta", u".", u""}, // 27
    {u"¿Dónde esperáis el taxi?", u"", u"Lo esperamos", u"en la calle.", u""}, // 28
    {u"¿Qué regaláis a las chicas?", u"", u"Les regalamos", u"unos libros.", u""}, // 29
    {u"¿De dónde traes las maletas?", u"", u"Las traigo", u"de la estación.", u""}, // 30
    {u"¿A quién mandas este paquete?", u"", u"Lo mando", u"a Juana.", u""}, // 31
    {u"¿Qué me traes?", u"", u"Te traigo", u"una botella de cerveza.", u""}, // 32
    {u"¿Dónde preparamos el desayuno?", u"", u"Lo preparamos", u"en la cocina.", u"1 1"}, // 33
    {u"¿Qué explicas a los alumnos?", u"", u"Les explico", u"la gramática.", u""}, // 34
    {u"¿A quiénes explicas la gramática?", u"", u"La explico", u"a los alumnos.", u""}, // 35
    {u"¿Quiénes nos esperan en el bar?", u"", u"Os esperan", u"los invitados españoles.", u"2 2"}, // 36
    {u"¿Quién me busca?", u"", u"Te busca", u"un periodista.", u"2"}, // 37
    {u"¿Qué te da el cliente en el bar?", u"", u"Me da", u"una propina.", u""}, // 38
    {u"¿Qué bebida te gusta?", u"", u"Me gusta", u"el vino tinto.", u""}, // 39
    {u"¿Quién llama a la secretaria?", u"", u"La llama", u"el jefe.", u""}, // 40
    {u"¿Dónde veis la televisión?", u"", u"La vemos", u"en la habitación.", u""}, // 41
    {u"¿Sube el camarero la cena a los huéspedes?", u"Sí,", u"se la sube", u".", u""}, // 42
    {u"¿Explica la maestra la lección a los niños?", u"No", u"se la explica", u".", u""}, // 43
    {u"¿Traéis estas flores a las chicas?", u"Sí,", u"se las traemos", u".", u""}, // 44
    {u"¿Compras este lápiz para Carlos?", u"No", u"se lo compro", u".", u""}, // 45
    {u"¿Presta usted los libros a los alumnos?", u"No", u"se los presto", u".", u""}, // 46
    {u"¿Venden ustedes el coche al director?", u"Sí,", u"se lo vendemos", u".", u""}, // 47
    {u"¿Entrega el dependiente el paquete a Luis?", u"Sí,", u"se lo entrega", u".", u""}, // 48
    {u"¿Prepara Carmen la cena para los niños?", u"No", u"se la prepara", u".", u""}, // 49
    {u"¿Te receta el médico la medicina?", u"No", u"me la receta", u".", u""}, // 50
    {u"¿Te lavas las manos?", u"Sí,", u"me las lavo", u".", u""}, // 51
    {u"¿Nos regaláis estos libros?", u"No", u"os los regalamos", u".", u""}, // 52
    {u"¿Quién te manda las flores?", u"", u"Me las manda", u"Juan.", u""}, // 53
    {u"¿Con qué te secas las manos?", u"", u"Me las seco", u"con la toalla.", u""}, // 54
    {u"¿Dónde entregáis las cartas a Luis?", u"", u"Se las entregamos", u"en la oficina.", u""}, // 55
    {u"¿Con qué agua se lava Luisa las manos?", u"", u"Se las lava", u"con agua tibia.", u""}, // 56
    {u"¿Quién os sube las maletas a la habitación?", u"", u"Nos las sube", u"el botones.", u""}, // 57
    {u"¿Quién manda las cartas a Dolores?", u"", u"Se las manda", u"Luis.", u""}, // 58
    {u"¿Qué banco presta el dinero al señor Gómez?", u"", u"Se lo presta", u"el Banco de España.", u""}, // 59
};

// clang-format on

} // namespace

std::span<const Item> items() {
    return kItems;
}

std::vector<CheckItem> checkItems() {
    return gapCheckItems(items());
}

} // namespace zol::unit5
