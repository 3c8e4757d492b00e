// SPDX-License-Identifier: MIT
#include "core/unit5items.h"

namespace zol::unit5 {

namespace {

// The texts are compared character by character with the learner's answer: they stay exactly
// as the exercise book prints them.
// clang-format off
constexpr Item kItems[] = {
    {"Pedro ve a Carmen.", "Yo también", "la veo", ".", ""}, // 0
    {"El periodista busca al director.", "Tú también", "lo buscas", ".", ""}, // 1
    {"La maestra enseña a los niños.", "El maestro también", "los enseña", ".", ""}, // 2
    {"Tú esperas a las chicas.", "Yo también", "las espero", ".", ""}, // 3
    {"El conserje saluda al huésped.", "Los camareros también", "lo saludan", ".", ""}, // 4
    {"Los alumnos visitan a la profesora.", "Los profesores también", "la visitan", ".", ""}, // 5
    {"Allí vemos unos árboles.", "El chófer también", "los ve", ".", ""}, // 6
    {"Miguel come paella.", "Nosotros también", "la comemos", ".", ""}, // 7
    {"Yo leo el periódico.", "El señor Toro también", "lo lee", ".", ""}, // 8
    {"Nosotros miramos los coches.", "Vosotros también", "los miráis", ".", ""}, // 9
    {"Tú escribes las cartas.", "Ellos también", "las escriben", ".", ""}, // 10
    {"Yo abro el libro.", "Tú también", "lo abres", ".", ""}, // 11
    {"¿Hablas a los extranjeros de la fábrica?", "Sí,", "les hablo", "de la fábrica.", ""}, // 12
    {"¿Escribes una carta a María?", "Sí,", "le escribo", "una carta.", ""}, // 13
    {"¿Entrega usted la llave a los huéspedes?", "Sí,", "les entrego", "la llave.", ""}, // 14
    {"¿Explica la profesora la gramática?", "Sí,", "la explica", ".", ""}, // 15
    {"¿Esperáis a las chicas?", "Sí,", "las esperamos", ".", ""}, // 16
    {"¿Vendes el coche al director?", "Sí,", "le vendo", "el coche.", ""}, // 17
    {"¿Vendéis la casa al médico?", "Sí,", "la vendemos", "al médico.", ""}, // 18
    {"¿Me prestas el coche?", "Sí,", "te presto", "el coche.", ""}, // 19
    {"¿Nos esperáis en el bar?", "Sí,", "os esperamos", "en el bar.", "2 2"}, // 20
    {"¿Das una propina al camarero?", "Sí,", "le doy", "una propina.", ""}, // 21
    {"¿Traes la cerveza a los clientes?", "Sí,", "les traigo", "la cerveza.", ""}, // 22
    {"¿Te escriben las chicas?", "Sí,", "me escriben", ".", ""}, // 23
    {"¿Ves a las chicas?", "Sí,", "las veo", ".", ""}, // 24
    {"¿Escribes a las chicas?", "Sí,", "les escribo", ".", ""}, // 25
    {"¿Nos llama el director?", "Sí,", "os llama", ".", "2 2"}, // 26
    {"¿Os gusta la cerveza?", "Sí,", "nos gusta", ".", ""}, // 27
    {"¿Dónde esperáis el taxi?", "", "Lo esperamos", "en la calle.", ""}, // 28
    {"¿Qué regaláis a las chicas?", "", "Les regalamos", "unos libros.", ""}, // 29
    {"¿De dónde traes las maletas?", "", "Las traigo", "de la estación.", ""}, // 30
    {"¿A quién mandas este paquete?", "", "Lo mando", "a Juana.", ""}, // 31
    {"¿Qué me traes?", "", "Te traigo", "una botella de cerveza.", ""}, // 32
    {"¿Dónde preparamos el desayuno?", "", "Lo preparamos", "en la cocina.", "1 1"}, // 33
    {"¿Qué explicas a los alumnos?", "", "Les explico", "la gramática.", ""}, // 34
    {"¿A quiénes explicas la gramática?", "", "La explico", "a los alumnos.", ""}, // 35
    {"¿Quiénes nos esperan en el bar?", "", "Os esperan", "los invitados españoles.", "2 2"}, // 36
    {"¿Quién me busca?", "", "Te busca", "un periodista.", "2"}, // 37
    {"¿Qué te da el cliente en el bar?", "", "Me da", "una propina.", ""}, // 38
    {"¿Qué bebida te gusta?", "", "Me gusta", "el vino tinto.", ""}, // 39
    {"¿Quién llama a la secretaria?", "", "La llama", "el jefe.", ""}, // 40
    {"¿Dónde veis la televisión?", "", "La vemos", "en la habitación.", ""}, // 41
    {"¿Sube el camarero la cena a los huéspedes?", "Sí,", "se la sube", ".", ""}, // 42
    {"¿Explica la maestra la lección a los niños?", "No", "se la explica", ".", ""}, // 43
    {"¿Traéis estas flores a las chicas?", "Sí,", "se las traemos", ".", ""}, // 44
    {"¿Compras este lápiz para Carlos?", "No", "se lo compro", ".", ""}, // 45
    {"¿Presta usted los libros a los alumnos?", "No", "se los presto", ".", ""}, // 46
    {"¿Venden ustedes el coche al director?", "Sí,", "se lo vendemos", ".", ""}, // 47
    {"¿Entrega el dependiente el paquete a Luis?", "Sí,", "se lo entrega", ".", ""}, // 48
    {"¿Prepara Carmen la cena para los niños?", "No", "se la prepara", ".", ""}, // 49
    {"¿Te receta el médico la medicina?", "No", "me la receta", ".", ""}, // 50
    {"¿Te lavas las manos?", "Sí,", "me las lavo", ".", ""}, // 51
    {"¿Nos regaláis estos libros?", "No", "os los regalamos", ".", ""}, // 52
    {"¿Quién te manda las flores?", "", "Me las manda", "Juan.", ""}, // 53
    {"¿Con qué te secas las manos?", "", "Me las seco", "con la toalla.", ""}, // 54
    {"¿Dónde entregáis las cartas a Luis?", "", "Se las entregamos", "en la oficina.", ""}, // 55
    {"¿Con qué agua se lava Luisa las manos?", "", "Se las lava", "con agua tibia.", ""}, // 56
    {"¿Quién os sube las maletas a la habitación?", "", "Nos las sube", "el botones.", ""}, // 57
    {"¿Quién manda las cartas a Dolores?", "", "Se las manda", "Luis.", ""}, // 58
    {"¿Qué banco presta el dinero al señor Gómez?", "", "Se lo presta", "el Banco de España.", ""}, // 59
};

constexpr SetButton kSets[] = {
    {"Command5", "&3", "5/3.", 0, 11,
     "Unidad 5, ejercicio 3: Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)"},
    {"Command6", "4/&a", "5/4/a.", 12, 18,
     "Unidad 5, ejercicio 4/a: Pronombres personales átonos, complemento directo y complemento indirecto, 3ra persona (lo/la, los/las; le/les)"},
    {"Command7", "&4/b", "5/4/b.", 19, 27,
     "Unidad 5, ejercicio 4/b: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"},
    {"Command8", "4/&c", "5/4/c.", 28, 41,
     "Unidad 5, ejercicio 4/c: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"},
    {"Command9", "&7/a", "5/7/a.", 42, 52,
     "Unidad 5, ejercicio 7/a: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"},
    {"Command10", "7/&b", "5/7/b.", 53, 59,
     "Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"},
    {"Command11", "3&+4+7", "3+4+7.", 0, 59,
     "Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos pronombres"},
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

} // namespace zol::unit5
