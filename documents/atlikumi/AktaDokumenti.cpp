/*
 * Writes a return or a sales waybill from the marked lines of an act. Both entry points pass a
 * callback to adRakstit, which repeats the checks of AktaDokumentaAtteikums, reads the act and its
 * lines, settles the document number and runs the callback inside a save that may be repeated. The
 * callback writes the header first, then a row for each line that has something to write, and
 * returns the header's key. The number is checked once before the save and again as its last step.
 * A refusal or a failed insert is thrown, while a stop at the number question returns 0.
 */
#include "documents/atlikumi/AktaDokumenti.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Tiesibas.h"
#include <functional>

namespace atlikumi {

namespace {

// A marked line with what its goods card adds: nodoklis is the tax percent contained in the sale
// prices, and pakalpojums tells a service, which has no stock to look up.
struct AdRinda {
    int isn = 0, prece = 0, sertifikats = 1;
    double daudzums = 0, iepCena = 0, nodoklis = 0;
    bool pakalpojums = false;
};

// The marked lines of the act, in the order given; lines of other acts are not read.
std::vector<AdRinda> adRindas(db::Connection& c, const AktaDokuments& d) {
    std::vector<AdRinda> r;
    // The left join keeps a line whose goods card is gone; it then counts as goods with tax 0.
    // Prepared once and run again for each marked key.
    db::Query q(
        c, QStringLiteral("SELECT L.ISN, L.ISPRECE, COALESCE(L.ISSERTIF, 0), COALESCE(L.DAUDZUMS, 0), "
                          "COALESCE(L.IEP_CENA, 0), COALESCE(K.NODOKLIS, 0), K.PAKALPOJ FROM O_PRATL_PRC L "
                          "LEFT JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE L.ISN = :ISN AND "
                          "L.ISPRATLPAV = :A"));
    for (const int isn : d.rindas) {
        q.setParams({{"ISN", isn}, {"A", d.akts}});
        q.open();
        // A key that finds no row, such as a line deleted since it was marked, is left out without
        // an error.
        if (!q.eof())
            r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asDouble(),
                         q.field(4).asDouble(), q.field(5).asDouble(),
                         q.field(6).asString() == QLatin1String("T")});
        q.close();
    }
    return r;
}

// Goods are measured by the stock of today, not of the document's date. A service gets the
// constant PakalpojumaAtlikums instead of a stock look-up.
double adPieejams(TMainFormDati& sesija, const AdRinda& r, int nodala) {
    return r.pakalpojums ? PakalpojumaAtlikums : ZovadeAtlikumsProc(sesija, r.prece, nodala, core::today());
}

// One usable line is enough. A line with quantity 5 and stock 0 counts for a return but not for a
// sale, which also needs stock above 0.
bool adIrKoRakstit(TMainFormDati& sesija, const std::vector<AdRinda>& rindas, int nodala, bool pardot) {
    for (const AdRinda& r : rindas)
        if (r.daudzums != 0 && (!pardot || adPieejams(sesija, r, nodala) > 0)) return true;
    return false;
}

} // namespace

// The first refusal wins, so the order decides which message the clerk sees. The act must be read
// before the department test, which needs its nodala, and the lines are read last.
std::optional<AktaAtteikums> AktaDokumentaAtteikums(TMainFormDati& sesija, db::Connection& c,
                                                    const AktaDokuments& d, bool pardot) {
    const auto atteikums = [](const char* forma, const char* atslega, const char* teksts) {
        return AktaAtteikums{QString::fromLatin1(forma), QString::fromLatin1(atslega),
                             QString::fromUtf8(teksts), AktaLauks::Nekas};
    };
    if (d.klients <= 0) return atteikums("SanemtVisuIzr", "btSanemtClick1", "Jāizvēlas klients !!!");
    if (!IrTiesibas(sesija, pardot ? QStringLiteral("18") : QStringLiteral("16"), 2))
        return pardot ? atteikums("TPardotVisuAtlikumi", "btIzrakstitClick2",
                                  "Jums nav tiesību izrakstīt jaunas pavadzīmes !!!")
                      : atteikums("TAtgrieztVisuAtlikumi", "btIzrakstitClick2",
                                  "Jums nav tiesību ievadīt jaunas atgriešanas pavadzīmes !!!");
    if (!d.datums.isValid() || !DienaNavBloketa(sesija, d.datums))
        return atteikums("o_parpav", "ParvNoSaraksta1", "Datums ir bloķēts, datus ievadīt nedrīkst !!!");
    const AktaInfo a = LasitAktu(c, d.akts);
    if (a.isn == 0)
        return atteikums("Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!");
    if (!IrSaraksta(d.atlautasNodalas, a.nodala))
        return atteikums("Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!");
    if (d.rindas.isEmpty())
        return atteikums("TAtlikumi", "IezimetasRindas1", "Nav iezīmēta neviena rinda !!!");
    if (!adIrKoRakstit(sesija, adRindas(c, d), a.nodala, pardot))
        return atteikums("TAtlikumi", "IezimetasRindas2", "Iezīmētajās rindās nav ko rakstīt !!!");
    return std::nullopt;
}

