/*
 * Fills the goods, shop and sales tables of a separate database file from the export window and
 * compares them with the firm's own data; a second test covers the naming of goods groups from
 * their tree. The fixture creates the target with its tables and a trigger that can refuse sales
 * rows. The window test seeds the source, drives the form and reads the target back through
 * connections of its own. Its steps build on each other: the sales rows of the first full run are
 * the reference for the paged run and for the refused one, so their order matters.
 */
#include "exchange/top/ExpTopForm.h"
#include "exchange/top/TopEksports.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

const QStringList kTopIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                              QStringLiteral("Datu eksports TOP formātā")};

// The TOP tables of a Rikar database made by the test.
const QStringList kTopTabulas{
    "CREATE TABLE ZOVADE (ZOVADEKODS VARCHAR(20), EAN VARCHAR(50), NOSAUKUMS VARCHAR(250), TA VARCHAR(50), "
    "VIRSKATEGORIJA VARCHAR(250), KATEGORIJA VARCHAR(250), GRUPA VARCHAR(250), MERV VARCHAR(15), PIEGREGNR "
    "VARCHAR(20), PIEGNOSAUKUMS VARCHAR(250))",
    "CREATE TABLE VEIKALI (VEIKALAKODS VARCHAR(20), NOSAUKUMS VARCHAR(250), TIPS VARCHAR(30), PILSETA "
    "VARCHAR(250), IELA VARCHAR(250))",
    "CREATE TABLE PARDOSANA (DATUMS TIMESTAMP, ZOVADEKODS VARCHAR(20), DAUDZUMS DOUBLE PRECISION, CENABEZPVN "
    "DOUBLE PRECISION, CENAARPVN DOUBLE PRECISION, PASIZMAKSA DOUBLE PRECISION, TIPS VARCHAR(30), VEIKALAKODS "
    "VARCHAR(20))",
    "CREATE EXCEPTION NEDER 'rinda neder'",
    // a switch the test turns on to make the point of sale refuse a sales row
    "CREATE TABLE ATTEIKT (IESLEGTS INTEGER)",
    "CREATE TRIGGER PARDOSANA_ATTEIKT FOR PARDOSANA BEFORE INSERT AS BEGIN IF (EXISTS (SELECT 1 FROM ATTEIKT)) "
    "THEN EXCEPTION NEDER; END"};

// Each row becomes one string with its fields joined by "|" and a null shown as "-", so a shop
// reads like "5|LIELVEIKALS" and a count can be taken from value(0). The query runs on a fresh
// connection and so sees only what the export has committed.
QStringList TopRindas(const QString& fails, const QString& sql) {
    db::ConnectParams p;
    p.database = fails;
    auto c = db::Connection::attach(p);
    QStringList r;
    db::Query q(*c, sql);
    for (q.open(); !q.eof(); q.next()) {
        QStringList l;
        for (int i = 0; i < q.fieldCount(); ++i)
            l << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString());
        r << l.join(u'|');
    }
    return r;
}

// The commit is needed because the export works through another connection and would not see an
// uncommitted row.
void TopIzpildit(const QString& fails, const QString& sql) {
    db::ConnectParams p;
    p.database = fails;
    auto c = db::Connection::attach(p);
    db::SaveScope s(*c);
    c->executeImmediate(sql);
    s.commit();
}

class TopEksports : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        DemoDiena();
        fails = tmp.file(QStringLiteral("top.gdb"));
        db::ConnectParams p;
        p.database = fails;
        auto c = db::Connection::create(p, QStringLiteral("NONE"));
        // Every statement is committed before the next one runs. The order of the list matters
        // too: the trigger comes last because it names the sales table, the switch table and the
        // exception.
        for (const QString& t : kTopTabulas) {
            db::SaveScope s(*c);
            c->executeImmediate(t);
            s.commit();
        }
    }
    // With no message shown the index is -1, for which value() returns an empty string, so a
    // comparison fails cleanly instead of reading out of range.
    QString Pedeja() const { return klerks.shown().value(klerks.shown().size() - 1); }
    void exec(const QString& sql) {
        db::Query(c(), sql).exec();
        c().shared().commitRetaining();
    }
    QString fails;
};

} // namespace

