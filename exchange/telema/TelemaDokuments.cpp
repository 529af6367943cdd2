/*
 * Turns orders and sales waybills from the database into the XML documents the operator takes, and
 * reads the operator's replies and received documents back into texts, dates and numbers.
 * TelemaPasutijums and TelemaRekins each read a header row, then write the parties, the sums by
 * VAT rate and the item rows through one Raksts writer, which holds the growing text.
 * TelemaSutisanasAploksne packs a finished document into a JSON body for sending, and
 * TelemaPienemts judges the reply to it. For receiving, TelemaSanemtie unpacks the documents, the
 * element readers pick values out of their text, and TelemaApstiprinajums builds the confirmation
 * by id.
 */
#include "exchange/telema/TelemaDokuments.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cctype>
#include <cmath>
#include <optional>

namespace {

// One element a line, two blanks a level: the layout carries no meaning for the operator.
class Raksts {
public:
    // Has to be called before anything else is written, since XML allows the declaration only at
    // the very start of a document. It goes past rinda, so it takes no indent.
    void deklaracija() { m_t += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }
    // The attributes go in as they are, so the caller passes them ready and escaped. The level
    // grows after the line is written: the tag stands at its parent's depth and its content two
    // blanks deeper.
    void atvert(const QString& tags, const QString& atributi = {}) {
        rinda(QLatin1Char('<') + tags + (atributi.isEmpty() ? QString() : QLatin1Char(' ') + atributi) +
              QLatin1Char('>'));
        ++m_limenis;
    }
    // Lowers the level first, so the closing tag lines up with its opening one. No stack of open
    // tags is kept: the caller must close in reverse order and with the same name.
    void aizvert(const QString& tags) {
        --m_limenis;
        rinda(QStringLiteral("</") + tags + QLatin1Char('>'));
    }
    // A database value: only the five entities, so the document stays well-formed.
    void vertiba(const QString& tags, const QString& v) { pari(tags, XMLEntitijas(v)); }
    // A name or address: the special characters blanked as well.
    void nosaukums(const QString& tags, const QString& v) { pari(tags, XMLAizsargat(v)); }
    // Writes an element on one line, its text taken as it is, so the caller escapes it first.
    // `beigas` replaces the closing tag built from `tags`; it is needed when `tags` also carries
    // attributes, which a closing tag may not repeat.
    void pari(const QString& tags, const QString& gatavs, const QString& beigas = {}) {
        rinda(QLatin1Char('<') + tags + QLatin1Char('>') + gatavs +
              (beigas.isEmpty() ? QStringLiteral("</") + tags + QLatin1Char('>') : beigas));
    }
    const QString& teksts() const { return m_t; }

private:
    // The indent is two blanks a level, so a line at level 3 starts after six.
    void rinda(const QString& r) { m_t += QString(m_limenis * 2, QLatin1Char(' ')) + r + QLatin1Char('\n'); }
    QString m_t;
    int m_limenis = 0;
};

// The one account number is written twice by puse, as AccountNum and as IBAN.
struct Konts {
    QString numurs, bic, banka;
};
// One party of a document in the order the operator reads its elements; a value left out is no
// element at all.
struct Puse {
    // The two document builders fill this struct by position, so a field moved or put in between
    // shifts the values of their calls. New fields belong at the end.
    QString kods;
    std::optional<QString> eAdrese; // the party's e-address as an additional reference
    QString nosaukums, regNr, pvnNr, adrese;
    // An optional left unset drops its element, while one set to an empty text still writes an
    // empty element.
    std::optional<QString> pastaIndekss, valsts;
    bool valstsKaNosaukums = false; // the firm's country is written as a name is
    std::optional<Konts> konts;
};

// Writes the party's elements in a fixed order, whatever the document. The attributes belong to
// the party's own tag; the order marks its parties with "context" this way and the invoice passes
// none.
void puse(Raksts& x, const QString& tags, const Puse& p, const QString& atributi = {}) {
    x.atvert(tags, atributi);
    x.vertiba(QStringLiteral("PartyCode"), p.kods);
    if (p.eAdrese) {
        x.atvert(QStringLiteral("AdditionalPartyReferences"));
        // The tag carries an attribute here, so the plain closing tag is passed separately. The
        // e-address is escaped by hand because pari does not escape.
        x.pari(QStringLiteral("AdditionalPartyReference schemeId=\"LV_EADDRESS\""), XMLEntitijas(*p.eAdrese),
               QStringLiteral("</AdditionalPartyReference>"));
        x.aizvert(QStringLiteral("AdditionalPartyReferences"));
    }
    x.nosaukums(QStringLiteral("Name"), p.nosaukums);
    x.vertiba(QStringLiteral("RegNum"), p.regNr);
    x.vertiba(QStringLiteral("VATRegNum"), p.pvnNr);
    x.atvert(QStringLiteral("ContactData"));
    x.atvert(QStringLiteral("ActualAddress"));
    x.nosaukums(QStringLiteral("Address1"), p.adrese);
    if (p.pastaIndekss) x.vertiba(QStringLiteral("PostalCode"), *p.pastaIndekss);
    if (p.valsts) {
        if (p.valstsKaNosaukums)
            x.nosaukums(QStringLiteral("Country"), *p.valsts);
        else
            x.vertiba(QStringLiteral("Country"), *p.valsts);
    }
    x.aizvert(QStringLiteral("ActualAddress"));
    x.aizvert(QStringLiteral("ContactData"));
    // An unset account drops the whole AccountInfo block, not just its values.
    if (p.konts) {
        x.atvert(QStringLiteral("AccountInfo"));
        x.vertiba(QStringLiteral("AccountNum"), p.konts->numurs);
        x.vertiba(QStringLiteral("IBAN"), p.konts->numurs);
        x.vertiba(QStringLiteral("BIC"), p.konts->bic);
        x.nosaukums(QStringLiteral("BankName"), p.konts->banka);
        x.aizvert(QStringLiteral("AccountInfo"));
    }
    x.aizvert(tags);
}

// Neither part is escaped, so this suits fixed words from the code and not database values.
QString atributs(const char* vards, const char* vertiba) {
    return QString::fromLatin1(vards) + QStringLiteral("=\"") + QString::fromLatin1(vertiba) +
           QLatin1Char('"');
}

// The article column a client setting names: 1 or nothing the first, 2 to 7 their own, else none.
QString artikuls(const db::Query& q, const char* iestatijums) {
    // The query must carry both the client's setting and the goods' article columns, as the two
    // item queries do. A setting of 3 reads ARTIKULS3; 0 or 8 gives an empty text, and the element
    // is then written empty.
    const db::Field f = q.field(QString::fromLatin1(iestatijums));
    const int n = f.isNull() ? 1 : f.asInt();
    if (n == 1) return q.field(u"ARTIKULS").asString();
    if (n < 2 || n > 7) return {};
    return q.field(QStringLiteral("ARTIKULS") + QString::number(n)).asString();
}

QString teksts(const db::Query& q, const char* vards) {
    return q.field(QString::fromLatin1(vards)).asString();
}
double skaitlis(const db::Query& q, const char* vards) {
    return q.field(QString::fromLatin1(vards)).asDouble();
}
// A null column becomes an invalid date, which TelemaDatums writes as the null date and the
// invoice's date check tests beforehand.
QDate datums(const db::Query& q, const char* vards) {
    const db::Field f = q.field(QString::fromLatin1(vards));
    return f.isNull() ? QDate() : f.asDate();
}

// The column name is put into the SQL text itself, as a name cannot be bound as a parameter, so
// pass only a name fixed in the code. The row with the lowest ISN is the one read.
QString pirmaisNoIsi2(db::Connection& c, const char* kolonna) {
    return db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2 ORDER BY ISN").arg(QString::fromLatin1(kolonna)), {},
        {}, &c.shared());
}

