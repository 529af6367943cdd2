/*
 * Moves data between the database and a Shopify shop: it writes the shop's orders as local ones
 * and builds the JSON bodies for stock, prices, collections and products. No request is sent here;
 * callers pass in the answers and carry the bodies out. For products, ShopifyVienasPreces() or
 * ShopifyGimenes() picks the keys, ShopifyProduktaDati() turns one key into a path and body, and
 * SaglabatShopifyID() stores the ids from the answer. Those stored ids then decide whether the
 * next run creates or updates, and which order lines find their goods.
 */
#include "exchange/shopify/ShopifyDati.h"
#include "Klasifikatori/preces/PrecesAtributi.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/stock/Atlikumi.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace {

// The same name keys the work lock, the taken-before check and the import record, so the three
// must keep using one value.
const QString kPartneris = QStringLiteral("SHOPIFY");
// the note of the orders' and buyers' operations log rows, which also tells an order taken before the
// import record was kept
const QString kPiezime = QStringLiteral("No WWW Shopify");

// Whole number for a JSON body. The dot is fixed here and in divas() so that the user's locale
// cannot put a comma into a number.
QString vesels(double v) {
    return core::formatFloat(u"0", v, QLatin1Char('.'));
}

QString divas(double v) {
    return core::formatFloat(u"0.00", v, QLatin1Char('.'));
}

// A member's text: a string as it is, a number as its digits, null or missing as empty text.
QString teksts(const QJsonObject& o, const char* k) {
    const QJsonValue v = o.value(QLatin1String(k));
    if (v.isUndefined()) return {};
    return JSONVertiba(v);
}

// Finds the buyer by e-mail alone, taking the lowest ISN when several cards share it. A card that
// is found is left as it is, even if the order carries another name or address; only a new buyer's
// data is written.
int klients(db::Connection& c, const Lietotajs& l, const ShopifyPasutijums& p) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"),
                &c.shared());
    q.setParam(u"E", p.epasts);
    q.open();
    if (!q.eof()) return q.field(0).asInt();
    q.close();
    // a new buyer is a client's card, under the clients' right
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    // Runs inside the order's save scope, so a failure later in the same order takes the new card
    // back as well. RETURNING makes the insert yield a row, hence open() and not exec().
    db::Query i(
        c,
        QStringLiteral(
            "INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, SANEMPERSONA, PIRCEJS, E_KLIENTS, PASTINDEKS, VALSTS, "
            "PILSETA, ADRESE, ISBANKA, SUBSCRIBE_MAIL, TELEFONS, SPECPVNLIKME) VALUES (1, :GNOS, :SP, "
            "'T', 'T', :PI, :VA, :PIL, :AD, 1, :E, :T, -1) RETURNING ISN"),
        &c.shared());
    i.setParam(u"GNOS", p.uznemums).setParam(u"SP", p.vards).setParam(u"PI", p.pastIndekss);
    i.setParam(u"VA", p.valsts).setParam(u"PIL", p.pilseta).setParam(u"AD", p.adrese);
    i.setParam(u"E", p.epasts).setParam(u"T", p.telefons);
    i.open();
    const int isn = i.field(0).asInt();
    i.close();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), p.uznemums, QStringLiteral("N_KLIENT"),
                      core::today(), isn, kPiezime);
    return isn;
}

// Looks for the shop's variant id in seven article columns and returns the lowest matching ISN, or
// 0 when the id is empty or unknown. SaglabatShopifyID() keeps variant ids in ARTIKULS5, one of
// the seven, which is how goods sent from here are recognised in orders.
int preceArArtikulu(db::Connection& c, const QString& artikuls) {
    if (artikuls.isEmpty()) return 0;
    db::Query q(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = :A OR ARTIKULS3 = :A OR "
            "ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A OR ARTIKULS7 = :A ORDER BY ISN"),
        &c.shared());
    q.setParam(u"A", artikuls.left(25));
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

// An item is fit for the shop only if neither it nor its group is held back; a null flag counts as
// not held back. The text names both tables, so a query using it must join N_PRGRUP.
const char* const kWebDerigs =
    "COALESCE(N_KLPREC.WEB_NESUTIT, 'F') = 'F' AND COALESCE(N_PRGRUP.WEB_NESUTIT, 'F') = 'F'";

} // namespace

