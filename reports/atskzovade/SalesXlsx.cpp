#include "reports/atskzovade/SalesXlsx.h"

#include "common/data/Atlase.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"

#include <cmath>

namespace {

const QString kSalesNo =
    QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON "
                   "O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE "
                   "O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");

db::ColumnList SalesKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    return k;
}

// The cost cells: 0 below a tenth of a cent, else the general form.
double Izmaksas(double v) {
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

} // namespace

QString SalesVaicajums(const HubaFailuPieprasijums& p) {
    return QStringLiteral("SELECT O_PRCOUT.DAUDZUMS SKAITS, O_PRCOUT.IEP_CENA EXP_2, O_PAVOUT.DATUMS, "
                          "O_PAVOUT.NR_PAVADZ, "
                          "N_KLPREC.GNOS, N_KLPREC.ARTIKULS, "
                          "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                          "100)*(1+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100) CENA, "
                          "N_KLIENT.GNOS KLIENTS, O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA EXP_10, "
                          "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                          "100)*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
                          "100) EXP_11") +
           kSalesNo + p.nodalas.andSql(SalesKolonnas()) +
           QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PRCOUT.ISN");
}

KlientuFailuRezultats SalesXLSX(db::Connection& c, const HubaFailuPieprasijums& p, ui::IProgress& gaita) {
    const auto periods = [&p](db::Query& q) {
        klientufaili::Periods(q, KlientuFailuPieprasijums{p.no, p.lidz});
        p.nodalas.bind(q);
    };
    db::Query q(c, SalesVaicajums(p));
    periods(q);
    q.open();

    KlientuFailuRezultats rez;
    TExcelExport x(QStringLiteral("Sales.XLSX"));
    const int izmaksuVeids = p.neraditIepCenu ? 1 : 6;
    const struct {
        const char* nosaukums;
        int veids;
    } kolonnas[] = {{"SKAITS", 6},
                    {"EXP_2", izmaksuVeids},
                    {"DATUMS", 1},
                    {"NR_PAVADZ", 1},
                    {"GNOS", 1},
                    {"ARTIKULS", 1},
                    {"CENA", 6},
                    {"KLIENTS", 1},
                    {"EXP_10", izmaksuVeids},
                    {"EXP_11", 6}};
    for (const auto& k : kolonnas)
        x.AddColumn(QString::fromLatin1(k.nosaukums), k.veids);
    // All rows are read before the writing, so its progress shows their number: the rows wait in the
    // writer's compact store and the status bar follows them into the workbook, every hundred rows and
    // at the last (a repaint per row would cost more than the row). The writing is not stopped
    // midway: a stop is taken while the rows are read, before a byte of the file is written.
    x.Gaita = [&gaita](qint64 i, qint64 n) {
        if (i % 100 == 1 || i == n) gaita.line(QStringLiteral("%1 no %2").arg(i).arg(n), true);
    };
    qint64 rinda = 0;
    for (; !q.eof(); q.next()) {
        gaita.tick();
        ++rinda;
        x.SetSkaitlis(QStringLiteral("SKAITS"), q.field(0).asDouble());
        if (p.neraditIepCenu)
            x.SetValue(QStringLiteral("EXP_2"), hubafaili::Maskets);
        else
            x.SetSkaitlis(QStringLiteral("EXP_2"), Izmaksas(q.field(1).asDouble()));
        x.SetValue(QStringLiteral("DATUMS"), q.field(2).asDate().toString(QStringLiteral("dd.MM.yyyy")));
        x.SetValue(QStringLiteral("NR_PAVADZ"), q.field(3).asString());
        x.SetValue(QStringLiteral("GNOS"), q.field(4).asString());
        x.SetValue(QStringLiteral("ARTIKULS"), q.field(5).asString());
        x.SetSkaitlis(QStringLiteral("CENA"), q.field(6).asDouble());
        x.SetValue(QStringLiteral("KLIENTS"), q.field(7).asString());
        if (p.neraditIepCenu)
            x.SetValue(QStringLiteral("EXP_10"), hubafaili::Maskets);
        else
            x.SetSkaitlis(QStringLiteral("EXP_10"), Izmaksas(q.field(8).asDouble()));
        x.SetSkaitlis(QStringLiteral("EXP_11"), Izmaksas(q.field(9).asDouble()));
        if (!x.InsertLine()) {
            x.Atmest();
            return rez; // the writer has said why
        }
    }
    if (!x.Close()) return rez;
    if (rinda > 0) rez.faili << x.FailaNosaukums();
    return rez;
}
