/*
 * Turns waybills that are ready and not yet sent into XML documents for VIA3L, and records the
 * sending afterwards. Each export runs one joined query with a row per goods line, sorted so that
 * the rows of a document stand together; a change of key closes one document and opens the next.
 * The XML is put together as a list of text lines, so each opened element has to be closed by
 * hand. The reads take only rows whose VIA3L_SENT is null, and Via3lAtzimetNosutitu fills that
 * column, which takes a delivered document out of later exports.
 */
#include "exchange/via3l/Via3lDokumenti.h"

#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <cmath>

namespace {

// The value is escaped but the tag is written as given, so tags must be valid XML names.
// Elements(2, "Qty", "5") gives two tabs and a Qty element holding 5.
QString Elements(int atkape, const char* tags, const QString& vertiba) {
    const QString t = QString::fromLatin1(tags);
    return QString(atkape, u'\t') + u'<' + t + u'>' + XMLEntitijas(vertiba) + QStringLiteral("</") + t + u'>';
}

// An element that is empty when its value is: <CustOrderId/>.
QString ElementsVaiTukss(int atkape, const char* tags, const QString& vertiba) {
    if (vertiba.isEmpty()) return QString(atkape, u'\t') + u'<' + QLatin1String(tags) + QStringLiteral("/>");
    return Elements(atkape, tags, vertiba);
}

QString Atvert(int atkape, const char* tags) {
    return QString(atkape, u'\t') + u'<' + QLatin1String(tags) + u'>';
}

QString Aizvert(int atkape, const char* tags) {
    return QString(atkape, u'\t') + QStringLiteral("</") + QLatin1String(tags) + u'>';
}

QString Skaitlis(double v) {
    return core::shortestText(v);
}

// A null date is written as 30 December 1899, day zero of OLE dates, so the element is never left
// without a date.
QString Datums(const db::Field& f) {
    return DatumsTeksts(f.isNull() ? QDate(1899, 12, 30) : f.asDateTime().date());
}

// Leaves the root element open: the caller has to close it with the same name after the last line.
// The encoding declared here must stay the one SutitUzFTP writes.
QStringList Galva(const char* sakne, const Via3lFirma& f) {
    return {QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>"), Atvert(0, sakne),
            Atvert(1, "CompanyInfo"), Elements(2, "Name", f.nosaukums), Elements(2, "CoRegNum", f.regNr),
            Aizvert(1, "CompanyInfo")};
}

} // namespace

// Series "AB" and number " 123 " give "AB-123"; without a series the result is "123", with no
// dash. Only the number is trimmed.
QString Via3lId(const QString& serija, const QString& numurs) {
    return (serija.isEmpty() ? QString() : serija + u'-') + numurs.trimmed();
}

QString Via3lFailaVards(const QString& id, const QDateTime& laiks) {
    return id + u'_' + DatumsYYYYMMDD(laiks.date()) + u'_' + LaiksTeksts(laiks.time()) + QStringLiteral(".xml");
}

