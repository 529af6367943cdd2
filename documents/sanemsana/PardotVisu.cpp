/*
 * Sells a receiving waybill whole: it reads the waybill's lines, writes them out as a sales
 * waybill and stores the new waybill's number back on the receiving one. The refusals that need no
 * lines are checked first; reading, writing and linking then happen together inside one repeatable
 * unit of work. The form only gathers the buyer and the price number, passes them on and keeps the
 * answer in Rezultats. Sagatavot has to run before each click, because it sets the waybill and the
 * list of departments that the sale uses.
 */
#include "documents/sanemsana/PardotVisu.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <set>
#include <vector>

TPardotVisu* PardotVisu = nullptr;

TPardotVisu* GetPardotVisu(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PardotVisu, owner, dati);
}

namespace {

// One received line joined with its goods. cena is the purchase price after discount, pardCena the
// line's own sale price with VAT, and nodoklis a percentage such as 21. For a service the query
// returns 0 in ir, so that value must not be taken as its stock.
struct PvRinda {
    int isn = 0, prece = 0;
    double cena = 0, daudz = 0, pardCena = 0, nodoklis = 0;
    bool pakalpojums = false;
    rakstitaji::RindasPrece prece1; // the goods as the writer takes them
    double ir = 0;                  // stock in the department today, read with the lines
};

// Builds a refusal: kluda.nr is 1 while pavout and rindas keep their zeros, so the caller sees
// that nothing was written.
PardotVisuRezultats pvAtteikt(const char* atslega, const char* teksts) {
    PardotVisuRezultats r;
    r.kluda = {
        1, QStringLiteral("IzrakstitVisu"), QString::fromLatin1(atslega), QString::fromUtf8(teksts), {}};
    return r;
}

// The goods' sale price of the number in force today with promotions, without VAT; nullopt when
// the price list gives no number.
std::optional<double> pvCenasNr(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int prece,
                                int nr, double nodoklis) {
    TN_KlprecInfo p(c, l, f, prece);
    p.DATUMS = QDateTime(core::today(), QTime(0, 0));
    p.AkcijasCena();
    // nr counts from 1 and the list from 0. A number outside the list gives nullopt rather than an
    // error, and the caller then falls back to the sale price stored on the line.
    if (!p.CenuSaraksts || nr < 1 || nr > p.CenuSaraksts->size()) return std::nullopt;
    const std::optional<double> v = TN_KlprecInfo::RindasVertiba(p.CenuSaraksts->at(nr - 1));
    if (!v) return std::nullopt;
    // The listed price contains VAT: 12.10 at 21 % becomes 12.10 / 1.21 = 10.00, and a rate of 0
    // leaves it unchanged.
    return *v / (1 + nodoklis / 100);
}

} // namespace

