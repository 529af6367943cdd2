/*
 * Runs the chart kinds of the dashboard against a new test database with three sales and compares
 * the models with sums worked out by hand. The fixture writes the sales, flize() describes one
 * tile, veidot() turns it into a chart model through VeidotGrafiku, and punkti() flattens that
 * model to text, so an expectation reads like the chart. The first test only asks that the kinds
 * run and give points; the other two rest on the exact amounts in SetUp, so a changed or added
 * sale means working out their numbers again.
 */
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "reports/infopanelis/InfopanelisDati.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sales of two departments and one agent: March and April 2024, goods in two extra groups.
class InfoTests : public ::testing::Test {
protected:
    void SetUp() override {
        z = std::make_unique<testlib::ZovadeDb>();
        agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Ozols') RETURNING ISN");
        klients = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Pircējs') RETURNING ISN");
        riga = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Rīga') RETURNING ISN");
        valmiera = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Valmiera') RETURNING ISN");
        // The two group inserts draw their key from the generator themselves; the other inserts
        // leave ISN out and read it back.
        const qint64 g1 = ins("INSERT INTO N_PAPILDGRUP1 (ISN, GNOS) VALUES (GEN_ID(N_PAPILDGRUP1GEN, 1), 'Maize') RETURNING ISN");
        const qint64 g2 = ins("INSERT INTO N_PAPILDGRUP1 (ISN, GNOS) VALUES (GEN_ID(N_PAPILDGRUP1GEN, 1), 'Piens') RETURNING ISN");
        maize = ins(QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS, ISPAPILDGRUP1) VALUES ('Rupjmaize', 21, %1) RETURNING ISN").arg(g1));
        piens = ins(QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS, ISPAPILDGRUP1) VALUES ('Piens', 21, %1) RETURNING ISN").arg(g2));
        // Net, gross, purchase sum, goods and quantity. By month the net is 100 in March and 50 +
        // 30 = 80 in April; by department 100 + 50 = 150 and 30.
        pardot(riga, "05.03.2024", 100, 121, 60, maize, 10);
        pardot(riga, "02.04.2024", 50, 60.5, 20, piens, 4);
        pardot(valmiera, "03.04.2024", 30, 36.3, 10, maize, 3);
        z->conn().shared().commit();
    }
    qint64 ins(const QString& sql) { return db::insertReturning(z->conn(), sql); }
    // The literals hold Latvian letters, so they are decoded as UTF-8; as Latin-1 the names would
    // not match the expected labels.
    qint64 ins(const char* sql) { return ins(QString::fromUtf8(sql)); }
    // Writes a sale in three steps: the header, whose key the line needs, then one line, then the
    // header's sums.
    void pardot(qint64 nodala, const char* datums, double neto, double bruto, double iep, qint64 prece, double daudz) {
        const qint64 pz = ins(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS) "
                                             "VALUES (%1, %2, %3, '1', '%4') RETURNING ISN")
                                  .arg(klients)
                                  .arg(nodala)
                                  .arg(agents)
                                  .arg(QString::fromLatin1(datums)));
        // The price is a flat 1, so the line matters only for its quantity: 10 pieces come to 10
        // here while the header says 100. A chart that took its sums from the lines would show up
        // at once.
        db::Query(z->conn(), QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) "
                                            "VALUES (%1, %2, %3, 1, 0, 21)")
                                 .arg(pz)
                                 .arg(prece)
                                 .arg(daudz))
            .exec();
        // Runs last, so the header ends with the sums passed in, whatever inserting the line did
        // to them.
        db::Query(z->conn(), QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA = %1, KOPSUMMA = %2, IEPBEZPVNSUMMA = %3 "
                                            "WHERE ISN = %4")
                                 .arg(neto)
                                 .arg(bruto)
                                 .arg(iep)
                                 .arg(pz))
            .exec();
    }
    // A tile without filters whose period, January to April 2024, takes in all three sales. Form 0
    // is the bar chart.
    FlizesIestatijumi flize(int veids, int forma = 0) {
        FlizesIestatijumi f;
        f.veids = veids;
        f.forma = forma;
        f.no = QDate(2024, 1, 1);
        f.lidz = QDate(2024, 4, 30);
        return f;
    }
    // Each series as "title: label=value ..." in order.
    static QStringList punkti(const chart::Model& m) {
        // A series without a title starts with a bare ": ", and one without points is nothing but
        // that, which is how an empty chart is recognised below.
        QStringList out;
        for (const chart::Series& s : m.series) {
            QStringList p;
            for (const chart::Point& x : s.points)
                p << QStringLiteral("%1=%2").arg(x.label, chart::markText(x.y));
            out << s.title + QStringLiteral(": ") + p.join(QLatin1Char(' '));
        }
        return out;
    }
    // Each call starts a new colour generator from the same seed, so two calls with equal settings
    // give equal colours.
    chart::Model veidot(const FlizesIestatijumi& f) {
        chart::Model m;
        KrasuGenerators k(7);
        VeidotGrafiku(z->conn(), f, m, k);
        return m;
    }

    std::unique_ptr<testlib::ZovadeDb> z;
    qint64 agents = 0, klients = 0, riga = 0, valmiera = 0, maize = 0, piens = 0;
};

