/*
 * Reads the receiving waybills of deal kinds 5 to 7 and writes them as an XML document of their
 * own with totals. PVN2Rindas works out the VAT and the currency amount while reading, and
 * RakstitPVN2Xml takes these values as they are, numbers the rows and adds them up. Nothing is
 * grouped: a waybill stays one row whatever its amount.
 */
#include "reports/declarations/PVN2Dati.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/xml/XmlTextWriter.h"
#include "reports/declarations/DeklaracijuSql.h"

// These codes are separate from those of PVN1Rinda, where 5 and 6 give "Z" and "V". The three
// cases match the range the statement in PVN2Rindas selects; any other value gives an empty
// string.
QString PVN2Rinda::DarijumaVeids() const {
    switch (darijumaVeids) {
    case 5:
        return QStringLiteral("P");
    case 6:
        return QStringLiteral("G");
    case 7:
        return QStringLiteral("C");
    }
    return {};
}

QString PVN2Rinda::Numurs() const {
    return serija.isEmpty() ? numurs : serija + QLatin1Char('-') + numurs;
}

// Takes the same request as PVN1Rindas but tests neither the client's flag nor the waybill's VAT
// amount, so the deal kind, the period, the selection and the approval choice decide alone. The
// two subselects for currency and rate must keep the same ordering, or a rate could be paired with
// another line's currency.
std::vector<PVN2Rinda> PVN2Rindas(db::Connection& c, db::Transaction& lasisana, const PVN1Pieprasijums& p) {
    // Read once, before the loop, as one percentage for all rows.
    const double likme = db::scalar<double>(
        c, QStringLiteral("SELECT FIRST 1 DEF_PVN FROM N_ISI2 ORDER BY ISN"), {}, 0, &lasisana);
    db::Params parametri;
    DeklPeriods(p.no, p.lidz, parametri);
    // the invoice's currency is that of the waybill's lowest-key line
    const QString sql =
        QStringLiteral(
            "SELECT O_PAVADZ.ISN, N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ, O_PAVADZ.DAT_PAVADZ, "
            "N_KLIENT.PVNKODS, "
            "O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PZ_SERIJA, O_PAVADZ.PVN_DARVEIDS, "
            "(SELECT FIRST 1 O_PRECE.VALUTA FROM O_PRECE WHERE O_PRECE.ISPAVADZ = O_PAVADZ.ISN ORDER BY "
            "O_PRECE.ISN) "
            "VALUTA, (SELECT FIRST 1 O_PRECE.VAL_KURSS FROM O_PRECE WHERE O_PRECE.ISPAVADZ = O_PAVADZ.ISN "
            "ORDER BY O_PRECE.ISN) VAL_KURSS "
            "FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
            "WHERE O_PAVADZ.PVN_DARVEIDS BETWEEN 5 AND 7 AND O_PAVADZ.DAT_PAVADZ >= :DATNO "
            "AND O_PAVADZ.DAT_PAVADZ < :DATPEC") +
        DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas}, QStringLiteral("O_PAVADZ"), QString(),
                   QStringLiteral("ATL"), parametri) +
        DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVADZ")) +
        QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PAVADZ.DAT_PAVADZ, N_KLIENT.ISN, O_PAVADZ.ISN");
    db::Query q(c, sql, &lasisana);
    q.setParams(parametri);
    std::vector<PVN2Rinda> rindas;
    for (q.open(); !q.eof(); q.next()) {
        PVN2Rinda r;
        r.klients = q.field(u"KLIENTS").asString();
        r.numurs = q.field(u"NR_PAVADZ").asString();
        r.datums = q.field(u"DAT_PAVADZ").asDate();
        r.pvnKods = q.field(u"PVNKODS").asString();
        r.bezPvn = q.field(u"BEZPVNSUMMA").asDouble();
        // The VAT is computed, not read from the waybill: 1000 net at a rate of 21 gives 210.
        r.pvn = r.bezPvn * likme / 100;
        r.serija = q.field(u"PZ_SERIJA").asString();
        r.darijumaVeids = q.field(u"PVN_DARVEIDS").asInt();
        const double kurss = q.field(u"VAL_KURSS").asDouble();
        // The rate is the value of one currency unit, so the net amount is divided by it: 1000 at
        // 0.8 gives 1250. A zero rate would divide by zero; such a row keeps both the currency and
        // its amount unset.
        if (kurss != 0) {
            r.valuta = q.field(u"VALUTA").asString();
            r.summaValuta = r.bezPvn / kurss;
        }
        rindas.push_back(r);
    }
    return rindas;
}