// Lets Qt do the escaping by writing a one-element array and cutting off its brackets: the text
// a"b becomes ["a\"b"] and then "a\"b". The surrounding quotes stay, so callers must not add their
// own.
QByteArray ShopifyJsonTeksts(const QString& s) {
    return QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

// Ids are placed into JSON and paths without quotes, so they have to be digits. Empty text fails
// as well, which lets callers use this one test for both a missing and a malformed id.
bool ShopifyId(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,25}$"));
    return re.match(s).hasMatch();
}

// Takes the first id of a list divided by bars: "|123|456|" loses its leading bar and is cut at
// the next one, giving "123". A value without bars is only trimmed.
QString ShopifyKrajumaId(const QString& artikuliN) {
    QString t = artikuliN.trimmed();
    if (t.contains(QLatin1Char('|'))) {
        if (t.startsWith(QLatin1Char('|'))) t.remove(0, 1);
        const int i = t.indexOf(QLatin1Char('|'));
        if (i >= 0) t = t.left(i);
    }
    return t.trimmed();
}

ShopifyPasutijumuIznakums ImportetShopifyPasutijumus(db::Connection& c, const Lietotajs& l,
                                                     const QList<ShopifyPasutijums>& pasutijumi,
                                                     const ShopifyPasutijumuIestatijumi& iest,
                                                     const std::function<void(const QString&)>& statuss,
                                                     const std::function<void(const QString&)>& zinojums,
                                                     ui::IProgress& gaita) {
    // the import makes orders, and the buyers they name
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // Every order that is finished with adds to exactly one of the three counters: written, found
    // or failed. If a refused right or another exception leaves the function, the counts are lost
    // but the orders already committed are not touched by it.
    ShopifyPasutijumuIznakums iz;
    // the check "taken in before" and the write under one lock: two workstations reading the same orders
    // make one order of each
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("Shopify pasūtījumu saņemšana"));
    gaita.setRange(int(pasutijumi.size()));
    for (const ShopifyPasutijums& p : pasutijumi) {
        // a stop falls between two orders: each is written whole or not at all
        gaita.check();
        gaita.step();
        const QString& numurs = p.numurs;
        if (numurs.isEmpty()) {
            zinojums(QStringLiteral("Pasūtījums bez numura netika ierakstīts"));
            ++iz.kludaini;
            continue;
        }
        // Must come before anything is written and while the lock is held. The note is passed
        // along so that orders from before the import record are also recognised.
        if (WebPasutijumsJauIr(c, kPartneris, iest.veikals, p.id, numurs, kPiezime)) {
            statuss(QStringLiteral("Pasūtījums ") + numurs + QStringLiteral(" jau bija ieimportēts"));
            ++iz.atrasti;
            continue;
        }
        statuss(QStringLiteral("Imortēju pasūtījumu ") + numurs);
        try {
            // An order that arrived with an error of its own is thrown into the same handler as a
            // failed write, before a save scope is opened, so it is reported and counted in one
            // place.
            if (!p.kluda.isEmpty()) throw core::Error(p.kluda);
            // Covers the buyer, the order head, its lines and the import record. Leaving the block
            // before commit() undoes them together.
            db::SaveScope save(c);
            int k = klients(c, l, p);
            // Card 1 stands in when no usable buyer number came back.
            if (k <= 0) k = 1;
            TO_paspavTable w(c, l);
            WebPasutijumaGalva(w, k, iest.nodala, numurs, p.datums, kPiezime);
            w.KOMENTARS = QStringLiteral("NO WWW PASUTIJUMA");
            w.O_PASPAVInsert();
            for (const ShopifyPasutijums::Rinda& r : p.rindas) {
                // A recognised item is linked by ISN and its article text is left empty; otherwise
                // the shop's product id is kept as the text. With neither, the whole order fails,
                // so no line is dropped silently: prece 0 and produkts "77" is written, prece 0
                // and empty produkts is not.
                const int prece = preceArArtikulu(c, r.variants);
                // The same w serves all lines, so each field set here has to be set on every pass,
                // or a line would inherit the previous one's value.
                w.ISPRECE = prece;
                w.ARTIKULS = prece > 0 ? QString() : r.produkts;
                if (prece <= 0 && w.ARTIKULS.isEmpty())
                    throw core::Error(QStringLiteral("rindai nav preces"));
                w.GNOS = r.nosaukums;
                w.MERVIENIBA = QStringLiteral("gab");
                w.NODOKLIS = iest.nokPvn;
                w.CENA = r.cena;
                w.CenaArPVN = true;
                w.DAUDZUMS = r.daudzums;
                w.APSTIPRIN_DAUDZ = w.DAUDZUMS;
                w.O_PASPRCInsert();
            }
            // Recorded in the same scope as the order: an order saved without its record could be
            // taken in twice, and a record without its order would block it for good.
            IerakstitImportu(c, kPartneris, iest.veikals, p.id, w.ISPASPAV);
            w.Saglabat();
            save.commit();
            ++iz.ierakstiti;
        } catch (const TiesibuAtteikums&) {
            // the user's rights refuse every next new buyer alike: the run stops, the refused order undone
            throw;
        } catch (const core::Error& e) {
            // The scope has already been unwound when this handler runs, so the message is not
            // part of the undone work. The loop then goes on to the next order.
            zinojums(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2")
                         .arg(numurs, ImportaKludasTeksts(c, l.LietotajaVards,
                                                          QStringLiteral("Shopify pasūtījumu imports"), e)));
            ++iz.kludaini;
        }
    }
    return iz;
}

