// The Grāls export: Grals.xml in the shape of a FiDAViSta 1.01 account statement, code page 1257,
// tab-indented, one TrxSet per waybill whose Extension carries its goods and VAT postings.
#include "exchange/gramatvediba/GralsEksports.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Datumi.h"
#include "exchange/gramatvediba/EksportaMape.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDir>

namespace {

// The pattern keeps two decimals, so a whole amount such as 12 goes out with both zeros.
QString GralsSumma(double v) {
    return core::formatFloat(u"0.00", v);
}

// A date of the file; a waybill without a due date has an empty Deadline rather than a made-up day.
QString GralsDatums(const db::Field& f) {
    return f.isNull() ? QString() : DatumsTeksts(f.asDate());
}

// Runs one query twice: a first pass only collects the waybills that lack accounts, a second
// writes a TrxSet for each row and returns how many there were. The number given to each open,
// element and close is the nesting depth, kept by hand, so an element moved to another parent
// needs its number changed.
int GralsVeids(db::Connection& c, const GralsDarbs& d, bool sanemsana, xml::XmlTextWriter& w,
               ui::IProgress& p, QStringList& bezKontejuma) {
    const QString t = sanemsana ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT");
    // The period is tested on the day of receipt for receiving waybills, so one dated in March but
    // received in April belongs to April. Issued waybills go by their own date.
    const QString datums = t + (sanemsana ? QStringLiteral(".DAT_SANEM") : QStringLiteral(".DATUMS"));
    // Maps the column name used in the department condition to the waybill table's own column,
    // because the joined query needs it qualified.
    db::ColumnList kolonnas;
    kolonnas.add(QStringLiteral("ISNODALA"), t + QStringLiteral(".ISNODALA"));
    // a waybill without the approval flag is approved; only 'T' keeps it out
    // a client without a bank is written with empty bank elements rather than left out
    db::Query q(
        c, QStringLiteral(
               "SELECT %2 AS DATUMS, %1.NR_PAVADZ, %1.BEZPVNSUMMA, %1.PVNSUMMA, %1.KOPSUMMA, "
               "%1.PREC_DEB, %1.PREC_KRED, %1.PRPVN_DEB, %1.PRPVN_KRED, %3 %1.APM_LIDZ, "
               "N_KLIENT.GNOS AS KLIENTS, N_KLIENT.KONTS, N_KLIENT.REGNR, N_KLIENT.ADRESE, "
               "N_KLIENT.ADRESE2, N_BANKA.KODS AS BIC, N_BANKA.GNOS AS BANKA FROM %1 "
               "JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT "
               "JOIN N_DEPART ON N_DEPART.ISN = %1.ISNODALA "
               "LEFT JOIN N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA "
               "WHERE (%1.NELEGALIZ <> 'T' OR %1.NELEGALIZ IS NULL) AND %2 BETWEEN :DAT_NO AND :DAT_LIDZ")
                   .arg(t, datums,
                        sanemsana ? QStringLiteral("O_PAVADZ.TAPVN_DEB, O_PAVADZ.TAPVN_KRED,") : QString()) +
               d.nodalas.andSql(kolonnas) + QStringLiteral(" ORDER BY %1, %2.ISN").arg(datums, t));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    // Fills the placeholders that andSql of this same condition put into the text above, so both
    // calls must use the same object.
    d.nodalas.bind(q);
    const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
    const auto S = [&](const char* k) { return F(k).asString(); };
    // the posting check: the first ten without a goods or VAT account, the export going on with all
    int trukst = 0;
    // Stops at the tenth hit, which keeps the message to the user short; the rows after it are not
    // looked at in this pass.
    for (q.open(); !q.eof() && trukst < 10; q.next()) {
        bool bez = false;
        // One empty account among the four is enough. The TAPVN pair is not part of this check,
        // since a waybill without it is written with one posting fewer.
        for (const char* k : {"PREC_DEB", "PREC_KRED", "PRPVN_DEB", "PRPVN_KRED"})
            bez = bez || S(k).isEmpty();
        if (!bez) continue;
        ++trukst;
        bezKontejuma << QStringLiteral("Datums=%1 Nr=%2 Klients=%3")
                            .arg(F("DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")), S("NR_PAVADZ"),
                                 S("KLIENTS"));
    }
    // Closed so that the second pass can open it again from the first row with the parameters
    // already set.
    q.close();
    int skaits = 0;
    // Writes one posting. Sum and SumCur get the same figure because the whole statement is in EUR
    // with a rate of 1.
    const auto gramata = [&](const QString& deb, const QString& kred, double summa) {
        w.open(5, QStringLiteral("Book"));
        w.element(6, QStringLiteral("Deb"), deb);
        w.element(6, QStringLiteral("Kred"), kred);
        w.element(6, QStringLiteral("Sum"), GralsSumma(summa));
        w.element(6, QStringLiteral("SumCur"), GralsSumma(summa));
        w.close(5, QStringLiteral("Book"));
    };
    for (q.open(); !q.eof(); q.next()) {
        // Formatted once, so AccAmt and Amt of the same transaction cannot differ.
        const QString kopa = GralsSumma(F("KOPSUMMA").asDouble());
        w.open(3, QStringLiteral("TrxSet"));
        w.element(4, QStringLiteral("TypeName"), QStringLiteral("PAV"));
        w.element(4, QStringLiteral("BookDate"), GralsDatums(F("DATUMS")));
        w.element(4, QStringLiteral("BankRef"), QStringLiteral("1"));
        w.element(4, QStringLiteral("DocNo"), S("NR_PAVADZ"));
        // The two waybill kinds stand on opposite sides of the statement: receiving is C, issued
        // is D.
        w.element(4, QStringLiteral("CorD"), sanemsana ? QStringLiteral("C") : QStringLiteral("D"));
        w.element(4, QStringLiteral("AccAmt"), kopa);
        w.element(4, QStringLiteral("PmtInfo"),
                  sanemsana ? QStringLiteral("Saņemšanas pavadzīme")
                            : QStringLiteral("Izrakstīšanas pavadzīme"));
        w.open(4, QStringLiteral("CPartySet"));
        w.element(5, QStringLiteral("AccNo"), S("KONTS"));
        w.open(5, QStringLiteral("AccHolder"));
        w.element(6, QStringLiteral("Name"), S("KLIENTS"));
        w.element(6, QStringLiteral("LegalId"), S("REGNR"));
        w.element(6, QStringLiteral("Address"), S("ADRESE"));
        w.element(6, QStringLiteral("PosAddress"), S("ADRESE2"));
        w.close(5, QStringLiteral("AccHolder"));
        w.element(5, QStringLiteral("BankCode"), S("BIC"));
        w.element(5, QStringLiteral("BankName"), S("BANKA"));
        w.element(5, QStringLiteral("Ccy"), QStringLiteral("EUR"));
        w.element(5, QStringLiteral("Amt"), kopa);
        w.element(5, QStringLiteral("CurRate"), QStringLiteral("1"));
        w.close(4, QStringLiteral("CPartySet"));
        w.open(4, QStringLiteral("Extension"));
        w.element(5, QStringLiteral("DocType"), QStringLiteral("K"));
        w.element(5, QStringLiteral("VidTip"), QStringLiteral("1"));
        w.element(5, QStringLiteral("VidVeid"), QStringLiteral("A"));
        w.element(5, QStringLiteral("Structur"), sanemsana ? QStringLiteral("xtestx") : QString());
        w.element(5, QStringLiteral("Deadline"), GralsDatums(F("APM_LIDZ")));
        w.element(5, QStringLiteral("ApmVeid"), QStringLiteral("xapmveidsx"));
        // The goods posting takes the amount without VAT and the next one the VAT, for example
        // 100.00 and 21.00. The total in AccAmt is read from KOPSUMMA, not added up from these
        // two.
        gramata(S("PREC_DEB"), S("PREC_KRED"), F("BEZPVNSUMMA").asDouble());
        gramata(S("PRPVN_DEB"), S("PRPVN_KRED"), F("PVNSUMMA").asDouble());
        // Only the receiving query selects the TAPVN columns, so the test of sanemsana has to come
        // first. With both accounts filled in, the same VAT amount is posted a second time to that
        // pair.
        if (sanemsana && !S("TAPVN_DEB").isEmpty() && !S("TAPVN_KRED").isEmpty())
            gramata(S("TAPVN_DEB"), S("TAPVN_KRED"), F("PVNSUMMA").asDouble());
        w.close(4, QStringLiteral("Extension"));
        w.close(3, QStringLiteral("TrxSet"));
        ++skaits;
        p.tick();
    }
    return skaits;
}

} // namespace