// The period supplies three cells from two dates: the drawing-up date is `lidz`, while the year
// and month are those of `no`.
void RakstitPVN2Xml(const QString& cels, const EdsFirma& f, const QDate& no, const QDate& lidz,
                    const std::vector<PVN2Rinda>& rindas) {
    // The date cells of this document carry a time as well, fixed at midnight.
    const auto laiks = [](const QDate& d) { return EdsDatums(d) + QStringLiteral("T00:00:00"); };
    xml::XmlTextWriter w(cels, xml::Encoding::Cp1257, QStringLiteral(" "));
    w.declaration(true);
    w.open(0, QStringLiteral("DokPVNPESv1"),
           {{QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")},
            {QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}});
    w.element(2, QStringLiteral("NmrKods"), EdsNmrKods(f.nodoklaNr));
    w.element(2, QStringLiteral("NmNosaukums"), f.nosaukums);
    w.element(2, QStringLiteral("Amats"), f.amats);
    w.element(2, QStringLiteral("Talrunis"), f.telefons);
    w.element(2, QStringLiteral("SastDat"), laiks(lidz));
    w.element(2, QStringLiteral("ParskGads"), QString::number(no.year()));
    // The month is padded to two digits, so March is written as "03".
    w.element(2, QStringLiteral("ParskMen"), QStringLiteral("%1").arg(no.month(), 2, 10, QLatin1Char('0')));
    w.element(2, QStringLiteral("AtbPers"), f.gramatvedis);
    w.open(2, QStringLiteral("Tab"));
    w.open(4, QStringLiteral("Rs"));
    // the totals are those of this run's rows
    double bezPvn = 0, pvn = 0;
    // Raised before it is written, so the rows count from 1.
    int npk = 0;
    for (const PVN2Rinda& r : rindas) {
        // The totals are gathered in the same pass because their elements follow the closed row
        // list. They add the amounts held in the rows, not the texts EdsSumma makes of them.
        bezPvn += r.bezPvn;
        pvn += r.pvn;
        const auto [valsts, numurs] = EdsPvnNumurs(r.pvnKods, 10);
        w.open(6, QStringLiteral("R"));
        w.element(8, QStringLiteral("Npk"), QString::number(++npk));
        w.element(8, QStringLiteral("DpValsts"), valsts);
        w.element(8, QStringLiteral("DpNumurs"), numurs);
        w.element(8, QStringLiteral("DpNosaukums"), EdsNosaukums(r.klients));
        w.element(8, QStringLiteral("DarVeids"), r.DarijumaVeids());
        w.element(8, QStringLiteral("VertibaBezPvn"), EdsSumma(r.bezPvn));
        w.element(8, QStringLiteral("PvnVertiba"), EdsSumma(r.pvn));
        w.element(8, QStringLiteral("DokNumurs"), r.Numurs());
        w.element(8, QStringLiteral("DokDatums"), laiks(r.datums));
        // A row without a rate is written with amount zero and an empty currency code.
        w.element(8, QStringLiteral("ValVeriba"), EdsSumma(r.summaValuta.value_or(0)));
        w.element(8, QStringLiteral("ValKods"), r.valuta);
        w.close(6, QStringLiteral("R"));
    }
    w.close(4, QStringLiteral("Rs"));
    w.element(4, QStringLiteral("VertibaBezPvnSum"), EdsSumma(bezPvn));
    w.element(4, QStringLiteral("PvnVertibaSum"), EdsSumma(pvn));
    w.close(2, QStringLiteral("Tab"));
    w.close(0, QStringLiteral("DokPVNPESv1"));
    w.commit();
}
