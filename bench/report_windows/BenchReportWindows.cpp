// The analysis windows' readings on the shared report data set (bench_reportdata), each beside bare SQL
// reading the same rows: the gross profit by departments for June 2024 over all goods with two
// departments x four measures (the list, the departments' sums and the groups' gross profit, every row's
// figures taken), and the goods circulation's "Nodaļas" tab over the 5,000 goods of five goods groups in
// one department with all seven figures of every row computed as the window computes them.
// bench_report_windows [database]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "reports/goods/PrecuApriteDati.h"
#include "reports/grossprofit/BrutoPaNodalamDati.h"

namespace {

constexpr int reizes = 3;

// Every row read and its row figures taken, as the grid's calculation takes them.
int brutoSaraksts(db::Connection& c, const BrutoPieprasijums& p) {
    BrutoRinduAprekins a;
    a.ielasit(c, nullptr, p);
    const BrutoSql s = BrutoSarakstaSql(p);
    db::Query q(c, s.teksts);
    q.setParams(s.parametri);
    int n = 0;
    double summa = 0;
    for (q.open(); !q.eof(); q.next(), ++n) {
        const qint64 prece = q.field(u"ISPRECE").asInt64();
        for (const AtverumaIeraksts& e : p.definicija.nodalas)
            summa += a.nodalasVertiba(e, prece);
        summa += a.BrutoProcentsGrupa(q.field(u"ISPRGRUPA").asInt64(), q.field(u"BRUTO_SUMMA").asDouble())
                     .value_or(0);
        summa += a.Kategorija(q.field(u"ISPARENT").asInt64()).size();
    }
    return n + int(summa * 0);
}

// The same rows bare: the month's sales per goods item, per goods item in each department, per group in both.
int brutoBare(db::Connection& c, const QDate& no, const QDate& lidz, int n1, int n2) {
    int n = 0;
    const auto lasit = [&](const QString& sql) {
        db::Query q(c, sql);
        q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
        q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            ++n;
    };
    const QString s = QStringLiteral("SUM(L.DAUDZUMS), SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.CENA*L.DAUDZUMS)");
    lasit(
        QStringLiteral(
            "SELECT L.ISPRECE, %1 FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 JOIN N_KLPREC K "
            "ON K.ISN = L.ISPRECE + 0 JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA + 0 WHERE H.DATUMS BETWEEN "
            ":DAT_NO AND :DAT_LIDZ GROUP BY L.ISPRECE")
            .arg(s));
    for (const int d : {n1, n2})
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, %1 FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 WHERE "
                  "H.ISNODALA = %2 AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY L.ISPRECE")
                  .arg(s)
                  .arg(d));
    lasit(QStringLiteral(
              "SELECT K.ISPRGRUPA, SUM(L.CENA*L.DAUDZUMS) - SUM(L.IEP_CENA*L.DAUDZUMS) FROM O_PAVOUT H JOIN "
              "O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 JOIN N_KLPREC K ON K.ISN = L.ISPRECE + 0 WHERE "
              "H.ISNODALA IN (%1, %2) AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY K.ISPRGRUPA")
              .arg(n1)
              .arg(n2));
    return n;
}

// The tab's rows with every figure computed, as export and print walk them.
int nodalasCilne(db::Connection& c, ApritesPieprasijums p, const QDate& no, const QDate& lidz) {
    const ApritesSql s = PrecuApritesSql(p);
    db::Query q(c, s.teksts);
    q.setParams(s.parametri);
    int n = 0;
    for (q.open(); !q.eof(); q.next(), ++n)
        PrecuApritesRaditaji(c, q.field(u"ISPRECE").asInt64(), q.field(u"ISNODALA").asInt64(), no, lidz,
                             atskaisuDati::pirmaisKlients, atskaisuDati::pirmaisKlients + 1);
    return n;
}

