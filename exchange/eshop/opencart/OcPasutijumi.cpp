/*
 * Copies waiting OpenCart orders into the local database and reports each one's progress back to
 * the shop. SanemtPasutijumusOc drives the run: it makes the buyers clients, reads the orders into
 * memory, then builds headers and lines for each order through one TO_paspavTable writer and
 * changes the shop status once the save has succeeded. That writer is the shared state: a header
 * must be inserted before its lines, the helpers fill its fields and insert a line, and values
 * stay in it until overwritten or cleared. The import record decides whether an order is written
 * or only has its status set. A last pass gives the completed status to orders already shipped.
 */
#include "exchange/eshop/opencart/OcPasutijumi.h"
#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "exchange/eshop/opencart/OcWWWKlienti.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <vector>

namespace {

// Part of the key under which imports are recorded and looked up, and of the lock's name. With
// another text here, orders taken in earlier would no longer be recognised and would be written
// again.
const QString kPartneris = QStringLiteral("OPENCART");
const QString kNeatrastsKods = QStringLiteral("Shipping - nav atrasts kods");

// Filled by position from the order query in SanemtPasutijumusOc, so the members must stay in the
// order of that SELECT's columns. Nearly all are strings, and a swap would compile and silently
// put, say, the city into the street.
struct Pasutijums {
    qint64 id = 0;
    QString iela, pilseta, valsts, indekss, maksajums, komentars, piegade, epasts, vards, uzvards;
};

using Rinda = OcPasutijumaRinda;

// The goods item whose article, 2nd to 6th article (25 characters), 7th article or further articles
// hold the text; 0 when none. An empty text names no goods (it would match every empty article).
struct TotalaPrece {
    int isn = 0;
    double pardCena = 0;
};
// The lowest ISN wins whichever column matched. CONTAINING is a substring test that ignores case,
// so the text "ab1" also finds an item whose ARTIKULI_N holds "AB12".
TotalaPrece precePecArtikula(db::Connection& c, const QString& artikuls) {
    if (artikuls.isEmpty()) return {};
    db::Query q(c, QStringLiteral(
                       "SELECT FIRST 1 ISN, PARDCENA1 FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = :A OR "
                       "ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A OR ARTIKULS7 = "
                       ":V OR ARTIKULI_N CONTAINING :V ORDER BY ISN"));
    // :A is the text cut to 25 characters for the short article columns, while :V keeps the full
    // length for ARTIKULS7 and ARTIKULI_N. A 30-character code can therefore still match in full
    // there.
    q.setParam(u"A", artikuls.left(25)).setParam(u"V", artikuls);
    q.open();
    if (q.eof()) return {};
    return {q.field(0).asInt(), q.field(1).asDouble()};
}

// The trailing 0 is the fallback when no row is found, so callers read 0 as "not found" and real
// keys must be above it.
int firstKey(db::Connection& c, const QString& sql, const db::Params& p) {
    return db::scalar<int>(c, sql, p, 0);
}

// The line's goods in a shop that holds one product per 7th article: the variant whose option value
// is the chosen option's text, else the first of the article with the text as note, else goods 1.
void grupetaPrece(db::Connection& c, OcSavienojums& s, qint64 pasutijums, const Rinda& r, TO_paspavTable& w) {
    // Only the order line's first option is read, by the lowest order_option_id; further options
    // of the same line play no part in choosing the goods.
    db::MySqlQuery o(
        s.c(), QStringLiteral("SELECT order_option.value FROM ") + s.T(u"order_option") +
                   QStringLiteral(" order_option WHERE order_option.order_id = :O AND "
                                  "order_option.order_product_id = :P ORDER BY order_option.order_option_id "
                                  "LIMIT 1"));
    o.setParam(u"O", pasutijums).setParam(u"P", r.rinda);
    o.open();
    const QString teksts = o.eof() ? QString() : XMLAtkodet(o.value(0).toString());
    int prece = 0;
    QString piezime;
    // An empty model would match every item with an empty 7th article, so it skips the search and
    // ends at goods 1.
    if (!r.modelis.isEmpty()) {
        // Without an option text any item of the article will do, and the lowest ISN is taken.
        // With one, the item must have an option attribute (ATRIBUTS_OPCIJA = 1) whose value
        // equals the text exactly.
        if (teksts.isEmpty())
            prece = firstKey(
                c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS7 = :M ORDER BY ISN"),
                {{"M", r.modelis}});
        else
            prece = firstKey(
                c,
                QStringLiteral("SELECT FIRST 1 K.ISN FROM N_KLPREC K WHERE K.ARTIKULS7 = :M AND EXISTS "
                               "(SELECT 1 FROM O_ATRIBUTI A WHERE A.ISPRECE = K.ISN AND A.ATRIBUTS_OPCIJA "
                               "= 1 AND A.VERTIBA = :V) ORDER BY K.ISN"),
                {{"M", r.modelis}, {"V", teksts}});
        // Second try, only when an option text found no variant: for model "M7" with option "Red"
        // and no red variant, the first item of "M7" is taken and "Red" goes into the note, so the
        // buyer's choice is not lost.
        if (prece == 0 && !teksts.isEmpty()) {
            prece = firstKey(
                c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS7 = :M ORDER BY ISN"),
                {{"M", r.modelis}});
            piezime = teksts;
        }
    }
    // PIEZIMES is set in both branches, since the writer would otherwise carry the previous line's
    // note into this one.
    if (prece > 0) {
        w.ISPRECE = prece;
        w.PIEZIMES = piezime;
    } else {
        w.ISPRECE = 1;
        w.PIEZIMES = QStringLiteral("Nav atrasts ") + r.modelis;
    }
}

// E_SHOP_KODS is a text column, so the option value id is compared as its decimal text: 45 looks
// for "45", with surrounding spaces in the column ignored. Gives 0 when no department has the
// code.
int nodalaPecKoda(db::Connection& c, qint64 kods) {
    return firstKey(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE TRIM(E_SHOP_KODS) = :K ORDER BY ISN"),
        {{"K", QString::number(kods)}});
}

// Adds the lines that come from the order's totals to the header inserted last, so it must follow
// O_PASPAVInsert. The note is cleared between the steps because a step that finds nothing returns
// without touching the writer. The commission has no article of its own: its goods item is the one
// whose article is the word "commission".
void papildRindas(db::Connection& c, OcSavienojums& s, TO_paspavTable& w, const Pasutijums& p,
                  const OcPasutijumuIestatijumi& i) {
    w.PIEZIMES.clear();
    PievienotPiegadesRindu(c, s, w, p.id, QStringLiteral("shipping"), p.piegade, i);
    w.PIEZIMES.clear();
    PievienotPiegadesRindu(c, s, w, p.id, QStringLiteral("commission"), QStringLiteral("commission"), i);
    w.PIEZIMES.clear();
    PievienotKuponaRindu(c, s, w, p.id);
}

// The paid total of the shop as the prepayment of the header written last, linked to it.
void priekssamaksa(db::Connection& c, const Lietotajs& l, TO_paspavTable& w, const Pasutijums& p,
                   double summa) {
    // Client, department, agent, payment kind and date are copied from the writer, so they are
    // those of the last header. The sum is the whole order's, even when its lines were spread over
    // several headers.
    Apmaksa a;
    a.klients = w.ISKLIENT;
    a.nodala = w.ISNODALA;
    a.agents = w.ISAGENTS;
    a.veids = w.ISAPMAKSVEIDS;
    a.datums = w.DATUMS;
    a.dok = QString::number(p.id);
    a.summa = summa;
    a.parpalikums = 0;
    a.puse = 2;
    // Goes first because it gives the payment its key: a.isn is not set above, yet the operation
    // record and the link below both use it.
    IevietotApmaksasRindu(c, a, l.LietotajaVards);
    InsertOperacijaIB(
        c, l.LietotajaVards, QStringLiteral("J"), a.dok, QStringLiteral("O_APMAKS"), w.DATUMS, a.isn,
        QStringLiteral("Summa=") + QString::number(summa, 'f', 2) + QStringLiteral(" Isapmaksveids=") +
            QString::number(a.veids) + QStringLiteral(" Avanss=F"));
    // The full sum is linked to the header and the header's paid amount is then raised by the same
    // sum. The two must stay equal, which also matches the remainder of 0 set above.
    IevietotPiesaisti(c, a.isn, w.ISPASPAV, a.dok, w.DATUMS, summa, true, l.LietotajaVards);
    PaaugstinatApmaksato(c, QStringLiteral("O_PASPAV"), w.ISPASPAV, summa, Maksajums::no(a));
}

} // namespace