// Reads the paging header and returns the address between the angle brackets of the part marked
// next. Empty text means there is no further page, which ends a caller's paging.
QString ShopifyNakamaLapa(const QByteArray& link) {
    // <https://…/orders.json?page_info=…>; rel="previous", <https://…>; rel="next"
    for (const QByteArray& d : link.split(',')) {
        const QByteArray t = d.trimmed();
        if (!t.contains("rel=\"next\"")) continue;
        const int a = t.indexOf('<'), b = t.indexOf('>');
        if (a >= 0 && b > a) return QString::fromUtf8(t.mid(a + 1, b - a - 1));
    }
    return {};
}

std::vector<ShopifyAtlikumuPrece> ShopifyAtlikumuPreces(db::Connection& c, const Lietotajs& l, int nodala) {
    PrasitTiesibas(l, RakstitajaVeids::Shopify, Darbiba::Labot);
    // Limited to goods that the shop already knows, by variant and inventory id, and that have a
    // current stock row in the given department.
    db::Query q(
        c,
        QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULI_N, N_KLPREC.ARTIKULS5, "
                       "N_KLPREC.GNOS, N_KLPREC.PARDCENA1 FROM N_KLPREC JOIN N_PRGRUP ON N_PRGRUP.ISN = "
                       "N_KLPREC.ISPRGRUPA WHERE ") +
            QLatin1String(kWebDerigs) +
            QStringLiteral(
                " AND COALESCE(N_KLPREC.ARTIKULS5, '') <> '' AND N_KLPREC.ARTIKULI_N IS NOT NULL AND "
                "EXISTS (SELECT 1 FROM O_TEKATLIK WHERE O_TEKATLIK.ISPRECE = N_KLPREC.ISN AND "
                "O_TEKATLIK.ISNODALA = :N) ORDER BY N_KLPREC.ISN"),
        &c.shared());
    q.setParam(u"N", nodala);
    std::vector<ShopifyAtlikumuPrece> r;
    for (q.open(); !q.eof(); q.next()) {
        ShopifyAtlikumuPrece p;
        p.isn = q.field(0).asInt();
        p.artikuls = q.field(1).asString();
        // The query drops only null inventory ids; an empty text gets through it and is passed
        // over here.
        if (q.field(2).asString().isEmpty()) continue;
        p.krajums = ShopifyKrajumaId(q.field(2).asString());
        p.variants = q.field(3).asString().trimmed();
        p.gnos = q.field(4).asString();
        p.cena = q.field(5).asDouble();
        r.push_back(p);
    }
    return r;
}

// Both ids go in unquoted, so the caller must hand over digits. Ids 11 and 22 with a stock of 3
// give {"inventory_item_id":11,"location_id":22,"available":3}.
QByteArray ShopifyAtlikumaKermenis(const QString& krajums, const QString& vieta, double atlikums) {
    return "{\"inventory_item_id\":" + krajums.toLatin1() + ",\"location_id\":" + vieta.toLatin1() +
           ",\"available\":" + vesels(atlikums).toLatin1() + "}";
}