namespace {

// The checks, the marked lines read and the document written in one save with its number checked;
// `rakstit` writes it under the number as it then stands and answers its key.
int adRakstit(
    TMainFormDati& sesija, db::Connection& c, const AktaDokuments& d, bool pardot,
    const std::function<int(const AktaInfo&, const std::vector<AdRinda>&, const QString&)>& rakstit) {
    // Checked again here, so a caller that skipped the check is held to the same rules before
    // anything is written.
    if (const auto at = AktaDokumentaAtteikums(sesija, c, d, pardot)) throw core::Error(at->teksts);
    const AktaInfo a = LasitAktu(c, d.akts);
    const std::vector<AdRinda> rindas = adRindas(c, d);
    const PZDokuments kas = pardot ? PZDokuments::Pardosana : PZDokuments::Atgriezsana;
    // The same wrapped question serves the check before the save, the one inside it and each
    // repeat of the save.
    const PZNumuraJautajums vienreiz = PZJautatVienreiz(d.jautat);
    // a number seen taken is asked about before anything is written, not while the range is locked
    QString numurs = d.numurs;
    if (PZNumursAiznemts(c, kas, numurs, QString(), 0) &&
        PZNumursUnikals(c, numurs, QString(), 0, int(kas), vienreiz) < 0)
        return 0;
    // Carries the clerk's stop out of the save. An ordinary return from the lambda would count as
    // a finished save; the exception abandons it, and the catch below turns it into 0.
    struct Atteikts {};
    int isn = 0;
    try {
        rakstitaji::SaglabatAtkartojot(c, [&] {
            // The lambda can run more than once, so each attempt starts with no key and with the
            // number settled before the save.
            isn = 0;
            QString nr = numurs;
            const int galva = rakstit(a, rindas, nr);
            // last: the number under the range's lock, kept until the document commits; one that
            // another workstation took meanwhile is put to the clerk and written anew
            if (PZNumursPedejais(c, kas, nr, QString(), galva, vienreiz) < 0) throw Atteikts{};
            // The header was written under numurs. When the last check gave another number, say
            // 101 in place of 100, the header is updated to it within the same save.
            if (nr != numurs) PZNumursIerakstit(c, kas, galva, nr);
            isn = galva;
        });
    } catch (const Atteikts&) {
        isn = 0;
    }
    return isn;
}

} // namespace