PardotVisuRezultats PardotVisuPavadzimi(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                        int pavadzime, int pircejs, int cenasNr,
                                        const QString& lietotajaNodalas) {
    db::Query g(c, QStringLiteral("SELECT ISNODALA, ISAGENTS, NR_PAVADZ, PVN_REVERSS, ISPAVOUT, ISPARVPAV "
                                  "FROM O_PAVADZ WHERE ISN = :H"));
    g.setParam(u"H", pavadzime);
    g.open();
    if (g.eof()) return pvAtteikt("PardotVisuNav", "Pavadzīme nav atrasta !!!");
    const int nodala = g.field(u"ISNODALA").asInt();
    const int agents = g.field(u"ISAGENTS").asInt();
    const QString nr = g.field(u"NR_PAVADZ").asString();
    const QString reverss = g.field(u"PVN_REVERSS").asString();
    // Either link is enough to refuse: a waybill moved whole to another department can't be sold
    // whole as well.
    const bool jauIr = g.field(u"ISPAVOUT").asInt() > 0 || g.field(u"ISPARVPAV").asInt() > 0;
    g.close();
    if (jauIr) {
        PardotVisuRezultats r;
        r.kluda = {1,
                   QStringLiteral("o_pavadz"),
                   QStringLiteral("PardotVisu"),
                   QStringLiteral("Visa pavadzīme jau ir izrakstīta vai pārvietota !!!"),
                   {}};
        return r;
    }
    if (pircejs == 0) return pvAtteikt("btIzrakstitClick1", "Nav izvēlēts klients !!!");
    if (!VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns))
        return pvAtteikt("PardotVisuTiesibas", "Jums nav tiesību izrakstīt pavadzīmes !!!");
    if (!IrSaraksta(lietotajaNodalas, nodala))
        return pvAtteikt("PardotVisuNodala", "Jums ir aizliegts strādāt ar šo nodaļu !!!");
    if (!DienaNavBloketa(c, core::today()))
        return pvAtteikt("PardotVisuDatums", "Datums ir bloķēts, izrakstīšanu izdarīt nedrīkst !!!");
    // An id that matches no client gets the same message as no choice at all; the blocked flag and
    // the VAT flag come from the same row.
    db::Query k(c, QStringLiteral("SELECT NELAUT_IZRAKSTIT, NAVAPGRNOD FROM N_KLIENT WHERE ISN = :K"));
    k.setParam(u"K", pircejs);
    k.open();
    if (k.eof()) return pvAtteikt("btIzrakstitClick1", "Nav izvēlēts klients !!!");
    const bool bloketais = k.field(u"NELAUT_IZRAKSTIT").asString().trimmed() == QLatin1String("T");
    const bool bezPvn = k.field(u"NAVAPGRNOD").asString().trimmed() == QLatin1String("T");
    k.close();
    if (bloketais)
        return pvAtteikt("PardotVisuBloketais",
                         "Uz doto klientu nav tiesības izrakstīt pavadzīmes (klients bloķēts) !!!");

    // Declared outside the lambda and captured by reference, so the result of the last attempt is
    // what the function returns.
    PardotVisuRezultats rez;
    const QDate sodien = core::today();
    // Another workstation's lock on a stock row undoes the whole sale, which is read and written
    // again from its start: the stock it sells may have changed meanwhile.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Each attempt starts from an empty result. A pavout left over from an undone attempt
        // would make the loop skip the header insert and attach lines to a waybill that no longer
        // exists.
        rez = {};
        // Lines, their goods and their stock in one read; the rate as the goods object reads it.
        std::vector<PvRinda> rindas;
        {
            // The discount is a signed percentage added to 1: ATLAIDE of -10 turns a price of 100
            // into 90, and a null counts as 0. Services skip the stock lookup. The order by ISN
            // decides which line is served first when the same goods appear twice.
            db::Query q(
                c, QStringLiteral("SELECT P.ISN, P.ISPRECE, P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / 100) "
                                  "AS CENA, P.DAUDZUMS, P.PARD_CENA, K.NODOKLIS, K.PAKALPOJ, K.PVN_REVERSS, "
                                  "CASE WHEN TRIM(K.PAKALPOJ) = 'T' THEN 0 ELSE (SELECT ATLIKUMS FROM "
                                  "PRECVALID(P.ISPRECE, :N, :D)) END AS IR FROM O_PRECE P JOIN N_KLPREC K ON "
                                  "K.ISN = P.ISPRECE WHERE P.ISPAVADZ = :H ORDER BY P.ISN"));
            q.setParam(u"H", pavadzime).setParam(u"N", nodala).setParam(u"D", sodien);
            for (q.open(); !q.eof(); q.next()) {
                PvRinda r{q.field(u"ISN").asInt(),
                          q.field(u"ISPRECE").asInt(),
                          q.field(u"CENA").asDouble(),
                          q.field(u"DAUDZUMS").asDouble(),
                          q.field(u"PARD_CENA").asDouble(),
                          q.field(u"NODOKLIS").asDouble(),
                          q.field(u"PAKALPOJ").asString().trimmed() == QLatin1String("T"),
                          {},
                          q.field(u"IR").asDouble()};
                r.prece1.ISN = r.prece;
                r.prece1.NODOKLIS = PrecesPVNLikme(r.nodoklis);
                r.prece1.PVN_REVERSS = q.field(u"PVN_REVERSS").asInt();
                rindas.push_back(r);
            }
        }

        TO_prcoutTable w(c, l);
        w.ISKLIENT = pircejs;
        w.ISNODALA = nodala;
        w.ISAGENTS = agents;
        w.DATUMS = core::today();
        w.NR_PAVADZ = nr;
        w.PVN_REVERSS = reverss;
        w.OperacijuPiezimes = QStringLiteral("IZRAKST.VISA P/Z NO O_PAVADZ Isn=%1").arg(pavadzime);
        // Writes the lines queued in w so far. A zero id means a line was not inserted, and the
        // exception then leaves the unit before the link and the final save are reached.
        auto ierakstit = [&w] {
            for (const int isn : w.O_PRCOUTIerakstit())
                if (isn == 0)
                    throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!"));
        };
        std::set<int> redzetas;
        for (const PvRinda& r : rindas) {
            double ir = r.pakalpojums ? PakalpojumaAtlikums : r.ir;
            // The insert fails when the goods were already met in this run, so only the second and
            // later lines of the same goods take this path; the stock read with the lines doesn't
            // count what the earlier ones took.
            if (!r.pakalpojums && !redzetas.insert(r.prece).second) {
                // the same goods again: its stock after the lines before it
                ierakstit();
                ir = ZovadeAtlikumsProc(c, nullptr, r.prece, nodala, sodien);
            }
            // Goods without stock are passed over without a message; they only show as a lower
            // rez.rindas.
            if (ir <= 0) continue;
            // The header is created at the first line that can be sold, so a waybill with no stock
            // at all leaves no empty sales waybill behind.
            if (rez.pavout == 0) {
                rez.pavout = w.O_PAVOUTInsert();
                if (rez.pavout == 0)
                    throw core::Error(QStringLiteral("Neizdevās izveidot pavadzīmes galvu !!!"));
                w.ISPAVOUT = rez.pavout;
            }
            double cena = r.cena;
            // With PardotIepCenas the purchase price stands. Otherwise the price list is asked
            // first, and if it has no such number the line's PARD_CENA less VAT is used.
            if (cenasNr != PardotIepCenas)
                cena = pvCenasNr(c, l, f, r.prece, cenasNr, r.nodoklis)
                           .value_or(r.pardCena / (1 + r.nodoklis / 100));
            w.ISPRECE = r.prece;
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.CENA = cena;
            w.SaglabatCenu = true;
            w.IEP_CENA = r.cena;
            // Sells what there is: a line of 6 with 4 in stock goes out as 4. PakalpojumaAtlikums
            // stands in as the stock of a service.
            w.DAUDZUMS = r.daudz < ir ? r.daudz : ir;
            // The buyer's flag only zeroes the rate on the line. The price was already divided by
            // the goods' own rate, so a 12.10 list price at 21 % is sold at 10.00 without VAT.
            w.NODOKLIS = bezPvn ? 0 : r.nodoklis;
            w.OperacijuPiezimes = QStringLiteral("IZRAKST.VISA P/Z NO O_PRECE Isn=%1").arg(r.isn);
            w.KustetAtlikumu = true;
            w.O_PRCOUTPievienot(r.prece1);
            ++rez.rindas;
        }
        // Lines queued since the last repeated goods are still waiting here and would be lost
        // without this call.
        ierakstit();
        if (rez.rindas == 0) {
            // nothing to sell: the waybill stays unlinked
            rez = pvAtteikt("PardotVisuNekas", "Nevienai pavadzīmes precei nav atlikuma, pavadzīme "
                                               "netika izrakstīta !!!");
            return;
        }
        // The link is written before w.Saglabat(), inside the same unit, so the sale and its mark
        // on the receiving waybill stand or fall together.
        db::Query u(c, QStringLiteral("UPDATE O_PAVADZ SET ISPAVOUT = :P WHERE ISN = :H"));
        u.setParam(u"P", rez.pavout);
        u.setParam(u"H", pavadzime);
        u.exec();
        w.Saglabat();
    });
    return rez;
}

