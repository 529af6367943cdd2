#include "exchange/woocommerce/WooPasutijumi.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/data/WebImporti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include <QJsonValue>

namespace {

const QString kPartneris = QStringLiteral("WOOCOMMERCE");
// the note of the orders' operations log rows, which also tells an order taken before the import
// record was kept (of either shop: they wrote the same note)
const QString kPiezime = QStringLiteral("No WooCommerce");

// A member's text: a string as it is, a number as its digits, null or missing as empty text.
QString teksts(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) return core::shortestText(v.toDouble(), QLatin1Char('.'));
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// An amount or quantity of the shop, written with a point whatever the workstation's settings, within
// its kind's bound: an absurd value refuses the order, naming the shop's call and the order.
double skaitlis(const QJsonValue& v, const QString& kas, core::OuterNumber veids, const QString& numurs) {
    const core::OuterPlace kur{QStringLiteral("WooCommerce orders, pasūtījums ") + numurs, 0};
    if (v.isDouble()) return core::checkOuterNumber(v.toDouble(), kur, kas, veids);
    const QString t = teksts(v).trimmed();
    if (t.isEmpty()) return 0;
    return core::outerNumber(t, kur, kas, veids);
}

QString bezSlipsvitram(QString s) {
    return s.remove(QLatin1Char('\\'));
}

int preceNoAtsauces(db::Connection& c, int veikals, const QString& atsauce) {
    db::Query q(
        c,
        QStringLiteral(
            "SELECT FIRST 1 N_KLPREC.ISN FROM N_KLPREC WHERE N_KLPREC.%1 = :ATSAUCE ORDER BY N_KLPREC.ISN")
            .arg(veikals == 2 ? QStringLiteral("ARTIKULS6") : QStringLiteral("ARTIKULS7")),
        &c.shared());
    q.setParam(u"ATSAUCE", atsauce);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

} // namespace

QString WooAdrese(const QString& iela, const QString& pilseta, const QString& indekss) {
    QString a = iela;
    if (!pilseta.isEmpty() && !a.contains(pilseta)) a += QStringLiteral(", ") + pilseta;
    if (!indekss.isEmpty() && !a.contains(indekss))
        a += (indekss.contains(QLatin1String("LV")) ? QStringLiteral(", ") : QStringLiteral(", LV-")) +
             indekss;
    return a;
}

WooPircejs WooPircejsNoPasutijuma(const QJsonObject& o) {
    const QJsonObject b = o.value(QStringLiteral("billing")).toObject();
    const QJsonObject s = o.value(QStringLiteral("shipping")).toObject();
    const auto bv = [&](const char* k) { return teksts(b.value(QLatin1String(k))); };
    const auto sv = [&](const char* k) { return teksts(s.value(QLatin1String(k))); };
    QString vards = bv("first_name"), uzvards = bv("last_name"), bUzn = bv("company"),
            bIela = bv("address_1");
    QString bReg, bPvn, bKonts, bBanka, sReg, sPvn, sKonts;
    bool bankaIr = false;
    for (const QJsonValue& m : o.value(QStringLiteral("meta_data")).toArray()) {
        const QString k = teksts(m.toObject().value(QStringLiteral("key")));
        const QString v = teksts(m.toObject().value(QStringLiteral("value")));
        if (v.isEmpty()) continue;
        // the last counting element wins, but for the shipping registration number the first
        if (k == QLatin1String("_billing_company_name"))
            bUzn = v;
        else if (k == QLatin1String("_billing_legal_address"))
            bIela = v;
        else if (k == QLatin1String("_billing_company_reg_nr") || k == QLatin1String("_billing_reg_number"))
            bReg = v;
        else if (k == QLatin1String("_billing_company_vat_nr") || k == QLatin1String("_billing_vat_number"))
            bPvn = v;
        else if (k == QLatin1String("_billing_company_conto_nr") ||
                 k == QLatin1String("_billing_legal_account_nr"))
            bKonts = v;
        else if (k == QLatin1String("_billing_legal_bank")) {
            bBanka = v;
            bankaIr = true;
        } else if (k == QLatin1String("_shipping_company_reg_nr")) {
            if (sReg.isEmpty()) sReg = v;
        } else if (k == QLatin1String("_shipping_company_vat_nr"))
            sPvn = v;
        else if (k == QLatin1String("_shipping_company_conto_nr"))
            sKonts = v;
    }
    WooPircejs p;
    p.epasts = bv("email");
    p.sanemPersona = vards + QLatin1Char(' ') + uzvards;
    p.gnos = sReg.isEmpty() ? p.sanemPersona.trimmed() : bUzn.trimmed();
    p.adrese = WooAdrese(bIela, bv("city"), bv("postcode"));
    p.adrese2 = bv("address_2");
    p.pilseta = bv("city");
    p.pastIndekss = bv("postcode");
    p.telefons = bv("phone");
    p.regNr = sReg.left(15);
    p.pvnKods = sPvn.left(15);
    p.konts = sKonts.left(30);
    p.uznemums = !bReg.isEmpty() && bReg != sReg;
    if (p.uznemums) {
        if (!sv("company").isEmpty()) p.gnos = sv("company");
        if (!sv("address_1").isEmpty()) p.adrese = WooAdrese(sv("address_1"), sv("city"), sv("postcode"));
        if (!sv("address_2").isEmpty()) p.adrese2 = sv("address_2");
        p.pilseta = sv("city");
        p.pastIndekss = sv("postcode");
        p.maksatajs = bUzn.trimmed();
        p.maksatAdrese = WooAdrese(bIela, bv("city"), bv("postcode"));
        p.maksatAdrese2 = bv("address_2");
        p.maksatRegNr = bReg.left(15);
        p.maksatPvnKods = bPvn.left(15);
        p.maksatKonts = bKonts.left(30);
        p.banka = bankaIr ? bBanka : QString();
    }
    return p;
}

int WooKlients(db::Connection& c, const Lietotajs& l, const WooPircejs& p) {
    // the order being taken in asks the orders' right; a new buyer asks the clients' right too
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    const auto atrast = [&]() {
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"),
                    &c.shared());
        q.setParam(u"E", p.epasts);
        q.open();
        return q.eof() ? 0 : q.field(0).asInt();
    };
    if (const int k = atrast(); k > 0) return k;
    // a new buyer is a client's card, under the clients' right
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    db::Query q(
        c,
        QStringLiteral(
            "INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, PIRCEJS, E_KLIENTS, TELEFONS, ADRESE, ADRESE2, PILSETA, "
            "ISBANKA, PASTINDEKS, SUBSCRIBE_MAIL, REGNR, PVNKODS, KONTS, MAKSATAJS, MAKSAT_ADRESE, "
            "MAKSAT_ADRESE2, MAKSAT_REGNR, MAKSAT_PVNKODS, MAKSAT_KONTS, MAKSAT_ISBANKA, SANEMPERSONA, "
            "SPECPVNLIKME) VALUES (1, :GNOS, 'T', 'T', :TELEFONS, :ADRESE, :ADRESE2, :PILSETA, 1, "
            ":PASTINDEKS, :SUBSCRIBE_MAIL, :REGNR, :PVNKODS, :KONTS, :MAKSATAJS, :MAKSAT_ADRESE, "
            ":MAKSAT_ADRESE2, :MAKSAT_REGNR, :MAKSAT_PVNKODS, :MAKSAT_KONTS, :MAKSAT_ISBANKA, "
            ":SANEMPERSONA, -1) RETURNING ISN"),
        &c.shared());
    q.setParam(u"GNOS", p.gnos).setParam(u"TELEFONS", p.telefons).setParam(u"ADRESE", p.adrese);
    q.setParam(u"ADRESE2", p.adrese2).setParam(u"PILSETA", p.pilseta).setParam(u"PASTINDEKS", p.pastIndekss);
    q.setParam(u"SUBSCRIBE_MAIL", p.epasts).setParam(u"REGNR", p.regNr).setParam(u"PVNKODS", p.pvnKods);
    q.setParam(u"KONTS", p.konts).setParam(u"SANEMPERSONA", p.sanemPersona);
    if (p.uznemums) {
        q.setParam(u"MAKSATAJS", p.maksatajs).setParam(u"MAKSAT_ADRESE", p.maksatAdrese);
        q.setParam(u"MAKSAT_ADRESE2", p.maksatAdrese2).setParam(u"MAKSAT_REGNR", p.maksatRegNr);
        q.setParam(u"MAKSAT_PVNKODS", p.maksatPvnKods).setParam(u"MAKSAT_KONTS", p.maksatKonts);
        q.setParam(u"MAKSAT_ISBANKA",
                   p.banka.isEmpty() ? 1 : BankaAtrastVaiIevietot(c, l, p.banka, QString()));
    } else {
        for (const char16_t* k : {u"MAKSATAJS", u"MAKSAT_ADRESE", u"MAKSAT_ADRESE2", u"MAKSAT_REGNR",
                                  u"MAKSAT_PVNKODS", u"MAKSAT_KONTS", u"MAKSAT_ISBANKA"})
            q.setParam(k, db::Value());
    }
    q.open();
    const int isn = q.field(0).asInt();
    q.close();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), p.gnos, QStringLiteral("N_KLIENT"),
                      core::today(), isn, QStringLiteral("No WooCommerce"));
    return isn;
}

