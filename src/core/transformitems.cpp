// SPDX-License-Identifier: MIT
#include "core/transformitems.h"

#include <iterator>

namespace zol::transform {

namespace {

// The forms are compared character by character with the learner's answer: they stay exactly
// as the exercise book prints them.
// clang-format off
constexpr Item kItems[] = {
    {"Estudiamos el español.", "estar", "Estamos estudiándolo.", "Lo estamos estudiando.", kKeepFigure}, // 0
    {"No te espero.", "poder", "No puedo esperarte.", "No te puedo esperar.", kKeepFigure}, // 1
    {"¿Nos escribís?", "ir a", "¿Vais a escribirnos?", "¿Nos vais a escribir?", kKeepFigure}, // 2
    {"¿Te pruebas el vestido?", "desear", "¿Deseas probártelo?", "¿Te lo deseas probar?", kKeepFigure}, // 3
    {"Abrimos las ventanas.", "querer", "Queremos abrirlas.", "Las queremos abrir.", kKeepFigure}, // 4
    {"Paro el coche.", "tener que", "Tengo que pararlo.", "Lo tengo que parar.", kKeepFigure}, // 5
    {"Ellos no ven la tele.", "soler", "Ellos no suelen verla.", "Ellos no la suelen ver.", kKeepFigure}, // 6
    {"No pagas la multa.", "tener que", "No tienes que pagarla.", "No la tienes que pagar.", kKeepFigure}, // 7
    {"No os explico la tarea.", "poder", "No puedo explicárosla.", "No os la puedo explicar.", kKeepFigure}, // 8
    {"¿Me regalas el reloj?", "ir a", "¿Vas a regalármelo?", "¿Me lo vas a regalar?", kKeepFigure}, // 9
    {"Corrijo los ejercicios.", "deber", "Debo corregirlos.", "Los debo corregir.", kKeepFigure}, // 10
    {"Nos duchamos.", "estar", "Estamos duchándonos.", "Nos estamos duchando.", kKeepFigure}, // 11
    {"Os escribo una carta.", "estar", "Estoy escribiéndoosla.", "Os la estoy escribiendo.", kKeepFigure}, // 12
    {"Te presento a Pedro.", "querer", "Quiero presentártelo.", "Te lo quiero presentar.", kKeepFigure}, // 13
    {"Le traemos estos discos.", "ir a", "Vamos a traérselos.", "Se los vamos a traer.", kKeepFigure}, // 14
    {"Los periodistas buscan al director.", "!! director", "Al director lo buscan los periodistas.", "", kKeepFigure}, // 15
    {"La secretaria escribe la carta.", "!! carta", "La carta la escribe la secretaria.", "", kKeepFigure}, // 16
    {"Tomamos el desayuno en la cocina.", "!! desayuno", "El desayuno lo tomamos en la cocina.", "", kKeepFigure}, // 17
    {"Espero a Carmen en el parque.", "!! Carmen", "A Carmen la espero en el parque.", "", kKeepFigure}, // 18
    {"Hablo a los extranjeros de Buda.", "!! extranjeros", "A los extranjeros les hablo de Buda.", "", kKeepFigure}, // 19
    {"Mando el paquete a España.", "!! paquete", "El paquete lo mando a España.", "", kKeepFigure}, // 20
    {"La maestra explica la gramática.", "!! gramática", "La gramática la explica la maestra.", "", kKeepFigure}, // 21
    {"Le doy las flores a Dolores.", "!! Dolores", "A Dolores le doy las flores.", "", kKeepFigure}, // 22
    {"Le entrego la carta al director.", "!! carta", "La carta se la entrego al director.", "", kKeepFigure}, // 23
    {"El botones sube las maletas.", "!! maletas", "Las maletas las sube el botones.", "", kKeepFigure}, // 24
    {"Les regalo una pelota a los niños.", "!! niños", "A los niños les regalo una pelota.", "", kKeepFigure}, // 25
    {"¿A quién buscas?", "", "Te busco a ti.", "", 33}, // 26
    {"¿A quién le ayudan los niños?", "", "Le ayudan a ella.", "", 36}, // 27
    {"¿A quién enseña usted?", "", "Os enseño a vosotros.", "", 41}, // 28
    {"¿A quién le escribe usted?", "", "Le escribo a él.", "", 35}, // 29
    {"¿A quién llama Pedro?", "", "Las llama a ellas.", "", 44}, // 30
    {"¿A quién persigue el policía?", "", "Nos persigue a nosotros.", "", 39}, // 31
    {"¿A quién le duele la cabeza?", "", "Te duele a ti.", "", 33}, // 32
    {"¿A quién baña la madre?", "", "Lo baña a él.", "", 35}, // 33
    {"¿A quién invitan ellos?", "", "Me invitan a mí.", "", 31}, // 34
    {"¿Te escribe tu hermana?", "yo / él", "A mí sí me escribe, pero a él no.", "", kKeepFigure}, // 35
    {"¿Os gusta trabajar los domingos?", "nosotros / ellos", "A nosotros sí nos gusta, pero a ellos no.", "", kKeepFigure}, // 36
    {"¿Te gusta el café sin azúcar?", "yo / él", "A mí sí me gusta, pero a él no.", "", kKeepFigure}, // 37
    {"¿Le escribe a usted su hermano?", "yo / ellas", "A mí sí me escribe, pero a ellas no.", "", kKeepFigure}, // 38
    {"¿Me invitas a la fiesta?", "tú / él", "A ti sí te invito, pero a él no.", "", kKeepFigure}, // 39
    {"¿A quién quieren ustedes entregar la carta?", "", "Se la queremos entregar a usted.", "Queremos entregársela a usted.", 37}, // 40
    {"¿Vas a dar estas rosas a Inés?", "", "Se las voy a dar a ella.", "Voy a dárselas a ella.", 36}, // 41
    {"¿Puedes explicarme este ejercicio?", "", "Te lo puedo explicar.", "Puedo explicártelo.", kEmptyFigure}, // 42
    {"¿Estás buscándome a mí?", "", "Te estoy buscando a ti.", "Estoy buscándote a ti.", 33}, // 43
    {"¿Suele Dolores divertirse contigo?", "", "Se suele divertir conmigo.", "Suele divertirse conmigo.", 31}, // 44
    {"¿Va usted a presentarme a sus amigos?", "", "Se los voy a presentar a ellos.", "Voy a presentárselos a ellos.", 43}, // 45
    {"¿Con quién quieres ver la película?", "", "La quiero ver contigo.", "Quiero verla contigo.", 33}, // 46
    {"¿A quién está usted explicando la gramática?", "", "Se la estoy explicando a ustedes.", "Estoy explicándosela a ustedes.", 45}, // 47
    {"¿Preparas el té para tu marido?", "", "¿Para él? No. Lo preparo para mí misma.", "", kKeepFigure}, // 48
    {"¿Habla usted con Carmen?", "", "¿Con ella? No. Hablo conmigo mismo.", "¿Con ella? No. Hablo conmigo misma.", kKeepFigure}, // 49
    {"¿Hablan ustedes de mí?", "", "¿De usted? No. Hablamos de nosotros mismos.", "¿De usted? No. Hablamos de nosotras mismas.", kKeepFigure}, // 50
    {"¿Miras a Isabel?", "", "¿A ella? No. Me miro a mí mismo.", "¿A ella? No. Me miro a mí misma.", kKeepFigure}, // 51
    {"¿Pones el libro delante de Pedro?", "", "¿Delante de él? No. Lo pongo delante de mí mismo.", "¿Delante de él? No. Lo pongo delante de mí misma.", kKeepFigure}, // 52
    {"¿Defiende Pablo a sus amigos?", "", "¿A ellos? No. Se defiende a sí mismo.", "", kKeepFigure}, // 53
    {"¿Desconfías de tu mujer?", "", "¿De ella? No. Desconfío de mí mismo.", "", kKeepFigure}, // 54
    {"¿Se ríen ustedes de nosotros?", "", "¿De ustedes? No. Nos reímos de nosotros mismos.", "¿De ustedes? No. Nos reímos de nosotras mismas.", kKeepFigure}, // 55
    {"¿Está Mercedes enfadada conmigo?", "", "¿Contigo? No. Está enfadada consigo misma.", "¿Con usted? No. Está enfadada consigo misma.", kKeepFigure}, // 56
    {"Estoy enfermo. ¿Llamo al médico?", "", "Llámalo.", "No lo llames.", 33}, // 57
    {"Ahí viene Pedro. ¿Te lo presento?", "", "Preséntamelo.", "No me lo presentes.", 33}, // 58
    {"Son las doce de la noche. ¿Me acuesto?", "", "Acuéstese.", "No se acueste.", 37}, // 59
    {"Le debo a Miguel cien pesetas. ¿Se las devuelvo?", "", "Devuélvaselas.", "No se las devuelva.", 37}, // 60
    {"Vemos que estáis cansados. ¿Os ayudamos?", "", "Ayudadnos.", "No nos ayudéis.", 41}, // 61
    {"Ya tenemos que salir. ¿Nos despedimos?", "", "Despidámonos.", "No nos despidamos.", 39}, // 62
    {"María quiere conocer la verdad. ¿Se la decimos?", "", "Dígansela.", "No se la digan.", 45}, // 63
    {"Este libro me interesa. ¿Lo cojo?", "", "Cógelo.", "No lo cojas.", 33}, // 64
    {"Ya es tarde. ¿Nos levantamos?", "", "Levantaos.", "No os levantéis.", 41}, // 65
    {"Tengo calor. ¿Me quito la chaqueta?", "", "Quítatela.", "No te la quites.", 33}, // 66
    {"El coche de Carmen está roto. ¿Se lo arreglamos?", "", "Arreglémoselo.", "No se lo arreglemos.", 39}, // 67
    {"Conozco un chiste muy divertido. ¿Te lo cuento?", "", "Cuéntamelo.", "No me lo cuentes.", 33}, // 68
    {"La luz está encendida. ¿La apagamos?", "", "Apagadla.", "No la apaguéis.", 41}, // 69
    {"La vajilla está sucia. ¿La friego?", "", "Friégala.", "No la friegues.", 33}, // 70
    {"Nuestro hijo nos pide la grabadora. ¿Se la dejamos?", "", "Déjensela.", "No se la dejen.", 45}, // 71
};

constexpr Set kSets[] = {
    {{"Command5", "9/&11", "9/11.", 0, 14,
      "Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)"},
     "Transforme la oración según el modelo:",
     "Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)",
     "El verbo auxiliar (estar, ir, tener que, etc.)",
     {ModelPrefix::Hint, "", 10, true}},
    {{"Command6", "&5/8", "5/8.", 15, 25,
      "Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)"},
     "Transforme la oración según el modelo:",
     "Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)",
     "El complemento directo o el complemento indirecto.",
     {ModelPrefix::None, "", 5, false}},
    {{"Command7", "10/&7", "10/7.", 26, 34,
      "Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"},
     "Conteste según el modelo:",
     "Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)",
     "",
     {ModelPrefix::Fixed, "(2)", 5, false}},
    {{"Command8", "10/&8", "10/8.", 35, 39,
      "Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"},
     "Conteste según el modelo:",
     "Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)",
     "El complemento directo o el complemento indirecto.",
     {ModelPrefix::Hint, "", 5, false}},
    {{"Command9", "&10/11", "10/11.", 40, 47,
      "Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)"},
     "Conteste según el modelo:",
     "Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)",
     "",
     {ModelPrefix::Fixed, "(usted)", 5, true}},
    {{"Command10", "1&0/10", "10/10.", 48, 56,
      "Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ... a mí mismo, de mí mismo, etc.)"},
     "Conteste según el modelo:",
     "Unidad 10, ejercicio 10: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)",
     "",
     {ModelPrefix::None, "", 0, false}},
    {{"Command11", "11/1&2", "11/12.", 57, 71,
      "Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)"},
     "Conteste según el modelo:",
     "Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)",
     "",
     {ModelPrefix::Fixed, "(2)", 1, true}},
};
// clang-format on

} // namespace

std::span<const Item> items() {
    return kItems;
}

std::span<const Set> sets() {
    return kSets;
}

std::vector<CheckItem> checkItems() {
    std::vector<CheckItem> result;
    result.reserve(std::size(kItems));
    for (const Item& item : kItems) {
        result.push_back({QString(), QString::fromUtf8(item.firstForm), QString(),
                          QString::fromUtf8(item.secondForm)});
    }
    return result;
}

QString modelText(const Set& set) {
    // Every set shows its own first item as the worked example.
    const int index = set.button.first;
    if (index < 0 || index >= static_cast<int>(std::size(kItems)))
        return QString();
    const Item& item = kItems[static_cast<std::size_t>(index)];
    const ModelRule& rule = set.model;

    QString prefix;
    switch (rule.prefix) {
    case ModelPrefix::None:
        break;
    case ModelPrefix::Hint:
        prefix = QString::fromUtf8(item.hint);
        break;
    case ModelPrefix::Fixed:
        prefix = QString::fromUtf8(rule.fixedPrefix);
        break;
    }
    const QString firstLine =
        prefix + QString(qMax(rule.spaces, 0), u' ') + QString::fromUtf8(item.baseSentence);

    const QString thirdLine =
        rule.joinSecondForm ? acceptedForms(item) : QString::fromUtf8(item.firstForm);
    return firstLine + u"\r\n\r\n" + thirdLine;
}

QString acceptedForms(const Item& item) {
    QString forms = QString::fromUtf8(item.firstForm);
    if (*item.secondForm != '\0')
        forms += u" / " + QString::fromUtf8(item.secondForm);
    return forms;
}

} // namespace zol::transform
