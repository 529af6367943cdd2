/*
 * Turns returns into new waybills: one return into a sale, or several returns of one department
 * into a transfer. Both paths first run the refusals that need no stock figures, then pass a
 * lambda to SaglabatAtkartojot. The lambda reads lines and stock, gives each line at most what is
 * still left, inserts the waybill header at the first line that gets anything, writes the gathered
 * lines and saves last. It may run more than once, so what it counts or reads has to start afresh
 * inside it.
 */
#include "documents/atgriezsana/AtgrPardotParvietot.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <map>

namespace {

// A refusal is told by kluda.nr, set to 1 whichever check failed; dokuments and rindas stay 0 and
// no control is named for the focus.
AtgrDokumentaRezultats ppAtteikt(const char* forma, const char* atslega, const QString& teksts) {
    AtgrDokumentaRezultats r;
    r.kluda = {1, QString::fromLatin1(forma), QString::fromLatin1(atslega), teksts, {}};
    return r;
}

// A return line joined with its goods card: price, markup, quantity and certificate are the
// line's, while the VAT rate, PVN_REVERSS and the service mark are the card's.
struct PpRinda {
    int isn = 0, atgriezsana = 0, prece = 0, sertifikats = 0;
    double cena = 0, piecenoj = 0, daudzums = 0, nodoklis = 0;
    bool pakalpojums = false;
    int pvnReverss = 0;
};

// The goods data handed to either writer along with a line.
rakstitaji::RindasPrece ppPrece(const PpRinda& r) {
    rakstitaji::RindasPrece p;
    p.ISN = r.prece;
    p.NODOKLIS = PrecesPVNLikme(r.nodoklis);
    p.PVN_REVERSS = r.pvnReverss;
    return p;
}

// ppRindas reads these columns by position, so the two must change together. The inner join drops
// a line whose goods have no card. The order by ISN decides which line is served first when the
// same goods repeat and stock is short.
const QString ppRinduSql = QStringLiteral(
    "SELECT L.ISN, L.ISATGPAV, L.ISPRECE, COALESCE(L.ISSERTIF, 0), L.CENA, COALESCE(L.PIECENOJ, 0), "
    "L.DAUDZUMS, "
    "K.NODOKLIS, K.PAKALPOJ, K.PVN_REVERSS FROM O_ATGPRC L JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE "
    "L.ISATGPAV = :H ORDER BY L.ISN");

std::vector<PpRinda> ppRindas(db::Connection& c, int atgriezsana) {
    std::vector<PpRinda> r;
    db::Query q(c, ppRinduSql);
    q.setParam(u"H", atgriezsana);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt(),
                     q.field(4).asDouble(), q.field(5).asDouble(), q.field(6).asDouble(),
                     q.field(7).asDouble(), q.field(8).asString().trimmed() == u"T", q.field(9).asInt()});
    return r;
}

// The goods' sale price of the number in force today, promotions included, without VAT; 0 when the
// price list gives no number.
double ppPardCena(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int prece, int nr,
                  double nodoklis) {
    TN_KlprecInfo p(c, l, f, prece);
    p.DATUMS = QDateTime(core::today(), QTime(0, 0));
    p.AkcijasCena();
    // Price numbers count from 1, so number 1 reads element 0 of the list.
    if (!p.CenuSaraksts || nr < 1 || nr > p.CenuSaraksts->size()) return 0;
    // VAT is taken out by division: 12.10 at 21% gives 12.10 / 1.21 = 10.00. A list row without a
    // value gives 0.
    return TN_KlprecInfo::RindasVertiba(p.CenuSaraksts->at(nr - 1)).value_or(0) / (1 + nodoklis / 100);
}

} // namespace

