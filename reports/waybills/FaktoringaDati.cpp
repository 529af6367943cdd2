/*
 * Turns the waybills of a period, paid through one payment kind, into rows of an Excel workbook.
 * FaktoringaSql supplies the statement and RakstitFaktoringaFailu runs it, copying record after
 * record into the exporter. Columns are declared first and then addressed by their caption, so a
 * caption must be spelled the same in both places. A guard object discards the file unless the run
 * reaches its end.
 */
#include "reports/waybills/FaktoringaDati.h"

#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/AtlasesJosla.h"

#include <QDateTime>

namespace {

QString Datums(const db::Field& f) {
    const QDate d = f.asDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

// The inner joins drop a waybill whose client or payment kind has no matching record. The approval
// condition is built into the text, while period and payment kind stay parameters. ISN closes the
// sort so that equal dates and numbers still come in a fixed order.
QString FaktoringaSql(int apstiprinasana) {
    return QStringLiteral(
               "SELECT O_APMKONTI.LIGUMA_NR, N_KLIENT.GNOS KLIENTS, N_KLIENT.REGNR, O_PAVOUT.DATUMS, "
               "O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, O_PAVOUT.KOPSUMMA, O_PAVOUT.APM_LIDZ "
               "FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
               "JOIN O_APMKONTI ON O_PAVOUT.ISAPMAKSVEIDS = O_APMKONTI.ISN "
               "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND O_PAVOUT.ISAPMAKSVEIDS = "
               ":ISAPMAKSVEIDS") +
           ApstiprinasanasWhere(apstiprinasana, QStringLiteral("O_PAVOUT")) +
           QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISN");
}

int RakstitFaktoringaFailu(db::Connection& c, const FaktoringaPieprasijums& p, ui::IProgress& progress) {
    TExcelExport x(FaktoringaFails);
    // Declared after x, so it is destroyed first, while the exporter it refers to still exists.
    TExcelExport::AtmestNepabeigtu atmest(x);
    const char* const kolonnas[] = {"Faktoringa līguma Nr",
                                    "Pircēja nosaukums",
                                    "Pircēja reģ.Nr",
                                    "Rēķina datums",
                                    "Rēķina Nr",
                                    "Rēķina summa",
                                    "Valūta",
                                    "Apmaksas termiņš"};
    for (const char* k : kolonnas) {
        const QString n = QString::fromUtf8(k);
        x.AddColumn(n, n == QLatin1String("Rēķina summa") ? 6 : 1);
    }
    db::Query q(c, FaktoringaSql(p.apstiprinasana));
    q.setParam(u"DAT_NO", QDateTime(p.no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(p.lidz, QTime(0, 0)));
    q.setParam(u"ISAPMAKSVEIDS", p.apmaksasVeids);
    int rindas = 0;
    for (q.open(); !q.eof(); q.next()) {
        // A stop leaves the function here by exception, past pabeigts(), so the guard drops the
        // file.
        progress.check();
        x.SetValue(QStringLiteral("Faktoringa līguma Nr"), q.field(u"LIGUMA_NR").asString());
        x.SetValue(QStringLiteral("Pircēja nosaukums"), q.field(u"KLIENTS").asString());
        x.SetValue(QStringLiteral("Pircēja reģ.Nr"), q.field(u"REGNR").asString());
        x.SetValue(QStringLiteral("Rēķina datums"), Datums(q.field(u"DATUMS")));
        x.SetValue(QStringLiteral("Rēķina Nr"),
                   q.field(u"NR_PAVADZ").asString() + QLatin1Char(' ') + q.field(u"PZ_SERIJA").asString());
        x.SetSkaitlis(QStringLiteral("Rēķina summa"), q.field(u"KOPSUMMA").asDouble());
        // the bank's service takes euro invoices only
        x.SetValue(QStringLiteral("Valūta"), QStringLiteral("EUR"));
        x.SetValue(QStringLiteral("Apmaksas termiņš"), Datums(q.field(u"APM_LIDZ")));
        if (!x.InsertLine()) break; // the rows so far stay; the exporter has said why
        // Counted only after InsertLine succeeded, so a refused row is not in the result.
        ++rindas;
        progress.step();
    }
    // Also reached after the break above, which is why the rows written before a refusal are kept.
    atmest.pabeigts();
    x.Close();
    return rindas;
}
