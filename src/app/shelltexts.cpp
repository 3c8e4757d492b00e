// SPDX-License-Identifier: MIT
#include "app/shelltexts.h"

#include <QStringList>

namespace zol::shelltexts {

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

const QString kLineBreak = QStringLiteral("\r\n");

// The key the answer box turns into each letter, in the order the help lists them.
struct AccentKey {
    const char* letter;
    const char* key;
};
constexpr AccentKey kAccentKeys[] = {
    {"á", "'"}, {"é", ";"}, {"í", "`"}, {"ó", "\\"}, {"ú", "/"}, {"ñ", "["}, {"¡", "@"}, {"¿", "#"},
};
constexpr int kAccentIndent = 16;

} // namespace

QString selectionSurfaceHint() {
    // The reference is held together by no-break spaces so that the line wraps before it and
    // shows it on a line of its own, whatever the font's width.
    QString reference = utf8("(el libro de ejercicios que acompaña a ZOL)");
    reference.replace(u' ', QChar::Nbsp);
    return utf8("Las cifras indican las unidades y los ejercicios del libro de ejercicios "
                "gramaticales de español:") +
           QString(48, u' ') + reference;
}

QString closeHint() {
    return utf8("Para salir del programa pulse aquí.");
}

QString informationTitle() {
    return QStringLiteral("Mi ez?");
}

QString informationText() {
    // The Hungarian texts are written with "õ" and "û" where Hungarian has ő and ű, as every
    // text of the program is.
    const QStringList parts = {
        utf8("Ez a program jelenlegi formájában egy készülõ spanyol nyelvtani "
             "gyakorlatgyûjtemény egyik fejezetének próbaváltozata. Szabadon másolható és "
             "terjeszthetõ. A ZOL készítõi nem vállalnak felelõsséget a telepítés vagy a "
             "használat során esetleg elõforduló hibákért. A program szabályos Windows-"
             "alkalmazás, amelyet szükség esetén az elsõ lemezen található telepítõprogram "
             "(setup) futtatásával kell szabályosan telepíteni. A nyelvi programok (.exe "
             "kiterjesztésû fájlok) tetszõleges mappába helyezhetõk, az esetleges adatfájlok "
             "(.mdb kiterjesztésû fájlok) helye azonban kötött: ez lehet például egy "
             "másik programcsalád közös adatmappája. A programmal és a nyelvi anyaggal "
             "kapcsolatos észrevételeket, javaslatokat a ZOL készítõi szívesen fogadják."),
        utf8("Equipo ZOL, spanyol nyelvtani gyakorlóprogramok"),
        utf8("Postacím: lásd a ZOL programlemezének kísérõlapját"),
        utf8("E-mail: lásd a ZOL programlemezének kísérõlapját"),
    };
    return parts.join(kLineBreak);
}

QString accentHelpTitle() {
    return utf8("Cómo ...");
}

QString accentHelpText() {
    QStringList lines;
    lines << utf8("Las letras acentuadas y signos especiales son como sigue (sobre la base del "
                  "teclado inglés):");
    for (const AccentKey& accent : kAccentKeys) {
        const bool last = &accent == &kAccentKeys[std::size(kAccentKeys) - 1];
        lines << QString(kAccentIndent, u' ') + utf8(accent.letter) + QStringLiteral(" = ") +
                     utf8(accent.key) + (last ? QStringLiteral(" .") : QStringLiteral(" "));
    }
    lines << utf8("Por supuesto, se pueden utilizar también los teclados español o  húngaro "
                  "(insertándose, en este último caso, la \"ñ\", la \"¡\" y la \"¿\" con "
                  "Alt+Número), etc.");
    return lines.join(kLineBreak);
}

} // namespace zol::shelltexts
