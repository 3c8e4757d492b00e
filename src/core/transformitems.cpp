// SPDX-License-Identifier: MIT
#include "core/transformitems.h"

#include <iterator>

namespace zol::transform {

namespace {

// The forms are compared character by character with the learner's answer: they stay exactly
// as the exercise book prints them.
// clang-format off
constexpr Item kItems[] = {
    {u"Estudiamos el español.", u"estar", u"Estamos estudiándolo.", u"Lo estamos estudiando.", kKeepPicture}, // 0
    {u"No te espero.", u"poder", u"No puedo esperarte.", u"No te puedo esperar.", kKeepPicture}, // 1
    {u"¿Nos escribís?", u"ir a", u"¿Vais a escribirnos?", u"¿Nos vais a escribir?", kKeepPicture}, // 2
    {u"¿Te pruebas el vestido?", u"desear", u"¿Deseas probártelo?", u"¿Te lo deseas probar?", kKeepPicture}, // 3
    {u"Abrimos las ventanas.", u"querer", u"Queremos abrirlas.", u"Las queremos abrir.", kKeepPicture}, // 4
    {u"Paro el coche.", u"tener que", u"Tengo que pararlo.", u"Lo tengo que parar.", kKeepPicture}, // 5
    {u"Ellos no ven la tele.", u"soler", u"Ellos no suelen verla.", u"Ellos no la suelen ver.", kKeepPicture}, // 6
    {u"No pagas la multa.", u"tener que", u"No tienes que pagarla.", u"No la tienes que pagar.", kKeepPicture}, // 7
    {u"No os explico la tarea.", u"poder", u"No puedo explicárosla.", u"No os la puedo explicar.", kKeepPicture}, // 8
    {u"¿Me regalas el reloj?", u"ir a", u"¿Vas a regalármelo?", u"¿Me lo vas a regalar?", kKeepPicture}, // 9
    {u"Corrijo los ejercicios.", u"deber", u"Debo corregirlos.", u"Los debo corregir.", kKeepPicture}, // 10
    {u"Nos duchamos.", u"estar", u"Estamos duchándonos.", u"Nos estamos duchando.", kKeepPicture}, // 11
    {u"Os escribo una carta.", u"estar", u"Estoy escribiéndoosla.", u"Os la estoy escribiendo.", kKeepPicture}, // 12
    {u"Te presento a Pedro.", u"querer", u"Quiero presentártelo.", u"Te lo quiero presentar.", kKeepPicture}, // 13
    {u"Le traemos estos discos.", u"ir a", u"Vamos a traérselos.", u"Se los vamos a traer.", kKeepPicture}, // 14
    {u"Los periodistas buscan al director.", u"!! director", u"Al director lo buscan los periodistas.", u"", kKeepPicture}, // 15
    {u"La secretaria escribe la carta.", u"!! carta", u"La carta la escribe la secretaria.", u"", kKeepPicture}, // 16
    {u"Tomamos el desayuno en la cocina.", u"!! desayuno", u"El desayuno lo tomamos en la cocina.", u"", kKeepPicture}, // 17
    {u"Espero a Carmen en el parque.", u"!! Carmen", u"A Carmen la espero en el parque.", u"", kKeepPicture}, // 18
    {u"Hablo a los extranjeros de Buda.", u"!! extranjeros", u"A los extranjeros les hablo de Buda.", u"", kKeepPicture}, // 19
    {u"Mando el paquete a España.", u"!! paquete", u"El paquete lo mando a España.", u"", kKeepPicture}, // 20
    {u"La maestra explica la gramática.", u"!! gramática", u"La gramática la explica la maestra.", u"", kKeepPicture}, // 21
    {u"Le doy las flores a Dolores.", u"!! Dolores", u"A Dolores le doy las flores.", u"", kKeepPicture}, // 22
    {u"Le entrego la carta al director.", u"!! carta", u"La carta se la entrego al director.", u"", kKeepPicture}, // 23
    {u"El botones sube las maletas.", u"!! maletas", u"Las maletas las sube el botones.", u"", kKeepPicture}, // 24
    {u"Les regalo una pelota a los niños.", u"!! niños", u"A los niños les regalo una pelota.", u"", kKeepPicture}, // 25
    {u"¿A quién buscas?", u"", u"Te busco a ti.", u"", 33}, // 26
    {u"¿A quién le ayudan los niños?", u"", u"Le ayudan a ella.", u"", 36}, // 27
    {u"¿A quién enseña usted?", u"", u"Os enseño a vosotros.", u"", 41}, // 28
    {u"¿A quién le escribe usted?", u"", u"Le escribo a él.", u"", 35}, // 29
    {u"¿A quién llama Pedro?", u"", u"Las llama a ellas.", u"", 44}, // 30
    {u"¿A quién persigue el policía?", u"", u"Nos persigue a nosotros.", u"", 39}, // 31
    {u"¿A quién le duele la cabeza?", u"", u"Te duele a ti.", u"", 33}, // 32
    {u"¿A quién baña la madre?", u"", u"Lo baña a él.", u"", 35}, // 33
    {u"¿A quién invitan ellos?", u"", u"Me invitan a mí.", u"", 31}, // 34
    {u"¿Te escribe tu hermana?", u"yo / él", u"A mí sí me escribe, pero a él no.", u"", kKeepPicture}, // 35
    {u"¿Os gusta trabajar los domingos?", u"nosotros / ellos", u"A nosotros sí nos gusta, pero a ellos no.", u"", kKeepPicture}, // 36
    {u"¿Te gusta el café sin azúcar?", u"yo / él", u"A mí sí me gusta, pero a él no.", u"", kKeepPicture}, // 37
    {u"¿Le escribe a usted su hermano?", u"yo / ellas", u"A mí sí me escribe, pero a ellas no.", u"", kKeepPicture}, // 38
    {u"¿Me invitas a la fiesta?", u"tú / él", u"A ti sí te invito, pero a él no.", u"", kKeepPicture}, // 39
    {u"¿A quién quieren ustedes entregar la carta?", u"", u"Se la queremos entregar a usted.", u"Queremos entregársela a usted.", 37}, // 40
    {u"¿Vas a dar estas rosas a Inés?", u"", u"Se las voy a dar a ella.", u"Voy a dárselas a ella.", 36}, // 41
    {u"¿Puedes explicarme este ejercicio?", u"", u"Te lo puedo explicar.", u"Puedo explicártelo.", kClearPicture}, // 42
    {u"¿Estás buscándome a mí?", u"", u"Te estoy buscando a ti.", u"Estoy buscándote a ti.", 33}, // 43
    {u"¿Suele Dolores divertirse contigo?", u"", u"Se suele divertir conmigo.", u"Suele divertirse conmigo.", 31}, // 44
    {u"¿Va usted a presentarme a sus amigos?", u"", u"Se los voy a presentar a ellos.", u"Voy a presentárselos a ellos.", 43}, // 45
    {u"¿Con quién quieres ver la película?", u"", u"La quiero ver contigo.", u"Quiero verla contigo.", 33}, // 46
    {u"¿A quién está usted explicando la gramática?", u"", u"Se la estoy explicando a ustedes.", u"Estoy explicándosela a ustedes.", 45}, // 47
    {u"¿Preparas el té para tu marido?", u"", u"¿Para él? No. Lo preparo para mí misma.", u"", kKeepPicture}, // 48
    {u"¿Habla usted con Carmen?", u"", u"¿Con ella? No. Hablo conmigo mismo.", u"¿Con ella? No. Hablo conmigo misma.", kKeepPicture}, // 49
    {u"¿Hablan ustedes de mí?", u"", u"¿De usted? No. Hablamos de nosotros mismos.", u"¿De usted? No. Hablamos de nosotras mismas.", kKeepPicture}, // 50
    {u"¿Miras a Isabel?", u"", u"¿A ella? No. Me miro a mí mismo.", u"¿A ella? No. Me miro a mí misma.", kKeepPicture}, // 51
    {u"¿Pones el libro delante de Pedro?", u"", u"¿Delante de él? No. Lo pongo delante de mí mismo.", u"¿Delante de él? No. Lo pongo delante de mí misma.", kKeepPicture}, // 52
    {u"¿Defiende Pablo a sus amigos?", u"", u"¿A ellos? No. Se defiende a sí mismo.", u"", kKeepPicture}, // 53
    {u"¿Desconfías de tu mujer?", u"", u"¿De ella? No. Desconfío de mí mismo.", u"", kKeepPicture}, // 54
    {u"¿Se ríen ustedes de nosotros?", u"", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De ustedes? No. Nos reímos de nosotras mismas.", kKeepPicture}, // 55
    {u"¿Está Mercedes enfadada conmigo?", u"", u"¿Contigo? No. Está enfadada consigo misma.", u"¿Con usted? No. Está enfadada consigo misma.", kKeepPicture}, // 56
    {u"Estoy enfermo. ¿Llamo al médico?", u"", u"Llámalo.", u"No lo llames.", 33}, // 57
    {u"Ahí viene Pedro. ¿Te lo presento?", u"", u"Preséntamelo.", u"No me lo presentes.", 33}, // 58
    {u"Son las doce de la noche. ¿Me acuesto?", u"", u"Acuéstese.", u"No se acueste.", 37}, // 59
    {u"Le debo a Miguel cien pesetas. ¿Se las devuelvo?", u"", u"Devuélvaselas.", u"No se las devuelva.", 37}, // 60
    {u"Vemos que estáis cansados. ¿Os ayudamos?", u"", u"Ayudadnos.", u"No nos ayudéis.", 41}, // 61
    {u"Ya tenemos que salir. ¿Nos despedimos?", u"", u"Despidámonos.", u"No nos despidamos.", 39}, // 62
    {u"María quiere conocer la verdad. ¿Se la decimos?", u"", u"Dígansela.", u"No se la digan.", 45}, // 63
    {u"Este libro me interesa. ¿Lo cojo?", u"", u"Cógelo.", u"No lo cojas.", 33}, // 64
    {u"Ya es tarde. ¿Nos levantamos?", u"", u"Levantaos.", u"No os levantéis.", 41}, // 65
    {u"Tengo calor. ¿Me quito la chaqueta?", u"", u"Quítatela.", u"No te la quites.", 33}, // 66
    {u"El coche de Carmen está roto. ¿Se lo arreglamos?", u"", u"Arreglémoselo.", u"No se lo arreglemos.", 39}, // 67
    {u"Conozco un chiste muy divertido. ¿Te lo cuento?", u"", u"Cuéntamelo.", u"No me lo cuentes.", 33}, // 68
    {u"La luz está encendida. ¿La apagamos?", u"", u"Apagadla.", u"No la apaguéis.", 41}, // 69
    {u"La vajilla está sucia. ¿La friego?", u"", u"Friégala.", u"No la friegues.", 33}, // 70
    {u"Nuestro hijo nos pide la grabadora. ¿Se la dejamos?", u"", u"Déjensela.", u"No se la dejen.", 45}, // 71
};

// clang-format on

} // namespace

std::span<const Item> items() {
    return kItems;
}

std::vector<CheckItem> checkItems() {
    std::vector<CheckItem> result;
    result.reserve(std::size(kItems));
    for (const Item& item : kItems) {
        result.push_back(
            {QString(), item.firstForm.toString(), QString(), item.secondForm.toString()});
    }
    return result;
}

QString modelText(const Set& set) {
    // Every set shows its own first item as the worked example.
    const int index = set.itemSet.first;
    if (index < 0 || index >= static_cast<int>(std::size(kItems)))
        return QString();
    const Item& item = kItems[static_cast<std::size_t>(index)];
    const ModelRule& rule = set.model;

    QString prefix;
    switch (rule.prefix) {
    case ModelPrefix::None: break;
    case ModelPrefix::Hint: prefix = item.hint.toString(); break;
    case ModelPrefix::Fixed: prefix = rule.fixedPrefix.toString(); break;
    }
    const QString firstLine =
        prefix + QString(qMax(rule.spaces, 0), u' ') + item.baseSentence.toString();

    const QString thirdLine = rule.joinSecondForm ? acceptedForms(item) : item.firstForm.toString();
    return firstLine + u"\r\n\r\n" + thirdLine;
}

QString acceptedForms(const Item& item) {
    QString forms = item.firstForm.toString();
    if (!item.secondForm.isEmpty())
        forms += u" / " + item.secondForm.toString();
    return forms;
}

} // namespace zol::transform
