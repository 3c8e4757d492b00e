// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace zol::builder {

// The words of one of the eight pictures. The grammatical number is a property of the sentence:
// the subject is plural only in sentence 8, the indirect object in sentences 2, 3, 6 and 8, and
// every entry below already agrees with it. Texts are UTF-8.
struct SentenceWords {
    int pictureId;           // bitmap resource shown in Image1 (2 to 9)
    const char* subjectNoun; // {S}
    const char* verb3;       // {V3}
    const char* verb3Quien;  // {V3} in a question asked with "Quién" (agrees with "Quién")
    const char* verb1;       // {V1}
    const char* verb2;       // {V2}
    const char* hacer3; // {H3}: "hacer" agreeing with the third-person subject ("Qué hace …?")
    const char* hacer2; // {H2}: "hacer" for tú/vosotros ("Qué haces?")
    const char* objectIndef;   // {Oi}
    const char* objectDef;     // {Od}
    const char* objectPronoun; // {Op}
    const char* indirectNoun;  // {I}
    const char* clitic3;       // {C3}; every clitic ends with one space and stands before the verb
    const char* clitic2;       // {C2}
    const char* clitic1;       // {C1}
    const char* toUsted;       // {AU}
    const char* toYou;         // {AT}
    const char* toMe;          // {AM}
    const char* formalSubject; // {U}: "usted" or "ustedes"
    const char* firstSubject;  // {Y}: "yo" or "nosotros"
    const char* wordList;      // shown when the learner clicks the picture
};

// Index 0..7 is sentence 1..8 (sentenceIndex of the window).
std::span<const SentenceWords> vocabulary();

} // namespace zol::builder
