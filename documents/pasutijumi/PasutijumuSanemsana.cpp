/*
 * Decides whether an order may be filled from the exchange service: it must be new and have a
 * department and an agent, and the first failed test returns its message and focus field.
 */
#include "documents/pasutijumi/PasutijumuSanemsana.h"

#include "common/data/Valodas.h"

DravexParbaude DravexSanemsanasParbaude(bool jaunsPasutijums, int nodala, int agents) {
    if (!jaunsPasutijums)
        return {TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("Patjumusaem1Click1"),
                              QStringLiteral("Pasūtījumam jābūt režīmā JAUNS !!!")),
                QString()};
    if (nodala == 0)
        return {TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                              QStringLiteral("Nav ievadīta nodaļa/noliktava !!!")),
                QStringLiteral("BtNodala")};
    // Tested last, so an order lacking both fields names BtNodala first.
    if (agents == 0)
        return {TranslateLine(QStringLiteral("PasutPiegArStatistiku"), QStringLiteral("btNewPasutClick1"),
                              QStringLiteral("Nav ievadīts aģents !!!")),
                QStringLiteral("BtAgents")};
    return {};
}
