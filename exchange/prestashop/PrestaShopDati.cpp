/*
 * Reads the shop's XML answers into plain lists and writes one order into the database. The
 * readers keep no state: one gives the texts and links of an answer, the other the ids and links
 * of the order list. The caller fetches the answers, asks whether the order is in already and
 * which client has the e-mail, then hands the parsed answers to the import. That asks the rights,
 * takes the lock and opens the save before it writes buyer, header, rows and import record, so an
 * error on the way leaves before the commit.
 */
#include "exchange/prestashop/PrestaShopDati.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/core/OuterXml.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QXmlStreamReader>

namespace {

// Both the lookup in PrestaShopJauIr and the record written at the end of the import use this
// name; if they differed, orders already taken would look new.
const QString kPartneris = QStringLiteral("PRESTASHOP");
// the note of the orders' and buyers' operations log rows, which also tells an order taken before the
// import record was kept
const QString kPiezime = QStringLiteral("No WWW PrestaShop");

// A number of the shop within its kind's bound: NaN, an infinity or an absurd value refuses the order.
double skaitlis(const QString& t, const QString& kas, core::OuterNumber veids) {
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    if (!ok) throw core::Error(QStringLiteral("%1 nav skaitlis: %2").arg(kas, t.left(40)));
    return core::checkOuterNumber(d, {QStringLiteral("PrestaShop orders"), 0}, kas, veids);
}

} // namespace

QString PrestaShopXml::teksts(const QString& elements, int n) const {
    // value() returns a copy, kept alive to the end of the method by the const reference; an
    // unknown name gives an empty list and so an empty text.
    const QStringList& v = teksti.value(elements);
    return n < v.size() ? v.at(n) : QString();
}

// Keeps a stack of the open elements and files a text when its element closes.
// `<order><id>7</id></order>` gives teksti["id"] = ["7"] and nothing for "order", which held
// another element.
PrestaShopXml LasitPrestaShopXml(const QByteArray& atbilde) {
    PrestaShopXml x;
    // an answer with a text of any size is no answer of the shop's, refused before the reader holds it
    try {
        core::checkOuterXmlRuns(atbilde, {QStringLiteral("PrestaShop"), 0});
    } catch (const core::Error&) {
        // Still as constructed, with derigs false, so veikala() refuses it like any broken answer.
        return x;
    }
    QXmlStreamReader r(atbilde);
    struct Limenis {
        QString vards, teksts;
        bool berni = false;
    };
    QList<Limenis> steks;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (!steks.isEmpty()) steks.last().berni = true;
            const QString vards = r.name().toString();
            if (steks.isEmpty() && x.sakne.isEmpty()) x.sakne = vards;
            const QString saite =
                r.attributes()
                    .value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"))
                    .toString();
            if (!saite.isEmpty() && !x.saites.contains(vards)) x.saites.insert(vards, saite);
            steks.append({vards, {}, false});
        } else if (r.isCharacters() && !steks.isEmpty()) {
            // The reader may hand one text over in several pieces, CDATA among them, so they are
            // joined.
            steks.last().teksts += r.text();
        } else if (r.isEndElement() && !steks.isEmpty()) {
            const Limenis l = steks.takeLast();
            // An empty element still adds an empty text: the n-th entries of two names stay
            // together as long as each row carries both elements.
            if (!l.berni) x.teksti[l.vards] << l.teksts;
        }
    }
    // The loop also ends at a syntax error, and what was read before it stays in x; callers must
    // ask derigs or veikala() first.
    x.derigs = !r.hasError();
    return x;
}

QList<PrestaShopSarakstaRinda> PrestaShopSaraksts(const QByteArray& atbilde) {
    QList<PrestaShopSarakstaRinda> r;
    QXmlStreamReader x(atbilde);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != QLatin1String("order")) continue;
        bool ok = false;
        const int id = x.attributes().value(QStringLiteral("id")).toInt(&ok);
        // Ids such as "12a", "0", "-3" or one too big for an int are passed over.
        if (!ok || id <= 0) continue;
        r.append({id, x.attributes()
                          .value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"))
                          .toString()});
    }
    // A list cut short gives the orders before the cut without a sign of it, so the caller checks
    // the same bytes with LasitPrestaShopXml beforehand.
    return r;
}

bool PrestaShopJauIr(db::Connection& c, const QString& veikals, int id) {
    return WebPasutijumsJauIr(c, kPartneris, veikals, QString::number(id), QString::number(id), kPiezime);
}

int PrestaShopKlients(db::Connection& c, const QString& epasts) {
    // When several clients share the e-mail, the one with the lowest ISN is taken, the same at
    // each run.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"),
                &c.shared());
    q.setParam(u"E", epasts);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

