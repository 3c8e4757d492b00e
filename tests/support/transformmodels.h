// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace zol::testing {

// What the model box of each transformation set reads, in the order of the sets, with one
// item of the set to reach it through a run.
struct TransformModel {
    const char* set; // the set's code
    int item;
    QString text;
};

inline const std::vector<TransformModel>& transformModels() {
    static const std::vector<TransformModel> models = {
        {"9/11", 3,
         QStringLiteral("estar          Estudiamos el español.\r\n\r\n"
                        "Estamos estudiándolo. / Lo estamos estudiando.")},
        {"5/8", 20,
         QStringLiteral("     Los periodistas buscan al director.\r\n\r\n"
                        "Al director lo buscan los periodistas.")},
        {"10/7", 30, QStringLiteral("(2)     ¿A quién buscas?\r\n\r\nTe busco a ti.")},
        {"10/8", 35,
         QStringLiteral("yo / él     ¿Te escribe tu hermana?\r\n\r\n"
                        "A mí sí me escribe, pero a él no.")},
        {"10/11", 44,
         QStringLiteral("(usted)     ¿A quién quieren ustedes entregar la carta?\r\n\r\n"
                        "Se la queremos entregar a usted. / Queremos entregársela a usted.")},
        {"10/10", 49,
         QStringLiteral("¿Preparas el té para tu marido?\r\n\r\n"
                        "¿Para él? No. Lo preparo para mí misma.")},
        {"11/12", 70,
         QStringLiteral("(2) Estoy enfermo. ¿Llamo al médico?\r\n\r\n"
                        "Llámalo. / No lo llames.")},
    };
    return models;
}

} // namespace zol::testing
