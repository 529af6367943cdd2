/*
 * Turns platform clients and orders into rows of the system's database, and returns and waybills
 * into JSON bodies for the platform. Orders arrive already parsed: one that failed parsing carries
 * its error text, which the import raises itself. Clients are matched by IDKODS, so they are best
 * imported before the orders that refer to them. Reporting takes two steps: a builder collects the
 * documents by FTP_STATUSS, and once the platform has accepted a body, ETopAtzimetZinotu changes
 * that status so the document is not collected again. Nothing here talks to the network; the
 * caller sends the bodies and hands back the answers.
 */
#include "exchange/etop/ETopDati.h"
#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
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
#include <QTime>
#include <QUrl>

namespace {

// Names the partner in the import lock, the duplicate check and the import record alike. With a
// changed value the check would no longer match the records already written under the old one.
const QString kPartneris = QStringLiteral("ETOP");
// the note its orders carry in the operations log, by which an order taken before the import record was kept
// is told as this shop's
const QString kPiezime = QStringLiteral("No WWW E-TOP");

// A key missing from the object gives an empty text; a JSON null is not "undefined" and goes
// through JSONVertiba like other values.
QString teksts(const QJsonObject& o, const char* k) {
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isUndefined() ? QString() : JSONVertiba(v);
}

// Quotes and escapes one string by letting Qt serialise a one-element array and cutting off its
// brackets: abc becomes ["abc"], then "abc" with its quotes. The bodies below are joined by hand,
// so texts from the database must pass through here or a quote inside them would break the JSON.
QByteArray json(const QString& s) {
    return QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

// The decimal point is given explicitly because JSON accepts no comma; with the mask "0.000" the
// value 2.5 goes as 2.500.
QByteArray f(const char* maska, double v) {
    return core::formatFloat(QString::fromLatin1(maska), v, QLatin1Char('.')).toLatin1();
}

// Used for the VAT rate, which goes as its shortest text without padded zeros.
QByteArray vispareja(double v) {
    return core::shortestText(v, QLatin1Char('.')).toLatin1();
}

// The amounts of one line as the platform takes them.
struct Summas {
    // arPvn and atlaideArPvn are prices of one unit with VAT, before and after the discount; pvn,
    // bezPvn and summa are for the whole quantity.
    double arPvn, atlaideArPvn, pvn, bezPvn, summa;
};
// The discount is a signed percentage added to the price, so a reduction is negative. With q 2,
// price 10, VAT 21 and discount -10: arPvn 12.10, discounted net price 9, atlaideArPvn 10.89,
// bezPvn 18, pvn 3.78, summa 21.78. Of these only summa is rounded here; the others are rounded
// when written out as text.
Summas summas(double q, double cena, double pvnLikme, double atlaide) {
    Summas s{};
    s.arPvn = cena * (1 + pvnLikme / 100);
    const double atlBez = cena * (1 + atlaide / 100);
    s.atlaideArPvn = atlBez * (1 + pvnLikme / 100);
    s.bezPvn = q * atlBez;
    s.pvn = pvnLikme * s.bezPvn / 100;
    s.summa = core::roundMoney(s.bezPvn * (1 + pvnLikme / 100));
    return s;
}

} // namespace

// Percent-encoding keeps a '&' or '=' inside the id or secret from ending its field: a&b goes as
// a%26b.
QByteArray ETopTokenaKermenis(const QString& klients, const QString& noslepums) {
    return "client_id=" + QUrl::toPercentEncoding(klients) +
           "&client_secret=" + QUrl::toPercentEncoding(noslepums) +
           "&grant_type=client_credentials&access_token=";
}

// Searches the raw bytes without parsing the JSON. An answer cut off before the closing quote
// gives an empty token, not a partial one.
QString ETopTokens(const QByteArray& atbilde) {
    const QByteArray zime = "\"access_token\":\"";
    const int i = atbilde.indexOf(zime);
    if (i < 0) return {};
    const int sak = i + zime.size();
    const int b = atbilde.indexOf('"', sak);
    return b < 0 ? QString() : QString::fromUtf8(atbilde.mid(sak, b - sak));
}

// The right is asked for before the loop, so a user without it changes nothing. The progress tick
// stands outside the try, so what it throws ends the import and is not reported as a failed
// client.
int ImportetETopKlientus(db::Connection& c, const Lietotajs& l, const QJsonArray& klienti,
                         const std::function<void(const QString&)>& zinojums, ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::ETop, Darbiba::Labot);
    int n = 0;
    gaita.setRange(int(klienti.size()));
    for (const QJsonValue& v : klienti) {
        gaita.tick();
        const QJsonObject o = v.toObject();
        // Cut to 30 characters just as the order reader cuts the client id; the two must stay
        // equal, or an order with a longer id would not find its client.
        const QString kods = teksts(o, "id").left(30);
        const bool fiziska = o.value(QStringLiteral("isIndividual")).toBool();
        const QString vards =
            fiziska ? teksts(o, "name") + QLatin1Char(' ') + teksts(o, "surname") : teksts(o, "companyName");
        // Skipped without a message and not counted: with an empty IDKODS to match on, clients
        // without an id would overwrite one another in a single row.
        if (kods.isEmpty()) continue;
        // The first address is the one kept. An empty list gives an empty object, so the address
        // fields come out blank and the client is still written.
        const QJsonObject a = o.value(QStringLiteral("addresses")).toArray().first().toObject();
        try {
            // MATCHING (IDKODS) updates the client that has this id or inserts a new one. On an
            // update the listed columns are overwritten, also with an empty text where the
            // platform sent nothing; the other columns keep their values.
            db::SaveScope s(c);
            db::Query q(
                c,
                QStringLiteral(
                    "UPDATE OR INSERT INTO N_KLIENT (ISKLGRUPA, IDKODS, GNOS, PIRCEJS, E_KLIENTS, TELEFONS, "
                    "ADRESE, PILSETA, VALSTS, VALSTS_KODS, PASTINDEKS, SUBSCRIBE_MAIL, REGNR, ISBANKA) "
                    "VALUES (1, :IDKODS, :GNOS, 'T', 'T', :TELEFONS, :ADRESE, :PILSETA, :VALSTS, "
                    ":VALSTS_KODS, :PASTINDEKS, :SUBSCRIBE_MAIL, :REGNR, 1) MATCHING (IDKODS)"),
                &c.shared());
            q.setParam(u"IDKODS", kods)
                .setParam(u"GNOS", vards)
                .setParam(u"TELEFONS", teksts(o, "phoneNumber"));
            q.setParam(u"ADRESE", teksts(a, "parish") + QLatin1Char(' ') + teksts(a, "village") +
                                      QLatin1Char(' ') + teksts(a, "street") + QLatin1Char(' ') +
                                      teksts(a, "house") + QLatin1Char(' ') + teksts(a, "apartment"));
            q.setParam(u"PILSETA", teksts(a, "city")).setParam(u"VALSTS", teksts(a, "countryRegion"));
            q.setParam(u"VALSTS_KODS", teksts(a, "country"))
                .setParam(u"PASTINDEKS", teksts(a, "zipCode").left(10));
            q.setParam(u"SUBSCRIBE_MAIL", teksts(o, "emailAddress"))
                .setParam(u"REGNR", teksts(o, "registrationNumber"));
            q.exec();
            // Counted after the commit, so a client whose save fails is left out of the result.
            s.commit();
            ++n;
        } catch (const core::Error&) {
            zinojums(QStringLiteral("Neizdevās atjaunot klienta datus ") + vards);
        }
    }
    return n;
}