// The right is asked and the folder resolved before the writer is created, and the file is
// committed as the very last step. Whatever throws in between therefore leaves the earlier
// Grals.xml in place.
GralsRezultats EksportetUzGralu(db::Connection& c, const Lietotajs& l, const GralsDarbs& d,
                                ui::IProgress& p) {
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    const QString mape = EksportaMape(d.cels);
    GralsRezultats r;
    r.fails = QDir(mape).filePath(QStringLiteral("Grals.xml"));
    QString firma, konts;
    {
        // Without a row in N_ISI both texts stay empty, and From and AccNo are still written as
        // empty elements. The block ends this query before the export's own begins.
        db::Query i(c, QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISINORREKINS FROM N_ISI"));
        i.open();
        if (!i.eof()) {
            firma = i.field(0).asString();
            konts = i.field(1).asString();
        }
    }
    xml::XmlTextWriter w(r.fails, xml::Encoding::Cp1257, QStringLiteral("\t"));
    w.declaration(true);
    w.open(0, QStringLiteral("FIDAVISTA"),
           {{QStringLiteral("xmlns"), QStringLiteral("http://bankasoc.lv/fidavista/fidavista0101.xsd")}});
    w.open(0, QStringLiteral("Header"));
    w.element(1, QStringLiteral("Timestamp"), DatumsTeksts(d.sodien));
    w.element(1, QStringLiteral("From"), firma);
    w.close(0, QStringLiteral("Header"));
    w.open(0, QStringLiteral("Statement"));
    w.open(1, QStringLiteral("Period"));
    w.element(2, QStringLiteral("StartDate"), DatumsTeksts(d.no));
    w.element(2, QStringLiteral("EndDate"), DatumsTeksts(d.lidz));
    w.element(2, QStringLiteral("PrepDate"), DatumsTeksts(d.sodien));
    w.close(1, QStringLiteral("Period"));
    w.open(1, QStringLiteral("AccountSet"));
    w.element(2, QStringLiteral("AccNo"), konts);
    w.open(2, QStringLiteral("CcyStmt"));
    w.element(3, QStringLiteral("Ccy"), QStringLiteral("EUR"));
    w.element(3, QStringLiteral("OpenBal"), QString());
    // Receiving waybills come before issued ones, and each kind has its own list for missing
    // accounts. With neither ticked the file is still written, holding a statement without
    // transactions.
    for (const auto& [atzimets, sanemsana, nosaukums] :
         {std::tuple{d.sanemsana, true, "Saņemšanas pavadzīmes"},
          std::tuple{d.izrakstisana, false, "Izrakstīšanas pavadzīmes"}}) {
        if (!atzimets) continue;
        p.line(QString::fromUtf8(nosaukums));
        // The rows are not counted beforehand, so the progress has no known end.
        p.setRange(0);
        r.dokumenti +=
            GralsVeids(c, d, sanemsana, w, p, sanemsana ? r.sanemtasBezKontejuma : r.izrakstitasBezKontejuma);
    }
    w.close(2, QStringLiteral("CcyStmt"));
    w.close(1, QStringLiteral("AccountSet"));
    w.close(0, QStringLiteral("Statement"));
    w.close(0, QStringLiteral("FIDAVISTA"));
    // The last point at which a stop can still take effect: after the commit the new file has
    // replaced the old one.
    p.check();
    w.commit();
    return r;
}