// Shared by the item queries of the order and the invoice, each of which must join the goods table
// under the alias G. artikuls reads the ARTIKULS columns by these names.
const char kPrecesKolonnas[] =
    "G.GNOS AS PRECE, G.MERVIENIBA, G.EXPSVARI, G.ARTIKULS, G.ARTIKULS2, G.ARTIKULS3, "
    "G.ARTIKULS4, G.ARTIKULS5, G.ARTIKULS6, G.ARTIKULS7";

} // namespace

// Finds the first opening tag, attributes allowed, and gives the raw text up to the first matching
// closing tag, entities still in it. `<VAT vatID="TAX">5</VAT>` asked for "VAT" gives "5". A
// missing or unclosed element gives an empty text, the same as an empty one. An element nested in
// another of its own name would end the text early.
QString XMLVertiba(const QString& xml, const QString& vards) {
    const qsizetype sak = xml.indexOf(QLatin1Char('<') + vards);
    if (sak < 0) return {};
    const qsizetype gals = xml.indexOf(QLatin1Char('>'), sak);
    if (gals < 0) return {};
    const QString atlikums = xml.mid(gals + 1);
    const qsizetype beigas = atlikums.indexOf(QStringLiteral("</") + vards + QLatin1Char('>'));
    return beigas < 0 ? QString() : atlikums.left(beigas);
}