// An order that is reached raises one of the three counters: found already, written, or failed.
// Lookups, header, lines, payment and import record share one SaveScope, and the import record is
// what makes the next run skip the order.
ETopIznakums ImportetETopPasutijumus(db::Connection& c, const Lietotajs& l,
                                     const QList<ETopPasutijums>& pasutijumi, const ETopIestatijumi& iest,
                                     const std::function<void(const QString&)>& zinojums,
                                     ui::IProgress& gaita) {
    ETopIznakums iz;
    // the check "taken in before" and the write under one lock: two workstations reading the same orders
    // make one order of each
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("E-Top pasūtījumu saņemšana"));
    gaita.setRange(int(pasutijumi.size()));
    for (const ETopPasutijums& p : pasutijumi) {
        // a stop falls between two orders: each is written whole, with its payment, or not at all
        gaita.check();
        gaita.step();
        const QString& numurs = p.numurs;
        zinojums(QStringLiteral("Apstrādāju pasūtījumu Nr.") + numurs);
        try {
            // Without a number the order can be neither looked up nor recorded, so its reading
            // error is raised at once.
            if (numurs.isEmpty()) throw core::Error(p.kluda);
            // in already only as this shop's order, never another shop's of the same number
            if (WebPasutijumsJauIr(c, kPartneris, iest.veikals, numurs, numurs, kPiezime)) {
                ++iz.atrasti;
                continue;
            }
            // Raised after the duplicate check on purpose of order: an order taken in earlier
            // whose data no longer reads well counts as found, not as failed.
            if (!p.kluda.isEmpty()) throw core::Error(p.kluda);
            db::SaveScope save(c);
            // A missing or unreadable order date falls back to today; the same day dates the
            // payment.
            const QDate diena = p.datums.isValid() ? p.datums : core::today();
            const double kopa = p.kopa;
            int klients = 0;
            {
                db::Query q(c,
                            QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K ORDER BY ISN"),
                            &c.shared());
                q.setParam(u"K", p.klients);
                q.open();
                if (!q.eof()) klients = q.field(0).asInt();
            }
            // An unknown client does not stop the order: it is told and the order goes to the
            // client with key 1.
            if (klients < 1) {
                zinojums(QStringLiteral("ReceivePasutijumiE_Top - nav atrasts klients no ID=") + p.klients);
                klients = 1;
            }
            int nodala = 0;
            // An empty store id skips the search, since CONTAINING an empty text would match
            // departments regardless of their zone. Otherwise the id may stand anywhere in
            // WEB_ZONE_ID, and of several matches the lowest key wins; with no match department 1
            // is used.
            if (!p.veikals.isEmpty()) {
                db::Query q(
                    c,
                    QStringLiteral(
                        "SELECT FIRST 1 ISN FROM N_DEPART WHERE WEB_ZONE_ID CONTAINING :Z ORDER BY ISN"),
                    &c.shared());
                q.setParam(u"Z", p.veikals);
                q.open();
                if (!q.eof()) nodala = q.field(0).asInt();
            }
            if (nodala < 1) nodala = 1;
            TO_paspavTable w(c, l);
            WebPasutijumaGalva(w, klients, nodala, numurs, diena, kPiezime);
            // Set before the header is inserted so that the delivery goes into the same row; with
            // no valid delivery date both fields stay as WebPasutijumaGalva left them.
            if (p.piegade.isValid()) {
                w.DAT_PIEGADE = p.piegade;
                w.DAT_PIEGADE_LAIKS = p.piegadesLaiks;
            }
            w.O_PASPAVInsert();
            for (const ETopPasutijums::Rinda& r : p.rindas) {
                // One writer object serves all lines, so the goods key is cleared to keep the
                // previous line's key from standing beside the new code.
                w.ISPRECE = 0;
                w.ARTIKULS = r.kods;
                // The reader keeps no goods name for a line, so the code stands in as the name.
                w.GNOS = w.ARTIKULS;
                w.MERVIENIBA = QStringLiteral("gab");
                w.DAUDZUMS = r.daudzums;
                w.APSTIPRIN_DAUDZ = w.DAUDZUMS;
                w.CENA = r.cena;
                // Tells the writer that the price just set includes VAT.
                w.CenaArPVN = true;
                w.VARAIZVIETOT = r.aizvietot ? QStringLiteral("T") : QStringLiteral("F");
                w.O_PASPRCInsert();
            }
            // A paid order with a total of 0 gets no payment row. The payment is written inside
            // the order's save, so a failure here takes the order back too.
            if (p.apmaksats && kopa != 0) {
                Apmaksa a;
                a.klients = klients;
                a.nodala = nodala;
                a.agents = 1;
                a.veids = iest.apmaksasVeids;
                a.datums = diena;
                a.dok = numurs.left(15);
                a.summa = kopa;
                a.puse = 2;
                IevietotApmaksasRindu(c, a, l.LietotajaVards);
                // The journal and the link below use the payment just inserted, so the insert has
                // to come first. The link covers the whole total.
                ZurnaletJaunasApmaksas(c, {a.isn}, l.LietotajaVards);
                PiesaistitDokumentam(c, Maksajums::no(a), w.ISPASPAV, true,
                                     LasitApmaksajamoDokumentu(c, QStringLiteral("O_PASPAV"), w.ISPASPAV),
                                     kopa);
            }
            // Recorded before the commit, in the same save: if a later step fails, no record
            // remains and the order can be taken in again on the next run.
            IerakstitImportu(c, kPartneris, iest.veikals, numurs, w.ISPASPAV);
            w.Saglabat();
            save.commit();
            ++iz.ierakstiti;
        } catch (const core::Error& e) {
            // The SaveScope belongs to the try block, so it has already ended, uncommitted, when
            // this text is built.
            zinojums(QStringLiteral("Kļūda pie ReceivePasutijumiE_Top-2. Paziņojums :\n") +
                     ImportaKludasTeksts(c, l.LietotajaVards, QStringLiteral("E-Top pasūtījumu imports"), e));
            ++iz.kludaini;
        }
    }
    return iz;
}