// The goods lines are joined inner, so a transfer without lines does not appear at all, and
// neither does one whose destination has a blank KODS. The sort by H.ISN is what lets the loop
// detect where a document ends.
std::vector<Via3lDokuments> Via3lParvietosanas(db::Connection& c, const Via3lFirma& f) {
    // a line of goods without an article stays in the read, so its document is held back and named
    db::Query q(c, QStringLiteral("SELECT H.ISN, H.PZ_SERIJA, H.NR_PAVADZ, H.DAT_PIEGADE, N.KODS, L.DAUDZUMS, "
                                  "L.CENA, P.ARTIKULS, P.GNOS FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN "
                                  "JOIN N_DEPART N ON N.ISN = H.ISNODALAUZ LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE "
                                  "WHERE COALESCE(TRIM(N.KODS), '') <> '' AND H.VIA3L_READY = 'T' AND H.VIA3L_SENT IS "
                                  "NULL ORDER BY H.ISN, L.ISN"));
    std::vector<Via3lDokuments> r;
    int nr = 0;
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        // For rows with ISN 5, 5, 7 the first opens document 5, the second only adds a line, and
        // the third closes 5 and opens 7.
        if (r.empty() || r.back().isn != isn) {
            if (!r.empty()) r.back().rindas << Aizvert(0, "TPLPurchData");
            Via3lDokuments d;
            d.isn = isn;
            d.id = Via3lId(q.field(1).asString(), q.field(2).asString());
            d.rindas = Galva("TPLPurchData", f);
            d.rindas << Atvert(1, "TPLPurchSpec") << Elements(2, "PurchId", d.id)
                     << Elements(2, "DlvDate", Datums(q.field(3))) << Elements(2, "VendAccount", q.field(4).asString())
                     << Elements(2, "CurrencyCode", QStringLiteral("EUR")) << Elements(2, "FunctionCode", QStringLiteral("0"))
                     << Aizvert(1, "TPLPurchSpec");
            r.push_back(d);
            // Line numbers count from 1 within each document and are not taken from the database.
            nr = 0;
        }
        // Taken anew for each row, and only after push_back, because growing the vector may move
        // its elements and invalidate an older reference.
        Via3lDokuments& d = r.back();
        const QString artikuls = q.field(7).asString();
        // The first goods name found stays; later lines without an article do not replace it. A
        // filled bezArtikula makes eksportet hold the document back.
        if (artikuls.trimmed().isEmpty() && d.bezArtikula.isEmpty())
            d.bezArtikula = q.field(8).asString().trimmed();
        d.rindas << Atvert(1, "TPLPurchLine") << Elements(2, "PurchId", d.id) << Elements(2, "ItemId", artikuls)
                 << Elements(2, "LineNum", QString::number(++nr)) << Elements(2, "Qty", Skaitlis(q.field(5).asDouble()))
                 << Elements(2, "PurchPrice", Skaitlis(q.field(6).asDouble())) << Aizvert(1, "TPLPurchLine");
    }
    // The last document has no following row to close it, so it is closed here, unless the query
    // returned nothing.
    if (!r.empty()) r.back().rindas << Aizvert(0, "TPLPurchData");
    return r;
}

