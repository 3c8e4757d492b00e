// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <span>

namespace zol::builder {

// The words of one of the eight pictures. The grammatical number is a property of the sentence:
// the subject is plural only in sentence 8, the indirect object in sentences 2, 3, 6 and 8, and
// every entry below already agrees with it.
struct SentenceWords {
    int pictureId;           // bitmap resource of the picture (2 to 9)
    QStringView subjectNoun; // {S}
    QStringView verb3;       // {V3}
    QStringView verb3Quien;  // {V3} in a question asked with "Quién" (agrees with "Quién")
    QStringView verb1;       // {V1}
    QStringView verb2;       // {V2}
    QStringView hacer3; // {H3}: "hacer" agreeing with the third-person subject ("Qué hace …?")
    QStringView hacer2; // {H2}: "hacer" for tú/vosotros ("Qué haces?")
    QStringView objectIndef;   // {Oi}
    QStringView objectDef;     // {Od}
    QStringView objectPronoun; // {Op}
    QStringView indirectNoun;  // {I}
    QStringView clitic3;       // {C3}; every clitic ends with one space and stands before the verb
    QStringView clitic2;       // {C2}
    QStringView clitic1;       // {C1}
    QStringView toUsted;       // {AU}
    QStringView toYou;         // {AT}
    QStringView toMe;          // {AM}
    QStringView formalSubject; // {U}: "usted" or "ustedes"
    QStringView firstSubject;  // {Y}: "yo" or "nosotros"
    QStringView wordList;      // shown when the learner clicks the picture
};

// Index 0..7 is sentence 1..8 (sentenceIndex of the window).
std::span<const SentenceWords> vocabulary();

} // namespace zol::builder