// Each body restates the whole order as it stands after the return, not just the returned goods: 5
// ordered and 2 returned go as amount 3.000, and goods returned in full go as 0.000. A return that
// reduces two waybills comes twice with the same isn but its own order number.
std::vector<ETopAtskaite> ETopAtgriesanas(db::Connection& c) {
    std::vector<ETopAtskaite> r;
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_ATGPAV.ISN, O_ATGPAV.NR_PAVADZ, O_PAVOUT.PASUT_NR FROM O_ATGPAV JOIN O_ATGSADAL ON "
            "O_ATGPAV.ISN = O_ATGSADAL.ISATGPAV JOIN O_PAVOUT ON O_ATGSADAL.ISPAVADZ = O_PAVOUT.ISN WHERE "
            "O_ATGPAV.FTP_STATUSS = 2 AND O_ATGPAV.FROM_WHAT = 2 ORDER BY O_ATGPAV.ISN, O_PAVOUT.ISN"),
        &c.shared());
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), {}});
    // The list is read to its end first; then one line query is run again for each report with new
    // parameters.
    q.close();
    db::Query l(
        c,
        QStringLiteral(
            "SELECT N_KLPREC.ARTIKULS7, O_PASPRC.DAUDZUMS, O_PASPRC.CENA, O_PASPRC.NODOKLIS, "
            "O_PASPRC.ATLAIDE, "
            "(SELECT COALESCE(SUM(O_ATGPRC.DAUDZUMS), 0) FROM O_ATGPRC WHERE O_ATGPRC.ISATGPAV = :A AND "
            "O_ATGPRC.ISPRECE = O_PASPRC.ISPRECE) FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = "
            "O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE WHERE "
            "O_PASPAV.NR_PAVADZ = :NR ORDER BY O_PASPRC.ISN"),
        &c.shared());
    for (ETopAtskaite& a : r) {
        QByteArray b = "{\"orderReferenceNumber\":" + json(a.pasutNr) + ",\"products\":[";
        l.close();
        l.setParam(u"A", a.isn).setParam(u"NR", a.pasutNr);
        bool pirma = true;
        for (l.open(); !l.eof(); l.next()) {
            // Field 5 is the quantity of these goods in this return, 0 when none came back, so
            // such a line keeps its ordered amount.
            const double q2 = l.field(1).asDouble() - l.field(5).asDouble();
            const Summas s = summas(q2, l.field(2).asDouble(), l.field(3).asDouble(), l.field(4).asDouble());
            const QByteArray id = json(l.field(0).asString());
            b += QByteArray(pirma ? "" : ",") + "{\"oldProductId\":" + id + ",\"newProductId\":" + id +
                 ",\"amount\":" + f("0.000", q2) + ",\"price\":" + f("0.000000", s.arPvn) +
                 ",\"discountedPrice\":" + f("0.000000", s.atlaideArPvn) +
                 ",\"vatMultiplier\":" + vispareja(l.field(3).asDouble()) +
                 ",\"vat\":" + f("0.000000", s.pvn) + ",\"sumWithoutVAT\":" + f("0.000000", s.bezPvn) +
                 ",\"sum\":" + f("0.00", s.summa) + "}";
            pirma = false;
        }
        a.kermenis = b + "]}";
    }
    return r;
}