// The ampersand is turned back last. Done first, "&amp;lt;" would become "&lt;" and then "<",
// though the sender meant the literal text "&lt;".
QString TelemaTeksts(const QString& xml, const QString& vards) {
    QString t = XMLVertiba(xml, vards);
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

// An empty text is a valid answer and gives the null date; a text that is there but is no date
// throws.
QDate DatumsNoTeksta(const QString& teksts) {
    const QString t = teksts.trimmed();
    if (t.isEmpty()) return rakstitaji::NullesDatums();
    QDate d;
    // A dash means year first. The parts are cut by position, so anything after the tenth
    // character is ignored: "2021-11-22T22:20:23" gives 22 November 2021. Without a dash the whole
    // text must be dd.MM.yyyy.
    if (t.contains(QLatin1Char('-'))) {
        bool g = false, m = false, dn = false;
        const int gads = t.mid(0, 4).toInt(&g), menesis = t.mid(5, 2).toInt(&m),
                  diena = t.mid(8, 2).toInt(&dn);
        if (g && m && dn) d = QDate(gads, menesis, diena);
    } else {
        d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    }
    // Catches both the parts that were not numbers, which leave the date unset, and impossible
    // days such as "2021-02-30". The message quotes at most 40 characters, so a wrong element
    // cannot flood the log.
    if (!d.isValid()) throw core::Error(QStringLiteral("\"%1\" nav datums").arg(teksts.left(40)));
    return d;
}

// An empty text gives no value, which the caller can tell apart from a zero that was sent.
// `elements` is the element's name: it goes into the error texts and also picks the bound.
std::optional<double> TelemaSkaitlis(const QString& teksts, const QString& elements) {
    const QString t = teksts.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const std::optional<double> v = core::parseOuterNumber(t, core::kPointOrCommaFormat);
    if (!v) throw core::Error(QStringLiteral("%1: \"%2\" nav skaitlis").arg(elements, t.left(40)));
    // each element within what a real document of its kind carries
    const core::OuterNumber veids = elements.startsWith(QLatin1String("Amount")) ? core::OuterNumber::Quantity
                                    : elements.endsWith(QLatin1String("Price"))  ? core::OuterNumber::Price
                                    : elements.endsWith(QLatin1String("Rate"))   ? core::OuterNumber::Percent
                                                                                 : core::OuterNumber::Sum;
    // The name decides the bound: AmountOrdered is held to the one for quantities, ItemBasePrice
    // to prices, VATRate to percentages, and a name matching none of them, such as ItemSum, to
    // sums. The absolute value is compared, so negative numbers pass within the same bound.
    if (std::abs(*v) > core::outerNumberBound(veids))
        throw core::Error(
            QStringLiteral("%1: \"%2\" ir ārpus pieļaujamām robežām").arg(elements, t.left(40)));
    return v;
}

// Gives the inner text of each ItemEntry in document order, for the element readers to take apart.
// A document without a DocumentItem or without entries gives an empty list.
QStringList TelemaRindas(const QString& dokuments) {
    QStringList r;
    QString dala = XMLVertiba(dokuments, QStringLiteral("DocumentItem"));
    const QString beigas = QStringLiteral("</ItemEntry>");
    while (dala.contains(QStringLiteral("<ItemEntry>"))) {
        r << XMLVertiba(dala, QStringLiteral("ItemEntry"));
        // The text is cut just past the entry's closing tag, so the next turn finds the next
        // entry. Without this step the first one would be read over and over.
        const qsizetype b = dala.indexOf(beigas);
        if (b < 0) break;
        dala = dala.mid(b + beigas.size());
    }
    return r;
}

// Five decimals with a point, whatever the system's locale. A tiny negative value such as
// -0.000001 rounds to "-0.00000", and its sign is dropped here.
QString TelemaF5(double v) {
    QString t = QString::number(v, 'f', 5);
    return t == QLatin1String("-0.00000") ? QStringLiteral("0.00000") : t;
}
// As TelemaF5 with two decimals: -0.004 gives "0.00".
QString TelemaF2(double v) {
    QString t = QString::number(v, 'f', 2);
    return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
}
// Fifteen significant digits without trailing zeros: 12.50 gives "12.5", and a binary remainder
// such as 0.30000000000000004 gives "0.3". The comparison also catches negative zero, which would
// otherwise print as "-0".
QString TelemaSumma(double v) {
    return QString::number(v == 0 ? 0.0 : v, 'g', 15);
}
// An invalid date is written as the null date, so a date element is not left empty.
QString TelemaDatums(const QDate& d) {
    return (d.isValid() ? d : rakstitaji::NullesDatums()).toString(QStringLiteral("yyyy-MM-dd"));
}

// Gives the order's whole XML, or an empty text with the reason in `kluda`. Both `numurs` and
// `kluda` may be null, and `numurs` is left untouched when the header row is not found.
QString TelemaPasutijums(db::Connection& c, const FirmasIestatijumi& f, int pasutijums, const QDate& sodiena,
                         QString* numurs, QString* kluda) {
    db::Query h(c,
                QStringLiteral("SELECT P.NR_PAVADZ, P.PZ_SERIJA, P.DATUMS, P.DAT_PIEGADE, P.BEZPVNSUMMA, "
                               "K.FTP_KLKODS, K.GNOS, K.REGNR, K.PVNKODS, K.ADRESE, K.PASTINDEKS, K.VALSTS, "
                               "K.EDISOFT_ARTIK_NR, K.FTP_ARTIKULS3, K.FTP_MERV_FLAG, K.FTP_MERVIEN, "
                               "K.FTP_BEZIEP_C, D.TELEMAA_KODS, D.GNOS AS NODALA, D.TIRDZNADR "
                               "FROM O_PASPAV P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                               "JOIN N_BANKA B ON B.ISN = K.ISBANKA JOIN N_DEPART D ON D.ISN = P.ISNODALA "
                               "WHERE P.ISN = :P"),
                &c.shared());
    h.setParam(u"P", pasutijums);
    h.open();
    // The bank is joined with an inner join, so a supplier without one gives no row at all, and
    // that is how the missing bank is noticed.
    if (h.eof()) {
        // without its supplier's bank the operator would get a document with empty parties
        if (kluda)
            *kluda =
                QStringLiteral("Pasūtījuma piegādātājam nav norādīta banka, pasūtījums netiek sūtīts !!!");
        return {};
    }
    if (numurs) *numurs = teksts(h, "NR_PAVADZ");
    const QString konts = db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 ISIKORKONTS FROM N_ISI ORDER BY ISN"), {}, {}, &c.shared());
    // The ordering department's code stands for the firm throughout the document: as the sender,
    // the buyer and the delivery place.
    const QString nodKods = teksts(h, "TELEMAA_KODS");
    Raksts x;
    x.atvert(QStringLiteral("E-Document"));
    x.atvert(QStringLiteral("Header"));
    x.vertiba(QStringLiteral("DateIssued"), TelemaDatums(sodiena));
    x.vertiba(QStringLiteral("SenderID"), nodKods);
    x.vertiba(QStringLiteral("ReceiverID"), teksts(h, "FTP_KLKODS"));
    x.aizvert(QStringLiteral("Header"));
    x.atvert(QStringLiteral("Document"));
    x.vertiba(QStringLiteral("DocumentType"), QStringLiteral("order"));
    x.atvert(QStringLiteral("DocumentParties"));
    // The buyer is the firm itself: the name and code come from the department, the registration
    // data and bank from the firm's settings. The empty braces leave out the e-address and the
    // postal code, and `true` has the country written as a name.
    puse(x, QStringLiteral("BuyerParty"),
         {nodKods,
          {},
          teksts(h, "NODALA"),
          f.ISIREGNR,
          f.ISINOD_NR,
          f.ISIORGADR,
          {},
          f.ISIORGVALSTS,
          true,
          Konts{konts, f.ISIBANKKODS, f.ISIBANKNOS}},
         atributs("context", "self"));
    // The same firm again at the address where the goods go. The fields not listed stay unset, so
    // no postal code, country or account is written.
    puse(x, QStringLiteral("DeliveryParty"),
         {nodKods, {}, teksts(h, "NODALA"), f.ISIREGNR, f.ISINOD_NR, teksts(h, "TIRDZNADR")},
         atributs("context", "self"));
    puse(x, QStringLiteral("SellerParty"),
         {teksts(h, "FTP_KLKODS"),
          {},
          teksts(h, "GNOS"),
          teksts(h, "REGNR"),
          teksts(h, "PVNKODS"),
          teksts(h, "ADRESE"),
          teksts(h, "PASTINDEKS"),
          teksts(h, "VALSTS")},
         atributs("context", "partner"));
    x.aizvert(QStringLiteral("DocumentParties"));
    x.atvert(QStringLiteral("DocumentInfo"));
    x.vertiba(QStringLiteral("DocumentSubType"), QStringLiteral("DEB"));
    x.vertiba(QStringLiteral("DocumentNum"), teksts(h, "NR_PAVADZ"));
    x.vertiba(QStringLiteral("DocumentSerialNum"), teksts(h, "PZ_SERIJA"));
    x.atvert(QStringLiteral("DateInfo"));
    x.vertiba(QStringLiteral("OrderDate"), TelemaDatums(datums(h, "DATUMS")));
    x.vertiba(QStringLiteral("DeliveryDateRequested"), TelemaDatums(datums(h, "DAT_PIEGADE")));
    x.aizvert(QStringLiteral("DateInfo"));
    x.aizvert(QStringLiteral("DocumentInfo"));
    x.atvert(QStringLiteral("DocumentSumGroup"));
    // This sum is the one stored in the order's header, while the VAT groups and the two totals
    // below are worked out from its rows.
    x.vertiba(QStringLiteral("DocumentSum"), TelemaSumma(skaitlis(h, "BEZPVNSUMMA")));
    double pvnKopa = 0, kopa = 0;
    {
        // One row for each VAT rate. ATLAIDE is added to 100 percent, so a reduction is negative:
        // price 10, ATLAIDE -5 and quantity 2 give 19, and at a rate of 21 the VAT is 3.99.
        db::Query g(c,
                    QStringLiteral("SELECT NODOKLIS, SUM(CENA * (1 + ATLAIDE / 100) * APSTIPRIN_DAUDZ), "
                                   "SUM(CENA * (1 + ATLAIDE / 100) * APSTIPRIN_DAUDZ * (NODOKLIS / 100)) "
                                   "FROM O_PASPRC WHERE ISPASPAV = :P GROUP BY NODOKLIS ORDER BY NODOKLIS"),
                    &c.shared());
        g.setParam(u"P", pasutijums);
        for (g.open(); !g.eof(); g.next()) {
            const double bez = g.field(1).asDouble(), pvn = g.field(2).asDouble();
            x.atvert(QStringLiteral("VAT"), atributs("vatID", "TAX"));
            x.vertiba(QStringLiteral("SumBeforeVAT"), TelemaF5(bez));
            x.vertiba(QStringLiteral("VATRate"), TelemaF5(g.field(0).asDouble()));
            x.vertiba(QStringLiteral("VATSum"), TelemaF5(pvn));
            x.aizvert(QStringLiteral("VAT"));
            // The totals add the unrounded group values and are rounded once when written. Two
            // groups with VAT of 0.004 each give 0.008 and so "0.01", where rounding each first
            // would give 0.00.
            pvnKopa += pvn;
            kopa += bez + pvn;
        }
    }
    x.vertiba(QStringLiteral("TotalVATSum"), TelemaF2(pvnKopa));
    x.vertiba(QStringLiteral("TotalSum"), TelemaF2(kopa));
    x.vertiba(QStringLiteral("Currency"), QStringLiteral("EUR"));
    x.aizvert(QStringLiteral("DocumentSumGroup"));
    x.atvert(QStringLiteral("DocumentItem"));
    // 1 takes the goods' own unit. 2 takes it only for goods with EXPSVARI set to "T" and the
    // client's FTP_MERVIEN for the others. With another value no BaseUnit is written.
    const int mervVeids = h.field(u"FTP_MERV_FLAG").asInt();
    // "T" leaves out the two price elements of each row, but the row's sums and VAT are still
    // sent.
    const bool arCenu = teksts(h, "FTP_BEZIEP_C") != QLatin1String("T");
    // The client is joined again, though the header has it, because artikuls reads the client's
    // setting and the goods' columns from the same row. Ordering by ISN keeps the line numbers the
    // same each time the order is built.
    db::Query r(
        c,
        QStringLiteral("SELECT K.EDISOFT_ARTIK_NR, K.FTP_ARTIKULS3, R.CENA, R.ATLAIDE, "
                       "R.APSTIPRIN_DAUDZ, R.NODOKLIS, R.CENA * (1 + R.ATLAIDE / 100) AS CENA_A, "
                       "R.CENA * (1 + R.ATLAIDE / 100) * R.APSTIPRIN_DAUDZ AS SUMMA, "
                       "R.CENA * (1 + R.ATLAIDE / 100) * R.APSTIPRIN_DAUDZ * R.NODOKLIS / 100 AS PVN, "
                       "R.CENA * (1 + R.ATLAIDE / 100) * R.APSTIPRIN_DAUDZ * (1 + R.NODOKLIS / 100) "
                       "AS KOPA, %1 FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV "
                       "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT JOIN N_KLPREC G ON G.ISN = R.ISPRECE "
                       "WHERE R.ISPASPAV = :P ORDER BY R.ISN")
            .arg(QLatin1String(kPrecesKolonnas)),
        &c.shared());
    r.setParam(u"P", pasutijums);
    int nr = 0;
    for (r.open(); !r.eof(); r.next()) {
        x.atvert(QStringLiteral("ItemEntry"));
        // Line numbers are counted from 1 here and are not stored with the rows.
        x.vertiba(QStringLiteral("LineItemNum"), QString::number(++nr));
        x.vertiba(QStringLiteral("SellerItemCode"), artikuls(r, "FTP_ARTIKULS3"));
        x.vertiba(QStringLiteral("GTIN"), artikuls(r, "EDISOFT_ARTIK_NR"));
        x.nosaukums(QStringLiteral("ItemDescription"), teksts(r, "PRECE"));
        if (mervVeids == 1 || (mervVeids == 2 && teksts(r, "EXPSVARI") == QLatin1String("T")))
            x.vertiba(QStringLiteral("BaseUnit"), teksts(r, "MERVIENIBA"));
        else if (mervVeids == 2)
            x.vertiba(QStringLiteral("BaseUnit"), teksts(h, "FTP_MERVIEN"));
        x.vertiba(QStringLiteral("AmountOrdered"), TelemaF5(skaitlis(r, "APSTIPRIN_DAUDZ")));
        if (arCenu) {
            x.vertiba(QStringLiteral("ItemPrice"), TelemaF5(skaitlis(r, "CENA_A")));
            x.vertiba(QStringLiteral("ItemBasePrice"), TelemaF5(skaitlis(r, "CENA")));
        }
        x.vertiba(QStringLiteral("ItemSum"), TelemaF5(skaitlis(r, "SUMMA")));
        x.atvert(QStringLiteral("Addition"), atributs("addCode", "DSC"));
        x.vertiba(QStringLiteral("AddRate"), TelemaF5(skaitlis(r, "ATLAIDE")));
        x.aizvert(QStringLiteral("Addition"));
        x.atvert(QStringLiteral("VAT"), atributs("vatID", "TAX"));
        x.vertiba(QStringLiteral("SumBeforeVAT"), TelemaF5(skaitlis(r, "SUMMA")));
        x.vertiba(QStringLiteral("VATRate"), TelemaF5(skaitlis(r, "NODOKLIS")));
        x.vertiba(QStringLiteral("VATSum"), TelemaF5(skaitlis(r, "PVN")));
        x.aizvert(QStringLiteral("VAT"));
        x.vertiba(QStringLiteral("ItemTotal"), TelemaF5(skaitlis(r, "KOPA")));
        x.aizvert(QStringLiteral("ItemEntry"));
    }
    x.aizvert(QStringLiteral("DocumentItem"));
    x.aizvert(QStringLiteral("Document"));
    x.aizvert(QStringLiteral("E-Document"));
    return x.teksts();
}

// Gives the invoice XML of one sales waybill, or an empty text with the reason in `kluda`. The
// bank and the delivery place are left joins, so a waybill lacking either still gives its row,
// unlike an order without a bank.
QString TelemaRekins(db::Connection& c, const FirmasIestatijumi& f, int pavadzime, const QDate& sodiena,
                     QString* numurs, QString* kluda) {
    db::Query h(
        c,
        QStringLiteral("SELECT W.NR_PAVADZ, W.PZ_SERIJA, W.DATUMS, W.DAT_ATKR, W.APM_LIDZ, W.PASUT_NR, "
                       "W.KOPSUMMA, W.PVNSUMMA, W.BEZPVNSUMMA, W.PVN_REVERSS, K.GNOS, K.REGNR, "
                       "K.PVNKODS, K.VALSTS, K.PASTINDEKS, K.ADRESE, K.KONTS, B.GNOS AS BANKA, "
                       "B.KODS AS BIC, D.ADRESE AS NOD_ADRESE, S.KODS AS STRV_KODS, S.GNOS AS STRV, "
                       "S.ADRESE AS STRV_ADRESE, S.E_ADRESE FROM O_PAVOUT W "
                       "JOIN N_KLIENT K ON K.ISN = W.ISKLIENT LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA "
                       "JOIN N_DEPART D ON D.ISN = W.ISNODALA LEFT JOIN N_KL_STRV S ON S.ISN = W.ISKLSTRV "
                       "WHERE W.ISN = :W"),
        &c.shared());
    h.setParam(u"W", pavadzime);
    h.open();
    if (h.eof()) {
        if (kluda) *kluda = QStringLiteral("Pavadzīme nav atrasta");
        return {};
    }
    if (numurs) *numurs = teksts(h, "NR_PAVADZ");
    // All three dates have to pass, since an unfilled one would otherwise go out as the null date.
    // The first that fails is named in the message and nothing is built; `numurs` is already set
    // by then, so the caller can still name the waybill.
    for (const char* d : {"DATUMS", "APM_LIDZ", "DAT_ATKR"})
        if (!rakstitaji::DatumsDots(datums(h, d), 1)) {
            if (kluda)
                *kluda = QStringLiteral("Pavadzīmei Nr %1 nav aizpildīts datums %2, netiek sūtīta")
                             .arg(teksts(h, "NR_PAVADZ"), QString::fromLatin1(d));
            return {};
        }
    // The waybill's mark turns on the split of its rows: the VAT groups skip the marked rows, a
    // NOTTAX block sums them, and the rows themselves are written without VAT.
    const bool reverss = teksts(h, "PVN_REVERSS") == QLatin1String("T");
    const QString eAdrese = teksts(h, "E_ADRESE"), firmasEAdrese = pirmaisNoIsi2(c, "E_ADRESE");
    // The e-address references go in for both parties or for neither, so one address missing drops
    // the other as well.
    const bool atsauces = !eAdrese.isEmpty() && !firmasEAdrese.isEmpty();
    const QString serija = teksts(h, "PZ_SERIJA"), nr = teksts(h, "NR_PAVADZ");
    // The payment reference: series "AB" and number "123" give "AB-123", and without a series the
    // number stands alone, with no leading dash.
    const QString maksajums = serija.isEmpty() ? nr : serija + QLatin1Char('-') + nr;
    Raksts x;
    x.deklaracija();
    x.atvert(QStringLiteral("E-Document"));
    x.atvert(QStringLiteral("Header"));
    x.vertiba(QStringLiteral("DateIssued"), TelemaDatums(sodiena));
    x.vertiba(QStringLiteral("SenderID"), f.ISIREGNR);
    // Here the receiver's e-address alone decides, whether or not the firm has its own. With it,
    // ReceiverID only names the kind of address; without it, the delivery place's code names the
    // receiver.
    if (!eAdrese.isEmpty()) {
        x.vertiba(QStringLiteral("ReceiverEAddress"), eAdrese);
        x.vertiba(QStringLiteral("ReceiverID"), QStringLiteral("LV_EADDRESS"));
    } else {
        x.vertiba(QStringLiteral("ReceiverID"), teksts(h, "STRV_KODS"));
    }
    x.aizvert(QStringLiteral("Header"));
    x.atvert(QStringLiteral("Document"));
    x.vertiba(QStringLiteral("DocumentType"), QStringLiteral("invoice"));
    x.atvert(QStringLiteral("DocumentParties"));
    const auto eAtsauce = [atsauces](const QString& v) { return atsauces ? std::optional(v) : std::nullopt; };
    // The buyer's registration number doubles as its party code. `false` has the country written
    // as a plain value rather than as a name.
    puse(x, QStringLiteral("BuyerParty"),
         {teksts(h, "REGNR"), eAtsauce(eAdrese), teksts(h, "GNOS"), teksts(h, "REGNR"), teksts(h, "PVNKODS"),
          teksts(h, "ADRESE"), teksts(h, "PASTINDEKS"), teksts(h, "VALSTS"), false,
          Konts{teksts(h, "KONTS"), teksts(h, "BIC"), teksts(h, "BANKA")}});
    // The place has its own code, name and address but carries the buyer's registration and VAT
    // numbers.
    puse(x, QStringLiteral("DeliveryParty"),
         {teksts(h, "STRV_KODS"),
          {},
          teksts(h, "STRV"),
          teksts(h, "REGNR"),
          teksts(h, "PVNKODS"),
          teksts(h, "STRV_ADRESE")});
    // The seller's address is that of the waybill's department. No account is given here; the one
    // to pay to stands in PaymentInfo.
    puse(
        x, QStringLiteral("SellerParty"),
        {f.ISIREGNR, eAtsauce(firmasEAdrese), f.ISIORGNOS, f.ISIREGNR, f.ISINOD_NR, teksts(h, "NOD_ADRESE")});
    x.aizvert(QStringLiteral("DocumentParties"));
    x.atvert(QStringLiteral("DocumentInfo"));
    x.vertiba(QStringLiteral("DocumentSubType"), QStringLiteral("DEB"));
    x.vertiba(QStringLiteral("DocumentNum"), serija + QLatin1Char('-') + nr);
    // Written empty, as the series is already part of DocumentNum.
    x.vertiba(QStringLiteral("DocumentSerialNum"), {});
    x.atvert(QStringLiteral("DateInfo"));
    x.vertiba(QStringLiteral("InvoiceDate"), TelemaDatums(datums(h, "DATUMS")));
    x.vertiba(QStringLiteral("DueDate"), TelemaDatums(datums(h, "APM_LIDZ")));
    // The waybill has one delivery date, so the requested and the actual one are the same.
    x.vertiba(QStringLiteral("DeliveryDateRequested"), TelemaDatums(datums(h, "DAT_ATKR")));
    x.vertiba(QStringLiteral("DeliveryDateActual"), TelemaDatums(datums(h, "DAT_ATKR")));
    x.aizvert(QStringLiteral("DateInfo"));
    x.atvert(QStringLiteral("RefInfo"));
    x.atvert(QStringLiteral("SourceDocument"), atributs("type", "order"));
    // XML allows the blank before the closing bracket, so the document stays well-formed, but
    // XMLVertiba looks for the exact closing tag and would not find this element. The number is
    // escaped here because pari takes its text ready.
    x.pari(QStringLiteral("SourceDocumentNum"), XMLEntitijas(teksts(h, "PASUT_NR")),
           QStringLiteral("</SourceDocumentNum >"));
    x.aizvert(QStringLiteral("SourceDocument"));
    x.aizvert(QStringLiteral("RefInfo"));
    x.aizvert(QStringLiteral("DocumentInfo"));
    x.atvert(QStringLiteral("DocumentSumGroup"));
    x.vertiba(QStringLiteral("DocumentSum"), TelemaSumma(skaitlis(h, "BEZPVNSUMMA")));
    {
        // On a marked waybill the groups take only the rows whose own mark is zero or null;
        // COALESCE is needed because a comparison with null would drop the unmarked rows.
        // Otherwise the condition is left out and each row counts.
        db::Query g(
            c,
            QStringLiteral("SELECT NODOKLIS, SUM(CENA * (1 + PIECENOJ / 100) * DAUDZUMS), "
                           "SUM(CENA * (1 + PIECENOJ / 100) * (NODOKLIS / 100) * DAUDZUMS) FROM O_PRCOUT "
                           "WHERE ISPAVOUT = :W%1 GROUP BY NODOKLIS ORDER BY NODOKLIS")
                .arg(reverss ? QStringLiteral(" AND COALESCE(PVN_REVERSS, 0) = 0") : QString()),
            &c.shared());
        g.setParam(u"W", pavadzime);
        for (g.open(); !g.eof(); g.next()) {
            x.atvert(QStringLiteral("VAT"), atributs("vatID", "TAX"));
            x.vertiba(QStringLiteral("SumBeforeVAT"), TelemaF5(g.field(1).asDouble()));
            x.vertiba(QStringLiteral("VATRate"), TelemaF5(g.field(0).asDouble()));
            x.vertiba(QStringLiteral("VATSum"), TelemaF5(g.field(2).asDouble()));
            x.aizvert(QStringLiteral("VAT"));
        }
    }
    if (reverss) {
        // The rows left out of the groups above are summed here without VAT. With an ordinary row
        // of 100 and a marked one of 50, the TAX group carries 100 and this block 50.
        const double bez = db::scalar<double>(
            c,
            QStringLiteral(
                "SELECT SUM(CENA * (1 + PIECENOJ / 100) * DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT = :W "
                "AND PVN_REVERSS > 0"),
            {{"W", pavadzime}}, 0.0, &c.shared());
        x.atvert(QStringLiteral("VAT"), atributs("vatID", "NOTTAX"));
        x.vertiba(QStringLiteral("SumBeforeVAT"), TelemaF5(bez));
        x.vertiba(QStringLiteral("VATRate"), QStringLiteral("0.00"));
        x.vertiba(QStringLiteral("VATSum"), QStringLiteral("0.00"));
        x.aizvert(QStringLiteral("VAT"));
    }
    // Both totals come from the waybill's header as stored and are not added up from the groups,
    // as they are for an order.
    x.vertiba(QStringLiteral("TotalVATSum"), TelemaSumma(skaitlis(h, "PVNSUMMA")));
    x.vertiba(QStringLiteral("TotalSum"), TelemaSumma(skaitlis(h, "KOPSUMMA")));
    x.vertiba(QStringLiteral("Currency"), QStringLiteral("EUR"));
    x.aizvert(QStringLiteral("DocumentSumGroup"));
    x.atvert(QStringLiteral("DocumentItem"));
    db::Query r(
        c,
        QStringLiteral("SELECT K.EDISOFT_ARTIK_NR, K.FTP_ARTIKULS3, R.CENA, R.PIECENOJ, R.DAUDZUMS, "
                       "R.NODOKLIS, R.PVN_REVERSS, R.CENA * (1 + R.PIECENOJ / 100) AS CENA_A, "
                       "R.CENA * (1 + R.PIECENOJ / 100) * R.DAUDZUMS AS SUMMA, "
                       "R.CENA * (1 + R.PIECENOJ / 100) * R.DAUDZUMS * R.NODOKLIS / 100 AS PVN, "
                       "R.CENA * (1 + R.PIECENOJ / 100) * (1 + R.NODOKLIS / 100) * R.DAUDZUMS AS KOPA, "
                       "%1 FROM O_PRCOUT R JOIN O_PAVOUT W ON W.ISN = R.ISPAVOUT "
                       "JOIN N_KLIENT K ON K.ISN = W.ISKLIENT JOIN N_KLPREC G ON G.ISN = R.ISPRECE "
                       "WHERE R.ISPAVOUT = :W ORDER BY R.ISN")
            .arg(QLatin1String(kPrecesKolonnas)),
        &c.shared());
    r.setParam(u"W", pavadzime);
    int n = 0;
    for (r.open(); !r.eof(); r.next()) {
        // The row's mark counts only when the waybill is marked too; on an ordinary waybill the
        // row keeps its VAT.
        const bool rindaReverss = reverss && r.field(u"PVN_REVERSS").asInt() > 0;
        // Formatted once and used again below, so the row's sum, its base before VAT and the total
        // of a marked row are the same text.
        const QString summa = TelemaF5(skaitlis(r, "SUMMA"));
        x.atvert(QStringLiteral("ItemEntry"));
        x.vertiba(QStringLiteral("LineItemNum"), QString::number(++n));
        x.vertiba(QStringLiteral("SellerItemCode"), artikuls(r, "FTP_ARTIKULS3"));
        x.vertiba(QStringLiteral("GTIN"), artikuls(r, "EDISOFT_ARTIK_NR"));
        x.nosaukums(QStringLiteral("ItemDescription"), teksts(r, "PRECE"));
        x.vertiba(QStringLiteral("BaseUnit"), teksts(r, "MERVIENIBA"));
        x.vertiba(QStringLiteral("AmountInvoiced"), TelemaF5(skaitlis(r, "DAUDZUMS")));
        x.vertiba(QStringLiteral("ItemPrice"), TelemaF5(skaitlis(r, "CENA_A")));
        x.vertiba(QStringLiteral("ItemBasePrice"), TelemaF5(skaitlis(r, "CENA")));
        x.vertiba(QStringLiteral("ItemSum"), summa);
        x.atvert(QStringLiteral("Addition"), atributs("addCode", "DSC"));
        // The sign is turned: PIECENOJ of -5 lowers the price by 5 percent and is reported as a
        // discount of 5.00000. A zero turns into negative zero, which TelemaF5 writes without the
        // sign.
        x.vertiba(QStringLiteral("AddRate"), TelemaF5(-skaitlis(r, "PIECENOJ")));
        x.aizvert(QStringLiteral("Addition"));
        x.atvert(QStringLiteral("VAT"), atributs("vatID", rindaReverss ? "NOTTAX" : "TAX"));
        x.vertiba(QStringLiteral("SumBeforeVAT"), summa);
        // A marked row has zero rate and zero VAT, and its total equals its sum. A sum of 50 at a
        // rate of 21 gives VAT 10.5 and a total of 60.5 on an ordinary row, but 0 and 50 on a
        // marked one.
        x.vertiba(QStringLiteral("VATRate"), rindaReverss ? TelemaF5(0) : TelemaF5(skaitlis(r, "NODOKLIS")));
        x.vertiba(QStringLiteral("VATSum"), rindaReverss ? TelemaF5(0) : TelemaF5(skaitlis(r, "PVN")));
        x.aizvert(QStringLiteral("VAT"));
        x.vertiba(QStringLiteral("ItemTotal"), rindaReverss ? summa : TelemaF5(skaitlis(r, "KOPA")));
        x.aizvert(QStringLiteral("ItemEntry"));
    }
    x.aizvert(QStringLiteral("DocumentItem"));
    x.atvert(QStringLiteral("PaymentInfo"));
    x.vertiba(QStringLiteral("Currency"), QStringLiteral("EUR"));
    // The same reference is used for the description and for PaymentID below, so the two agree.
    x.vertiba(QStringLiteral("PaymentDescription"), maksajums);
    x.vertiba(QStringLiteral("Payable"), QStringLiteral("YES"));
    x.vertiba(QStringLiteral("PayDueDate"), TelemaDatums(datums(h, "DAT_ATKR")));
    x.vertiba(QStringLiteral("PaymentTotalSum"), TelemaSumma(skaitlis(h, "KOPSUMMA")));
    x.nosaukums(QStringLiteral("PayerName"), teksts(h, "GNOS"));
    x.vertiba(QStringLiteral("PaymentID"), maksajums);
    x.vertiba(QStringLiteral("PayToAccount"), f.ISINORREKINS);
    x.nosaukums(QStringLiteral("PayToName"), f.ISIORGNOS);
    x.aizvert(QStringLiteral("PaymentInfo"));
    x.aizvert(QStringLiteral("Document"));
    x.aizvert(QStringLiteral("E-Document"));
    return x.teksts();
}

// The document travels as Base64 of its UTF-8 bytes, which matches the charset named in the body.
// Base64 is plain ASCII, so turning it back through Latin-1 loses nothing.
QByteArray TelemaSutisanasAploksne(const QString& dokuments, const QString& faila) {
    // a writer with escaped values: a number holding a quote cannot break the body
    const auto s = [](const QString& v) {
        // QJsonDocument takes only an array or an object at the top, so the text is wrapped in an
        // array and the two brackets are cut off again. The quotes and the escapes stay: a"b
        // becomes "a\"b".
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    return QByteArrayLiteral("{\"charset\": ") + s(QStringLiteral("UTF-8")) +
           QByteArrayLiteral(",\"document\": ") + s(QString::fromLatin1(dokuments.toUtf8().toBase64())) +
           QByteArrayLiteral(",\"filename\": ") + s(faila) + QByteArrayLiteral("}");
}

// Two tests must both hold: the parsed reply's own statusCode is the number 1, and the raw bytes
// hold that member written with no blank after the colon.
bool TelemaPienemts(const QByteArray& atbilde) {
    // the reply object's own verdict: a 1 in another member of it, or a page that is no JSON object
    // holding the text, takes nothing
    QJsonParseError kluda{};
    const QJsonDocument d = QJsonDocument::fromJson(atbilde, &kluda);
    if (kluda.error != QJsonParseError::NoError || !d.isObject()) return false;
    const QJsonValue statuss = d.object().value(QStringLiteral("statusCode"));
    // The type is tested first, so a status sent as the text "1" is refused, and so is a missing
    // one.
    if (!statuss.isDouble() || statuss.toDouble() != 1) return false;
    const QByteArray zime = QByteArrayLiteral("\"statusCode\":1");
    // Goes on to later matches when one turns out to be a longer number, so a nested
    // "statusCode":10 ahead of the real one does not hide it.
    for (qsizetype i = atbilde.indexOf(zime); i >= 0; i = atbilde.indexOf(zime, i + 1)) {
        // The size is tested before the byte is read. The cast below is needed because isdigit is
        // undefined for negative values, which bytes above 127 can be as plain char.
        const qsizetype pec = i + zime.size();
        // "statusCode":10 is another status
        if (pec >= atbilde.size() || !std::isdigit(static_cast<unsigned char>(atbilde.at(pec)))) return true;
    }
    return false;
}

// No value means the reply did not have the expected shape; an empty list means it did and held no
// documents. Callers should keep the two apart, as only the first is a failure.
std::optional<QList<TelemaSanemtais>> TelemaSanemtie(const QByteArray& atbilde) {
    QJsonParseError kluda{};
    const QJsonDocument d = QJsonDocument::fromJson(atbilde, &kluda);
    if (kluda.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
    const QJsonValue dati = d.object().value(QStringLiteral("data"));
    if (!dati.isObject()) return std::nullopt;
    const QJsonValue dok = dati.toObject().value(QStringLiteral("documents"));
    if (!dok.isArray()) return std::nullopt;
    QList<TelemaSanemtais> r;
    // An element that is no object still gives an entry, with an undefined id and an empty
    // document, so the list is as long as the array.
    for (const QJsonValue& v : dok.toArray()) {
        const QJsonObject o = v.toObject();
        TelemaSanemtais s;
        // Kept as the JSON value it came as, so the confirmation sends a number back as a number
        // and a text as a text.
        s.id = o.value(QStringLiteral("id"));
        // fromBase64 skips characters it does not know and reports nothing, so damaged content
        // shows up only when the document's elements are read.
        s.dokuments = QString::fromUtf8(
            QByteArray::fromBase64(o.value(QStringLiteral("document")).toString().toLatin1()));
        r << s;
    }
    return r;
}

// The id as JSON writes it, by the same bracket cutting as in the envelope: the number 17 gives
// 17, while a text keeps its quotes.
QString TelemaIdTeksts(const QJsonValue& id) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

// Confirms one document a call, in a single session with the status "received". The id goes back
// unchanged from TelemaSanemtie.
QByteArray TelemaApstiprinajums(const QJsonValue& id) {
    const QJsonObject dokuments{{QStringLiteral("id"), id},
                                {QStringLiteral("status"), QStringLiteral("received")}};
    // The session's id and time are fixed texts, the same in each confirmation; only the
    // document's id differs from call to call.
    const QJsonObject sesija{{QStringLiteral("documents"), QJsonArray{dokuments}},
                             {QStringLiteral("sessionId"), QStringLiteral("AAAAAA")},
                             {QStringLiteral("time"), QStringLiteral("2021-11-22T22:20:23+0200")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("sessions"), QJsonArray{sesija}}})
        .toJson(QJsonDocument::Compact);
}