TEST_F(InfoTests, EveryKindsStatementsPrepareAndRunWithAndWithoutSelection) {
    ASSERT_EQ(int(InfoVeidi().size()), InfoVeiduSkaits);
    EXPECT_EQ(VeidaKods(VeidaTeksts(1)), QStringLiteral("01"));
    EXPECT_TRUE(VeidaTeksts(2).startsWith(QStringLiteral("Realizācijas summa bez PVN nedēļu griezumā     ")));
    EXPECT_TRUE(VeidaTeksts(2).endsWith(QStringLiteral("|13|")));
    // Starts at 1 because kind 0 has no statement, as the last check of this test shows.
    for (int v = 1; v < InfoVeiduSkaits; ++v)
        for (const QString& filtrs : {QString(), QStringLiteral(" AND O_PAVOUT.ISNODALA IN(%1,%2)  AND O_PAVOUT.ISAGENTS=%3 ")
                                                     .arg(riga)
                                                     .arg(valmiera)
                                                     .arg(agents)}) {
            // The header filter names both departments and the only agent, so it drops no sale,
            // and the line filter leaves out one of the two goods. Sales of the other remain, so
            // every kind must still give a point.
            FlizesIestatijumi f = flize(v);
            f.filtrsHeader = filtrs;
            f.filtrsDetail = QStringLiteral(" AND ISPRECE NOT IN(%1) ").arg(piens);
            chart::Model m;
            KrasuGenerators k(1);
            // Caught inside the loop, so a refused statement is reported with its kind and the
            // remaining kinds still run.
            try {
                VeidotGrafiku(z->conn(), f, m, k);
            } catch (const core::Error& e) {
                ADD_FAILURE() << v << " " << e.message().toStdString();
            }
            // The test for no series comes first; reading series[0] of an empty model would be out
            // of bounds.
            EXPECT_FALSE(m.series.empty() || m.series[0].points.empty()) << v;
        }
    // the row limits: one-series kinds on their main statement, several-series on the period list
    EXPECT_TRUE(VeidotGrafikaSQL(QStringLiteral("01"), {}, {}).galvenais.startsWith(QStringLiteral("SELECT FIRST 50 ")));
    EXPECT_TRUE(VeidotGrafikaSQL(QStringLiteral("13"), {}, {}).galvenais.startsWith(QStringLiteral("SELECT FIRST 100 ")));
    // With several series the main statement returns rows for all of them together, so a limit
    // there would count points across series instead of periods.
    const GrafikaSQL d = VeidotGrafikaSQL(QStringLiteral("22"), {}, {});
    EXPECT_FALSE(d.galvenais.contains(QStringLiteral("FIRST")));
    EXPECT_TRUE(d.periodi.startsWith(QStringLiteral("SELECT FIRST 100 ")));
    EXPECT_TRUE(VeidotGrafikaSQL(QStringLiteral("00"), {}, {}).galvenais.isEmpty());
}

TEST_F(InfoTests, PointsNewestFirstWithoutLeadingZerosAndOneSeriesPerGroup) {
    struct Gadijums {
        int veids;
        QStringList punkti;
    };
    // Worked from the three sales: kind 9 is gross, 60.5 + 36.3 = 96.8 in April; kind 14 is net
    // less purchase, 100 - 60 = 40 in March and (50 - 20) + (30 - 10) = 50 in April; kind 17 is
    // quantity, 4 + 3 = 7; kind 20 splits that quantity by goods group. Periods run from the
    // newest back, while departments and groups are expected in the order written here.
    const Gadijums gadijumi[] = {
        {1, {": 4.24=80 3.24=100"}},
        {3, {": 3.4.24=30 2.4.24=50 5.3.24=100"}},
        {4, {": Rīga=150 Valmiera=30"}},
        {5, {": Aģents Ozols=180"}},
        {9, {": 4.24=96.8 3.24=121"}},
        {14, {": 4.24=50 3.24=40"}},
        {17, {": 4.24=7 3.24=10"}},
        // a department without sales in March gets a zero point there
        {6, {"Rīga: 4.24=50 3.24=100", "Valmiera: 4.24=30 3.24=0"}},
        {20, {"Maize: 4.24=3 3.24=10", "Piens: 4.24=4 3.24=0"}},
    };
    for (const Gadijums& g : gadijumi) {
        const chart::Model m = veidot(flize(g.veids));
        EXPECT_EQ(punkti(m), g.punkti) << g.veids;
        // A legend is expected just for the kinds that draw a series per group, 6 and 20 in this
        // table.
        EXPECT_EQ(m.legend, g.punkti.size() > 1 || g.veids == 6 || g.veids == 20) << g.veids;
    }
    // the week of 5 March 2024 is the database's week 10
    EXPECT_EQ(punkti(veidot(flize(2))), QStringList({": 14.24=80 10.24=100"}));

    FlizesIestatijumi f = flize(6);
    f.filtrsHeader = QStringLiteral(" AND O_PAVOUT.ISNODALA=%1 ").arg(riga);
    // The caption is only text for the title's third line. Its own leading space follows the one
    // after "Atlase", which is why two spaces are expected there.
    f.filtrsHeaderCaption = QStringLiteral(" Nodaļa(s) :Rīga");
    const chart::Model m = veidot(f);
    // every department of the period has its series, the excluded one all zero
    EXPECT_EQ(punkti(m), QStringList({"Rīga: 4.24=50 3.24=100", "Valmiera: 4.24=0 3.24=0"}));
    EXPECT_EQ(m.title, QStringList({"Realizācijas summa bez PVN mēnešu un nodaļu griezumā", "01.01.2024-30.04.2024",
                                    "Atlase  Nodaļa(s) :Rīga"}));
    // a period that starts after it ends is empty
    f = flize(1);
    // The start is now 1 May and the end still 30 April. The model keeps one series, without
    // points, and no error is raised.
    f.no = QDate(2024, 5, 1);
    EXPECT_EQ(punkti(veidot(f)), QStringList({": "}));
}