// Takes the first total with the given code and turns it into one line of quantity 1. A total of 0
// still makes a line; only a missing one adds nothing. The article decides the goods item, and
// whether an item was found decides how the price and its VAT are treated.
void PievienotPiegadesRindu(db::Connection& c, OcSavienojums& s, TO_paspavTable& w, qint64 pasutijums,
                            const QString& kods, const QString& artikuls, const OcPasutijumuIestatijumi& i) {
    db::MySqlQuery t(
        s.c(), QStringLiteral("SELECT order_total.value FROM ") + s.T(u"order_total") +
                   QStringLiteral(" order_total WHERE order_total.order_id = :O AND order_total.code = :C "
                                  "ORDER BY order_total.order_total_id LIMIT 1"));
    t.setParam(u"O", pasutijums).setParam(u"C", kods);
    t.open();
    if (t.eof()) return;
    const double vertiba = t.value(0).toDouble();
    QString art = artikuls;
    // 11 is the length of the prefix with its point. For such an order the article searched for
    // becomes shipping_parcel_id instead of the shipping code. If that value is empty, no item is
    // looked for and the line goes to goods 1.
    if (kods == QLatin1String("shipping") && art.left(11) == QLatin1String("dpd_parcel.")) {
        // the parcel point the buyer chose; a shop without that column keeps the shipping code
        try {
            db::MySqlQuery q(s.c(), QStringLiteral("SELECT Pasut.shipping_parcel_id FROM ") + s.T(u"order") +
                                        QStringLiteral(" Pasut WHERE Pasut.order_id = :O"));
            q.setParam(u"O", pasutijums);
            q.open();
            if (!q.eof()) art = q.value(0).toString();
        } catch (const db::Error&) {
        }
    }
    const TotalaPrece p = precePecArtikula(c, art);
    w.ARTIKULS.clear();
    // Goods 1 says nothing about the VAT of this total, so the firm's default rate is taken off
    // here and the price is marked as being without VAT: 12.10 at 21 % gives 12.10 / 1.21 = 10.00.
    if (p.isn == 0) {
        w.ISPRECE = 1;
        w.PIEZIMES = kNeatrastsKods;
        w.CENA = vertiba / (1 + i.nokPvn / 100);
        w.CenaArPVN = false;
    } else {
        w.ISPRECE = p.isn;
        w.PIEZIMES.clear();
        // With transportsNoWeb the buyer's line costs what the shop charged, otherwise the item's
        // own PARDCENA1: for a shop total of 4.50 and an item priced 5.00 the line is 4.50 or
        // 5.00.
        w.CENA = i.transportsNoWeb ? vertiba : p.pardCena;
        w.CenaArPVN = true; // the writer takes the goods item's own VAT rate off
    }
    w.DAUDZUMS = 1;
    w.APSTIPRIN_DAUDZ = 1;
    w.O_PASPRCInsert();
}

