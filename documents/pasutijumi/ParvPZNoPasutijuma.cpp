/*
 * Turns the open part of an order into a transfer waybill between departments and returns the
 * waybill's key, or 0 when none was made. The waybill number and the order's header are read
 * first; one save body then reads the stock, inserts the waybill and its rows, marks the order
 * lines with the moved quantities and finishes the waybill. The mode in p.rezims decides the date,
 * whether the order itself is redirected to other departments, and where prices come from. The
 * running number is kept in the registry and advances after a successful save.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/core/Clock.h"

#include "common/aprekini/KlprecInfo.h"
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"

namespace {

QString parvAtslega() {
    return reg::root() + QStringLiteral("\\ParvOrder");
}

} // namespace

int MakeParvPZ(db::Connection& c, const Lietotajs& lietotajs, const FirmasIestatijumi& firma, int pasutijums,
               const ParvPZParametri& p, const PZZinojums& zinot) {
    // the order itself may be rewritten into the transfer's departments before the writer asks
    PrasitTiesibas(lietotajs, RakstitajaVeids::Parvietosana, Darbiba::Jauns);
    // A number given by the caller wins. With 0 the stored TekPZNr is taken, and a missing key or
    // a value that can't be read leaves 0.
    int numurs = p.numurs;
    reg::RegKey k;
    // The result is kept because it also decides at the end whether the number is written back:
    // without the key nothing is stored.
    const bool irAtslega = k.openKey(parvAtslega(), false);
    if (numurs == 0 && irAtslega) {
        try {
            numurs = k.readInteger(QStringLiteral("TekPZNr"));
        } catch (const reg::Error&) {
            numurs = 0;
        }
    }
    // The left join still returns the order when its client isn't found; the client supplies just
    // the two flags used for bezPvn.
    db::Query h(
        c, QStringLiteral("SELECT P.ISNODALA, P.ISNODALAUZ, P.ISMASINA, P.DARIJUMAVEIDS, P.DATUMS, "
                          "P.DAT_PIEGADE, P.NR_PAVADZ, P.PIEGADPIRCEJS, K.NAVAPGRNOD, K.NAVAPGRNOD2 FROM "
                          "O_PASPAV P LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
    h.setParam(u"ISN", pasutijums);
    h.open();
    // An unknown order ends here, before the stored number is touched.
    if (h.eof()) return 0;
    // One line with more approved than already delivered is enough to go on; nulls count as 0.
    // Without such a line no waybill is started and galva stays 0.
    const int atverta = db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM O_PASPRC WHERE ISPASPAV = :H AND COALESCE(APSTIPRIN_DAUDZ, 0) > "
            "COALESCE(ATKR_DAUDZ, 0)"),
        {{"H", pasutijums}});
    int galva = 0;
    if (atverta > 0) {
        // Modes 2 and 5, or a request for the purchase price, need the goods' price data. In other
        // cases CENA stays 0 and modes 1, 3 and 4 take PARD_CENA from the order line.
        const bool precuCenas = p.rezims == 2 || p.rezims == 5 || p.iepirkumaCena;
        const QString n1 = h.field(u"NAVAPGRNOD").asString().trimmed(),
                      n2 = h.field(u"NAVAPGRNOD2").asString().trimmed();
        const auto tukssVaiF = [](const QString& t) { return t.isEmpty() || t == QLatin1String("F"); };
        // True when PIEGADPIRCEJS isn't 3, the second flag isn't "T" and at least one flag is
        // something other than empty or "F". Flags "T" and "" give true; "" and "F" give false,
        // and so does a second flag "T" whatever the first is.
        const bool bezPvn = h.field(u"PIEGADPIRCEJS").asInt() != 3 && n2 != QLatin1String("T") &&
                            !(tukssVaiF(n1) && tukssVaiF(n2));
        const bool fifo = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISIFIFO FROM N_ISI")) == 1;
        TVidSvPasizm vidSv(c);
        try {
            rakstitaji::SaglabatAtkartojot(c, [&] {
                // The result is cleared and the other working values are built anew inside the
                // body, so a repeated run starts with nothing from the one before.
                galva = 0;
                int no = h.field(u"ISNODALA").asInt(), uz = h.field(u"ISNODALAUZ").asInt();
                int masina = h.field(u"ISMASINA").asInt();
                // In mode 5 the order's own department becomes the receiver and p.nodalaNo the
                // source. With ISNODALA 4 and nodalaNo 7 the goods go from 7 to 4, and the order
                // is rewritten to match. The header was fetched before this body, so ISNODALA is
                // still 4 here if the body runs again.
                if (p.rezims == 5) {
                    no = p.nodalaNo;
                    uz = h.field(u"ISNODALA").asInt();
                    const int nodMasina = db::scalar<int>(
                        c, QStringLiteral("SELECT ISMASINA FROM N_DEPART WHERE ISN = :N"), {{"N", uz}});
                    // The receiving department's vehicle is used when that was asked for and its
                    // key is at least 2; otherwise the vehicle chosen by the caller stands.
                    masina = p.masinaNoNodalas && nodMasina >= 2 ? nodMasina : p.masina;
                    db::Query u(
                        c, QStringLiteral("UPDATE O_PASPAV SET PIEGADPIRCEJS = 3, ISNODALA = :NO, ISNODALAUZ "
                                          "= :UZ, ISMASINA = :M WHERE ISN = :ISN"));
                    u.setParam(u"NO", no);
                    u.setParam(u"UZ", uz);
                    u.setParam(u"M", masina);
                    u.setParam(u"ISN", pasutijums);
                    u.exec();
                }
                const QDate datums = PZDatumsPecRezima(p.rezims, h.field(u"DATUMS").asDate(),
                                                       h.field(u"DAT_PIEGADE").asDate());
                // the stock of the order's goods, read and locked in the goods' order before the waybill
                // starts, less what its lines take: their stock rows move only as the save's last step
                PieejamieAtlikumi atlikumi([&c, no](const PieejamieAtlikumi::Atslega& k) {
                    // The key holds the goods alone, because all rows of this waybill leave the
                    // same department.
                    return PieejamsAtlikums(c, k.prece, no);
                });
                {
                    // The filter is the same as that of the line query below, so the goods of the
                    // open lines are read up front; DISTINCT lists goods found on several lines
                    // once.
                    std::vector<PieejamieAtlikumi::Atslega> preces;
                    db::Query g(
                        c, QStringLiteral("SELECT DISTINCT ISPRECE FROM O_PASPRC WHERE ISPASPAV = :H AND "
                                          "COALESCE(APSTIPRIN_DAUDZ, 0) > COALESCE(ATKR_DAUDZ, 0)"));
                    g.setParam(u"H", pasutijums);
                    for (g.open(); !g.eof(); g.next())
                        preces.push_back({g.field(0).asInt()});
                    atlikumi.nolasit(std::move(preces));
                }
                TO_parpavTable w(c, lietotajs);
                w.ISNODALANO = no;
                w.ISNODALAUZ = uz;
                w.ISMASINA = masina;
                w.DARIJUMAVEIDS = h.field(u"DARIJUMAVEIDS").asString();
                w.DATUMS = datums;
                w.NR_PAVADZ = QString::number(numurs);
                w.PASUT_NR = h.field(u"NR_PAVADZ").asString();
                w.OperacijuPiezimes = QStringLiteral("No pasūtījuma Ispaspav=") + QString::number(pasutijums);
                w.O_PARPAVInsert();
                if (w.ISPARVPAV <= 0) throw core::Error(QString()); // told by the writer
                // The lock keeps ATKR_DAUDZ from changing between this read and the update that
                // adds the moved quantity to it. The order by ISN fixes which line draws first
                // when two lines share scarce goods.
                db::Query l(
                    c, QStringLiteral("SELECT ISN, ISPRECE, CENA, APSTIPRIN_DAUDZ, ATKR_DAUDZ, NODOKLIS, "
                                      "ATLAIDE, ISSERTIF FROM O_PASPRC WHERE ISPASPAV = :H AND "
                                      "COALESCE(APSTIPRIN_DAUDZ, 0) > COALESCE(ATKR_DAUDZ, 0) ORDER BY ISN "
                                      "WITH LOCK"));
                l.setParam(u"H", pasutijums);
                for (l.open(); !l.eof(); l.next()) {
                    const int prece = l.field(u"ISPRECE").asInt();
                    const double atkr = l.field(u"ATKR_DAUDZ").asDouble();
                    // With 10 approved, 4 delivered and 5 in stock, 6 are open and the row takes
                    // 5. The line's delivered quantity becomes 9, and a later line of the same
                    // goods finds 0 left and is skipped.
                    const double atvertais = l.field(u"APSTIPRIN_DAUDZ").asDouble() - atkr;
                    const double ir = atlikumi.ir({prece});
                    if (ir <= 0) continue;
                    // One writer object serves all rows, so each field that varies by line is set
                    // again here; the cleared article and zeroed prices keep the previous row's
                    // values out of this one.
                    w.ISPRECE = prece;
                    w.ARTIKULS.clear();
                    w.DAUDZUMS = atvertais < ir ? atvertais : ir;
                    const double nodoklis = l.field(u"NODOKLIS").asDouble();
                    w.NODOKLIS = nodoklis;
                    w.ISSERTIF = l.field(u"ISSERTIF").asInt();
                    w.CENA = 0;
                    w.PARD_CENA = 0;
                    // ATLAIDE is added as a signed percentage: a price of 20 becomes 21 with 5 and
                    // 19 with -5.
                    if (p.rezims == 1 || p.rezims == 3 || p.rezims == 4)
                        w.PARD_CENA =
                            l.field(u"CENA").asDouble() * (1 + l.field(u"ATLAIDE").asDouble() / 100);
                    // This block runs after the one above and replaces its PARD_CENA when a
                    // purchase price is asked for in modes 1, 3 or 4.
                    if (precuCenas) {
                        TN_KlprecInfo info(c, lietotajs, firma, prece);
                        // The price is looked up for the receiving department at the current time,
                        // not at the waybill's date. These inputs have to be set before Cena() is
                        // called.
                        info.KLIENTNODALAFLAG = 0;
                        info.ISNODALA = uz;
                        info.DATUMS = core::now();
                        info.BezPVN = bezPvn;
                        double cena = info.Cena();
                        const double pvn = PrecesPVNLikme(info.NODOKLIS);
                        // Takes the tax out of the price: 12.10 at 21 percent gives 10.00.
                        if (pvn != 0) cena /= 1 + pvn / 100;
                        w.PARD_CENA = cena;
                        if (p.iepirkumaCena) {
                            // With FIFO on, the cost is worked out for this row's quantity from
                            // the stock at the waybill's date. Otherwise it is the weighted
                            // average as of 00:00 on the day before: for a waybill of 15 March, 14
                            // March 00:00.
                            if (fifo) {
                                QStringList partijas;
                                const double atlikums = ZovadeAtlikumsProc(c, nullptr, prece, no, datums);
                                w.CENA = InventarizacijasCena(c, prece, no, partijas, datums, atlikums,
                                                              w.DAUDZUMS, w.DAUDZUMS);
                            } else {
                                w.CENA = vidSv.VidejaSvertaPasizmaksa(
                                    prece, no, false, false, QDateTime(datums.addDays(-1), QTime(0, 0)));
                            }
                        } else {
                            w.CENA = info.PARDCENA1;
                            // The rate here is the order line's NODOKLIS, while PARD_CENA above
                            // uses the rate found through the goods.
                            if (nodoklis != 0) w.CENA /= 1 + nodoklis / 100;
                        }
                        // A line whose ISSERTIF is 0 or 1 takes the goods' key if that is 2 or
                        // more; a key of 2 or more on the line is kept.
                        if (w.ISSERTIF <= 1 && info.ISSERTIF1 >= 2) w.ISSERTIF = info.ISSERTIF1;
                    }
                    w.KustetAtlikumu = true;
                    w.O_PARPRCInsert();
                    // Without a row key neither the remaining stock nor the order line is changed,
                    // so the quantity stays open on the order.
                    if (w.RindasISN <= 0) continue;
                    atlikumi.panemt({prece}, w.DAUDZUMS);
                    AtzimetPasutijumaRindu(c, l.field(u"ISN").asInt(), atkr + w.DAUDZUMS, datums,
                                           w.RindasISN);
                }
                w.Saglabat();
                // Set after Saglabat, so the key is reported for a waybill that got through its
                // last step.
                galva = w.ISPARVPAV;
            });
        } catch (const core::Error& e) {
            // The body may have set the key before the save failed, so it is cleared again. An
            // error with an empty text has already been told by the writer and isn't passed on.
            galva = 0;
            if (zinot && !e.message().isEmpty()) zinot(e.message());
        }
    }
    // Number 120 becomes 121 after a saved waybill; with none saved, 120 is stored again and the
    // next attempt uses it.
    if (galva > 0) ++numurs;
    if (irAtslega) k.writeInteger(QStringLiteral("TekPZNr"), numurs);
    return galva;
}
