/*
 * Replaces the prices of a waybill's lines with list prices, taken without VAT from the price
 * column that the waybill's department selects. Checks and the optional question come first, then
 * old and new prices are read together, and finally the log entries, prices and waybill totals are
 * written in one unit.
 */
#include "documents/izrakstisana/riki/IzrakstSarakstaCenas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <vector>

// A lock comes back as the message to show. An empty string means the prices were replaced, but
// also that the waybill was not found or the user declined.
QString MainitCenasNoSaraksta(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime,
                              const std::function<bool(const QString&)>& apstiprinat) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    db::Query h(
        c, QStringLiteral("SELECT H.DATUMS, H.PZ_BLOK, H.NR_PAVADZ, COALESCE(D.CENKODS, 0) FROM O_PAVOUT H "
                          "LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE H.ISN = :P"));
    h.setParam(u"P", pavadzime);
    h.open();
    if (h.eof()) return {};
    const QDate datums = h.field(0).asDate();
    const QString numurs = h.field(2).asString();
    // The left join keeps a waybill without a department; its 0 is outside 1 to 16 and so falls
    // back to column 1 below.
    int cenasNr = h.field(3).asInt();
    if (!DienaNavBloketa(sesija, datums))
        return TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                             QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
    if (h.field(1).asString().trimmed() == QLatin1String("T"))
        return TranslateLine(
            QStringLiteral("Izrakstisana"), QStringLiteral("MainitPardCenu1"),
            QStringLiteral("Pavadzīme ir bloķēta, pārrēķināt pārdošanas ceenas nedrīkst !!!"));
    // The header query is closed before the question, so it does not stay open while the user
    // decides.
    h.close();
    // An empty function skips the question and goes straight on.
    if (apstiprinat &&
        !apstiprinat(TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("MainitPardCenuQ1"),
                                   QStringLiteral("Vai pārrēķināt pārdošanas cenas no preču saraksta ?"))))
        return {};
    // the column by number from the fixed range PARDCENA1 … PARDCENA16
    if (cenasNr < 1 || cenasNr > 16) cenasNr = 1;
    struct Rinda {
        qint64 Isn;
        int Prece;
        double Veca, Jauna;
    };
    std::vector<Rinda> rindas;
    {
        // List prices include VAT: 12.10 at a rate of 21 becomes 12.10 / 1.21 = 10. A null price
        // counts as 0, and a line whose goods are not in N_KLPREC drops out of the join and keeps
        // its price.
        db::Query q(
            c, QStringLiteral("SELECT L.ISN, L.ISPRECE, L.CENA, COALESCE(P.PARDCENA%1, 0) / (1 + "
                              "COALESCE(P.NODOKLIS, 0) / 100.00) FROM O_PRCOUT L JOIN N_KLPREC P ON P.ISN = "
                              "L.ISPRECE WHERE L.ISPAVOUT = :P ORDER BY L.ISN")
                   .arg(cenasNr));
        q.setParam(u"P", pavadzime);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back(
                {q.field(0).asInt64(), q.field(1).asInt(), q.field(2).asDouble(), q.field(3).asDouble()});
    }
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET CENA=:CENA WHERE ISN=:ISN"));
    // Each entry shows the change with a fixed decimal point, for example 1.500->1.750.
    for (const Rinda& r : rindas) {
        // in the unit, as the writers log: the log holds exactly the prices stored
        InsertOperacijaIB(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PRCOUT"), datums, int(r.Isn),
                          core::formatFloat(u"0.000", r.Veca, QLatin1Char('.')) + QStringLiteral("->") +
                              core::formatFloat(u"0.000", r.Jauna, QLatin1Char('.')),
                          {}, r.Prece);
        u.setParam(u"CENA", r.Jauna).setParam(u"ISN", r.Isn);
        u.exec();
    }
    // Has to follow the loop, when all lines hold their new prices, and precede the commit, so
    // that totals and prices are stored together.
    PavadzimesSummuProc(c, int(pavadzime));
    save.commit();
    return {};
}