// Unlike the shipping line there is no fallback to goods 1: a coupon with no amount, no code or no
// matching goods item leaves the header as it is.
void PievienotKuponaRindu(db::Connection& c, OcSavienojums& s, TO_paspavTable& w, qint64 pasutijums) {
    db::MySqlQuery q(
        s.c(), QStringLiteral("SELECT coupon_history.amount, coupon.code FROM ") + s.T(u"coupon_history") +
                   QStringLiteral(" coupon_history JOIN ") + s.T(u"coupon") +
                   QStringLiteral(" coupon ON coupon.coupon_id = coupon_history.coupon_id WHERE "
                                  "coupon_history.order_id = :O ORDER BY coupon_history.coupon_history_id "
                                  "LIMIT 1"));
    q.setParam(u"O", pasutijums);
    q.open();
    if (q.eof()) return;
    const double summa = q.value(0).toDouble();
    const QString kods = q.value(1).toString();
    // An empty code has to stop here, since the search below would match items whose article is
    // empty.
    if (summa == 0 || kods.isEmpty()) return;
    const int prece =
        firstKey(c,
                 QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS7 = :K "
                                "ORDER BY ISN"),
                 {{"A", kods.left(25)}, {"K", kods}});
    if (prece == 0) return;
    w.ARTIKULS.clear();
    w.ISPRECE = prece;
    w.PIEZIMES.clear();
    // The amount keeps the sign it has in coupon_history, so it lowers or raises the order's sum
    // accordingly.
    w.CENA = summa;
    w.CenaArPVN = true;
    w.DAUDZUMS = 1;
    w.APSTIPRIN_DAUDZ = 1;
    w.O_PASPRCInsert();
}

