/*
 * Offers a supplier's orders to a receiving waybill and turns the chosen ones into its lines. The
 * window is prepared with a waybill and supplier, lists what PasutijumiSanemsanai finds, and on
 * saving passes the ticked orders to SanemtNoPasutijumiem. The link text in PIESAIST_PASUT joins
 * the two halves: writing appends the orders' marks to it, and listing leaves out orders whose
 * mark is already there.
 */
#include "documents/sanemsana/SanemNoPasutijumiem.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/sanemsana/SanemImporti.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"

std::vector<SanemamsPasutijums> PasutijumiSanemsanai(db::Connection& c, int klients) {
    // The link texts of all the supplier's waybills are joined into one string and searched for
    // each order's mark. The bars around the number matter: in "|12||15|" order 12 is found, while
    // order 2 is not.
    QString saites;
    {
        db::Query q(
            c, QStringLiteral("SELECT PIESAIST_PASUT FROM O_PAVADZ WHERE ISKLIENT = :K AND PIESAIST_PASUT "
                              "IS NOT NULL"));
        q.setParam(u"K", klients);
        for (q.open(); !q.eof(); q.next())
            saites += q.field(0).asString();
    }
    // IS DISTINCT FROM keeps goods without a group, which a plain <> would drop because comparing
    // with NULL is never true. The inner joins leave out orders that have no counted lines.
    db::Query q(
        c, QStringLiteral("SELECT P.ISN, P.NR_PAVADZ, P.DATUMS, SUM(L.CENA * L.DAUDZUMS), P.MARSRUTS_NO, "
                          "P.MARSRUTS_UZ, K.GNOS FROM O_PASPAV P JOIN N_MASINA M ON M.ISN = P.ISMASINA JOIN "
                          "O_PASPRC L ON L.ISPASPAV = P.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE LEFT JOIN "
                          "N_KLIENT K ON K.ISN = P.ISKLIENT WHERE M.ISMAKSATAJS = :K AND G.ISPRGRUPA IS "
                          "DISTINCT FROM :GR GROUP BY P.ISN, P.NR_PAVADZ, P.DATUMS, P.MARSRUTS_NO, "
                          "P.MARSRUTS_UZ, K.GNOS ORDER BY P.DATUMS DESC, P.ISN DESC"));
    q.setParam(u"K", klients);
    q.setParam(u"GR", KokmaterialuGrupa(c));
    std::vector<SanemamsPasutijums> rez;
    for (q.open(); !q.eof(); q.next()) {
        const SanemamsPasutijums p = LasitPasutijumu(q);
        if (saites.contains(PasutijumaZime(p.numurs))) continue;
        rez.push_back(p);
    }
    return rez;
}

int SanemtNoPasutijumiem(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                         const FirmasIestatijumi& f, int pavadzime,
                         const std::vector<SanemamsPasutijums>& pasutijumi) {
    // Right and lock are checked before the empty list, so a refused user gets the message even
    // with nothing ticked.
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    if (pasutijumi.empty()) return 0;
    int rindas = 0;
    QString saite;
    // a lock conflict on a stock row writes all the orders' lines again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Both results restart with each attempt. Without this, a conflict after 3 of 5 lines
        // would end with a count of 8 and the first orders' marks written twice.
        rindas = 0;
        saite.clear();
        for (const SanemamsPasutijums& p : pasutijumi) {
            saite += PasutijumaZime(p.numurs);
            for (const PasutijumaRinda& r : PasutijumaRindas(c, p.isn, false)) {
                TO_preceTable w(c, l, f);
                w.BezKludasLoga = true;
                w.ISPAVADZ = pavadzime;
                w.ISPRECE = r.prece;
                w.CENA = r.cena;
                w.DAUDZUMS = r.daudzums;
                w.RindasNODOKLIS = r.nodoklis;
                w.OperacijuPiezimes = QStringLiteral("PasutAtlaseSummari");
                IerakstitImportaRindu(w);
                ++rindas;
            }
        }
        // Runs in the same unit as the lines, so an order can't be marked as taken without them.
        // COALESCE is needed because NULL || text gives NULL, which would lose the first link.
        db::Query u(c,
                    QStringLiteral(
                        "UPDATE O_PAVADZ SET PIESAIST_PASUT = COALESCE(PIESAIST_PASUT, '') || :S WHERE ISN "
                        "= :H"));
        u.setParam(u"S", saite);
        u.setParam(u"H", pavadzime);
        u.exec();
    });
    return rindas;
}

TPasutAtlaseSanemSummari* PasutAtlaseSanemSummari = nullptr;

TPasutAtlaseSanemSummari* GetPasutAtlaseSanemSummari(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutAtlaseSanemSummari, owner, dati);
}

TPasutAtlaseSanemSummari::TPasutAtlaseSanemSummari(QWidget* owner, TMainFormDati& dati)
    : TPasutijumuAtlaseSummari(owner, QStringLiteral("TPasutAtlaseSanemSummari")), Sesija(dati) {}

// Keeps a pointer to the connection, which must stay alive until the save. Rindas is cleared so
// that a cancelled showing doesn't report the previous save's lines.
void TPasutAtlaseSanemSummari::Sagatavot(db::Connection& c, int pavadzime, int klients) {
    m_c = &c;
    m_pavadzime = pavadzime;
    Rindas = 0;
    RaditPasutijumus(PasutijumiSanemsanai(c, klients));
}

// Returns false when not yet prepared or when the write fails; a failure throws before the
// assignment, so Rindas keeps its earlier value.
bool TPasutAtlaseSanemSummari::btSaveClick() {
    if (!m_c) return false;
    try {
        Rindas = SanemtNoPasutijumiem(Sesija, *m_c, Sesija.LietotajaDati(), Sesija.FirmasDati(), m_pavadzime,
                                      Atzimeti());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return true;
}