// The first check that fails decides the refusal. These checks stand before SaglabatAtkartojot, so
// a repeated attempt does not run them again.
AtgrDokumentaRezultats AtgrPardotVisu(db::Connection& c, const Lietotajs& l, int atgriezsana, int pircejs,
                                      const QString& lietotajaNodalas) {
    if (pircejs == 0)
        return ppAtteikt("SanemtVisuIzr", "btSanemtClick1", QStringLiteral("Jāizvēlas klients !!!"));
    if (!IrTiesibas(l, QStringLiteral("18"), 2))
        return ppAtteikt("Atgriezsana", "PardotVisuTiesibas",
                         QStringLiteral("Jums nav tiesību izrakstīt pavadzīmes !!!"));
    const AtgrRindasGalva g = AtgrRindasGalvaNo(c, atgriezsana);
    const int agents = db::scalar<int>(c, QStringLiteral("SELECT ISAGENTS FROM O_ATGPAV WHERE ISN = :H"),
                                       {{"H", atgriezsana}}, 0);
    if (g.isn == 0 || g.nodala == 0)
        return ppAtteikt("Parcenosana", "BtDeleteClick1", QStringLiteral("Nav datu, ko izrakstīt !!!"));
    if (!IrSaraksta(lietotajaNodalas, g.nodala))
        return ppAtteikt("Atgriezsana", "PardotVisuNodala",
                         QStringLiteral("Jums ir aizliegts strādāt ar šo nodaļu !!!"));
    // Today is tested and not the return's own date, because the new waybill is dated today.
    if (!DienaNavBloketa(c, core::today()))
        return ppAtteikt("Atgriezsana", "PardotVisuDatums",
                         QStringLiteral("Datums ir bloķēts, izrakstīšanu izdarīt nedrīkst !!!"));
    if (db::scalar<QString>(c, QStringLiteral("SELECT NELAUT_IZRAKSTIT FROM N_KLIENT WHERE ISN = :K"),
                            {{"K", pircejs}}, QString())
            .trimmed() == u"T")
        return ppAtteikt(
            "Atgriezsana", "PardotVisuBloketais",
            QStringLiteral("Uz doto klientu nav tiesības izrakstīt pavadzīmes (klients bloķēts) !!!"));
    AtgrDokumentaRezultats rez;
    // another workstation's lock undoes the whole sale, read and written again: stock may have changed
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // An undone attempt must leave nothing behind: a key kept in dokuments would make the next
        // run skip the header insert, and rindas would count the same lines twice.
        rez = {};
        const std::vector<PpRinda> rindas = ppRindas(c, atgriezsana);
        // What the department still holds, lowered as lines take their share. Read inside the
        // lambda so that a repeat starts from the current stock.
        PieejamieAtlikumi pieejamie = TekosieAtlikumi(c, g.nodala);
        TO_prcoutTable w(c, l);
        w.ISKLIENT = pircejs;
        w.ISNODALA = g.nodala;
        w.ISAGENTS = agents;
        w.DATUMS = core::today();
        w.NR_PAVADZ = g.numurs;
        w.OperacijuPiezimes = QStringLiteral("O_ATGPAV(%1)->O_PAVOUT").arg(atgriezsana);
        for (const PpRinda& r : rindas) {
            // A service takes PakalpojumaAtlikums in place of a stock figure and does not lower
            // the tally below.
            const double ir = r.pakalpojums ? PakalpojumaAtlikums : pieejamie.ir({r.prece});
            if (ir <= 0) continue;
            // The header waits for the first line that can be sold, so a return with nothing in
            // stock inserts none. dokuments doubles as the mark that the header exists.
            if (rez.dokuments == 0) {
                rez.dokuments = w.O_PAVOUTInsert();
                if (rez.dokuments == 0)
                    throw core::Error(QStringLiteral("Neizdevās izveidot izrakstīšanas pavadzīmi !!!"));
                w.ISPAVOUT = rez.dokuments;
            }
            w.ISPRECE = r.prece;
            w.ISSERTIF = r.sertifikats;
            w.CENA = r.cena;
            w.SaglabatCenu = true;
            w.ATLAIDE = r.piecenoj;
            // The smaller of the wanted and the remaining quantity. With 7 in stock and two lines
            // of the same goods for 5 and 4, the first gets 5 and the second 2.
            w.DAUDZUMS = r.daudzums < ir ? r.daudzums : ir;
            // Replaces the note set for the header, so that each line names the return line it
            // came from.
            w.OperacijuPiezimes = QStringLiteral("O_ATGPRC(%1)->O_PRCOUT").arg(r.isn);
            w.KustetAtlikumu = true;
            w.O_PRCOUTPievienot(ppPrece(r));
            if (!r.pakalpojums) pieejamie.panemt({r.prece}, w.DAUDZUMS);
            ++rez.rindas;
        }
        // The lines gathered above are written here, and a key of 0 means one failed. Throwing
        // ends the unit, so no waybill is kept with part of its lines.
        for (const int isn : w.O_PRCOUTIerakstit())
            if (isn == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!"));
        // With no line taken no header was inserted either, so the lambda can leave without
        // Saglabat and hand back a refusal.
        if (rez.rindas == 0) {
            rez = ppAtteikt(
                "Atgriezsana", "PardotVisuNekas",
                QStringLiteral("Nevienai pavadzīmes precei nav atlikuma, pavadzīme netika izrakstīta !!!"));
            return;
        }
        w.Saglabat();
    });
    return rez;
}

