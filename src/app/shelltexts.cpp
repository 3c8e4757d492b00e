// SPDX-License-Identifier: MIT
#include "app/shelltexts.h"

#include "core/textrules.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zol::shelltexts {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The letters of the answer box's key table, in the order the help lists them.
constexpr QStringView kHelpLetters = u"áéíóúñ¡¿";
constexpr int kAccentIndent = 16;
// The help's first line, shown and spoken alike.
constexpr QStringView kAccentHelpIntro =
    u"Las letras acentuadas y signos especiales son como sigue (sobre la base del teclado "
    u"inglés):";

// A key of the table as a screen reader should say it: at its usual punctuation level it
// passes over a lone apostrophe or bracket in silence.
QString keyInWords(QChar key) {
    switch (key.unicode()) {
    case u'\'': return u"apóstrofo"_s;
    case u';': return u"punto y coma"_s;
    case u'`': return u"acento grave"_s;
    case u'\\': return u"barra invertida"_s;
    case u'/': return u"barra"_s;
    case u'[': return u"corchete de apertura"_s;
    case u'@': return u"arroba"_s;
    case u'#': return u"almohadilla"_s;
    default: return QString(key);
    }
}

} // namespace

QString selectionSurfaceHint() {
    // The reference is held together by no-break spaces so that the line wraps before it and
    // shows it on a line of its own, whatever the font's width.
    QString reference = u"(el libro de ejercicios que acompaña a ZOL)"_s;
    reference.replace(u' ', QChar::Nbsp);
    return u"Las cifras indican las unidades y los ejercicios del libro de ejercicios "
           u"gramaticales de español:"_s +
           QString(48, u' ') + reference;
}

QString closeHint() {
    return u"Para salir del programa pulse aquí."_s;
}

QString informationTitle() {
    return QStringLiteral("Mi ez?");
}

QString informationText() {
    // The Hungarian texts are written with "õ" and "û" where Hungarian has ő and ű, as every
    // text of the program is.
    const QStringList parts = {
        u"Ez a program jelenlegi formájában egy készülõ spanyol nyelvtani "
        u"gyakorlatgyûjtemény egyik fejezetének próbaváltozata. Szabadon másolható és "
        u"terjeszthetõ. A ZOL készítõi nem vállalnak felelõsséget a telepítés vagy a "
        u"használat során esetleg elõforduló hibákért. A program szabályos Windows-"
        u"alkalmazás, amelyet szükség esetén az elsõ lemezen található telepítõprogram "
        u"(setup) futtatásával kell szabályosan telepíteni. A nyelvi programok (.exe "
        u"kiterjesztésû fájlok) tetszõleges mappába helyezhetõk, az esetleges adatfájlok "
        u"(.mdb kiterjesztésû fájlok) helye azonban kötött: ez lehet például egy "
        u"másik programcsalád közös adatmappája. A programmal és a nyelvi anyaggal "
        u"kapcsolatos észrevételeket, javaslatokat a ZOL készítõi szívesen fogadják."_s,
        u"Equipo ZOL, spanyol nyelvtani gyakorlóprogramok"_s,
        u"Postacím: lásd a ZOL programlemezének kísérõlapját"_s,
        u"E-mail: lásd a ZOL programlemezének kísérõlapját"_s,
    };
    return parts.join(kLineBreak);
}

QString accentHelpTitle() {
    return u"Cómo ..."_s;
}

QString accentHelpText() {
    QStringList lines;
    lines << kAccentHelpIntro.toString();
    for (qsizetype i = 0; i < kHelpLetters.size(); ++i) {
        const QChar letter = kHelpLetters[i];
        const bool last = i == kHelpLetters.size() - 1;
        lines << QString(kAccentIndent, u' ') + letter + u" = " + accentedKeyFor(letter) +
                     (last ? u" ." : u" ");
    }
    lines << u"Por supuesto, se pueden utilizar también los teclados español o  húngaro "
             u"(insertándose, en este último caso, la \"ñ\", la \"¡\" y la \"¿\" con "
             u"Alt+Número), etc."_s;
    return lines.join(kLineBreak);
}

QString accentHelpSpokenText() {
    QStringList lines;
    lines << kAccentHelpIntro.toString();
    for (const QChar letter : kHelpLetters) {
        const QChar key = accentedKeyFor(letter);
        lines << letter + u" = " + key + u" (" + keyInWords(key) + u"),";
    }
    lines.last().chop(1);
    lines.last() += u'.';
    lines << u"Por supuesto, se pueden utilizar también los teclados español o húngaro "
             u"(insertándose, en este último caso, la \"ñ\", la \"¡\" y la \"¿\" con "
             u"Alt+Número), etc."_s;
    return lines.join(u'\n');
}

} // namespace zol::shelltexts