WooPasutijums WooLasitPasutijumu(const QJsonObject& o) {
    WooPasutijums p;
    p.numurs = teksts(o.value(QStringLiteral("number")));
    if (p.numurs.isEmpty()) throw core::Error(QStringLiteral("Pasūtījums bez numura netika ierakstīts"));
    const QString numurs = p.numurs;
    p.pircejs = WooPircejsNoPasutijuma(o);
    p.datums = QDate::fromString(teksts(o.value(QStringLiteral("date_created"))).left(10),
                                 QStringLiteral("yyyy-MM-dd"));
    if (!p.datums.isValid()) throw core::Error(QStringLiteral("nav nolasāms pasūtījuma datums"));
    p.apmaksa = teksts(o.value(QStringLiteral("payment_method"))).left(50);
    p.komentars = teksts(o.value(QStringLiteral("customer_note")));
    const core::OuterPlace kur{QStringLiteral("WooCommerce orders, pasūtījums ") + numurs, 0};
    for (const QJsonValue& lv : o.value(QStringLiteral("line_items")).toArray()) {
        const QJsonObject r = lv.toObject();
        WooPasutijums::Rinda x;
        x.daudzums = skaitlis(r.value(QStringLiteral("quantity")), QStringLiteral("Daudzums"),
                              core::OuterNumber::Quantity, numurs);
        const double summa =
            core::roundMoney(skaitlis(r.value(QStringLiteral("total")), QStringLiteral("Summa"),
                                      core::OuterNumber::Sum, numurs) +
                             skaitlis(r.value(QStringLiteral("total_tax")), QStringLiteral("PVN"),
                                      core::OuterNumber::Sum, numurs));
        x.atsauce = teksts(r.value(QStringLiteral("product_id"))) + QLatin1Char(':') +
                    teksts(r.value(QStringLiteral("variation_id")));
        x.sku = bezSlipsvitram(teksts(r.value(QStringLiteral("sku"))));
        x.nosaukums = bezSlipsvitram(teksts(r.value(QStringLiteral("name"))));
        // no unit price of a line without quantity; a tiny quantity must not make an absurd price
        x.cena = x.daudzums == 0 ? 0
                                 : core::checkOuterNumber(summa / x.daudzums, kur, QStringLiteral("Cena"),
                                                          core::OuterNumber::Price);
        p.rindas << x;
    }
    if (skaitlis(o.value(QStringLiteral("shipping_total")), QStringLiteral("Piegāde"), core::OuterNumber::Sum,
                 numurs) > 0) {
        for (const QJsonValue& sv : o.value(QStringLiteral("shipping_lines")).toArray()) {
            const QJsonObject r = sv.toObject();
            WooPasutijums::Piegade x;
            x.metode = teksts(r.value(QStringLiteral("method_id")));
            x.cena = core::roundMoney(skaitlis(r.value(QStringLiteral("total")), QStringLiteral("Piegāde"),
                                               core::OuterNumber::Sum, numurs) +
                                      skaitlis(r.value(QStringLiteral("total_tax")), QStringLiteral("PVN"),
                                               core::OuterNumber::Sum, numurs));
            p.piegades << x;
        }
    }
    return p;
}

