// The TOP export of a period's sales: 1,000,000 sales lines grouped per day, goods and department and
// written with the goods and shops into the TOP tables of a Rikar database, beside bare SQL writing the
// same rows into a TOP database of its own; every row of the two checked equal before timing.
// bench_top_export [database]: a missing database is built and filled first; an existing one is reused.
#include "../reportdata/ReportData.h"
#include "exchange/top/TopEksports.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The counts fix the shape of the filling: 200,000 headers of 5 lines make the 1,000,000 lines,
// and 100 days by 20 departments by 100 goods make the 200,000 groups, so a group holds 5 lines.
// The loop in piepildit reaches every combination only because 100 * 20 * 100 equals the header
// count; change one of these numbers and the others have to follow.
constexpr int pavadzimes = 200000, rindas = 5, preces = 100, nodalas = 20, dienas = 100;

// Every day, department and goods item meet: about 200,000 grouped rows of the million lines.
void piepildit(db::Connection& c) {
    // Departments come first, because the header loop takes the lowest department key above 1 and
    // adds 0 to 19 to it. So nodalas may not exceed the departments made here, and their keys must
    // run without gaps.
    piepilditNodalasUnAgentus(c);
    // The goods block below finds this group as the highest key of N_PRGRUP, so nothing may add
    // another group between the two statements.
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (1, 'Dzērieni')"));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE G INTEGER; BEGIN SELECT MAX(ISN) FROM "
                    "N_PRGRUP INTO :G; WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, "
                    "ISPRGRUPA, NODOKLIS, NEWIEPCENA, PARDCENA5, MERVIENIBA) VALUES ('Prece ' || :I, "
                    "'475' || :I, :G, 21, 1 + MOD(:I, 7), 2 + MOD(:I, 5), 'gab'); I = I + 1; END END")
                    .arg(preces));
    // The mark 'T' is how the header loop finds its client; without such a row MIN gives null and
    // the headers would name no client.
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T')"));
    // the lines alone are measured: the stock ledger and the totals of the filling are not
    for (const char* t : {"O_PRCOUT_KUSTIBA", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE K "
            "INTEGER; "
            "DECLARE N0 INTEGER; DECLARE P0 INTEGER; BEGIN SELECT MIN(ISN) FROM N_KLIENT WHERE PIRCEJS = 'T' "
            "INTO :K; SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1 INTO :N0; SELECT MIN(ISN) FROM N_KLPREC "
            "WHERE ISN > 1 INTO :P0; WHILE (I < %1) DO BEGIN INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, "
            "ISNODALA, PAVADZ_VAL) VALUES (:K, DATEADD(MOD(:I, %2) DAY TO CAST('01.01.2025' AS TIMESTAMP)), "
            ":N0 + MOD(:I / 100, %3), 'EUR') RETURNING ISN INTO :H; J = 0; WHILE (J < %4) DO BEGIN INSERT "
            "INTO "
            "O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, IEP_CENA) VALUES (:H, :P0 + "
            "MOD(:I / 2000 + :J * 17, %5), 1 + MOD(:J, 3), 1.5 + MOD(:I, 11) * 0.1, 21, 0, 1); J = J + 1; "
            "END "
            "I = I + 1; END END")
            .arg(pavadzimes)
            .arg(dienas)
            .arg(nodalas)
            .arg(rindas)
            .arg(preces));
    // Switching a trigger on does not run it over rows already there, so the filled lines stay
    // without ledger entries and header totals.
    for (const char* t : {"O_PRCOUT_KUSTIBA", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
}

// The bare inserts name no columns, so the column order here must match their VALUES lists. Goods
// and shop codes are text, which also decides how topRindas sorts them.
const char* const kTopTabulas[] = {
    "CREATE TABLE ZOVADE (ZOVADEKODS VARCHAR(20), EAN VARCHAR(50), NOSAUKUMS VARCHAR(250), TA VARCHAR(50), "
    "VIRSKATEGORIJA VARCHAR(250), KATEGORIJA VARCHAR(250), GRUPA VARCHAR(250), MERV VARCHAR(15), PIEGREGNR "
    "VARCHAR(20), PIEGNOSAUKUMS VARCHAR(250))",
    "CREATE TABLE VEIKALI (VEIKALAKODS VARCHAR(20), NOSAUKUMS VARCHAR(250), TIPS VARCHAR(30), PILSETA "
    "VARCHAR(250), IELA VARCHAR(250))",
    "CREATE TABLE PARDOSANA (DATUMS TIMESTAMP, ZOVADEKODS VARCHAR(20), DAUDZUMS DOUBLE PRECISION, CENABEZPVN "
    "DOUBLE PRECISION, CENAARPVN DOUBLE PRECISION, PASIZMAKSA DOUBLE PRECISION, TIPS VARCHAR(30), "
    "VEIKALAKODS "
    "VARCHAR(20))"};

// The bare side: the same three tables written into a TOP database of its own, each in one commit, by
// statements prepared once: the goods with their group names from the same joins, the shops with
// their type in one statement, and the sales, purchases and stock counts each read in one grouped pass
// (ours reads the sales in pages) with their prices per unit worked out as the export works them.
void bare(db::Connection& c, db::Connection& top, const TopIevade& iev) {
    // Empties one table and refills it from a single read: rinda moves the current source row into
    // the parameters of the insert, which is then executed. As the insert is reused for every row,
    // rinda has to set each parameter every time.
    const auto tabula = [&c, &top](const char* dzest, const QString& ievietot, const QString& lasit,
                                   const db::Params& p,
                                   const std::function<void(db::Query&, db::Query&)>& rinda) {
        db::SaveScope s(top);
        top.executeImmediate(QString::fromLatin1(dzest));
        db::Query ins(top, ievietot);
        db::Query q(c, lasit);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            rinda(q, ins);
            ins.exec();
        }
        // Reached only after the last row, so a read or an insert that throws leaves the delete
        // and the new rows uncommitted.
        s.commit();
    };
    // The group and its parent are inner joins, so a goods item lacking either row is not written;
    // the grandparent and the manufacturer may be absent. The callback reads fields by position,
    // so a column added in the middle of the SELECT shifts the numbers below.
    tabula("DELETE FROM ZOVADE",
           QStringLiteral("INSERT INTO ZOVADE VALUES (:K, :EAN, :N, :TA, :V, :KAT, :G, :M, :R, :PN)"),
           QStringLiteral(
               "SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS6, "
               "N_KLPREC.MERVIENIBA, KL.REGNR, KL.GNOS, G.GNOS, P.GNOS, P.ISPARENT, PP.GNOS, "
               "PP.ISPARENT FROM N_KLPREC JOIN N_PRGRUP G ON G.ISN = N_KLPREC.ISPRGRUPA JOIN N_PRGRUP "
               "P ON P.ISN = G.ISPARENT LEFT JOIN N_PRGRUP PP ON PP.ISN = P.ISPARENT LEFT JOIN "
               "N_KLIENT KL ON KL.ISN = N_KLPREC.ISPRKLIENT ORDER BY N_KLPREC.ISN"),
           {}, [](db::Query& q, db::Query& ins) {
               // a grandparent below 1 is none: the names move up by one place for each missing level
               const bool vecvecaks = !q.field(9).isNull() && q.field(9).asInt64() >= 1;
               // True only when the grandparent itself has a parent. A grandparent row that was
               // not found gives null in field 11 and so counts as the shorter case.
               const bool vecvecvecaks = vecvecaks && !q.field(11).isNull() && q.field(11).asInt64() >= 1;
               const QString g = q.field(7).asString(), p = q.field(8).asString();
               ins.setParam(u"K", QString::number(q.field(0).asInt()));
               ins.setParam(u"EAN", q.field(1).asString());
               ins.setParam(u"N", q.field(2).asString());
               ins.setParam(u"TA", q.field(3).asString());
               // The topmost group's own name is left out. With P.ISPARENT 7 and PP.ISPARENT 1 the
               // three columns get PP, P and G; with P.ISPARENT 1 and PP.ISPARENT 0 they get P, G
               // and nothing; with P.ISPARENT 0 only G, in the first.
               ins.setParam(u"V", vecvecvecaks ? q.field(10).asString() : vecvecaks ? p : g);
               ins.setParam(u"KAT", vecvecvecaks ? p : vecvecaks ? g : QString());
               ins.setParam(u"G", vecvecvecaks ? g : QString());
               ins.setParam(u"M", q.field(4).asString());
               ins.setParam(u"R", q.field(5).asString());
               ins.setParam(u"PN", q.field(6).asString());
           });
    // Every department is written as a shop, with or without an assortment row; of several
    // matching rows the lowest VEIDS gives the type. The single address value :A fills both the
    // town and the street column.
    tabula(
        "DELETE FROM VEIKALI", QStringLiteral("INSERT INTO VEIKALI VALUES (:K, :N, :T, :A, :A)"),
        QStringLiteral("SELECT D.ISN, D.GNOS, D.TIRDZNADR, (SELECT FIRST 1 S.VEIDS FROM O_SORTIMENTS S WHERE "
                       "S.FLAG = 1 AND S.ISPRGRUPA_PRECE = :G AND S.ISNODALA = D.ISN ORDER BY S.VEIDS) FROM "
                       "N_DEPART D ORDER BY D.ISN"),
        {{QStringLiteral("G"), iev.veikalaGrupa}}, [](db::Query& q, db::Query& ins) {
            ins.setParam(u"K", QString::number(q.field(0).asInt()));
            ins.setParam(u"N", q.field(1).asString());
            ins.setParam(u"T", q.field(3).asString());
            ins.setParam(u"A", q.field(2).asString());
        });
    // BETWEEN includes both ends, so the upper bound is the last moment of the last day; a bound
    // at its midnight would lose documents dated later that day.
    const db::Params periods{{QStringLiteral("NO"), QDateTime(iev.no, QTime(0, 0))},
                             {QStringLiteral("LIDZ"), QDateTime(iev.lidz, QTime(23, 59, 59, 999))}};
    // The three kinds share PARDOSANA, so they cannot go through tabula, whose delete would wipe
    // the kind written before. One delete comes first and one commit last.
    db::SaveScope s(top);
    top.executeImmediate(QStringLiteral("DELETE FROM PARDOSANA"));
    db::Query ins(top, QStringLiteral("INSERT INTO PARDOSANA VALUES (:D, :K, :Q, :B, :A, :I, :T, :V)"));
    // Inside this function the name hides the constant for the number of days. Each statement
    // passed in must return seven columns in the same order: date, goods, department, quantity,
    // amount without tax, amount with tax, cost.
    const auto dienas = [&](const char* tips, const char* sql) {
        db::Query q(c, QString::fromLatin1(sql));
        q.setParams(periods);
        for (q.open(); !q.eof(); q.next()) {
            const double daudzums = q.field(3).asDouble();
            // Dividing the group's amount by its quantity gives a weighted price: 1 piece at 2.00
            // and 3 at 3.00 give 11 / 4 = 2.75. Quantities that cancel out, such as 5 and -5, give
            // the price 0 instead of a division by zero.
            const auto cena = [&](int k) { return daudzums == 0 ? 0.0 : q.field(k).asDouble() / daudzums; };
            // The filled headers all stand at midnight, so each group of the sales is one whole
            // day here.
            ins.setParam(u"D", QDateTime(q.field(0).asDate(), QTime(0, 0)));
            ins.setParam(u"K", QString::number(q.field(1).asInt()));
            ins.setParam(u"Q", daudzums);
            ins.setParam(u"B", cena(4));
            ins.setParam(u"A", cena(5));
            ins.setParam(u"I", q.field(6).isNull() ? 0.0 : cena(6));
            // The kind names hold Latvian letters and are read as UTF-8; the statements are plain
            // ASCII, for which Latin-1 is enough.
            ins.setParam(u"T", QString::fromUtf8(tips));
            ins.setParam(u"V", QString::number(q.field(2).asInt()));
            ins.exec();
        }
    };
    // On the first day, in the first department, the first goods item has the quantities 1, 2, 3,
    // 1, 2 at 1.5, 2.5, 1.5, 1.6, 1.7. That is 16.0 for 9 pieces, written as a price without tax
    // of about 1.78 and a cost of 1.
    dienas("PĀRDOŠANA",
           "SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS), SUM(L.DAUDZUMS * L.CENA * (1 + "
           "COALESCE(L.PIECENOJ, 0) / 100)), SUM(L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * "
           "(1 + COALESCE(L.NODOKLIS, 0) / 100)), SUM(L.DAUDZUMS * COALESCE(L.IEP_CENA, 0)) FROM O_PAVOUT H "
           "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC ON N_KLPREC.ISN = L.ISPRECE WHERE H.DATUMS "
           "BETWEEN :NO AND :LIDZ GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    // without the 5th-price option a purchase carries the cost 0
    dienas(
        "PIRKŠANA",
        "SELECT H.DAT_PAVADZ, L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS), SUM(L.DAUDZUMS * L.CENA * (1 + "
        "COALESCE(L.ATLAIDE, 0) / 100)), SUM(L.DAUDZUMS * L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) * (1 + "
        "COALESCE(L.NODOKLIS, 0) / 100)), CAST(NULL AS DOUBLE PRECISION) FROM O_PAVADZ H JOIN O_PRECE L ON "
        "L.ISPAVADZ = H.ISN JOIN N_KLPREC ON N_KLPREC.ISN = L.ISPRECE WHERE H.DAT_PAVADZ BETWEEN :NO AND "
        ":LIDZ GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    // A stock count works the other way round from the sales: the line's price already includes
    // tax, and the price without it is divided out with the rate of the goods item, not of the
    // line.
    dienas(
        "INVENTARIZĀCIJA",
        "SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS), SUM(L.DAUDZUMS * COALESCE(L.PARD_CENA, 0) "
        "/ (1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100)), SUM(L.DAUDZUMS * COALESCE(L.PARD_CENA, 0)), "
        "SUM(L.DAUDZUMS * COALESCE(L.IEP_CENA, 0)) FROM O_PRATL_PAV H JOIN O_PRATL_PRC L ON L.ISPRATLPAV = "
        "H.ISN JOIN N_KLPREC ON N_KLPREC.ISN = L.ISPRECE WHERE H.DATUMS BETWEEN :NO AND :LIDZ GROUP BY 1, 2, "
        "3 ORDER BY 1, 2, 3");
    s.commit();
}

// Every row of the three TOP tables as text, in one order, for comparing two TOP databases.
QStringList topRindas(db::Connection& top) {
    QStringList r;
    // The sort columns of PARDOSANA are its whole grouping key, so the order does not depend on
    // how the rows were inserted. Codes sort as text, \"10\" before \"2\", alike in both
    // databases.
    for (const char* sql :
         {"SELECT * FROM ZOVADE ORDER BY ZOVADEKODS", "SELECT * FROM VEIKALI ORDER BY VEIKALAKODS",
          "SELECT * FROM PARDOSANA ORDER BY TIPS, DATUMS, ZOVADEKODS, VEIKALAKODS"}) {
        db::Query q(top, QString::fromLatin1(sql));
        for (q.open(); !q.eof(); q.next()) {
            QStringList v;
            // Null gets a text of its own, so a null on one side and an empty string on the other
            // count as a difference.
            for (int k = 0; k < q.fieldCount(); ++k)
                v << (q.field(k).isNull() ? QStringLiteral("<null>") : q.field(k).asString());
            r << v.join(u'|');
        }
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // A reused database keeps its old rows, so a change to piepildit or to the counts shows
        // only once the file is deleted and built anew.
        BenchDataModule dm(argc, argv, QStringLiteral("top_export.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        // Declared before the two TOP connections and so destroyed after them: the files are
        // closed by the time the directory is removed.
        QTemporaryDir mape;
        const auto topDb = [&mape](const char* nosaukums) {
            db::ConnectParams p;
            p.database = mape.filePath(QString::fromLatin1(nosaukums));
            p.forcedWrites = 0;
            auto top = db::Connection::create(p, QStringLiteral("NONE"));
            for (const char* t : kTopTabulas)
                izpildit(*top, QString::fromUtf8(t));
            return top;
        };
        auto top = topDb("top.gdb"), topBare = topDb("top_bare.gdb");
        TopIevade iev;
        iev.no = QDate(2025, 1, 1);
        // The year covers all the filled days, 1 January to 10 April 2025.
        iev.lidz = QDate(2025, 12, 31);
        iev.veikalaGrupa = 1;
        TopRezultats rez;
        const auto musu = [&] {
            ui::RecordingProgress pr;
            rez = EksportetTop(c, *top, iev, pr);
        };
        const auto bareSkrejiens = [&] { bare(c, *topBare, iev); };
        // both sides once, untimed, and every row of their tables compared before any is timed
        musu();
        bareSkrejiens();
        const QStringList a = topRindas(*top), b = topRindas(*topBare);
        // When one list is merely longer, the search stops at the end of the shorter: 3 rows
        // against 2 equal ones report row 3, with the bare text empty.
        if (a != b) {
            int i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i])
                ++i;
            throw std::runtime_error(
                QStringLiteral("the TOP tables differ (%1 rows against %2 bare) at row %3:\n"
                               "ours %4\nbare %5")
                    .arg(a.size())
                    .arg(b.size())
                    .arg(i + 1)
                    .arg(i < a.size() ? a[i] : QString(), i < b.size() ? b[i] : QString())
                    .toStdString());
        }
        // The number of lines comes from the constants and not from a count in the database; the
        // other figures are those of the untimed export above.
        std::printf(
            "TOP export of %d sales lines: %d goods, %d shops, %d day rows written; every row equal to "
            "the bare's\n",
            pavadzimes * rindas, rez.preces, rez.veikali, rez.pardosanas);
        atskaisuDati::rinda("bench_top_export", "TOP export, a year", laiki(3, musu, bareSkrejiens));
    });
}