std::vector<Via3lDokuments> Via3lIzrakstisanas(db::Connection& c, const Via3lFirma& f) {
    // Both halves must keep the same column order, since the fields are read by position. The
    // leading 0 or 1 tells sales from returns, and ORDER BY 1, 2, 12 sorts by kind, document and
    // line key. Returned quantities change sign, so a stored 3 is sent as -3, while a sales
    // discount loses its sign, so -10 is sent as 10.
    db::Query q(c, QStringLiteral(
                       "SELECT 0, H.ISN, H.PZ_SERIJA, H.NR_PAVADZ, H.PASUT_NR, K.LIGNR, K.KONSIGN, H.DAT_ATKR, K.IDKODS, "
                       "H.KOMENTARS, P.ARTIKULS, L.ISN, L.DAUDZUMS, L.CENA, ABS(L.PIECENOJ), P.GNOS FROM O_PAVOUT H "
                       "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_KLPREC P "
                       "ON P.ISN = L.ISPRECE WHERE COALESCE(TRIM(K.IDKODS), '') <> '' AND H.VIA3L_READY = 'T' AND "
                       "H.VIA3L_SENT IS NULL "
                       "UNION ALL SELECT 1, H.ISN, H.PZ_SERIJA, H.NR_PAVADZ, '', K.LIGNR, K.KONSIGN, H.DAT_ATKR, "
                       "K.IDKODS, '', P.ARTIKULS, L.ISN, L.DAUDZUMS * -1, 0, 0, P.GNOS FROM O_ATGPAV H JOIN O_ATGPRC L "
                       "ON L.ISATGPAV = H.ISN JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_KLPREC P ON P.ISN = "
                       "L.ISPRECE WHERE H.FROM_WHAT = 2 AND COALESCE(TRIM(K.IDKODS), '') <> '' AND H.VIA3L_READY = 'T' "
                       "AND H.VIA3L_SENT IS NULL ORDER BY 1, 2, 12"));
    std::vector<Via3lDokuments> r;
    int nr = 0;
    for (q.open(); !q.eof(); q.next()) {
        const Via3lVeids veids = q.field(0).asInt() == 0 ? Via3lVeids::Izrakstisana : Via3lVeids::Atgriesana;
        const int isn = q.field(1).asInt();
        // The kind is compared as well, because the keys come from two tables and may coincide: a
        // last sale with ISN 7 followed by a first return with ISN 7 would otherwise run together
        // into one document.
        if (r.empty() || r.back().isn != isn || r.back().veids != veids) {
            if (!r.empty()) r.back().rindas << Aizvert(0, "TPLSalesData");
            Via3lDokuments d;
            d.veids = veids;
            d.isn = isn;
            d.id = Via3lId(q.field(2).asString(), q.field(3).asString());
            d.rindas = Galva("TPLSalesData", f);
            d.rindas << Atvert(1, "TPLSalesSpec") << Elements(2, "SalesType", QStringLiteral("SalesOrder"))
                     << Elements(2, "SalesId", d.id) << Elements(2, "TradeNum", q.field(5).asString());
            // At zero or below the element is left out altogether, unlike CustOrderId, which is
            // written empty.
            if (q.field(6).asDouble() > 0) d.rindas << Elements(2, "PaymTerm", Skaitlis(q.field(6).asDouble()));
            // A return has the same elements as a sale; in this header FunctionCode sets them
            // apart, 1 for a return and 0 for a sale.
            d.rindas << Elements(2, "DlvDate", Datums(q.field(7))) << Elements(2, "CustAccount", q.field(8).asString())
                     << ElementsVaiTukss(2, "CustOrderId", q.field(4).asString())
                     << Elements(2, "CurrencyCode", QStringLiteral("EUR")) << Elements(2, "InvoiceId", d.id)
                     << ElementsVaiTukss(2, "InvoiceNotes", q.field(9).asString())
                     << Elements(2, "FunctionCode", veids == Via3lVeids::Atgriesana ? QStringLiteral("1")
                                                                                     : QStringLiteral("0"))
                     << Elements(2, "Routing", QStringLiteral("1")) << Aizvert(1, "TPLSalesSpec");
            r.push_back(d);
            nr = 0;
        }
        Via3lDokuments& d = r.back();
        const QString artikuls = q.field(10).asString();
        if (artikuls.trimmed().isEmpty() && d.bezArtikula.isEmpty())
            d.bezArtikula = q.field(15).asString().trimmed();
        d.rindas << Atvert(1, "TPLSalesLine") << Elements(2, "SalesId", d.id)
                 << Elements(2, "LineNum", QString::number(++nr)) << Elements(2, "ItemId", artikuls)
                 << Elements(2, "Qty", Skaitlis(q.field(12).asDouble()))
                 << Elements(2, "SalesPrice", Skaitlis(q.field(13).asDouble()))
                 << Elements(2, "LinePercent", Skaitlis(q.field(14).asDouble())) << Aizvert(1, "TPLSalesLine");
    }
    if (!r.empty()) r.back().rindas << Aizvert(0, "TPLSalesData");
    return r;
}

// Any kind other than the first two falls through to returns. The choice of table in
// Via3lAtzimetNosutitu follows the same pattern, so a new kind has to be added in both.
RakstitajaVeids Via3lRegistrs(Via3lVeids v) {
    return v == Via3lVeids::Parvietosana   ? RakstitajaVeids::Parvietosana
           : v == Via3lVeids::Izrakstisana ? RakstitajaVeids::Izrakstisana
                                           : RakstitajaVeids::Atgriezsana;
}

void Via3lAtzimetNosutitu(db::Connection& c, const Lietotajs& l, const Via3lDokuments& d,
                          const QDateTime& laiks) {
    // Asked again at the write itself, so that a refusal is thrown before the database is touched,
    // whichever caller comes here.
    PrasitTiesibas(l, Via3lRegistrs(d.veids), Darbiba::Labot);
    // A table name cannot be a bound parameter, so it is picked from these fixed names; the time
    // and the key are bound.
    const QString tabula = d.veids == Via3lVeids::Parvietosana   ? QStringLiteral("O_PARPAV")
                           : d.veids == Via3lVeids::Izrakstisana ? QStringLiteral("O_PAVOUT")
                                                                 : QStringLiteral("O_ATGPAV");
    // Each document has its own scope, and the update runs in that scope's transaction. If exec
    // throws, commit is not reached and this mark is not kept.
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE %1 SET VIA3L_SENT = :T WHERE ISN = :ISN").arg(tabula), &save.transaction());
    q.setParam(u"T", laiks);
    q.setParam(u"ISN", d.isn);
    q.exec();
    save.commit();
}