TPardotVisu::TPardotVisu(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("TPardotVisu"),
                          QStringLiteral("Izrakstīt (pādot) visu pavadzīmi")),
      Sesija(dati) {
    cmbKlienti = Saraksts(QStringLiteral("Pircējs :"), "cmbKlienti");
    auto* grupa = new QGroupBox(QStringLiteral("Pārdošanas cenas Nr."), this);
    grupa->setObjectName(QStringLiteral("CenasNr"));
    auto* gl = new QGridLayout(grupa);
    CenasNrGrupa = new QButtonGroup(this);
    // Button ids run from 0 to 13. The last one, "Iep.cenās", has id 13, which CenasNr() turns
    // into 14, the value of PardotIepCenas; adding a price number means moving both.
    for (int i = 0; i < 14; ++i) {
        auto* b = new QRadioButton(i < 13 ? QString::number(i + 1) : QStringLiteral("Iep.cenās"), grupa);
        CenasNrGrupa->addButton(b, i);
        gl->addWidget(b, i / 4, i % 4);
    }
    CenasNrGrupa->button(0)->setChecked(true);
    Rinda(grupa);
    Pogas(QStringLiteral("&Izrakstīt"), "btIzrakstit", "btClose", btIzrakstit, btClose);
    Pabeigt();
}

// Turns the zero-based button id into the price number; the constructor checks button 0, so there
// is a choice from the start.
int TPardotVisu::CenasNr() const {
    return CenasNrGrupa->checkedId() + 1;
}

// Clears the result of the previous sale too, so an old pavout can't be read as belonging to the
// new waybill.
void TPardotVisu::Sagatavot(int pavadzime, const QString& lietotajaNodalas) {
    m_pavadzime = pavadzime;
    m_nodalas = lietotajaNodalas;
    Rezultats = {};
    // the buyers are read once per window
    if (cmbKlienti->count() == 0)
        AizpilditSarakstu(cmbKlienti, *Sesija.ZOVADE_DB,
                          QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"),
                          true);
    cmbKlienti->setCurrentIndex(0);
}

// Failure comes in two ways: a false from Rakstit ends the click at once, while a refusal returns
// normally and is found in Rezultats.kluda.
bool TPardotVisu::btIzrakstitClick() {
    if (!Rakstit([&] {
            Rezultats =
                PardotVisuPavadzimi(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                    m_pavadzime, cmbKlienti->currentData().toInt(), CenasNr(), m_nodalas);
        }))
        return false;
    return BezAtteikuma(Rezultats.kluda);
}
