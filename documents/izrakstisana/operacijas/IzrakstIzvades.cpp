/*
 * Serves two outputs of a waybill: the certificate documents of its lines and its receipt.
 * IzrSertifikatuDokumenti lists templates with line keys, and IzrSertifikataDati prepares the
 * query that fills one of them from such a key. IzrDrukatCeku checks and locks the waybill, then
 * hands over to the routine registered in IzrCekaRutinas for the register kind of its department.
 */
#include "documents/izrakstisana/operacijas/IzrakstIzvades.h"
#include "common/data/Lietotajs.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "sesija/Tiesibas.h"

// Lines without a certificate, or whose certificate has no template, are left out. A template used
// by two lines is listed twice, because each document is filled with the values of its own line.
std::vector<IzrSertifikataDokuments> IzrSertifikatuDokumenti(db::Connection& c, qint64 pavadzime) {
    std::vector<IzrSertifikataDokuments> r;
    db::Query q(
        c, QStringLiteral("SELECT S.FAILS, L.ISN FROM O_PRCOUT L JOIN N_SERTIF S ON S.ISN = L.ISSERTIF "
                          "WHERE L.ISPAVOUT = :P AND S.FAILS IS NOT NULL AND S.FAILS <> '' ORDER BY L.ISN"));
    q.setParam(u"P", pavadzime);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString().trimmed(), q.field(1).asInt64()});
    return r;
}

// Only prepares the query; opening it is left to the caller. Weights and packaging are multiplied
// by the line's quantity, so NETTO 0.5 with a quantity of 12 gives 6, while the nutrition values
// stay as in the goods card. Client and certificate are left joins, so a line lacking either still
// gives its row.
void IzrSertifikataDati(db::Query& q, qint64 rinda) {
    q.setSql(QStringLiteral(
        "SELECT K.GNOS AS PRECE, K.GNOS2, K.ARTIKULS, K.ARTIKULS2, K.KOMENTARS, K.NETTO * L.DAUDZUMS AS "
        "NETTO_SUMMA, K.BRUTOSVARS * L.DAUDZUMS AS BRUTO_SUMMA, K.IEPAK_STIKLS * L.DAUDZUMS AS IEPAK_STIKLS, "
        "K.IEPAK_PLASTMASA * L.DAUDZUMS AS IEPAK_PLASTMASA, K.IEPAK_METALS * L.DAUDZUMS AS IEPAK_METALS, "
        "K.IEPAK_PAPIRS_KOMPON * L.DAUDZUMS AS IEPAK_PAPIRS_KOMPON, K.IEPAK_KOKSNE * L.DAUDZUMS AS "
        "IEPAK_OKSIS, "
        "K.IEPAK_PET * L.DAUDZUMS AS IEPAK_PET, K.TAUKI, K.PIESATIN_TAUKI, K.OGLHIDRATI, K.CUKURS, "
        "K.SKIEDRVIELAS, K.OLBALTUMV, K.SALS, S.GNOS AS SERTIFIKATS, S.DERIGSLIDZ AS SERTIF_DERIGSLIDZ, "
        "P.NR_PAVADZ, P.DATUMS, N.GNOS AS KLIENTS, L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT P ON P.ISN = "
        "L.ISPAVOUT JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN N_KLIENT N ON N.ISN = P.ISKLIENT LEFT "
        "JOIN "
        "N_SERTIF S ON S.ISN = L.ISSERTIF WHERE L.ISN = :RINDA"));
    q.setParam(u"RINDA", rinda);
}

// One table for the whole program, created at the first call, so routines can be registered even
// during static initialisation.
std::map<int, IzrCekaRutina>& IzrCekaRutinas() {
    static std::map<int, IzrCekaRutina> r;
    return r;
}

bool IzrNodalasKatalogaCeks(int veids) {
    return veids == 8 || veids == 18;
}

bool IzrDrukatCeku(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime, QWidget* owner,
                   bool nodalasKatalogs) {
    // the receipt locks its waybill: a change of the waybill
    if (!IrTiesibas(sesija, QStringLiteral("18"), 1))
        throw core::Error(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("AttiritParbDaudzumu2"),
                                        QStringLiteral("Jums nav tiesības labot !!!")));
    int nodala = 0;
    {
        db::Query q(c, QStringLiteral("SELECT APMAKS_SUM, ISNODALA FROM O_PAVOUT WHERE ISN = :P"));
        q.setParam(u"P", pavadzime);
        q.open();
        // An unknown waybill ends here, before anything is locked.
        if (q.eof()) return false;
        // Only the printing command refuses a paid waybill; the folder command goes on with it.
        if (!nodalasKatalogs && q.field(0).asDouble() > 0)
            throw core::Error(
                TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("Drukteku1Click3"),
                              QStringLiteral("Pavadzīme jau ir apmaksāta, čeku izsist nevar !!!")));
        nodala = q.field(1).asInt();
    }
    // The lock comes before the register kind is looked up, so the waybill stays locked even when
    // one of the checks below returns false.
    BloketPavadzimi(c, sesija.LietotajaDati(), int(pavadzime));
    db::Query k(c, QStringLiteral("SELECT KASESAPAR FROM N_DEPART WHERE ISN = :N"));
    k.setParam(u"N", nodala);
    k.open();
    const int veids = k.eof() ? 0 : int(k.field(0).asDouble());
    // Kind 8 under the printing command stops here, as does kind 1 under the folder command.
    if (IzrNodalasKatalogaCeks(veids) != nodalasKatalogs) return false;
    const auto i = IzrCekaRutinas().find(veids);
    // An entry holding an empty function counts as no routine, since calling it would throw.
    if (i == IzrCekaRutinas().end() || !i->second) return false;
    return i->second(c, sesija, pavadzime, veids, owner);
}
