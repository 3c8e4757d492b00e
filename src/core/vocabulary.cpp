// SPDX-License-Identifier: MIT
#include "core/vocabulary.h"

namespace zol::builder {

namespace {

// The learner's sentence is compared character by character with forms built from these
// entries: they stay exactly as the exercise prints them.
// clang-format off
constexpr SentenceWords kVocabulary[] = {
    {.pictureId = 2, .subjectNoun = u"el jefe", .verb3 = u"da", .verb3Quien = u"da",
     .verb1 = u"doy", .verb2 = u"das", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"unas flores", .objectDef = u"las flores", .objectPronoun = u"las",
     .indirectNoun = u"a la secretaria",
     .clitic3 = u"le ", .clitic2 = u"te ", .clitic1 = u"me ",
     .toUsted = u"a usted", .toYou = u"a ti", .toMe = u"a mí",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"dar, jefe, secretaria, flor"},
    {.pictureId = 3, .subjectNoun = u"el bibliotecario", .verb3 = u"presta", .verb3Quien = u"presta",
     .verb1 = u"presto", .verb2 = u"prestas", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"unos libros", .objectDef = u"los libros", .objectPronoun = u"los",
     .indirectNoun = u"a los lectores",
     .clitic3 = u"les ", .clitic2 = u"os ", .clitic1 = u"nos ",
     .toUsted = u"a ustedes", .toYou = u"a vosotros", .toMe = u"a nosotros",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"prestar, bibliotecario, lector, libro"},
    {.pictureId = 4, .subjectNoun = u"Pablo", .verb3 = u"manda", .verb3Quien = u"manda",
     .verb1 = u"mando", .verb2 = u"mandas", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"unas cartas", .objectDef = u"las cartas", .objectPronoun = u"las",
     .indirectNoun = u"a las chicas",
     .clitic3 = u"les ", .clitic2 = u"os ", .clitic1 = u"nos ",
     .toUsted = u"a ustedes", .toYou = u"a vosotras", .toMe = u"a nosotros",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"mandar, Pablo, chica, carta"},
    {.pictureId = 5, .subjectNoun = u"el camarero", .verb3 = u"vende", .verb3Quien = u"vende",
     .verb1 = u"vendo", .verb2 = u"vendes", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"el coche", .objectDef = u"el coche", .objectPronoun = u"lo",
     .indirectNoun = u"al médico",
     .clitic3 = u"le ", .clitic2 = u"te ", .clitic1 = u"me ",
     .toUsted = u"a usted", .toYou = u"a ti", .toMe = u"a mí",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"vender, camarero, médico, coche"},
    {.pictureId = 6, .subjectNoun = u"el cartero", .verb3 = u"trae", .verb3Quien = u"trae",
     .verb1 = u"traigo", .verb2 = u"traes", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"un paquete", .objectDef = u"el paquete", .objectPronoun = u"lo",
     .indirectNoun = u"a Ana",
     .clitic3 = u"le ", .clitic2 = u"te ", .clitic1 = u"me ",
     .toUsted = u"a usted", .toYou = u"a ti", .toMe = u"a mí",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"traer, cartero, Ana, paquete"},
    {.pictureId = 7, .subjectNoun = u"la maestra", .verb3 = u"explica", .verb3Quien = u"explica",
     .verb1 = u"explico", .verb2 = u"explicas", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"las matemáticas", .objectDef = u"las matemáticas", .objectPronoun = u"las",
     .indirectNoun = u"a los niños",
     .clitic3 = u"les ", .clitic2 = u"os ", .clitic1 = u"nos ",
     .toUsted = u"a ustedes", .toYou = u"a vosotros", .toMe = u"a nosotros",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"explicar, maestra, niño, matemáticas"},
    {.pictureId = 8, .subjectNoun = u"Carmen", .verb3 = u"escribe", .verb3Quien = u"escribe",
     .verb1 = u"escribo", .verb2 = u"escribes", .hacer3 = u"hace", .hacer2 = u"haces",
     .objectIndef = u"una carta", .objectDef = u"la carta", .objectPronoun = u"la",
     .indirectNoun = u"a Juan",
     .clitic3 = u"le ", .clitic2 = u"te ", .clitic1 = u"me ",
     .toUsted = u"a usted", .toYou = u"a ti", .toMe = u"a mí",
     .formalSubject = u"usted", .firstSubject = u"yo",
     .wordList = u"escribir, Carmen, Juan, carta"},
    // The only plural subject: "Quién" still takes the singular verb, and the first and
    // second persons are "nosotros" and "vosotros".
    {.pictureId = 9, .subjectNoun = u"los camareros", .verb3 = u"sirven", .verb3Quien = u"sirve",
     .verb1 = u"servimos", .verb2 = u"servís", .hacer3 = u"hacen", .hacer2 = u"hacéis",
     .objectIndef = u"vino", .objectDef = u"el vino", .objectPronoun = u"lo",
     .indirectNoun = u"a los clientes",
     .clitic3 = u"les ", .clitic2 = u"os ", .clitic1 = u"nos ",
     .toUsted = u"a ustedes", .toYou = u"a vosotros", .toMe = u"a nosotros",
     .formalSubject = u"ustedes", .firstSubject = u"nosotros",
     .wordList = u"servir, camarero, cliente, vino"},
};
// clang-format on

// The templates rely on this spacing: a clitic carries its one trailing space, so it is written
// directly before the verb; every other entry is bare.
constexpr bool isBare(QStringView text) {
    // The test for empty comes first because front() and back() need at least one character. Only
    // the two ends are looked at, so the inner spaces of "a la secretaria" pass, while " yo" and
    // "yo " fail.
    return !text.isEmpty() && text.front() != u' ' && text.back() != u' ';
}

// Accepts a word followed by exactly one space. "le " passes, since chopping the last character
// leaves the bare "le"; "le" lacks the space, and "le  " leaves "le ", which is not bare.
constexpr bool isClitic(QStringView text) {
    // The size test guards back() and makes sure that something is left after chopping; a lone
    // space stops here.
    return text.size() >= 2 && text.back() == u' ' && isBare(text.chopped(1));
}

// Runs over the whole table and stops at the first entry that breaks the spacing. It is constexpr,
// like the two helpers, so that the static_assert below can evaluate it during compilation. The
// pictureId is not looked at.
constexpr bool spacingHolds() {
    for (const SentenceWords& w : kVocabulary) {
        // These are the 17 texts without a trailing space; the three clitics follow in their own
        // loop. The fields are listed by hand, so a new text field in SentenceWords stays
        // unchecked until it is added to one of the two lists. A field left out of a designated
        // initialiser is an empty view and fails here as well.
        for (const QStringView entry :
             {w.subjectNoun, w.verb3, w.verb3Quien, w.verb1, w.verb2, w.hacer3, w.hacer2,
              w.objectIndef, w.objectDef, w.objectPronoun, w.indirectNoun, w.toUsted, w.toYou,
              w.toMe, w.formalSubject, w.firstSubject, w.wordList}) {
            if (!isBare(entry))
                return false;
        }
        // The clitics need the opposite rule: without its space "le " would join the verb as
        // "leda" instead of "le da", and a second space would spoil the comparison with the
        // learner's sentence.
        for (const QStringView clitic : {w.clitic3, w.clitic2, w.clitic1}) {
            if (!isClitic(clitic))
                return false;
        }
    }
    return true;
}
// A stray or missing space stops the build, and nothing is checked at run time. The message does
// not say which entry is at fault, so look first at the row edited last.
static_assert(spacingHolds(), "a vocabulary entry has stray spaces");

} // namespace

// The index is the sentence number minus one and not the pictureId, which runs two ahead of it:
// index 0 holds picture 2 and index 7 holds picture 9. Reordering rows would give a sentence the
// words of another picture. The view stays valid for the whole run.
std::span<const SentenceWords> vocabulary() {
    return kVocabulary;
}

} // namespace zol::builder