int ImportetPrestaShopPasutijumu(db::Connection& c, const Lietotajs& l, int id,
                                 const PrestaShopXml& pasutijums, const PrestaShopXml& pircejs,
                                 const PrestaShopXml& adrese, int klients,
                                 const PrestaShopIestatijumi& iest) {
    // the import makes an order, and the buyer it names
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // a new buyer is a client's card, under the clients' right: asked before the job's lock is taken
    if (klients <= 0) PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    // one workstation at a time writes the shop's orders; the window's run holds the same lock around
    // its "taken in before" checks, and this shares its hold
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(QStringLiteral("PRESTASHOP")),
                        QStringLiteral("PrestaShop pasūtījumu saņemšana"));
    // Declared after the lock, so it is destroyed first: the lock is still held while an
    // uncommitted save is undone.
    db::SaveScope save(c);
    // an order not yet delivered has no delivery date in the shop: it takes the day it was made
    QDate datums;
    try {
        datums = DatumsNoISO(pasutijums.teksts(QStringLiteral("delivery_date")));
    } catch (const core::Error&) {
        datums = {};
    }
    // Reached both when the delivery date threw and when it came back invalid. An error from
    // date_add is not caught here and refuses the order.
    if (!datums.isValid()) datums = DatumsNoISO(pasutijums.teksts(QStringLiteral("date_add")));
    const QString epasts = pircejs.teksts(QStringLiteral("email"));
    if (klients <= 0) {
        const QString gnos = pircejs.teksts(QStringLiteral("lastname")) + QLatin1Char(' ') +
                             pircejs.teksts(QStringLiteral("firstname"));
        // The address may be an empty answer; its columns then get empty texts and the client is
        // made all the same.
        db::Query i(
            c,
            QStringLiteral(
                "INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, PIRCEJS, E_KLIENTS, TELEFONS, MOBTELEFONS, ADRESE, "
                "PILSETA, ISBANKA, SUBSCRIBE_MAIL, PVNKODS) VALUES (1, :GNOS, 'T', 'T', :T, :M, :AD, :PIL, "
                "1, :E, :PVN) RETURNING ISN"),
            &c.shared());
        i.setParam(u"GNOS", gnos).setParam(u"T", adrese.teksts(QStringLiteral("phone")));
        i.setParam(u"M", adrese.teksts(QStringLiteral("phone_mobile")))
            .setParam(u"AD", adrese.teksts(QStringLiteral("address1")));
        i.setParam(u"PIL", adrese.teksts(QStringLiteral("city"))).setParam(u"E", epasts);
        i.setParam(u"PVN", adrese.teksts(QStringLiteral("vat_number")).left(15));
        i.open();
        klients = i.field(0).asInt();
        i.close();
        InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), gnos, QStringLiteral("N_KLIENT"),
                          core::today(), klients, kPiezime);
    }
    TO_paspavTable w(c, l);
    WebPasutijumaGalva(w, klients > 0 ? klients : 1, iest.nodala, QString::number(id), datums, kPiezime);
    w.KOMENTARS = QStringLiteral("NO WWW PASUTIJUMA");
    w.O_PASPAVInsert();
    for (int n = 0;; ++n) {
        const QString atsauce = pasutijums.teksts(QStringLiteral("product_reference"), n);
        if (atsauce.isEmpty()) break;
        // One writer object serves all the rows, so the product key is cleared before each, lest
        // the row before leave its own.
        w.ISPRECE = 0;
        w.ARTIKULS = atsauce;
        w.GNOS = pasutijums.teksts(QStringLiteral("product_name"), n);
        w.NODOKLIS = iest.nokPvn;
        w.MERVIENIBA = QStringLiteral("gab");
        w.CENA = skaitlis(pasutijums.teksts(QStringLiteral("unit_price_tax_excl"), n), QStringLiteral("Cena"),
                          core::OuterNumber::Price);
        w.CenaArPVN = false;
        w.DAUDZUMS = skaitlis(pasutijums.teksts(QStringLiteral("product_quantity"), n),
                              QStringLiteral("Daudzums"), core::OuterNumber::Quantity);
        w.APSTIPRIN_DAUDZ = w.DAUDZUMS;
        w.O_PASPRCInsert();
    }
    // Written inside the same save as the order, so neither can stay without the other.
    IerakstitImportu(c, kPartneris, iest.veikals, QString::number(id), w.ISPASPAV);
    w.Saglabat();
    save.commit();
    return w.ISPASPAV;
}
