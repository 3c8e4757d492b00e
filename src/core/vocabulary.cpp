// SPDX-License-Identifier: MIT
#include "core/vocabulary.h"

#include <string_view>

namespace zol::builder {

namespace {

// The learner's sentence is compared character by character with forms built from these
// entries: they stay exactly as the exercise prints them.
// clang-format off
constexpr SentenceWords kVocabulary[] = {
    {.pictureId = 2, .subjectNoun = "el jefe", .verb3 = "da", .verb3Quien = "da",
     .verb1 = "doy", .verb2 = "das", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "unas flores", .objectDef = "las flores", .objectPronoun = "las",
     .indirectNoun = "a la secretaria",
     .clitic3 = "le ", .clitic2 = "te ", .clitic1 = "me ",
     .toUsted = "a usted", .toYou = "a ti", .toMe = "a mí",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "dar, jefe, secretaria, flor"},
    {.pictureId = 3, .subjectNoun = "el bibliotecario", .verb3 = "presta", .verb3Quien = "presta",
     .verb1 = "presto", .verb2 = "prestas", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "unos libros", .objectDef = "los libros", .objectPronoun = "los",
     .indirectNoun = "a los lectores",
     .clitic3 = "les ", .clitic2 = "os ", .clitic1 = "nos ",
     .toUsted = "a ustedes", .toYou = "a vosotros", .toMe = "a nosotros",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "prestar, bibliotecario, lector, libro"},
    {.pictureId = 4, .subjectNoun = "Pablo", .verb3 = "manda", .verb3Quien = "manda",
     .verb1 = "mando", .verb2 = "mandas", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "unas cartas", .objectDef = "las cartas", .objectPronoun = "las",
     .indirectNoun = "a las chicas",
     .clitic3 = "les ", .clitic2 = "os ", .clitic1 = "nos ",
     .toUsted = "a ustedes", .toYou = "a vosotras", .toMe = "a nosotros",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "mandar, Pablo, chica, carta"},
    {.pictureId = 5, .subjectNoun = "el camarero", .verb3 = "vende", .verb3Quien = "vende",
     .verb1 = "vendo", .verb2 = "vendes", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "el coche", .objectDef = "el coche", .objectPronoun = "lo",
     .indirectNoun = "al médico",
     .clitic3 = "le ", .clitic2 = "te ", .clitic1 = "me ",
     .toUsted = "a usted", .toYou = "a ti", .toMe = "a mí",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "vender, camarero, médico, coche"},
    {.pictureId = 6, .subjectNoun = "el cartero", .verb3 = "trae", .verb3Quien = "trae",
     .verb1 = "traigo", .verb2 = "traes", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "un paquete", .objectDef = "el paquete", .objectPronoun = "lo",
     .indirectNoun = "a Ana",
     .clitic3 = "le ", .clitic2 = "te ", .clitic1 = "me ",
     .toUsted = "a usted", .toYou = "a ti", .toMe = "a mí",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "traer, cartero, Ana, paquete"},
    {.pictureId = 7, .subjectNoun = "la maestra", .verb3 = "explica", .verb3Quien = "explica",
     .verb1 = "explico", .verb2 = "explicas", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "las matemáticas", .objectDef = "las matemáticas", .objectPronoun = "las",
     .indirectNoun = "a los niños",
     .clitic3 = "les ", .clitic2 = "os ", .clitic1 = "nos ",
     .toUsted = "a ustedes", .toYou = "a vosotros", .toMe = "a nosotros",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "explicar, maestra, niño, matemáticas"},
    {.pictureId = 8, .subjectNoun = "Carmen", .verb3 = "escribe", .verb3Quien = "escribe",
     .verb1 = "escribo", .verb2 = "escribes", .hacer3 = "hace", .hacer2 = "haces",
     .objectIndef = "una carta", .objectDef = "la carta", .objectPronoun = "la",
     .indirectNoun = "a Juan",
     .clitic3 = "le ", .clitic2 = "te ", .clitic1 = "me ",
     .toUsted = "a usted", .toYou = "a ti", .toMe = "a mí",
     .formalSubject = "usted", .firstSubject = "yo",
     .wordList = "escribir, Carmen, Juan, carta"},
    // The only plural subject: "Quién" still takes the singular verb, and the first and
    // second persons are "nosotros" and "vosotros".
    {.pictureId = 9, .subjectNoun = "los camareros", .verb3 = "sirven", .verb3Quien = "sirve",
     .verb1 = "servimos", .verb2 = "servís", .hacer3 = "hacen", .hacer2 = "hacéis",
     .objectIndef = "vino", .objectDef = "el vino", .objectPronoun = "lo",
     .indirectNoun = "a los clientes",
     .clitic3 = "les ", .clitic2 = "os ", .clitic1 = "nos ",
     .toUsted = "a ustedes", .toYou = "a vosotros", .toMe = "a nosotros",
     .formalSubject = "ustedes", .firstSubject = "nosotros",
     .wordList = "servir, camarero, cliente, vino"},
};
// clang-format on

// The templates rely on this spacing: a clitic carries its one trailing space, so it is written
// directly before the verb; every other entry is bare.
constexpr bool isBare(std::string_view text) {
    return !text.empty() && text.front() != ' ' && text.back() != ' ';
}

constexpr bool isClitic(std::string_view text) {
    return text.size() >= 2 && text.back() == ' ' && isBare(text.substr(0, text.size() - 1));
}

constexpr bool spacingHolds() {
    for (const SentenceWords& w : kVocabulary) {
        for (const char* entry :
             {w.subjectNoun, w.verb3, w.verb3Quien, w.verb1, w.verb2, w.hacer3, w.hacer2,
              w.objectIndef, w.objectDef, w.objectPronoun, w.indirectNoun, w.toUsted, w.toYou,
              w.toMe, w.formalSubject, w.firstSubject, w.wordList}) {
            if (!isBare(entry))
                return false;
        }
        for (const char* clitic : {w.clitic3, w.clitic2, w.clitic1}) {
            if (!isClitic(clitic))
                return false;
        }
    }
    return true;
}
static_assert(spacingHolds(), "a vocabulary entry has stray spaces");

} // namespace

std::span<const SentenceWords> vocabulary() {
    return kVocabulary;
}

} // namespace zol::builder
