#include "exchange/facepalm/FacepalmDati.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/WebImporti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"

namespace {

const QString kPartneris = QStringLiteral("FACEPALM");
// the note of the orders' and buyers' operations log rows, which also tells an order taken before the
// import record was kept
const QString kPiezime = QStringLiteral("No WWW Facepalm");

int klients(db::Connection& c, const Lietotajs& l, const FacepalmPasutijums& p) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"),
                &c.shared());
    q.setParam(u"E", p.epasts);
    q.open();
    if (!q.eof()) return q.field(0).asInt();
    q.close();
    // the name is asked for only of a buyer not known yet
    if (!p.vards)
        throw core::Error(WebAtbildesKluda(
            WebAtbildesVieta(QStringLiteral("Facepalm"), QLatin1String(kFacepalmPasutijumuCels), p.numurs),
            QStringLiteral("nav lauka name")));
    const QString& vards = *p.vards;
    // a new buyer is a client's card, under the clients' right
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    db::Query i(
        c,
        QStringLiteral(
            "INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, PIRCEJS, E_KLIENTS, TELEFONS, ADRESE, PILSETA, ISBANKA, "
            "SUBSCRIBE_MAIL, REGNR, PVNKODS) VALUES (1, :GNOS, 'T', 'T', :T, :AD, :PIL, 1, :E, :REG, :PVN) "
            "RETURNING ISN"),
        &c.shared());
    i.setParam(u"GNOS", vards).setParam(u"T", p.telefons);
    i.setParam(u"AD", p.adrese);
    i.setParam(u"PIL", p.pilseta).setParam(u"E", p.epasts);
    i.setParam(u"REG", p.regNr);
    i.setParam(u"PVN", p.pvnKods);
    i.open();
    const int isn = i.field(0).asInt();
    i.close();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), vards, QStringLiteral("N_KLIENT"),
                      core::today(), isn, kPiezime);
    return isn;
}

} // namespace

FacepalmIznakums ImportetFacepalmPasutijumus(db::Connection& c, const Lietotajs& l,
                                             const QList<FacepalmPasutijums>& pasutijumi,
                                             const FacepalmIestatijumi& iest,
                                             const std::function<void(const QString&)>& statuss,
                                             const std::function<void(const QString&)>& zinojums,
                                             const std::function<void(const QString&)>& bridinajums,
                                             ui::IProgress& gaita) {
    // the import makes orders, and the buyers they name
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    FacepalmIznakums iz;
    // the check "taken in before" and the write under one lock: two workstations reading the same orders
    // make one order of each
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("Facepalm pasūtījumu saņemšana"));
    gaita.setRange(int(pasutijumi.size()));
    for (const FacepalmPasutijums& p : pasutijumi) {
        // a stop falls between two orders: each is written whole or not at all
        gaita.check();
        gaita.step();
        const QString& numurs = p.numurs;
        if (numurs.isEmpty()) {
            zinojums(QStringLiteral("Pasūtījums bez numura netika ierakstīts"));
            ++iz.kludaini;
            continue;
        }
        if (WebPasutijumsJauIr(c, kPartneris, iest.veikals, numurs, numurs, kPiezime)) {
            statuss(QStringLiteral("Pasūtījums ") + numurs + QStringLiteral(" jau bija ieimportēts"));
            ++iz.atrasti;
            continue;
        }
        statuss(QStringLiteral("Imortēju pasūtījumu ") + numurs);
        try {
            if (!p.kluda.isEmpty()) throw core::Error(p.kluda);
            db::SaveScope save(c);
            int k = klients(c, l, p);
            if (k <= 0) k = 1;
            TO_paspavTable w(c, l);
            WebPasutijumaGalva(w, k, iest.nodala, numurs, p.datums, kPiezime);
            w.ISAPMAKSVEIDS = KodsNoTabulas(c, p.apmaksa);
            w.KOMENTARS = QStringLiteral("NO WWW PASUTIJUMA");
            w.O_PASPAVInsert();
            for (const FacepalmPasutijums::Rinda& r : p.rindas) {
                w.ISPRECE = 0;
                w.ARTIKULS = r.kods;
                w.GNOS = r.nosaukums;
                w.NODOKLIS = iest.nokPvn;
                w.MERVIENIBA = QStringLiteral("gab");
                w.CENA = r.cena;
                w.CenaArPVN = true;
                w.DAUDZUMS = r.daudzums;
                w.APSTIPRIN_DAUDZ = w.DAUDZUMS;
                w.O_PASPRCInsert();
            }
            IerakstitImportu(c, kPartneris, iest.veikals, numurs, w.ISPASPAV);
            w.Saglabat();
            save.commit();
            ++iz.ierakstiti;
        } catch (const TiesibuAtteikums&) {
            // the user's rights refuse every next new buyer alike: the run stops, the refused order undone
            throw;
        } catch (const core::Error& e) {
            zinojums(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2")
                         .arg(numurs, ImportaKludasTeksts(c, l.LietotajaVards,
                                                          QStringLiteral("Facepalm pasūtījumu imports"), e)));
            ++iz.kludaini;
            continue;
        }
        // told once the order is kept, so a box never waits inside a save
        for (const QString& b : p.bridinajumi) {
            zinojums(b);
            bridinajums(b);
        }
    }
    return iz;
}
