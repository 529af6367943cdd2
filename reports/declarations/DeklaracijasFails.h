#pragma once
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/core/PrivateFile.h"

#include <QFile>

// Where a declaration's file goes: the user takes it to the authority's system after the program, so it
// stays in the report folder, else in the user's own kept folder, under the name the declaration has.
inline QString DeklaracijasCels(const QString& vards) {
    return DokumentuIzvade::PaliekosaisCels(vards);
}

// Writes the file at `cels` by `rakstit` whole: `rakstit` writes a file beside it, which is renamed over
// it once whole, so a run that fails leaves the earlier file as it was, and a link another user put in
// a shared folder is replaced, never written through. core::Error when it cannot.
//   RakstitVeselu(DeklaracijasCels("EDS_PVN_1_1000.XML"), [&](const QString& f) { RakstitPVN1Xml(f, …); });
template <class F> void RakstitVeselu(const QString& cels, F rakstit) {
    const QString dala = core::sidePath(cels);
    try {
        rakstit(dala);
    } catch (...) {
        QFile::remove(dala);
        throw;
    }
    QString kluda;
    if (!core::replaceWith(dala, cels, &kluda))
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, kluda));
}
