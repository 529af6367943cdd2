/*
 * Prints order lines grouped by client and, when asked, marks the orders as shipped afterwards.
 * The constructor builds the layout and installs BloketPecDrukas, the step that does the marking;
 * QuickRep1BeforePrint reads the lines. Reading and marking build their key condition with the
 * same helper from Pasutijumi. They are separate steps, so a failed mark does not undo the print.
 */
#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"

#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Messages.h"

namespace {

// Turns the order keys into one IN condition with a value per key. Both callers test for an empty
// list first, since an IN needs at least one value.
db::Condition pasutijumuNosacijums(const std::vector<qint64>& pasutijumi) {
    std::vector<db::Value> k;
    k.reserve(pasutijumi.size());
    for (qint64 p : pasutijumi)
        k.emplace_back(p);
    db::Condition c;
    c.add(QStringLiteral("O_PASPAV.ISN"), db::Op::In, std::move(k));
    return c;
}

} // namespace

void AtzimetAtkrautusPasutijumus(db::Connection& c, const Lietotajs& l,
                                 const std::vector<qint64>& pasutijumi) {
    // With no keys there is nothing to mark, so neither the rights check nor a transaction
    // happens; a list printed by Nosacijumi alone ends here too.
    if (pasutijumi.empty()) return;
    // Rights are checked before the transaction starts, so a refusal leaves no open work behind.
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    db::Transaction sava(c);
    sava.start();
    db::SaveScope save(sava);
    const db::Condition n = pasutijumuNosacijums(pasutijumi);
    db::Query u(
        c, QStringLiteral("UPDATE O_PASPAV SET ATKR_FLAG=1 WHERE ") + n.sql(PasutijumuSarakstaKolonnas()),
        &sava);
    // The values must come from the same condition that gave the SQL text, so that they meet their
    // placeholders.
    n.bind(u);
    u.exec();
    // One statement and one commit: an error before this line leaves none of the orders marked.
    save.commit();
}

TPrPasutSaraksts::TPrPasutSaraksts(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutSaraksts"), QStringLiteral("PrPasutSaraksts")) {
    QuickRep1.printIfEmpty = true;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // A new group starts when KLIENTS changes, so the query must sort by the client name first;
    // otherwise one client would print in several groups.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("grKlients"), {QStringLiteral("KLIENTS")}, 7, 7);
    rep::Band* gh = g->header();
    gh->addLabel(QStringLiteral("lbSanemejs"), 0, 1, 22, 4.5, QStringLiteral("Saņēmējs :"))->font = b9;
    gh->addField(QStringLiteral("IDKODS"), 23, 1, 25, 4.5, QStringLiteral("IDKODS"))->font = b9;
    gh->addField(QStringLiteral("KLIENTS"), 49, 1, 115, 4.5, QStringLiteral("KLIENTS"))->font = b9;
    rep::Element* d = gh->addField(QStringLiteral("DATUMS"), 165, 1, 25, 4.5, QStringLiteral("DATUMS"));
    d->font = b9;
    d->mask = QStringLiteral("dd.mm.yyyy");
    gh->frame.bottom = true;

    rep::Band* det = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    const struct {
        const char* lauks;
        double x, w;
        bool pa;
    } kol[] = {{"GNOS2", 0, 40, false},
               {"ARTIKULS", 41, 25, false},
               {"PRECE", 67, 60, false},
               {"DAUDZUMS", 128, 22, true},
               {"PIEZIMES", 151, 39, false}};
    for (const auto& k : kol) {
        rep::Element* e =
            det->addField(QString::fromLatin1(k.lauks), k.x, 0.5, k.w, 4, QString::fromLatin1(k.lauks));
        e->font = f9;
        if (k.pa) e->align = Qt::AlignRight | Qt::AlignTop;
        if (QLatin1String(k.lauks) == QLatin1String("PRECE") ||
            QLatin1String(k.lauks) == QLatin1String("PIEZIMES"))
            e->stretch = true;
    }
    rep::Band* gf = g->footer();
    gf->frame.top = true;
    gf->addLabel(QStringLiteral("lbKopa"), 100, 1, 27, 4.5, QStringLiteral("Kopā :"))->font = b9;
    // Tied to the group, so the total starts again for each client.
    rep::Element* s =
        gf->addSum(QStringLiteral("KopaDaudzums"), 128, 1, 22, 4.5,
                   QuickRep1.addSum(QStringLiteral("sumDaudzums"), QStringLiteral("DAUDZUMS"), g),
                   QStringLiteral("0.000"));
    s->font = b9;
    s->align = Qt::AlignRight | Qt::AlignTop;

    // Runs after the print. A refusal of rights is caught ahead of core::Error, so it ends in a
    // message and does not reach FormasKluda.
    BloketPecDrukas = [this] {
        if (!AtzimetAtkrautus) return;
        // the paper is out: a mark that fails is told, and the orders stay as they were
        try {
            AtzimetAtkrautusPasutijumus(Savienojums(), FormasLietotajs(*this), Pasutijumi);
        } catch (const TiesibuAtteikums& e) {
            // printed, but the user may not mark the orders: told, and no error row
            ui::msg().show(e.message());
        } catch (const core::Error& e) {
            FormasKluda(*this, QStringLiteral("AtzimetAtkrautus"), e.message(), e.detail());
        }
    };
}

void TPrPasutSaraksts::QuickRep1BeforePrint() {
    // A copy, so that a repeated print does not add the keys to Nosacijumi once more.
    db::Condition n = Nosacijumi;
    // the marked orders are one statement whatever their count
    if (!Pasutijumi.empty()) n.add(pasutijumuNosacijums(Pasutijumi));
    // The line key comes last in the sort to give lines with the same article a fixed order.
    AtvertSarakstu(
        QStringLiteral("SELECT O_PASPAV.DATUMS, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, O_PASPRC.ISPASPAV, "
                       "N_KLPREC.GNOS2, O_PASPRC.DAUDZUMS, N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, "
                       "N_KLIENT.IDKODS, O_PASPRC.PIEZIMES FROM O_PASPAV, O_PASPRC, N_KLPREC, N_KLIENT "
                       "WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
                       "O_PASPAV.ISKLIENT = N_KLIENT.ISN"),
        n, QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLPREC.GNOS2, N_KLPREC.ARTIKULS, O_PASPRC.ISN"));
}