// Works like ETopAtgriesanas, but the amounts come from the waybill's own lines and the percentage
// from PIECENOJ. A FTP_STATUSS of null counts as not reported.
std::vector<ETopAtskaite> ETopPavadzimes(db::Connection& c) {
    std::vector<ETopAtskaite> r;
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_PAVOUT.ISN, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PASUT_NR FROM O_PAVOUT JOIN N_KLIENT ON "
            "N_KLIENT.ISN = O_PAVOUT.ISKLIENT WHERE O_PAVOUT.PZ_BLOK = 'T' AND N_KLIENT.E_KLIENTS = 'T' AND "
            "COALESCE(O_PAVOUT.FTP_STATUSS, 0) = 0 AND COALESCE(O_PAVOUT.PASUT_NR, '') <> '' ORDER BY "
            "O_PAVOUT.ISN"),
        &c.shared());
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), {}});
    q.close();
    db::Query l(
        c,
        QStringLiteral(
            "SELECT N_KLPREC.ARTIKULS7, O_PRCOUT.DAUDZUMS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, O_PRCOUT.CENA, "
            "O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, O_PRCOUT.VARAIZVIETOT FROM O_PRCOUT JOIN N_KLPREC ON "
            "N_KLPREC.ISN = O_PRCOUT.ISPRECE WHERE O_PRCOUT.ISPAVOUT = :P ORDER BY O_PRCOUT.ISN"),
        &c.shared());
    for (ETopAtskaite& a : r) {
        QByteArray b = "{\"orderReferenceNumber\":" + json(a.pasutNr) + ",\"products\":[";
        l.close();
        l.setParam(u"P", a.isn);
        bool pirma = true;
        for (l.open(); !l.eof(); l.next()) {
            const double q2 = l.field(1).asDouble();
            const double likme = l.field(5).asDouble();
            const Summas s = summas(q2, l.field(4).asDouble(), likme, l.field(6).asDouble());
            // The name is passed through XMLEntitijas first and escaped for JSON after that. A
            // replacement flag other than 'T', an empty one included, goes as false.
            b += QByteArray(pirma ? "" : ",") + "{\"newProductId\":" + json(l.field(0).asString()) +
                 ",\"name\":" + json(XMLEntitijas(l.field(2).asString().trimmed())) +
                 ",\"ean\":" + json(l.field(3).asString()) + ",\"amount\":" + f("0.000", q2) +
                 ",\"price\":" + f("0.000000", s.arPvn) +
                 ",\"discountedPrice\":" + f("0.000000", s.atlaideArPvn) +
                 ",\"vat\":" + f("0.000000", s.pvn) + ",\"vatMultiplier\":" + vispareja(likme) +
                 ",\"sum\":" + f("0.00", s.summa) + ",\"sumWithoutVAT\":" + f("0.000000", s.bezPvn) +
                 ",\"allowReplacement\":" + (l.field(7).asString() == QLatin1String("T") ? "true" : "false") +
                 "}";
            pirma = false;
        }
        a.kermenis = b + "]}";
    }
    return r;
}