// The TOP export from its menu entry: its checks in order, then the three tables filled; a small page
// reads every sales row once; a refused row leaves the table as it was; a second run replaces.
TEST_F(TopEksports, TablesFromTheWindow) {
    // the assortment gives the first department's shop type for the chosen group
    const int grupa = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISPRGRUPA FROM N_KLPREC WHERE ISPRGRUPA > 1 "
                                                          "ORDER BY ISN"));
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
    // This row ties the chosen group and the department to a shop type, which must turn up later
    // as the TIPS of that department in VEIKALI.
    db::Query s(c(), QStringLiteral("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (1, :G, "
                                    "'LIELVEIKALS', :N)"));
    s.setParam(u"G", grupa);
    s.setParam(u"N", nodala);
    s.exec();
    // a sale and its cancellation on a day of their own: the day's quantity comes to 0
    exec(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, ISNODALA, PAVADZ_VAL) VALUES ((SELECT MIN(ISN) FROM "
                        "N_KLIENT WHERE ISN > 1), '15.06.2021', %1, 'EUR')").arg(nodala));
    // The waybill just inserted is found as the highest ISN, so no other waybill may be inserted
    // between the two statements.
    const int pavadzime = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM O_PAVOUT"));
    // The goods must have a group that itself has a parent. The same joins count the expected
    // goods rows below, so goods outside them would not belong to the export.
    const int prece = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 K.ISN FROM N_KLPREC K JOIN N_PRGRUP G ON "
                                                          "G.ISN = K.ISPRGRUPA JOIN N_PRGRUP P ON P.ISN = G.ISPARENT"));
    // Two lines of the same goods on one waybill, 2 and -2 at price 5, fall into one day, goods
    // and department group whose quantity is 2 - 2 = 0.
    for (int d : {2, -2})
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS) VALUES (%1, %2, 5, %3, "
                            "21)")
                 .arg(pavadzime)
                 .arg(prece)
                 .arg(d));
    c().shared().commitRetaining();
    TExpTop* h = KlerkaDiena::Atvert<TExpTop>(kTopIzvelne);
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    // Each press stops at the first check that fails, so the inputs are filled in one at a time:
    // first the group, then the path, then a path to a file that exists.
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav izvēlēta preču grupa !!!"));
    h->cmbPrecuGrupa->setCurrentIndex(h->cmbPrecuGrupa->findData(grupa));
    ASSERT_GE(h->cmbPrecuGrupa->currentIndex(), 0);
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav izvēlēts GDB faila ceļš !!!"));
    w.type(QStringLiteral("shTopExportGdb"), tmp.file(QStringLiteral("nav.gdb")));
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("GDB fails nav atrasts norādītajā ceļā !!!"));
    w.type(QStringLiteral("shTopExportGdb"), fails);
    w.type(QStringLiteral("DatumsNo"), QStringLiteral("01.01.2020"));
    w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.12.2027"));
    // The three refusals are cleared first, so an empty list afterwards proves that this run
    // showed no message.
    klerks.clearShown();
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(h->StatusBar1->text(), QStringLiteral("Process pabeigts"));

    // The inner joins leave out goods whose group has no parent, so the expected count can be
    // lower than the number of goods.
    EXPECT_EQ(TopRindas(fails, "SELECT COUNT(*) FROM ZOVADE").value(0).toInt(),
              db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = "
                                                  "K.ISPRGRUPA JOIN N_PRGRUP P ON P.ISN = G.ISPARENT")));
    const QStringList veikali = TopRindas(fails, "SELECT VEIKALAKODS, TIPS FROM VEIKALI ORDER BY 1");
    EXPECT_EQ(veikali.size(), db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_DEPART")));
    EXPECT_TRUE(veikali.contains(QString::number(nodala) + QStringLiteral("|LIELVEIKALS")));
    // Sorting by the first five columns gives the rows a stable order. Without it, equal contents
    // could compare as different between runs.
    const QString visas = QStringLiteral("SELECT DATUMS, ZOVADEKODS, VEIKALAKODS, TIPS, DAUDZUMS, CENABEZPVN, CENAARPVN, "
                                         "PASIZMAKSA FROM PARDOSANA ORDER BY 1, 2, 3, 4, 5");
    const QStringList pardosanas = TopRindas(fails, visas);
    const QStringList tipi = TopRindas(fails, "SELECT DISTINCT TIPS FROM PARDOSANA ORDER BY 1");
    EXPECT_TRUE(tipi.contains(QStringLiteral("PĀRDOŠANA"))) << tipi.join(u',').toStdString();
    EXPECT_TRUE(tipi.contains(QStringLiteral("PIRKŠANA")));
    // the sales rows: one per day, goods and department that the sales waybills hold
    const int grupetas = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM (SELECT H.DATUMS, L.ISPRECE, H.ISNODALA FROM O_PAVOUT H JOIN O_PRCOUT "
                            "L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE H.DATUMS BETWEEN "
                            "'01.01.2020' AND '31.12.2027 23:59:59' GROUP BY 1, 2, 3)"));
    // (the kinds compared as read back: the literal of a query text is not in the file's code page)
    const QStringList skaiti = TopRindas(fails, "SELECT TIPS, COUNT(*) FROM PARDOSANA GROUP BY 1");
    EXPECT_TRUE(skaiti.contains(QStringLiteral("PĀRDOŠANA|%1").arg(grupetas))) << skaiti.join(u',').toStdString();
    // purchases carry the cost 0 of their selection without the 5th-price option
    const QStringList arIzmaksam = TopRindas(fails, "SELECT DISTINCT TIPS FROM PARDOSANA WHERE PASIZMAKSA <> 0");
    EXPECT_FALSE(arIzmaksam.contains(QStringLiteral("PIRKŠANA")));
    // a day of quantity 0 shows no price
    EXPECT_EQ(TopRindas(fails, "SELECT COUNT(*) FROM PARDOSANA WHERE DAUDZUMS = 0").value(0), QStringLiteral("1"));
    EXPECT_EQ(TopRindas(fails, "SELECT COUNT(*) FROM PARDOSANA WHERE DAUDZUMS = 0 AND (CENABEZPVN <> 0 OR CENAARPVN "
                               "<> 0 OR PASIZMAKSA <> 0)")
                  .value(0),
              QStringLiteral("0"));

    // pages of three rows read every row once
    ASSERT_GT(grupetas, 7);
    h->LapasIzmers = 3;
    w.press(QStringLiteral("btExport"));
    // Equality with the first run shows two things: no row was skipped or repeated at a page
    // boundary, and the rows were replaced, not added to the old ones.
    EXPECT_EQ(TopRindas(fails, visas), pardosanas);

    // the point of sale refuses a row: the table keeps the previous export's rows
    TopIzpildit(fails, "INSERT INTO ATTEIKT VALUES (1)");
    // The goods names are changed so that the refused run leaves a trace: the new ending in ZOVADE
    // shows that the goods were exported before the sales failed.
    exec(QStringLiteral("UPDATE N_KLPREC SET GNOS = GNOS || ' (jauns)'"));
    klerks.clearShown();
    w.press(QStringLiteral("btExport"));
    // Must stop the test on failure, because the next line takes the first message by index.
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("rinda neder"))) << klerks.shown()[0].toStdString();
    // The old sales rows are all back although the run was replacing them, while the goods table
    // keeps its new contents: the refusal undoes the sales table only.
    EXPECT_EQ(TopRindas(fails, visas), pardosanas);
    EXPECT_TRUE(TopRindas(fails, "SELECT FIRST 1 NOSAUKUMS FROM ZOVADE").value(0).endsWith(QStringLiteral("(jauns)")));
    EXPECT_NE(h->StatusBar1->text(), QStringLiteral("Process pabeigts"));
}

TEST(TopGrupas, NamesFromTheGroupTree) {
    // The names of the parent and grandparent are passed in every case; the two numbers alone
    // decide whether they are used.
    const auto g = [](qint64 vv, qint64 vvv) {
        const TopGrupas t = TopGrupuNosaukumi("G", "P", vv, "PP", vvv);
        return t.virskategorija + u'/' + t.kategorija + u'/' + t.grupa;
    };
    // The highest existing level moves to the front and unused levels stay empty at the end. With
    // both numbers set the result is PP/P/G, without a grandparent P/G and an empty group, and
    // without a parent just G.
    EXPECT_EQ(g(5, 2), QStringLiteral("PP/P/G"));
    EXPECT_EQ(g(5, 0), QStringLiteral("P/G/"));
    EXPECT_EQ(g(0, 0), QStringLiteral("G//"));
    // Only the first entry between the bars counts. If it is no number the result is nullopt, and
    // the search does not go on to the 22.
    EXPECT_EQ(TopPirmaisPiegadatajs("|15|22|"), 15);
    EXPECT_EQ(TopPirmaisPiegadatajs("|x|22|"), std::nullopt);
}
