/*
 * Writes an XML balance file for a chosen end day in stages that depend on each other's order.
 * RakstitMySaldo first reads the selected clients into memory and checks them, and only then
 * creates the writer and puts in the firm's block. One KlientuBilances call gives the balances,
 * and the client loop drops the settled ones and lists the open documents of the others. The
 * approval choice goes into every document and payment query through Apstiprinasana, and into the
 * balance call in a form of its own, so a change to one needs the same change to the other.
 */
#include "reports/clients/MySaldo.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDir>
#include <cmath>
#include <vector>

namespace {

QString Summa(double v) {
    return core::formatFloat(u"0.00", v, QLatin1Char('.'));
}
QString Datums(const QDate& d) {
    // An invalid date becomes an empty text, so a document without a due date still gets its
    // DueDate element, with nothing in it.
    if (!d.isValid()) return {};
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The approval terms of a document table named `t`.
QString Apstiprinasana(int veids, const QString& t) {
    // NULL counts as approved. The IS NULL term is needed because in SQL a comparison of NULL with
    // 'T' is not true, so `<> 'T'` alone would drop those rows. Any value but 1 and 2 adds no term
    // and lets every document through.
    switch (veids) {
    case 1:
        return QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(t);
    case 2:
        return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(t);
    default:
        return {};
    }
}

// One selected client, held until its block is written. persona and pircejs keep the stored flag
// text: 'T' is yes, anything else counts as no.
struct Klients {
    qint64 isn = 0;
    QString nosaukums, regNr, persona, pircejs, adrese, epasts, valsts;
};

} // namespace

QString MySaldoFails(const QString& mape) {
    return QDir(mape).filePath(QStringLiteral("MySaldo.xml"));
}

MySaldoRezultats RakstitMySaldo(db::Connection& c, const FirmasIestatijumi& firma, const MySaldoIevade& iev,
                                const QString& fails, ui::IProgress& progress) {
    const int apst = iev.apstiprinasana;
    // Filled by atlase as a side effect while the statement's text is put together, so it is
    // complete only once `sql` is built.
    db::Params parametri;
    // the client selection of one part of the union, on its document table `d`
    int prefikss = 0;
    // Called once for each half of the union. The client and group conditions stand in both
    // halves, so each call takes its own parameter prefix, MS1_ or MS2_, to keep the names from
    // clashing. Which half gets which number does not matter, as the text and its values are made
    // in the same call.
    const auto atlase = [&](const QString& d, const db::Condition& agenti, const QString& agentaKolonna) {
        // Maps the names the conditions use to real columns. The agent condition is named ISAGENTS
        // for receiving waybills and O_PAVOUT.ISAGENTS for sales waybills, hence the name passed
        // in by the caller.
        db::ColumnList kol;
        kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
            .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
            .add(agentaKolonna, d + QStringLiteral(".ISAGENTS"));
        db::Condition visi;
        visi.add(iev.klienti).add(iev.grupas).add(agenti);
        const QString p = QStringLiteral("MS%1_").arg(++prefikss);
        const db::Params vertibas = visi.params(p);
        for (const auto& [n, v] : vertibas.items())
            parametri.set(n, v);
        QString s = visi.andSql(kol, p) + Apstiprinasana(apst, d);
        if (iev.klientuVeids == 1) s += QStringLiteral(" AND N_KLIENT.PIEGADAT = 'T'");
        if (iev.klientuVeids == 2) s += QStringLiteral(" AND N_KLIENT.PIRCEJS = 'T'");
        return s;
    };
    const QString kolonnas = QStringLiteral(
        "SELECT N_KLIENT.GNOS KLIENTS, N_KLIENT.ISN ISKLIENT, N_KLIENT.REGNR, N_KLIENT.PERSONA, "
        "N_KLIENT.PIRCEJS, N_KLIENT.ADRESE, N_KLIENT.E_MAIL_GRAMATVEDIBA, N_KLIENT.VALSTS_KODS");
    // UNION without ALL matters here: both halves select the same client columns, so a client with
    // several waybills, or with waybills of both kinds, comes out once. A client is selected only
    // through a waybill in O_PAVADZ or O_PAVOUT. The key as second sort column keeps clients of
    // the same name in a steady order.
    const QString sql =
        kolonnas +
        QStringLiteral(" FROM N_KLIENT JOIN O_PAVADZ ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT "
                       "WHERE O_PAVADZ.DAT_PAVADZ < :DAT_LIDZ") +
        atlase(QStringLiteral("O_PAVADZ"), iev.sanemsanasAgenti, QStringLiteral("ISAGENTS")) +
        QStringLiteral(" UNION ") + kolonnas +
        QStringLiteral(" FROM N_KLIENT JOIN O_PAVOUT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                       "WHERE O_PAVOUT.DATUMS < :DAT_LIDZ") +
        atlase(QStringLiteral("O_PAVOUT"), iev.pardosanasAgenti, QStringLiteral("O_PAVOUT.ISAGENTS")) +
        QStringLiteral(" ORDER BY 1, 2");
    // up to the end of the day
    const QDateTime lidz(iev.datums.addDays(1), QTime(0, 0));

    std::vector<Klients> klienti;
    {
        db::Query q(c, sql);
        // The bound is midnight after the end day and is compared with "<": for 31.03 it is 01.04
        // 00:00, so a waybill stamped 31.03 at 17:45 is still in.
        q.setParam(u"DAT_LIDZ", lidz);
        q.setParams(parametri);
        // Balances are not known yet, so a selected client without a registration number stops the
        // run even if its balance would turn out to be zero.
        for (q.open(); !q.eof(); q.next()) {
            Klients k;
            k.nosaukums = q.field(u"KLIENTS").asString();
            k.isn = q.field(u"ISKLIENT").asInt64();
            k.regNr = q.field(u"REGNR").asString();
            k.persona = q.field(u"PERSONA").asString();
            k.pircejs = q.field(u"PIRCEJS").asString();
            k.adrese = q.field(u"ADRESE").asString();
            k.epasts = q.field(u"E_MAIL_GRAMATVEDIBA").asString();
            k.valsts = q.field(u"VALSTS_KODS").asString();
            // the service matches clients by registration number: none, no file
            if (k.regNr.trimmed().isEmpty())
                throw core::Error(DokumentuIzvade::TranslateLine(
                                      QStringLiteral("AtskKlienti"), QStringLiteral("ExportMySaldoXML1"),
                                      QStringLiteral("Nav aizpildīts reģistrācijas Nr klientam")) +
                                  QLatin1Char(' ') + k.nosaukums +
                                  QStringLiteral(", datu sagatavošana nenotiks"));
            klienti.push_back(std::move(k));
        }
    }

    xml::XmlTextWriter w(fails, xml::Encoding::Utf8, QStringLiteral("\t"));
    w.byteOrderMark();
    w.declaration();
    // The depth and the name are given by hand on both open and close, so each pair must agree in
    // both.
    w.open(0, QStringLiteral("xml_mysaldo_2"));
    w.open(1, QStringLiteral("Company"));
    w.element(2, QStringLiteral("registration"), firma.ISIREGNR);
    w.element(2, QStringLiteral("name"), firma.ISIORGNOS);
    w.element(2, QStringLiteral("country"), QStringLiteral("LV"));
    w.element(2, QStringLiteral("currency"), QStringLiteral("EUR"));
    w.close(1, QStringLiteral("Company"));

    db::Condition papildus;
    // Choice 2 reaches the balance call as this extra condition and choice 1 as its bool argument;
    // with 0 neither is set.
    if (apst == 2) papildus.add(QStringLiteral("NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
    // The three parts must keep the same five columns in the same order, since the rows are read
    // by position: date, number, due date, total, key. Returns get a constant in place of a due
    // date, which is written out as 01.01.3000. UNION ALL keeps rows that happen to be equal.
    const QString dokSql =
        QStringLiteral("SELECT O_PAVADZ.DAT_PAVADZ DATUMS, O_PAVADZ.NR_PAVADZ, O_PAVADZ.APM_LIDZ, "
                       "O_PAVADZ.KOPSUMMA, O_PAVADZ.ISN ISPAVADZ FROM O_PAVADZ "
                       "WHERE O_PAVADZ.DAT_PAVADZ < :DAT_LIDZ AND O_PAVADZ.ISKLIENT = :ISKLIENT") +
        Apstiprinasana(apst, QStringLiteral("O_PAVADZ")) +
        QStringLiteral(" UNION ALL SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.APM_LIDZ, "
                       "O_PAVOUT.KOPSUMMA, O_PAVOUT.ISN FROM O_PAVOUT "
                       "WHERE O_PAVOUT.DATUMS < :DAT_LIDZ AND O_PAVOUT.ISKLIENT = :ISKLIENT") +
        Apstiprinasana(apst, QStringLiteral("O_PAVOUT")) +
        QStringLiteral(
            " UNION ALL SELECT O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, CAST('01.01.3000' AS TIMESTAMP), "
            "O_ATGPAV.KOPSUMMA, O_ATGPAV.ISN FROM O_ATGPAV "
            "WHERE O_ATGPAV.DATUMS < :DAT_LIDZ AND O_ATGPAV.ISKLIENT = :ISKLIENT") +
        Apstiprinasana(apst, QStringLiteral("O_ATGPAV")) + QStringLiteral(" ORDER BY 1, 2");
    db::Query dok(c, dokSql);
    db::Query apm(c, QStringLiteral("SELECT SUM(O_APMPAV.SUMMA) FROM O_APMAKS JOIN O_APMPAV ON "
                                    "O_APMAKS.ISN = O_APMPAV.ISAPMAKS WHERE O_APMPAV.ISPAVADZ = :ISPAVADZ "
                                    "AND O_APMAKS.ISKLIENT = :ISKLIENT AND O_APMAKS.APMAKS_DAT < :DAT_LIDZ") +
                         Apstiprinasana(apst, QStringLiteral("O_APMAKS")));
    // The OR serves two kinds of row: for a waybill it finds the return splits made against it,
    // for a return the splits made out of it, which leaves the part not yet split.
    db::Query atg(c,
                  QStringLiteral("SELECT SUM(O_ATGSADAL.SUMMA) FROM O_ATGPAV JOIN O_ATGSADAL ON "
                                 "O_ATGPAV.ISN = O_ATGSADAL.ISATGPAV WHERE (O_ATGSADAL.ISPAVADZ = :ISPAVADZ "
                                 "OR O_ATGSADAL.ISATGPAV = :ISPAVADZ) AND O_ATGPAV.ISKLIENT = :ISKLIENT "
                                 "AND O_ATGPAV.DATUMS < :DAT_LIDZ") +
                      Apstiprinasana(apst, QStringLiteral("O_ATGPAV")));
    // Runs one of the two sum queries for a document. They are built once and reopened with new
    // values for each document. SUM over no rows gives one row holding NULL, which is read as 0.
    const auto summa = [&](db::Query& q, qint64 pavadzime, qint64 klients) {
        q.close();
        q.setParam(u"ISPAVADZ", pavadzime);
        q.setParam(u"ISKLIENT", klients);
        q.setParam(u"DAT_LIDZ", lidz);
        q.open();
        return q.eof() || q.field(0).isNull() ? 0.0 : q.field(0).asDouble();
    };

    // every client's balance in one grouped read per table, not three statements per client
    std::vector<qint64> atslegas;
    atslegas.reserve(klienti.size());
    for (const Klients& k : klienti)
        atslegas.push_back(k.isn);
    // This call takes the last day to be counted, not the exclusive bound the queries use, so a
    // day is taken off again.
    const QHash<qint64, double> bilances =
        KlientuBilances(c, atslegas, apst == 1, papildus, lidz.addDays(-1));

    MySaldoRezultats r;
    r.fails = fails;
    const int visi = int(klienti.size());
    for (int i = 0; i < visi; ++i) {
        progress.rows(i, visi);
        const Klients& k = klienti[std::size_t(i)];
        // A client missing from the result gets 0.0 and is skipped below. After rounding, 0.01 is
        // skipped and 0.02 is written; the tiny margin keeps binary fractions from tipping the
        // comparison.
        const double bilance = core::roundMoney(bilances.value(k.isn));
        // a cent either way is settled
        if (!(std::fabs(bilance) > 0.01 + 1e-9)) continue;
        // Counted after the filter, so this number can lag behind the row progress, which counts
        // every selected client.
        ++r.klienti;
        progress.line(QStringLiteral("Klients : %1").arg(r.klienti), true);
        // The buyer flag alone picks the debit or credit side, not the sign of the balance: a
        // buyer at -15.00 gets DebitAmount -15.00 and CreditAmount 0.
        const bool d = k.pircejs == QLatin1String("T");
        const QString b = Summa(bilance), nulle = QStringLiteral("0");
        w.open(1, QStringLiteral("debtors"));
        w.element(2, QStringLiteral("registration"), k.regNr);
        w.element(2, QStringLiteral("company"), k.nosaukums);
        w.element(2, QStringLiteral("PrivatePerson"),
                  k.persona == QLatin1String("T") ? QStringLiteral("Y") : QStringLiteral("N"));
        w.element(2, QStringLiteral("PartnerType"), d ? QStringLiteral("D") : QStringLiteral("K"));
        w.element(2, QStringLiteral("DebitAmount"), d ? b : nulle);
        w.element(2, QStringLiteral("CreditAmount"), d ? nulle : b);
        w.element(2, QStringLiteral("DebitBalance"), d ? b : nulle);
        w.element(2, QStringLiteral("CreditBalance"), d ? nulle : b);
        w.element(2, QStringLiteral("email"), k.epasts);
        w.element(2, QStringLiteral("document"), Datums(iev.datums));
        w.element(2, QStringLiteral("country"),
                  k.valsts.trimmed().isEmpty() ? QStringLiteral("LV") : k.valsts);
        w.element(2, QStringLiteral("Address"), k.adrese);
        w.element(2, QStringLiteral("AdvanceDebitAmount"), nulle);
        w.element(2, QStringLiteral("AdvanceCreditAmount"), nulle);
        w.open(2, QStringLiteral("Details"));
        dok.close();
        dok.setParam(u"ISKLIENT", k.isn);
        dok.setParam(u"DAT_LIDZ", lidz);
        // Filled by position below, so the member order must follow the push_back, which takes the
        // due date (column 2) before the number (column 1).
        struct Dok {
            QDate datums, termins;
            QString nr;
            double kopsumma;
            qint64 isn;
        };
        // The rows are gathered first, so dok is read to its end before the sum queries run for
        // each document.
        std::vector<Dok> dokumenti;
        for (dok.open(); !dok.eof(); dok.next())
            dokumenti.push_back({dok.field(0).asDate(),
                                 dok.field(2).isNull() ? QDate() : dok.field(2).asDate(),
                                 dok.field(1).asString(), dok.field(3).asDouble(), dok.field(4).asInt64()});
        for (const Dok& x : dokumenti) {
            // For example 100.00 less 60.00 paid and 15.00 returned leaves 25.00. Payments and
            // returns dated after the end day are not taken off, so a document settled later is
            // still listed.
            const double atlikums =
                core::roundMoney(x.kopsumma - summa(apm, x.isn, k.isn) - summa(atg, x.isn, k.isn));
            // Unlike the client's balance, exactly one cent is enough here, so the margin is taken
            // off the limit instead of added to it.
            if (std::fabs(atlikums) < 0.01 - 1e-9) continue;
            ++r.dokumenti;
            const QString a = Summa(atlikums);
            w.open(3, QStringLiteral("Document"));
            w.element(4, QStringLiteral("Date"), Datums(x.datums));
            w.element(4, QStringLiteral("Type"), QStringLiteral("Rēķins"));
            w.element(4, QStringLiteral("No"), x.nr);
            w.element(4, QStringLiteral("Currency"), QStringLiteral("EUR"));
            w.element(4, QStringLiteral("DueDate"), Datums(x.termins));
            // The total is negated for a client who is not a buyer, 120.50 becoming -120.50, while
            // the remaining amounts below keep their sign and only change element.
            w.element(4, QStringLiteral("Amount"), Summa(d ? x.kopsumma : -x.kopsumma));
            w.element(4, QStringLiteral("DebitRemainingAmount"), d ? a : nulle);
            w.element(4, QStringLiteral("DebitRemainingAmountLCY"), d ? a : nulle);
            w.element(4, QStringLiteral("CreditRemainingAmount"), d ? nulle : a);
            w.element(4, QStringLiteral("CreditRemainingAmountLCY"), d ? nulle : a);
            w.close(3, QStringLiteral("Document"));
        }
        w.close(2, QStringLiteral("Details"));
        w.close(1, QStringLiteral("debtors"));
    }
    // The loop reports at most visi - 1, so this completes the progress, also when the last
    // clients were skipped.
    progress.rows(visi, visi);
    w.close(0, QStringLiteral("xml_mysaldo_2"));
    // Must stay last, after the root element is closed; an exception thrown earlier leaves the
    // function without reaching it.
    w.commit();
    return r;
}
