/*
 * Turns a whole sales waybill into another document: a return with the same lines, or a transfer
 * that brings goods from a chosen department to the one that sold them. Both functions read the
 * source into memory first and then write through a table object inside a retried block: header,
 * then lines, then Saglabat. The key of the new document is returned. The return copies quantities
 * as they are, while the transfer limits them to the stock at hand.
 */
#include "documents/izrakstisana/operacijas/IzrakstParveidosana.h"
#include "common/data/Lietotajs.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Tiesibas.h"
#include <vector>

namespace {

QString ipT(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

// The return is dated `sodien` but keeps the number of the sales waybill. A waybill without lines
// still gives a return, made of the header alone.
qint64 AtgrieztVisuPavadzimi(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                             const QDate& sodien) {
    db::Query h(c,
                QStringLiteral("SELECT ISNODALA, ISAGENTS, ISKLIENT, ISMASINA, ISKLSTRV, BANK_NR, KOMENTARS, "
                               "NELEGALIZ, PVN_REVERSS, NR_PAVADZ, DATUMS FROM O_PAVOUT WHERE ISN = :P"));
    h.setParam(u"P", pavadzime);
    h.open();
    if (h.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta."));
    // The day tested is that of the original waybill, not the day of the return.
    if (!DienaNavBloketa(sesija, h.field(10).asDate()))
        throw core::Error(
            ipT("Pasutijumi", "MakeAtgrPZ1", "Datums ir bloķēts, atgriešanu izdarīt nedrīkst !!!"));
    struct Rinda {
        qint64 isn;
        int prece, sertifikats;
        double cena, daudzums, atlaide, iepCena;
    };
    std::vector<Rinda> rindas;
    {
        // This query hides the user parameter `l` inside the block. The block has to end before
        // the table object below is built from the user.
        db::Query l(c,
                    QStringLiteral("SELECT ISN, ISPRECE, ISSERTIF, CENA, DAUDZUMS, PIECENOJ, IEP_CENA FROM "
                                   "O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN"));
        l.setParam(u"P", pavadzime);
        for (l.open(); !l.eof(); l.next())
            rindas.push_back({l.field(0).asInt64(), l.field(1).asInt(), l.field(2).asInt(),
                              l.field(3).asDouble(), l.field(4).asDouble(), l.field(5).asDouble(),
                              l.field(6).asDouble()});
    }
    qint64 galva = 0;
    // a lock conflict on a stock row writes the whole return again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Built anew on each attempt, so no field or key from a failed run is carried over. The
        // header query `h` stays open on its row outside the block, which lets a repeated run read
        // the same values.
        TO_atgpavTable w(c, l);
        w.ISNODALA = h.field(0).asInt();
        w.ISAGENTS = h.field(1).asInt();
        w.ISKLIENT = h.field(2).asInt();
        w.ISMASINA = h.field(3).asInt();
        w.ISKLSTRV = h.field(4).asInt();
        w.BANK_NR = h.field(5).asInt();
        w.KOMENTARS = h.field(6).asString();
        // An empty flag is stored as "F", so the return does not carry a blank one.
        w.NELEGALIZ =
            h.field(7).asString().trimmed().isEmpty() ? QStringLiteral("F") : h.field(7).asString().trimmed();
        w.PVN_REVERSS = h.field(8).asString();
        w.NR_PAVADZ = h.field(9).asString();
        w.DATUMS = sodien;
        w.FROM_WHAT = 2;
        w.OperacijuPiezimes = QStringLiteral("O_PAVOUT->O_ATGPAV ISPAVOUT=%1").arg(pavadzime);
        // A key of 0 means that the header was not inserted. Throwing here leaves the block before
        // Saglabat.
        if (w.O_ATGPAVInsert() == 0)
            throw core::Error(QStringLiteral("Neizdevās izveidot atgriešanas pavadzīmi !!!"));
        // Switched on after the header is in and before the first line, so it applies to the line
        // inserts.
        w.KustetAtlikumu = true;
        for (const Rinda& r : rindas) {
            w.ISPRECE = r.prece;
            w.ISSERTIF = r.sertifikats;
            w.CENA = r.cena;
            w.DAUDZUMS = r.daudzums;
            w.PIECENOJ = r.atlaide;
            w.IEP_CENA = r.iepCena;
            // Replaces the header's note, so that each line is traced to the sales line it came
            // from.
            w.OperacijuPiezimes = QStringLiteral("O_PRCOUT->O_ATGPRC ISPRCOUT=%1").arg(r.isn);
            w.O_ATGPRCInsert();
            if (w.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot atgriešanas rindu !!!"));
        }
        w.Saglabat();
        // Taken after Saglabat, so the returned key belongs to the attempt that went through.
        galva = w.ISATGPAV;
    });
    return galva;
}

// `nodalaNo` gives the goods and the waybill's own department receives them. The price number and
// the departments are checked before anything is written.
qint64 ParvietotVisuPavadzimi(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                              int nodalaNo, int cenasNr, const QDate& sodien) {
    if (nodalaNo <= 0)
        throw core::Error(ipT("ParvietotFromMem", "btParvietotClick2", "Jāizvēlas nodaļa !!!"));
    if (cenasNr < 1 || cenasNr > kPavadzimesCenas)
        throw core::Error(ipT("ParvietotVisuIzr", "btParvietotClick3", "Jāizvēlas pārdošanas cena !!!"));
    // the price column by number from the fixed range PARDCENA1 … PARDCENA16
    const QString cena =
        cenasNr == kPavadzimesCenas
            ? QStringLiteral("O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*(1+COALESCE("
                             "O_PRCOUT.NODOKLIS,0)/100.00)")
            : QStringLiteral("COALESCE(N_KLPREC.PARDCENA%1,0)").arg(cenasNr);
    struct Rinda {
        int prece;
        double daudzums, nodoklis, cena;
        bool pakalpojums;
    };
    std::vector<Rinda> rindas;
    int nodalaUz = 0;
    QString numurs;
    {
        db::Query q(
            c, QStringLiteral("SELECT O_PAVOUT.ISNODALA, O_PRCOUT.ISPRECE, O_PRCOUT.DAUDZUMS, "
                              "O_PAVOUT.NR_PAVADZ, COALESCE(N_KLPREC.NODOKLIS,0), %1, N_KLPREC.PAKALPOJ "
                              "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC "
                              "ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :P ORDER BY "
                              "O_PRCOUT.ISN")
                   .arg(cena));
        q.setParam(u"P", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            // The department and number are the same on every row, so they are taken from the
            // first one, while the list is still empty.
            if (rindas.empty()) {
                nodalaUz = q.field(0).asInt();
                numurs = q.field(3).asString();
            }
            rindas.push_back({q.field(1).asInt(), q.field(2).asDouble(), q.field(4).asDouble(),
                              q.field(5).asDouble(), q.field(6).asString().trimmed() == QLatin1String("T")});
        }
    }
    // This must come before the department comparison, because without rows `nodalaUz` is still 0.
    // A waybill that does not exist ends here too, since the query then returns nothing.
    if (rindas.empty())
        throw core::Error(ipT("ParvietotVisuIzr", "btParvietotClick4",
                              "Pavadzīmei nav rindu, pārvietošanas pavadzīme netika veidota !!!"));
    if (nodalaUz == nodalaNo)
        throw core::Error(ipT("ParvietotVisuIzr", "btParvietotClick1",
                              "Nodala no kuras tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!"));
    qint64 galva = 0;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        TO_parpavTable w(c, l);
        w.ISNODALANO = nodalaNo;
        w.ISNODALAUZ = nodalaUz;
        w.NR_PAVADZ = numurs;
        w.DATUMS = sodien;
        w.OperacijuPiezimes = QStringLiteral("Pārvietot visu izrakstīšanu Ispavout=%1").arg(pavadzime);
        w.O_PARPAVInsert();
        // The insert reports its result through the key field, and 0 means there is no header to
        // attach lines to.
        if (w.ISPARVPAV == 0)
            throw core::Error(QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi !!!"));
        // Both switches are set before the first line insert, since they concern the lines.
        w.KustetAtlikumu = true;
        w.SaglabatPardCenu = true;
        // the stock a goods item still has after the earlier lines of this transfer took theirs: the
        // stock from the documents, read in the transaction that already holds those lines
        for (const Rinda& r : rindas) {
            // Services skip the stock lookup and take this constant as their available quantity.
            double pieejams = PakalpojumaAtlikums;
            if (!r.pakalpojums) pieejams = ZovadeAtlikumsProc(sesija, r.prece, nodalaNo, sodien);
            // Goods with nothing left are passed over without a message, so the transfer can have
            // fewer lines than the waybill.
            if (pieejams <= 0) continue;
            w.ISPRECE = r.prece;
            // Takes VAT out of the chosen price at the rate of the goods record: 12.10 at 21
            // percent becomes 10.
            w.PARD_CENA = r.cena / (1 + r.nodoklis / 100);
            w.CENA = 0;
            // The smaller of stock and sold quantity. With 7 in stock and two lines of 5 of the
            // same goods, the first moves 5 and the second the remaining 2.
            w.DAUDZUMS = pieejams > r.daudzums ? r.daudzums : pieejams;
            w.O_PARPRCInsert();
            if (w.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot pārvietošanas rindu !!!"));
        }
        w.Saglabat();
        galva = w.ISPARVPAV;
    });
    return galva;
}