WooPasutijumuIznakums ImportetWooPasutijumus(db::Connection& c, const Lietotajs& l,
                                             const QJsonArray& pasutijumi,
                                             const WooPasutijumuIestatijumi& iest,
                                             const std::function<void(const QString&)>& zinojums,
                                             ui::IProgress& gaita) {
    WooPasutijumuIznakums iz;
    // the check "taken in before" and the write under one lock: two workstations fetching one page make
    // one order of each of its orders
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("WooCommerce pasūtījumu saņemšana"));
    gaita.setRange(int(pasutijumi.size()));
    for (const QJsonValue& v : pasutijumi) {
        // a stop falls between two orders: each is written whole or not at all
        gaita.check();
        gaita.step();
        const QJsonObject o = v.toObject();
        const QString numurs = teksts(o.value(QStringLiteral("number")));
        if (numurs.isEmpty()) {
            zinojums(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("LogBezNumura"),
                                   QStringLiteral("Pasūtījums bez numura netika ierakstīts")));
            ++iz.kludaini;
            continue;
        }
        if (WebPasutijumsJauIr(c, kPartneris, iest.veikalaId, numurs, numurs, kPiezime)) {
            ++iz.atrasti;
            continue;
        }
        try {
            const WooPasutijums p = WooLasitPasutijumu(o);
            db::SaveScope save(c);
            int klients = WooKlients(c, l, p.pircejs);
            if (klients <= 0) klients = 1;
            TO_paspavTable w(c, l);
            w.ISKLIENT = klients;
            w.ISAGENTS = 0;
            w.NR_PAVADZ = numurs;
            w.DATUMS = p.datums;
            w.DAT_PIEGADE = p.datums;
            // the writer sets the payment day by the client's credit days
            const int apm = KodsNoTabulas(c, p.apmaksa);
            w.ISAPMAKSVEIDS = apm > 0 ? apm : 1;
            w.PIEGADPIRCEJS = 2;
            w.ISNODALA = iest.nodala;
            w.KOMENTARS = p.komentars;
            w.WEB_PASUTIJUMS = true;
            w.OperacijuPiezimes = kPiezime;
            w.O_PASPAVInsert();
            for (const WooPasutijums::Rinda& r : p.rindas) {
                const int prece = preceNoAtsauces(c, iest.veikals, r.atsauce);
                w.ISPRECE = prece;
                w.ARTIKULS = prece > 0 ? QString() : r.sku;
                w.GNOS = r.nosaukums;
                w.MERVIENIBA = QStringLiteral("gab");
                w.NODOKLIS = iest.nokPvn;
                w.CenaArPVN = true;
                if (r.daudzums == 0)
                    zinojums(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("LogDaudzums0"),
                                           QStringLiteral("Pasūtījuma %1 rindai %2 daudzums 0: cena 0"),
                                           {numurs, w.GNOS}));
                w.CENA = r.cena;
                w.DAUDZUMS = r.daudzums;
                w.APSTIPRIN_DAUDZ = r.daudzums;
                w.O_PASPRCInsert();
            }
            for (const WooPasutijums::Piegade& r : p.piegades) {
                w.ISPRECE = 0;
                w.ARTIKULS = r.metode;
                // goods made for a shipping method carry its id as the name
                w.GNOS = r.metode;
                w.MERVIENIBA = QStringLiteral("gab");
                w.NODOKLIS = iest.nokPvn;
                w.CenaArPVN = true;
                w.CENA = r.cena;
                w.DAUDZUMS = 1;
                w.APSTIPRIN_DAUDZ = 1;
                w.O_PASPRCInsert();
            }
            IerakstitImportu(c, kPartneris, iest.veikalaId, numurs, w.ISPASPAV);
            w.Saglabat();
            save.commit();
            ++iz.ierakstiti;
            iz.jauni << WooJaunsPasutijums{w.ISPASPAV, numurs, p.pircejs.epasts};
        } catch (const db::Error& e) {
            zinojums(TranslateLine(
                QStringLiteral("TWooCommerce"), QStringLiteral("LogNeierakstits"),
                QStringLiteral("Pasūtījums %1 netika ierakstīts: %2"),
                {numurs, ImportaKludasTeksts(c, l.LietotajaVards,
                                             QStringLiteral("WooCommerce pasūtījumu imports"), e)}));
            ++iz.kludaini;
        } catch (const core::Error& e) {
            zinojums(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("LogNeierakstits"),
                                   QStringLiteral("Pasūtījums %1 netika ierakstīts: %2"),
                                   {numurs, e.message()}));
            ++iz.kludaini;
        }
    }
    return iz;
}