int AtgrieztAktaRindas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, AktaDokuments d) {
    return adRakstit(
        sesija, c, d, false,
        [&](const AktaInfo& a, const std::vector<AdRinda>& rindas, const QString& numurs) {
            TO_atgpavTable w(c, l);
            w.FROM_WHAT = 1;
            w.ISKLIENT = d.klients;
            w.ISNODALA = a.nodala;
            w.ISAGENTS = 1;
            w.NR_PAVADZ = numurs;
            w.DATUMS = d.datums;
            w.NELEGALIZ = QStringLiteral("F");
            // The note names the source act; it is replaced for each line below, so a waybill
            // row's note names the act line it came from.
            w.OperacijuPiezimes = QStringLiteral("ATGRIEZTS P/Z NO O_PRATL_PAV Isn=%1").arg(d.akts);
            const int galva = w.O_ATGPAVInsert();
            if (galva <= 0) throw core::Error(QStringLiteral("Neizdevās izveidot atgriešanas pavadzīmi !!!"));
            // One writer object serves all lines and keeps its fields between inserts, so a value
            // that differs by line has to be set again on each pass.
            for (const AdRinda& r : rindas) {
                if (r.daudzums == 0) continue;
                w.ISPRECE = r.prece;
                w.ISSERTIF = r.sertifikats;
                // a single certified unit without a counted price is returned at its receiving price
                w.CENA = r.iepCena == 0 && r.sertifikats > 1 && r.daudzums == 1
                             ? SanemsanasCenaSertifikatam(sesija, r.prece, r.sertifikats)
                             : r.iepCena;
                w.DAUDZUMS = r.daudzums;
                w.PIECENOJ = 0;
                w.KustetAtlikumu = true;
                w.OperacijuPiezimes = QStringLiteral("ATGRIEZTS P/Z NO O_PRATL_PRC Isn=%1").arg(r.isn);
                w.O_ATGPRCInsert();
                // Throwing here gives up the whole waybill, header included, rather than leaving
                // out one line.
                if (w.RindasISN <= 0)
                    throw core::Error(QStringLiteral("Neizdevās ievietot preci atgriešanas pavadzīmē !!!"));
            }
            w.Saglabat();
            return galva;
        });
}

// Differs from the return in three ways: lines without stock are skipped, quantities are capped at
// the stock, and the price can come from a price number.
int PardotAktaRindas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                     AktaDokuments d) {
    return adRakstit(sesija, c, d, true,
                     [&](const AktaInfo& a, const std::vector<AdRinda>& rindas, const QString& numurs) {
                         TO_prcoutTable w(c, l);
                         w.ISKLIENT = d.klients;
                         w.ISNODALA = a.nodala;
                         w.DATUMS = d.datums;
                         w.NR_PAVADZ = numurs;
                         w.OperacijuPiezimes = QStringLiteral("IZRAKST NO O_PRATL_PAV Isn=%1").arg(d.akts);
                         const int galva = w.O_PAVOUTInsert();
                         if (galva <= 0)
                             throw core::Error(QStringLiteral("Neizdevās izveidot pavadzīmi !!!"));
                         for (const AdRinda& r : rindas) {
                             if (r.daudzums == 0) continue;
                             // Read anew inside the save, because the stock may have changed since
                             // the check found something to write.
                             const double pieejams = adPieejams(sesija, r, a.nodala);
                             if (!(pieejams > 0)) continue;
                             // Stays the price when cenasNr is 0, the "Iep.cenās" choice.
                             double cena = r.iepCena;
                             if (d.cenasNr > 0) {
                                 TN_KlprecInfo info(c, l, f, r.prece);
                                 // The department and date must be set before AkcijasCena, after
                                 // which the price list is read. The date is today's, not the
                                 // document's.
                                 info.ISNODALA = a.nodala;
                                 info.DATUMS = core::today().startOfDay();
                                 info.AkcijasCena();
                                 const QStringList& s = *info.CenuSaraksts;
                                 // Price number 1 is the first entry of the list. A number beyond
                                 // its end gives no value, and the price becomes 0.
                                 const int i = d.cenasNr - 1;
                                 const auto v =
                                     i < s.size() ? TN_KlprecInfo::RindasVertiba(s[i]) : std::nullopt;
                                 // The listed price includes tax, and the waybill takes it
                                 // without: 12.10 at 21 percent becomes 12.10 / 1.21 = 10.00.
                                 cena = v ? *v / (1 + r.nodoklis / 100) : 0;
                             }
                             w.ISPRECE = r.prece;
                             w.CENA = cena;
                             w.IEP_CENA = r.iepCena;
                             // The smaller of the two: 8 counted with 5 in stock sells 5, and 3
                             // counted with 5 in stock sells 3.
                             w.DAUDZUMS = pieejams > r.daudzums ? r.daudzums : pieejams;
                             w.ISSERTIF = r.sertifikats;
                             w.OperacijuPiezimes = QStringLiteral("IZRAKST NO O_PRATL_PRC Isn=%1").arg(r.isn);
                             w.KustetAtlikumu = true;
                             w.O_PRCOUTInsert();
                             if (w.RindasISN <= 0)
                                 throw core::Error(QStringLiteral("Neizdevās ievietot preci pavadzīmē !!!"));
                         }
                         w.Saglabat();
                         return galva;
                     });
}

} // namespace atlikumi