// The price travels as a quoted text with two decimals, so 5.5 is sent as "5.50"; the variant id
// is unquoted and must be digits.
QByteArray ShopifyCenasKermenis(const QString& variants, double cena) {
    return "{\"variant\":{\"id\":" + variants.toLatin1() + ",\"price\":\"" + divas(cena).toLatin1() + "\"}}";
}

// Takes the first location in the answer. An unreadable answer parses to an empty object, so it
// ends as empty text just like an empty list.
QString ShopifyVietasId(const QByteArray& atbilde) {
    const QJsonArray v =
        QJsonDocument::fromJson(atbilde).object().value(QStringLiteral("locations")).toArray();
    if (v.isEmpty()) return {};
    // a location without its id is none the shop gave
    const QString id = teksts(v.first().toObject(), "id");
    return ShopifyId(id) ? id : QString();
}

std::vector<ShopifyGrupa> ShopifyGrupas(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Shopify, Darbiba::Labot);
    db::Query q(
        c,
        QStringLiteral(
            "SELECT ISN, GRUPKOD, GNOS FROM N_PRGRUP WHERE COALESCE(WEB_NESUTIT, 'F') = 'F' AND ISN > 1 "
            "ORDER BY ISN"),
        &c.shared());
    std::vector<ShopifyGrupa> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString().trimmed(), q.field(2).asString()});
    return r;
}