// The same rows bare: the tab's rows, then each figure for all of them in one grouped statement.
int nodalasBare(db::Connection& c, const QString& grupas, int nodala, const QDate& no, const QDate& lidz) {
    int n = 0;
    const auto lasit = [&](const QString& sql) {
        db::Query q(c, sql);
        if (sql.contains(QLatin1String(":DAT_NO"))) q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
        if (sql.contains(QLatin1String(":DAT_LIDZ"))) q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            ++n;
    };
    const QString preces =
        QStringLiteral(
            "SELECT DISTINCT K.ISN FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ JOIN N_KLPREC "
            "K ON K.ISN = L.ISPRECE WHERE H.ISNODALA = %1 AND K.ISPRGRUPA IN (%2)")
            .arg(nodala)
            .arg(grupas);
    lasit(preces);
    // stock at both ends (every movement up to the day), the period's receipts and returns, sales to the
    // buyer
    for (const char* lidzDienai : {"DAT_NO", "DAT_LIDZ"})
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ "
                  "WHERE H.ISNODALA = %1 AND H.DAT_SANEM <= :%2 AND L.ISPRECE IN (%3) GROUP BY L.ISPRECE "
                  "UNION ALL SELECT L.ISPRECE, -SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                  "L.ISPAVOUT WHERE H.ISNODALA = %1 AND H.DATUMS <= :%2 AND L.ISPRECE IN (%3) GROUP BY "
                  "L.ISPRECE")
                  .arg(nodala)
                  .arg(QLatin1String(lidzDienai), preces));
    lasit(QStringLiteral(
              "SELECT L.ISPRECE, MAX(H.DAT_SANEM) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE "
              "H.ISNODALA = %1 AND H.DAT_SANEM <= :DAT_LIDZ AND L.ISPRECE IN (%2) GROUP BY L.ISPRECE")
              .arg(nodala)
              .arg(preces));
    lasit(QStringLiteral(
              "SELECT L.ISPRECE, H.ISKLIENT, SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
              "L.ISPAVADZ WHERE H.ISNODALA = %1 AND H.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ AND "
              "L.ISPRECE IN (%2) GROUP BY L.ISPRECE, H.ISKLIENT")
              .arg(nodala)
              .arg(preces));
    lasit(QStringLiteral(
              "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE "
              "H.ISNODALA = %1 AND H.FROM_WHAT = 1 AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
              "L.ISPRECE IN (%2) GROUP BY L.ISPRECE")
              .arg(nodala)
              .arg(preces));
    lasit(QStringLiteral(
              "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
              "H.ISNODALA = %1 AND H.ISKLIENT = %3 AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
              "L.ISPRECE IN (%2) GROUP BY L.ISPRECE")
              .arg(nodala)
              .arg(preces)
              .arg(atskaisuDati::pirmaisKlients + 1));
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const QDate no(2024, 6, 1), lidz(2024, 6, 30);
        const int n1 = atskaisuDati::pirmaNodala, n2 = atskaisuDati::pirmaNodala + 1;

        BrutoPieprasijums p;
        p.DatNo = no;
        p.DatLidz = lidz;
        QString def;
        for (const int d : {n1, n2})
            for (const char* v : AtverumaVeidi)
                def += QStringLiteral("|ISNODALA_%1_%2|").arg(d).arg(QLatin1String(v));
        p.definicija = ParsetAtverumu(def);
        int rindas = 0, bareRindas = 0;
        AbuLaiki l = laiki(
            reizes, [&] { rindas = brutoSaraksts(c, p); },
            [&] { bareRindas = brutoBare(c, no, lidz, n1, n2); });
        std::printf(
            "gross profit by departments, June 2024, all goods, 2 departments x 4 measures: %d rows in "
            "%.0f / %.0f ms (min / median); bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f "
            "(target at most 2)\n",
            rindas, l.minA, l.medA, bareRindas, l.minB, l.medB, l.medA / l.medB);

        ApritesPieprasijums a;
        a.cilne = ApritesCilne::Nodalas;
        a.nodala = n1;
        a.atlase.grupas.veids = 1;
        a.atlase.grupas.vienumi << QStringLiteral("Visas") << QStringLiteral("Atlasītās");
        QStringList grupas;
        for (int i = 0; i < 5; ++i) {
            a.atlase.grupas.vienumi << QStringLiteral("G|%1|X").arg(atskaisuDati::pirmaGrupa + i);
            grupas << QString::number(atskaisuDati::pirmaGrupa + i);
        }
        a.atlase.grupas.tekosais = 1;
        l = laiki(
            reizes, [&] { rindas = nodalasCilne(c, a, no, lidz); },
            [&] { bareRindas = nodalasBare(c, grupas.join(QLatin1Char(',')), n1, no, lidz); });
        std::printf(
            "goods circulation, \"Nodaļas\" tab, 5,000 goods of five groups in one department, seven figures "
            "a row: %d rows in %.0f / %.0f ms; bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f "
            "(target at most 2)\n",
            rindas, l.minA, l.medA, bareRindas, l.minB, l.medB, l.medA / l.medB);
    });
}