// Expects the values in the column order of the line query: product, line, quantity, price, option
// value, model. Each is turned into a QVariant of its own kind so that the checks in core see a
// number as a number and everything else as text. A value missing from the vector reads as an
// empty QVariant, not as an access past the end.
OcPasutijumaRinda OcLasitRindu(const std::vector<db::Value>& vertibas, qint64 pasutijums) {
    const core::OuterPlace kur{QStringLiteral("OpenCart order_product, pasūtījums %1").arg(pasutijums), 0};
    QVariantList v;
    for (const db::Value& x : vertibas)
        v << (x.isNull()     ? QVariant()
              : x.isInt()    ? QVariant(x.toInt64())
              : x.isDouble() ? QVariant(x.toDouble())
                             : QVariant(x.toString()));
    // Keys are checked as counts first and only then made whole numbers; a cell without a number
    // gives 0. For the option value, 0 means "no option", the same value the line query supplies
    // itself.
    const auto vesels = [&](int i) {
        const std::optional<double> x =
            core::outerCellNumber(v.value(i), kur, QStringLiteral("id"), core::OuterNumber::Count);
        return x ? core::outerWholeNumber(*x, kur, QStringLiteral("id")) : qint64(0);
    };
    OcPasutijumaRinda r;
    r.prece = vesels(0);
    r.rinda = vesels(1);
    r.opcija = vesels(4);
    // The point is named as the decimal sign, so a text such as "2.5000" does not depend on the
    // workstation's regional settings.
    r.daudzums = core::outerCellNumber(v.value(2), kur, QStringLiteral("quantity"),
                                       core::OuterNumber::Quantity, true, core::kPointFormat)
                     .value_or(0);
    r.cena = core::outerCellNumber(v.value(3), kur, QStringLiteral("price"), core::OuterNumber::Price, true,
                                   core::kPointFormat)
                 .value_or(0);
    r.modelis = v.value(5).toString();
    return r;
}