// Each space left after transliteration becomes a hyphen, so two spaces in a row give two hyphens.
QString ShopifyRokturis(const QString& gnos) {
    return Transliteret(gnos).replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The rule gathers products whose type equals the group's name. ShopifyProduktaDati() sends that
// same N_PRGRUP.GNOS as product_type, so the two must stay the same text or the collection stops
// finding its goods.
QByteArray ShopifyKolekcijasKermenis(const ShopifyGrupa& g) {
    return "{\"smart_collection\":{\"id\":" + QByteArray::number(g.isn) +
           ",\"title\":" + ShopifyJsonTeksts(g.gnos) +
           ",\"handle\":" + ShopifyJsonTeksts(ShopifyRokturis(g.gnos)) +
           ",\"rules\":[{\"column\":\"type\",\"relation\":\"equals\",\"condition\":" +
           ShopifyJsonTeksts(g.gnos) + "}]}}";
}

// Returns the id of the named object, or empty text when the answer is unreadable, lacks the
// object or holds an id that is not digits.
QString ShopifyJaunaisId(const QByteArray& atbilde, const QString& objekts) {
    const QJsonObject o = QJsonDocument::fromJson(atbilde).object().value(objekts).toObject();
    if (!o.contains(QStringLiteral("id"))) return {};
    const QString id = JSONVertiba(o.value(QStringLiteral("id")));
    return ShopifyId(id) ? id : QString();
}

// A success status alone is not enough: the body must hold the expected object with a valid id. An
// inventory level is recognised by its inventory_item_id, the others by id.
bool ShopifyPienemts(int statuss, const QByteArray& atbilde, const QString& objekts) {
    if (statuss != 200 && statuss != 201) return false;
    const QJsonDocument d = QJsonDocument::fromJson(atbilde);
    if (!d.isObject()) return false;
    // an answer without the object's id (an empty object among them) is not the shop's: not taken
    const QJsonObject o = d.object().value(objekts).toObject();
    return ShopifyId(teksts(o, objekts == QLatin1String("inventory_level") ? "inventory_item_id" : "id"));
}

void SaglabatGrupasKodu(db::Connection& c, const Lietotajs& l, int grupa, const QString& kods) {
    PrasitTiesibas(l, RakstitajaVeids::Shopify, Darbiba::Labot);
    db::Query q(c, QStringLiteral("UPDATE N_PRGRUP SET GRUPKOD = :K WHERE ISN = :ISN"), &c.shared());
    // Only the first 30 characters of the code are stored.
    q.setParam(u"K", kods.left(30)).setParam(u"ISN", grupa);
    q.exec();
}

namespace {
// Builds the common SELECT up to an open WHERE, so callers add their own conditions with AND and
// then the ordering. With arMainu the text contains :NO, which the caller must bind; without it
// there is no such parameter.
QString precuAtlase(const char* kolonnas, bool arMainu) {
    // changed since, or never taken by the shop (its product or variant id not kept): an item without
    // an edit date, or one the shop refused, is sent until the shop has it
    return QStringLiteral("SELECT %1 FROM N_KLPREC JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA WHERE "
                          "N_KLPREC.ISN > 1 AND %2")
               .arg(QLatin1String(kolonnas), QLatin1String(kWebDerigs)) +
           (arMainu
                ? QStringLiteral(" AND (N_KLPREC.EDITDAT >= :NO OR COALESCE(N_KLPREC.ARTIKULS6, '') = '' OR "
                                 "COALESCE(N_KLPREC.ARTIKULS5, '') = '')")
                : QString());
}
} // namespace

// Lists goods that have no family key in ARTIKULS7, each of which becomes a product of its own. An
// invalid kopsNo means the full list; a valid one adds the change filter and its parameter, so the
// two isValid() tests must agree.
QList<int> ShopifyVienasPreces(db::Connection& c, const QDateTime& kopsNo) {
    db::Query q(c,
                precuAtlase("N_KLPREC.ISN", kopsNo.isValid()) +
                    QStringLiteral(" AND COALESCE(N_KLPREC.ARTIKULS7, '') = '' ORDER BY N_KLPREC.ISN"),
                &c.shared());
    if (kopsNo.isValid()) q.setParam(u"NO", kopsNo);
    QList<int> r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asInt();
    return r;
}

// Returns each family key once, however many of its members changed. If one of three items was
// edited, the key appears once and ShopifyProduktaDati() then reads all three.
QStringList ShopifyGimenes(db::Connection& c, const QDateTime& kopsNo) {
    db::Query q(c,
                precuAtlase("DISTINCT N_KLPREC.ARTIKULS7", kopsNo.isValid()) +
                    QStringLiteral(" AND COALESCE(N_KLPREC.ARTIKULS7, '') <> '' ORDER BY 1"),
                &c.shared());
    if (kopsNo.isValid()) q.setParam(u"NO", kopsNo);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

// Gives the values as quoted JSON texts divided by commas, without brackets, for example "S","M".
// No values give empty text, which the caller's brackets turn into an empty array.
QString ShopifyAtributaVertibas(db::Connection& c, const QString& nosaukums) {
    QStringList r;
    for (const QString& v : AtributaVertibas(c, nosaukums, 1))
        r << QString::fromUtf8(ShopifyJsonTeksts(v));
    return r.join(QLatin1Char(','));
}

// Reads the goods of one product and prepares its request. In mode 1 atslega is an item's ISN; in
// the others it is the family key from ARTIKULS7. When no goods fit, the result comes back with no
// items and no body, so callers should look at preces before sending.
ShopifyProdukts ShopifyProduktaDati(db::Connection& c, const QString& atslega, int rezims,
                                    const ShopifyProduktaOpcijas& o) {
    ShopifyProdukts p;
    // The change filter is left off on purpose of completeness: a family goes out with its
    // unchanged members too, so the variants list in the body is whole.
    db::Query q(
        c,
        precuAtlase("N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS5, "
                    "N_KLPREC.ARTIKULS6, N_PRGRUP.GNOS, N_KLPREC.PARDCENA1, N_KLPREC.WWW_COMENT, "
                    "N_KLPREC.AUGSTUMS, N_KLPREC.PLATUMS, N_KLPREC.GARUMS",
                    false) +
            (rezims == 1 ? QStringLiteral(" AND N_KLPREC.ISN = :K")
                         : QStringLiteral(" AND N_KLPREC.ARTIKULS7 = :K")) +
            QStringLiteral(" ORDER BY N_KLPREC.ISN"),
        &c.shared());
    if (rezims == 1)
        q.setParam(u"K", atslega.toInt());
    else
        q.setParam(u"K", atslega);
    for (q.open(); !q.eof(); q.next()) {
        ShopifyVariants v;
        v.isn = q.field(0).asInt();
        v.gnos = q.field(1).asString();
        v.artikuls = q.field(2).asString();
        v.artikuls2 = q.field(3).asString();
        v.variants = q.field(4).asString().trimmed();
        v.produkts = q.field(5).asString().trimmed();
        v.grupa = q.field(6).asString();
        v.cena = q.field(7).asDouble();
        v.komentars = q.field(8).asString();
        v.augstums = q.field(9).asDouble();
        v.platums = q.field(10).asDouble();
        v.garums = q.field(11).asDouble();
        p.preces.push_back(v);
    }
    q.close();
    if (p.preces.empty()) return p;
    const ShopifyVariants& pirma = p.preces.front();
    const ShopifyVariants& pedeja = p.preces.back();
    p.jauns = pedeja.produkts.isEmpty();
    p.trukstId = false;
    // One item without either id is enough: a family where two items have both ids and a third has
    // no variant id sets trukstId.
    for (const ShopifyVariants& v : p.preces)
        if (v.variants.isEmpty() || v.produkts.isEmpty()) p.trukstId = true;
    // A product id that is present but not digits leaves cels empty, so there is no path to send
    // to.
    if (p.jauns)
        p.cels = QStringLiteral("products.json");
    else if (ShopifyId(pedeja.produkts))
        p.cels = QStringLiteral("products/") + pedeja.produkts + QStringLiteral(".json");

    QByteArray b = "{\"product\":{";
    if (!pirma.produkts.isEmpty() && ShopifyId(pirma.produkts))
        b += "\"id\":" + pirma.produkts.toLatin1() + ",";
    b += "\"title\":" + ShopifyJsonTeksts(pirma.gnos);
    if (!pirma.komentars.isEmpty()) {
        // the description goes as one line, without double quotes
        QString apraksts = pirma.komentars;
        apraksts.remove(QStringLiteral("\r\n")).remove(QLatin1Char('"'));
        b += ",\"body_html\":" + ShopifyJsonTeksts(apraksts);
    }
    // Type and status are sent only while the first item has no product id. An update leaves them
    // out, so it does not overwrite a status set in the shop.
    if (pirma.produkts.isEmpty()) {
        b += ",\"product_type\":" + ShopifyJsonTeksts(pirma.grupa);
        b += QByteArray(",\"status\":\"") + (o.aktivs ? "active" : "draft") + "\"";
    }
    b += ",\"variants\":[";
    QStringList nosaukumi;
    for (size_t i = 0; i < p.preces.size(); ++i) {
        const ShopifyVariants& v = p.preces[i];
        if (i > 0) b += ",";
        b += "{";
        bool pirmais = true;
        // Puts the comma before every member but the first. It is needed because the id is
        // optional, so the first member of a variant may be the id, an option or the sku.
        const auto pievienot = [&](const QByteArray& x) {
            if (!pirmais) b += ",";
            b += x;
            pirmais = false;
        };
        if (!v.variants.isEmpty() && ShopifyId(v.variants)) pievienot("\"id\":" + v.variants.toLatin1());
        QStringList vertibas;
        // Cleared for every item, so after the loop the list holds the names read for the last
        // one.
        nosaukumi.clear();
        if (o.izmeri) {
            // Height, width and length become option1, option2 and option3; the options block
            // below names them biezums, platums and garums in that same order. Sizes 20, 100 and
            // 300 give "20", "100" and "300". Changing one order without the other would put
            // values under the wrong name.
            vertibas << vesels(v.augstums) << vesels(v.platums) << vesels(v.garums);
        } else {
            // Shopify allows at most three options on a product, hence the first three attributes
            // by ISN.
            db::Query a(c,
                        QStringLiteral(
                            "SELECT FIRST 3 GNOS, VERTIBA FROM O_ATRIBUTI WHERE ISPRECE = :P ORDER BY ISN"),
                        &c.shared());
            a.setParam(u"P", v.isn);
            for (a.open(); !a.eof(); a.next()) {
                const QString n = a.field(0).asString();
                vertibas << a.field(1).asString();
                if (!nosaukumi.contains(n)) nosaukumi << n;
            }
        }
        for (int k = 0; k < vertibas.size(); ++k)
            pievienot("\"option" + QByteArray::number(k + 1) + "\":" + ShopifyJsonTeksts(vertibas[k]));
        // The sku is what SaglabatShopifyID() later uses to match the shop's variants to the
        // goods, so it has to be the unchanged ARTIKULS.
        pievienot("\"sku\":" + ShopifyJsonTeksts(v.artikuls));
        if (!v.artikuls2.isEmpty()) pievienot("\"barcode\":" + ShopifyJsonTeksts(v.artikuls2));
        pievienot("\"price\":\"" + divas(v.cena).toLatin1() + "\"");
        pievienot("\"inventory_quantity\":" +
                  vesels(TekosaisAtlikums(c, v.isn, o.nodala, QStringLiteral("K"))).toLatin1());
        // Sent only for a variant the shop has not given an id yet; known variants keep the stock
        // tracking they have.
        if (v.variants.isEmpty()) pievienot("\"inventory_management\":\"shopify\"");
        b += "}";
    }
    b += "]";
    if (o.izmeri) {
        b += ",\"options\":[{\"name\":\"biezums\",\"values\":[\"" + vesels(pedeja.augstums).toLatin1() +
             "\"]},{\"name\":\"platums\",\"values\":[\"" + vesels(pedeja.platums).toLatin1() +
             "\"]},{\"name\":\"garums\",\"values\":[\"" + vesels(pedeja.garums).toLatin1() + "\"]}]";
    } else if (!nosaukumi.isEmpty() && !nosaukumi.first().isEmpty()) {
        b += ",\"options\":[";
        for (int k = 0; k < nosaukumi.size(); ++k) {
            if (k > 0) b += ",";
            b += "{\"name\":" + ShopifyJsonTeksts(nosaukumi[k]) + ",\"values\":[" +
                 ShopifyAtributaVertibas(c, nosaukumi[k]).toUtf8() + "]}";
        }
        b += "]";
    }
    b += "}}";
    p.kermenis = b;
    return p;
}

// Stores the ids the shop assigned, matching each returned variant to the goods of p by sku.
// Returns the last valid variant id that was stored, or empty text when nothing matched. An
// unreadable answer has no variants, so nothing is written.
QString SaglabatShopifyID(db::Connection& c, const Lietotajs& l, const QByteArray& atbilde,
                          const ShopifyProdukts& p) {
    PrasitTiesibas(l, RakstitajaVeids::Shopify, Darbiba::Labot);
    const QJsonObject produkts =
        QJsonDocument::fromJson(atbilde).object().value(QStringLiteral("product")).toObject();
    const QString pid = JSONVertiba(produkts.value(QStringLiteral("id")));
    QString pedejais;
    for (const QJsonValue& vv : produkts.value(QStringLiteral("variants")).toArray()) {
        const QJsonObject v = vv.toObject();
        const QString sku = teksts(v, "sku");
        if (sku.isEmpty()) continue; // no goods item to match it to
        const QString vid = teksts(v, "id"), inv = teksts(v, "inventory_item_id");
        for (const ShopifyVariants& pr : p.preces) {
            // The search does not stop at the first match: goods sharing one article all receive
            // the ids.
            if (pr.artikuls != sku) continue;
            db::Query u(c,
                        QStringLiteral(
                            "UPDATE N_KLPREC SET ARTIKULI_N = COALESCE(:INV, ARTIKULI_N), ARTIKULS6 = "
                            "COALESCE(:P, ARTIKULS6), ARTIKULS5 = COALESCE(:V, ARTIKULS5) WHERE ISN = :ISN"),
                        &c.shared());
            // An id that fails the test is bound as null, and COALESCE then keeps the stored
            // value. With an empty inv and vid "77", ARTIKULI_N stays as it was and ARTIKULS5
            // becomes 77. Once ARTIKULS5 and ARTIKULS6 are filled, precuAtlase() no longer picks
            // the item as never taken.
            u.setParam(u"INV", ShopifyId(inv) ? db::Value(inv) : db::Value());
            u.setParam(u"P", ShopifyId(pid) ? db::Value(pid) : db::Value());
            u.setParam(u"V", ShopifyId(vid) ? db::Value(vid) : db::Value());
            u.setParam(u"ISN", pr.isn);
            u.exec();
            if (ShopifyId(vid)) pedejais = vid;
        }
    }
    return pedejais;
}