TEST_F(InfoTests, ShapesColoursAndAStoredFilterOfAnotherFormIgnored) {
    struct Forma {
        int forma;
        chart::SeriesKind veids;
        bool d3;
        int pildspalva;
    };
    // The form picks the series kind; the fast line alone is flat and drawn with a pen of 4.
    for (const Forma& x : {Forma{0, chart::SeriesKind::Bar, true, 1}, Forma{1, chart::SeriesKind::Pie, true, 1},
                           Forma{2, chart::SeriesKind::Line, true, 1}, Forma{3, chart::SeriesKind::FastLine, false, 4}}) {
        const chart::Model m = veidot(flize(1, x.forma));
        EXPECT_EQ(m.series[0].kind, x.veids);
        EXPECT_EQ(m.view3D, x.d3);
        EXPECT_EQ(m.series[0].penWidth, x.pildspalva);
    }
    // one colour for a bar tile, a colour per point for a pie; the same seed the same colours
    FlizesIestatijumi f = flize(1);
    f.krasa = QColor(10, 20, 30);
    chart::Model m = veidot(f);
    EXPECT_EQ(m.series[0].points[0].colour, QColor(10, 20, 30));
    EXPECT_EQ(m.series[0].points[1].colour, QColor(10, 20, 30));
    // Both pies come from the same seed, so they agree with each other while neighbouring points
    // within one pie differ.
    const chart::Model p1 = veidot(flize(1, 1)), p2 = veidot(flize(1, 1));
    EXPECT_NE(p1.series[0].points[0].colour, p1.series[0].points[1].colour);
    EXPECT_EQ(p1.series[0].points[0].colour, p2.series[0].points[0].colour);
    // a rebuild of a several-series tile as one series drops the copies
    m = veidot(flize(6));
    // Makes sure that the model really holds two series before it is reused; otherwise the check
    // after the rebuild would prove nothing.
    ASSERT_EQ(m.series.size(), 2u);
    KrasuGenerators k(3);
    // Draws into the model already filled by kind 6, so VeidotGrafiku has to remove the extra
    // series itself.
    VeidotGrafiku(z->conn(), flize(1), m, k);
    EXPECT_EQ(m.series.size(), 1u);

    // Four texts outside the accepted form: an added OR, a column without its table, a subselect
    // in place of a number list, and a missing leading AND. GalvasFiltrs answers each with an
    // empty text.
    for (const QString& slikts :
         {QStringLiteral(" AND O_PAVOUT.ISNODALA=1 OR 1=1"), QStringLiteral(" AND ISNODALA=%1 ").arg(valmiera),
          QStringLiteral(" AND O_PAVOUT.ISNODALA IN(SELECT ISN FROM N_DEPART) "),
          QStringLiteral("O_PAVOUT.ISNODALA=%1").arg(valmiera)}) {
        EXPECT_TRUE(GalvasFiltrs(slikts).isEmpty()) << slikts.toStdString();
        FlizesIestatijumi g = flize(4);
        g.filtrsHeader = slikts;
        // The tile is still drawn, over all sales. Had the second or fourth filter been applied,
        // only Valmiera=30 would be left.
        EXPECT_EQ(punkti(veidot(g)), QStringList({": Rīga=150 Valmiera=30"})) << slikts.toStdString();
    }
    // Several conditions in a row are accepted, with "=" or a list of numbers.
    EXPECT_FALSE(GalvasFiltrs(QStringLiteral(" AND O_PAVOUT.ISNODALA=3  AND O_PAVOUT.ISKLIENT NOT IN(4,5) ")).isEmpty());
    // A header condition is no line condition: RinduFiltrs drops what GalvasFiltrs would keep.
    EXPECT_TRUE(RinduFiltrs(QStringLiteral(" AND O_PAVOUT.ISNODALA=3 ")).isEmpty());
}

} // namespace