// The right is checked before the lock is taken and before anything is read or written. After that
// the order of the steps matters: buyers, settings, waiting orders, each order's save and its
// status, and last the completed pass. An error inside one order stays with that order; an error
// outside the loop ends the run.
OcPasutijumuIznakums SanemtPasutijumusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                         const OcPasutijumuIestatijumi& i, const OcPasutijumuSaites& saites,
                                         ui::IProgress& gaita) {
    // the run writes the shop's orders as new orders, and the read ones' state into the shop
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // The callbacks in `saites` may be empty, and calling an empty std::function throws, so they
    // are tested before each call.
    const auto zina = [&](const QString& t) {
        if (saites.zina) saites.zina(t);
    };
    const auto statuss = [&](const QString& t) {
        if (saites.statuss) saites.statuss(t);
    };
    OcPasutijumuIznakums iz;
    // the check "taken in before" and the write under one lock: two workstations reading the same orders
    // make one order of each
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("OpenCart pasūtījumu saņemšana"));
    db::MySqlConnection& m = s.c();

    // the buyers of the waiting orders are clients before any order is read
    {
        // Orders find their client by e-mail further down. A buyer not yet entered by then would
        // have the order booked to client 1.
        OcWWWKlientuVide v;
        v.lietotajs = l;
        v.sodien = i.sodien;
        v.statuss = saites.statuss;
        IevietotWWWKlientu(c, s, true, v);
    }

    int importa = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 WWW_IMPORTSTATUSID FROM N_ISI2"), {}, 0);
    if (importa == 0) importa = 1;
    // Stays 0 when the completed status has no name in the settings or is not found in the shop.
    // The orders are then still taken in, and only the completed pass at the end is skipped.
    qint64 pabeigts = 0;
    const QString pabeigtsVards =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 WWW_COMPLETED FROM N_ISI2"), {}, QString());
    if (pabeigtsVards.isEmpty()) {
        if (saites.pazinojums)
            saites.pazinojums(
                TranslateLine(QStringLiteral("WWWEksports"), QStringLiteral("ReceiveOC_2_FD1"),
                              QStringLiteral("Nav ievadīts 'Pasūtījums atkrauts' teksts sistēmas "
                                             "iestādīšana->Parametri 2")));
    } else {
        // The status is matched by its displayed name, which must equal the setting. When several
        // rows bear the name, the lowest id is taken.
        db::MySqlQuery q(m, QStringLiteral("SELECT order_status.order_status_id FROM ") +
                                s.T(u"order_status") +
                                QStringLiteral(" order_status WHERE order_status.name = :N ORDER BY "
                                               "order_status.order_status_id LIMIT 1"));
        q.setParam(u"N", pabeigtsVards);
        q.open();
        if (!q.eof())
            pabeigts = q.value(0).toInt64();
        else if (saites.pazinojums)
            saites.pazinojums(
                TranslateLine(QStringLiteral("WWWEksports"), QStringLiteral("ReceiveOC_2_FD2"),
                              QStringLiteral("Nav atrasts Opencart 2/3 datu bāzē tabulā order_status '")) +
                pabeigtsVards + QLatin1Char('\''));
    }

    // Read out completely before the first order is handled, because the loop changes
    // order_status_id, the very column this query selects by, and runs other queries on the same
    // connection.
    std::vector<Pasutijums> pasutijumi;
    {
        db::MySqlQuery q(
            m, QStringLiteral("SELECT Pasut.order_id, Pasut.shipping_address_1, Pasut.shipping_city, "
                              "Pasut.shipping_country, Pasut.shipping_postcode, Pasut.payment_code, "
                              "Pasut.comment, Pasut.shipping_code, Pasut.email, Pasut.shipping_firstname, "
                              "Pasut.shipping_lastname FROM ") +
                   s.T(u"order") +
                   QStringLiteral(" Pasut WHERE Pasut.order_status_id = :S ORDER BY Pasut.order_id"));
        q.setParam(u"S", importa);
        for (q.open(); !q.eof(); q.next())
            pasutijumi.push_back({q.value(0).toInt64(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                  q.value(6).toString(), q.value(7).toString(), q.value(8).toString(),
                                  q.value(9).toString(), q.value(10).toString()});
    }

    const QString alias = QStringLiteral(" order_product");
    // The lines come in two halves. The first has those whose chosen option value still belongs to
    // the product and gives its option_value_id. The second has all the rest, with 0 in its place,
    // so a line without options or with a removed one is not lost. The order id is needed three
    // times, hence ID, ID2 and ID3. ORDER BY 5, 1 sorts by option value, then product; the
    // department routing below relies on equal option values standing together.
    db::MySqlQuery rindas(
        m, QStringLiteral(
               "SELECT order_product.product_id, order_product.order_product_id, order_product.quantity, "
               "order_product.price, product_option_value.option_value_id, order_product.model FROM ") +
               s.T(u"order_product") + alias + QStringLiteral(" JOIN ") + s.T(u"order_option") +
               QStringLiteral(" order_option ON order_option.order_id = order_product.order_id AND "
                              "order_option.order_product_id = order_product.order_product_id JOIN ") +
               s.T(u"product_option_value") +
               QStringLiteral(
                   " product_option_value ON product_option_value.product_option_id = "
                   "order_option.product_option_id AND product_option_value.product_option_value_id = "
                   "order_option.product_option_value_id AND product_option_value.product_id = "
                   "order_product.product_id WHERE order_product.order_id = :ID UNION SELECT "
                   "order_product.product_id, order_product.order_product_id, order_product.quantity, "
                   "order_product.price, 0, order_product.model FROM ") +
               s.T(u"order_product") + alias +
               QStringLiteral(" WHERE order_product.order_id = :ID2 AND NOT EXISTS (SELECT 1 FROM ") +
               s.T(u"order_option") + QStringLiteral(" order_option JOIN ") + s.T(u"product_option_value") +
               QStringLiteral(
                   " product_option_value ON product_option_value.product_option_id = "
                   "order_option.product_option_id AND product_option_value.product_option_value_id = "
                   "order_option.product_option_value_id WHERE order_option.order_id = :ID3 AND "
                   "order_option.order_product_id = order_product.order_product_id AND "
                   "product_option_value.product_id = order_product.product_id) ORDER BY 5, 1"));
    db::MySqlQuery kopsumma(
        m, QStringLiteral("SELECT order_total.value FROM ") + s.T(u"order_total") +
               QStringLiteral(" order_total WHERE order_total.code = 'total' AND order_total.order_id "
                              "= :O ORDER BY order_total.order_total_id LIMIT 1"));
    // Used for both moves: to 2 after the save and to the completed status in the last pass.
    const QString statusaMaina = QStringLiteral("UPDATE ") + s.T(u"order") +
                                 QStringLiteral(" Pasut SET Pasut.order_status_id = :status_id WHERE "
                                                "Pasut.order_id = :ORDER_ID");

    gaita.rows(0, int(pasutijumi.size()));
    int n = 0;
    for (const Pasutijums& p : pasutijumi) {
        const QString nr = QString::number(p.id);
        statuss(QStringLiteral("Saņemu pasūtījumu ") + nr);
        try {
            // True for an order whose import record exists. It is then not written again, but
            // still reaches the status update below, which takes it off the waiting list.
            if (IrImportets(c, kPartneris, i.veikals, nr)) {
                // kept by a run that stopped before the shop heard of it
                ++iz.atrasti;
            } else {
                // the order and the sales waybill made from it are one unit: a stock row another
                // workstation holds undoes both, and both are written again after a pause
                rakstitaji::SaglabatAtkartojot(c, [&] {
                    // The whole body may run more than once, so the writer, the line list and the
                    // department state are created inside it. Anything gathered outside would keep
                    // values from an undone attempt.
                    const QString adrese = SaliktAdresi(p.iela.trimmed(), p.pilseta.trimmed(),
                                                        p.valsts.trimmed(), p.indekss.trimmed());
                    const OcPasutitajs k = AtrastKlientuPecEpasta(c, p.epasts, adrese);
                    // A buyer not found by e-mail goes to client 1, and a missing unit to unit 1,
                    // so the order is written all the same.
                    const int klients = k.klients == 0 ? 1 : k.klients;
                    TO_paspavTable w(c, l);
                    w.ISKLIENT = klients;
                    w.ISKLSTRV = k.vieniba == 0 ? 1 : k.vieniba;
                    // The shop's order number becomes the document number. The completed pass at
                    // the end finds the order by it together with WEB_PASUTIJUMS, so both must
                    // stay as set here.
                    w.NR_PAVADZ = nr;
                    w.DATUMS = i.sodien;
                    // This key also decides below whether the paid total is booked as a
                    // prepayment.
                    w.ISAPMAKSVEIDS = KodsNoTabulas(c, p.maksajums.left(50));
                    w.PIEGADPIRCEJS = 2;
                    // Client 1 does not tell who ordered, so the buyer's name, street and e-mail
                    // take the place of the order's comment there.
                    w.KOMENTARS = klients != 1
                                      ? XMLAtkodet(p.komentars)
                                      : XMLAtkodet(QStringLiteral("Klients ") + p.uzvards + QLatin1Char(' ') +
                                                   p.vards + QStringLiteral(" Adrese ") + p.iela +
                                                   QStringLiteral(" e-mail ") + p.epasts);
                    w.WEB_PASUTIJUMS = true;
                    w.OperacijuPiezimes = QStringLiteral("No OC2");

                    std::vector<Rinda> lr;
                    rindas.setParam(u"ID", p.id).setParam(u"ID2", p.id).setParam(u"ID3", p.id);
                    for (rindas.open(); !rindas.eof(); rindas.next())
                        lr.push_back(OcLasitRindu({rindas.value(0), rindas.value(1), rindas.value(2),
                                                   rindas.value(3), rindas.value(4), rindas.value(5)},
                                                  p.id));

                    // the buyer's delivery zone gives the department, else the first line's option value
                    qint64 opcija = 0;
                    int nodala = k.nodala;
                    // Department keys below 10 count as no department. Then the first line's
                    // option value is tried, and after it the department from the settings.
                    if (nodala < 10) {
                        opcija = lr.empty() ? 0 : lr.front().opcija;
                        nodala = nodalaPecKoda(c, opcija);
                        if (nodala == 0) nodala = i.nodala;
                    }
                    w.ISNODALA = nodala;
                    // The header must exist before any line is inserted, as the lines go to the
                    // header written last.
                    w.O_PASPAVInsert();
                    papildRindas(c, s, w, p, i);
                    for (const Rinda& r : lr) {
                        // A new header starts only when the option value changes and has a
                        // department. With no zone and options 45, 45, 51, where 45 gives
                        // department 12 and 51 gives 14, the first two lines go under the header
                        // of 12, and the third opens one for 14. Unsorted lines would open a
                        // header at each change back and forth.
                        if (r.opcija != opcija) {
                            opcija = r.opcija;
                            const int d = nodalaPecKoda(c, opcija);
                            // An option value without a department leaves the line under the
                            // current header. It is remembered all the same, so the next line with
                            // that value does not search again.
                            if (d > 0) {
                                w.ISNODALA = d;
                                w.O_PASPAVInsert();
                                papildRindas(c, s, w, p, i);
                            }
                        }
                        w.ARTIKULS.clear();
                        w.PIEZIMES.clear();
                        // Without grouping, the shop's product_id is itself the key of the goods
                        // item; with it, the item is searched for by the line's model and option
                        // text.
                        if (i.grupetPec7)
                            grupetaPrece(c, s, p.id, r, w);
                        else
                            w.ISPRECE = int(r.prece);
                        // The line's sum is rounded first and the price derived from it, so that
                        // price times quantity gives the rounded sum back: a sum of 9.999 for 3
                        // pieces, rounded to 10.00, makes the price 3.3333 instead of 3.333. A
                        // quantity of 0 would divide by zero, so its price is 0.
                        const double summa = core::roundMoney(r.cena * r.daudzums);
                        w.CENA = r.daudzums != 0 ? summa / r.daudzums : 0;
                        w.CenaArPVN = true;
                        w.DAUDZUMS = r.daudzums;
                        w.APSTIPRIN_DAUDZ = r.daudzums;
                        w.O_PASPRCInsert();
                    }

                    kopsumma.setParam(u"O", p.id);
                    kopsumma.open();
                    const double kopa = kopsumma.eof() ? 0 : kopsumma.value(0).toDouble();
                    // Only a payment kind whose WWW_IMPORTS is 'T' counts as paid in the shop; an
                    // unknown kind gives an empty text and no prepayment.
                    const bool avanss =
                        db::scalar<QString>(
                            c, QStringLiteral("SELECT WWW_IMPORTS FROM O_APMKONTI WHERE ISN = :ISN"),
                            {{"ISN", w.ISAPMAKSVEIDS}}, QString()) == QLatin1String("T");
                    if (avanss && kopa > 0) priekssamaksa(c, l, w, p, kopa);
                    // Written within the same save as the order, so the two are kept or undone
                    // together. If it were written separately, an interruption could leave an
                    // order without its record, and the next run would make it again. Of several
                    // headers, the record holds the last one's key.
                    IerakstitImportu(c, kPartneris, i.veikals, nr, w.ISPASPAV);
                    w.Saglabat();
                    // Comes after Saglabat because the waybill is made from the order by its key
                    // alone. It is still inside the repeated block, so a failure here undoes the
                    // order as well.
                    if (i.veidotIzrakstu) {
                        IzrakstPZParametri ip;
                        ip.rezims = 1;
                        ip.pasutijums = w.ISPASPAV;
                        ip.kluss = true;
                        IzrakstPZSaskarne is;
                        // The messages name the order, since in the process list they stand among
                        // those of other orders.
                        is.zinot = [&](const QString& t) {
                            zina(QStringLiteral("Pasūtījums ") + nr + QStringLiteral(": ") + t);
                        };
                        MakeIzrakstPZ(c, l, ip, is);
                    }
                });
                // Counted after the block has succeeded, so repeated attempts count as one order.
                ++iz.ierakstiti;
            }
            // the shop hears of it only once it is kept
            m.execute(statusaMaina, {{"status_id", 2}, {"ORDER_ID", p.id}});
        } catch (const core::Error& e) {
            // The error ends here so that the next order is still tried. An order whose save
            // failed keeps its waiting status and is therefore read again by the next run.
            ++iz.kludaini;
            const QString teksts =
                ImportaKludasTeksts(c, l.LietotajaVards, QStringLiteral("OpenCart pasūtījumu imports"), e);
            zina(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2").arg(nr, teksts));
            if (saites.kluda)
                saites.kluda(TranslateLine(QStringLiteral("TWWWEksports"),
                                           QStringLiteral("ReceiveOC_2_FD_M1"),
                                           QStringLiteral("Saņemt datus neizdevās !!!")) +
                             teksts);
        }
        // Outside the try, so the progress also moves on after a failed order.
        gaita.rows(++n, int(pasutijumi.size()));
    }
    statuss(QStringLiteral("Pasūtījumi saņemti"));

    if (pabeigts > 0) {
        // The ids are gathered first, because the updates below change the status this query
        // selects by. Orders moved to 2 earlier in this same run are among them.
        std::vector<qint64> nosutitie;
        db::MySqlQuery q(
            m, QStringLiteral("SELECT Pasut.order_id FROM ") + s.T(u"order") +
                   QStringLiteral(" Pasut WHERE Pasut.order_status_id = 2 ORDER BY Pasut.order_id"));
        for (q.open(); !q.eof(); q.next())
            nosutitie.push_back(q.value(0).toInt64());
        for (qint64 id : nosutitie) {
            // a web order of the shop's number that the warehouse has marked shipped
            const int ir =
                db::scalar<int>(c,
                                QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = :NR AND "
                                               "WEB_PASUTIJUMS = 'T' AND ATKR_FLAG = 2"),
                                {{"NR", QString::number(id)}}, 0);
            // One matching header marked shipped is enough; an order without any keeps status 2
            // and is looked at again in the next run.
            if (ir == 0) continue;
            m.execute(statusaMaina, {{"status_id", pabeigts}, {"ORDER_ID", id}});
            ++iz.pabeigti;
        }
    }
    zina(QStringLiteral("Pasūtījumi saņemti: %1, kļūdaini: %2").arg(iz.ierakstiti).arg(iz.kludaini));
    return iz;
}