QByteArray ETopStatusaKermenis(const QString& pasutNr) {
    return "{\"orderReferenceNumber\":" + json(pasutNr) + ",\"newStatus\":2}";
}

// isn is the key of the return or the waybill, as ETopAtskaite carries it, and atgriesana must
// match the builder it came from, because both tables are keyed by ISN. Status 1 takes the
// document out of both selections: returns are picked at 2, waybills at 0 or null.
void ETopAtzimetZinotu(db::Connection& c, const Lietotajs& l, bool atgriesana, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::ETop, Darbiba::Labot);
    db::SaveScope s(c);
    // A table name cannot be a query parameter, so it is put into the text from two fixed names.
    db::Query q(c,
                QStringLiteral("UPDATE %1 SET FTP_STATUSS = 1, FTP_DATUMS = :D WHERE ISN = :ISN")
                    .arg(atgriesana ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT")),
                &c.shared());
    q.setParam(u"D", core::now()).setParam(u"ISN", isn);
    q.exec();
    s.commit();
}

// Bytes that do not parse give a null document, which is no object. With status 200 the answer {}
// is accepted and [] is not; the object's contents are not looked at.
bool ETopPienemts(int statuss, const QByteArray& atbilde) {
    return statuss == 200 && QJsonDocument::fromJson(atbilde).isObject();
}