AtgrDokumentaRezultats AtgrParvietotVisas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                          const std::vector<int>& atgriezsanas, int nodalaUz, int cenasNr) {
    // Exactly 1500 returns still pass. The number marked is tested before any header is read.
    if (int(atgriezsanas.size()) > AtgrParvietotLimits)
        return ppAtteikt("", "",
                         QStringLiteral("Iezīmētas vairāk par 1500 pavadzīmēm !!!\n Lūdzu samazinat iezīmēto "
                                        "pavadzīmju skaitu !!! ") +
                             QString::number(atgriezsanas.size()));
    if (atgriezsanas.empty())
        return ppAtteikt("Atgriezsana", "Prvietotvisupavadzmi1Click1",
                         QStringLiteral("Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!"));
    if (nodalaUz == 0)
        return ppAtteikt("ParvietotFromMem", "btParvietotClick2", QStringLiteral("Jāizvēlas nodaļa !!!"));
    if (!IrTiesibas(l, QStringLiteral("13"), 2))
        return ppAtteikt("Atgriezsana", "ParvietotVisuTiesibas",
                         QStringLiteral("Jums nav tiesību veidot pārvietošanas pavadzīmes !!!"));
    // every return's header, in the order they were marked
    std::vector<AtgrRindasGalva> galvas;
    // A return that is no longer found is left out silently; only when none remains is the move
    // refused, with the same message as for an empty choice.
    for (const int h : atgriezsanas) {
        const AtgrRindasGalva g = AtgrRindasGalvaNo(c, h);
        if (g.isn != 0) galvas.push_back(g);
    }
    if (galvas.empty())
        return ppAtteikt("Atgriezsana", "Prvietotvisupavadzmi1Click1",
                         QStringLiteral("Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!"));
    // The waybill has a single source department, so the first return's department is the one the
    // others must match.
    const int nodala = galvas.front().nodala;
    for (const AtgrRindasGalva& g : galvas)
        if (g.nodala != nodala)
            return ppAtteikt(
                "Atgriezsana", "ParvietotVisuNodalas",
                QStringLiteral("Iezīmētās pavadzīmes ir no vairākām nodaļām, pārvietot var tikai "
                               "vienas nodaļas pavadzīmes !!!"));
    if (nodala == nodalaUz)
        return ppAtteikt(
            "ParvietotFromMem", "btParvietotClick3",
            QStringLiteral("Nodala uz kuru tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!"));
    if (!DienaNavBloketa(c, core::today()))
        return ppAtteikt("Atgriezsana", "ParvietotVisuDatums",
                         QStringLiteral("Datums ir bloķēts, pārvietošanu izdarīt nedrīkst !!!"));
    AtgrDokumentaRezultats rez;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        rez = {};
        // One tally serves all the returns: with 5 in stock and returns of 3 and 6 of the same
        // goods, the first moves 3 and the second 2.
        PieejamieAtlikumi pieejamie = TekosieAtlikumi(c, nodala);
        std::map<int, double> cenas; // the goods' sale price without VAT, read once
        TO_parpavTable w(c, l);
        w.ISNODALANO = nodala;
        w.ISNODALAUZ = nodalaUz;
        w.DATUMS = core::today();
        // The number comes from the first return found, even if none of its own lines can be
        // moved.
        w.NR_PAVADZ = galvas.front().numurs;
        w.KustetAtlikumu = true;
        w.SaglabatPardCenu = true;
        for (const AtgrRindasGalva& g : galvas)
            for (const PpRinda& r : ppRindas(c, g.isn)) {
                const double ir = r.pakalpojums ? PakalpojumaAtlikums : pieejamie.ir({r.prece});
                if (ir <= 0) continue;
                if (rez.dokuments == 0) {
                    w.OperacijuPiezimes =
                        QStringLiteral("PARV.VISU P/Z NO O_ATGPAV Isn=%1").arg(galvas.front().isn);
                    w.O_PARPAVInsert();
                    // The transfer writer reports the new key in ISPARVPAV, so success is read
                    // there after the insert.
                    if (w.ISPARVPAV == 0)
                        throw core::Error(QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi !!!"));
                    rez.dokuments = w.ISPARVPAV;
                }
                // The goods key alone is enough for the lookup, since the price number is fixed
                // for the call and the VAT rate comes from the goods card.
                auto cena = cenas.find(r.prece);
                if (cena == cenas.end())
                    cena = cenas
                               .emplace(r.prece,
                                        ppPardCena(c, l, f, r.prece, cenasNr, PrecesPVNLikme(r.nodoklis)))
                               .first;
                w.ISPRECE = r.prece;
                // One writer object serves all lines, so both fields are emptied before each line
                // is added.
                w.ARTIKULS.clear();
                w.ARTIKULS2.clear();
                w.CENA = r.cena;
                w.PARD_CENA = cena->second;
                w.DAUDZUMS = r.daudzums < ir ? r.daudzums : ir;
                w.ISSERTIF = r.sertifikats;
                w.OperacijuPiezimes = QStringLiteral("PARV.VISU P/Z NO O_ATGPRC Isn=%1").arg(r.isn);
                w.O_PARPRCPievienot(ppPrece(r));
                if (!r.pakalpojums) pieejamie.panemt({r.prece}, w.DAUDZUMS);
                ++rez.rindas;
            }
        // As in the sale, one line with key 0 gives up the whole transfer.
        for (const int isn : w.O_PARPRCIerakstit())
            if (isn == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!"));
        if (rez.rindas == 0) {
            rez =
                ppAtteikt("Atgriezsana", "ParvietotVisuNekas",
                          QStringLiteral("Nevienu preci nevar pārvietot, pavadzīmes netika pārvietotas !!!"));
            return;
        }
        // Comes last, once the header and all its lines have been written.
        w.Saglabat();
    });
    return rez;
}
