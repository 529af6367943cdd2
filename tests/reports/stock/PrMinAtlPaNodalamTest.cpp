#include "sesija/Atlikumi.h"
#include "tests/reports/stock/MinimumuFixture.h"

#include "common/stock/Atlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QUrl>

namespace {

class MinPaNodalamTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        proc::setOpenLink([this](const QString& s) {
            saites << s;
            return true;
        });
        forma = new TPrMinAtlPaNodalam(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
    }
    void TearDown() override {
        delete forma;
        proc::setOpenLink({});
        MinimumuTests::TearDown();
    }
    // The body lines of each message handed over.
    QList<QStringList> vestules() const {
        QList<QStringList> v;
        for (const QString& s : saites) {
            const QString body = s.section(QStringLiteral("&body="), 1);
            v << QUrl::fromPercentEncoding(body.toLatin1()).split('\n', Qt::SkipEmptyParts);
        }
        return v;
    }
    TPrMinAtlPaNodalam* forma = nullptr;
    QStringList saites;
};

// Kind 2 over the warehouse and the shop at 31.03 (bread 5 and -1, water 10): the missing
// quantities valued at the last purchase price with VAT (1.00 + 21 %), a zero minimum under a
// negative balance, a minimum equal to the balance, goods with no price; kind 1 the minimums alone.
TEST_F(MinPaNodalamTests, MinimumsBalancesMissingAndValues) {
    minimums(maize, nodala, 8);
    minimums(maize, veikals, 0);
    minimums(udens, nodala, 10);
    minimums(koks, veikals, 2); // neither stock nor a purchase price
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/min_atl_pa_nodalam.dump"));
    EXPECT_EQ(teksts(d, "MEN_1TXT"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "MEN_2TXT"), "Veikals Cēsis");
    EXPECT_EQ(teksts(d, "QRDBText3"), "Ūdens 0,5 l|Kokmateriāli|Maize");
    EXPECT_EQ(teksts(d, "MEN_1"), "10.00||8.00");
    EXPECT_EQ(teksts(d, "MEN_1A"), "10.00||5.00");
    EXPECT_EQ(teksts(d, "MEN_1B"), "0.00||3.00");
    EXPECT_EQ(teksts(d, "MEN_1C"), "0.00||3.63");
    EXPECT_EQ(teksts(d, "MEN_2"), "|2.00|0.00");
    EXPECT_EQ(teksts(d, "MEN_2B"), "|2.00|1.00");
    EXPECT_EQ(teksts(d, "MEN_2C"), "|0.00|1.21");
    EXPECT_EQ(teksts(d, "QRExpr1"), "3.63");
    EXPECT_EQ(teksts(d, "QRExpr2"), "1.21");
    EXPECT_EQ(teksts(d, "MEN_3TXT"), "");
    // the balances are the one-item function's
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(z.dati, int(maize), int(veikals), marts31), -1);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrMinAtlPaNodalam MINIMĀLIE ATLIKUMI PA NODAĻĀM")),
              1);

    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 1);
    const rep::Document k1 = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(k1, "MEN_1"), "10.00||8.00");
    EXPECT_EQ(teksts(k1, "MEN_1A"), "");
    EXPECT_EQ(teksts(k1, "QRExpr1"), "");
    EXPECT_EQ(teksts(k1, "QRLabel8"), "");
    EXPECT_TRUE(saites.isEmpty()); // no mail unless asked
}

// The minimums, balances and prices of every goods item per department are read before the first line:
// stopped while the minimums are read, the run ends with no PDF and no mail; the next run is whole.
TEST_F(MinPaNodalamTests, StoppedWhileReadingWritesNothing) {
    minimums(maize, nodala, 8);
    minimums(maize, veikals, 0);
    minimums(udens, nodala, 10);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    const QString pdf = dir.file(QStringLiteral("min.pdf"));
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, stop), core::Cancelled);
    EXPECT_EQ(stop.steps, 2); // two of the three minimums read
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(saites.isEmpty());

    ui::RecordingProgress viss;
    testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, viss);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GE(viss.steps, 3);
}

// The missing value's price is the newest non-zero purchase price with VAT up to the date, a transfer in
// counting as a receipt: a transfer in at 2.00 after the receipt wins, a newer receipt at 0 and one after
// the date are passed over (the lines move no stock).
TEST_F(MinPaNodalamTests, MissingValueAtTheNewestPrice) {
    minimums(maize, nodala, 8);
    {
        db::SaveScope save(z.conn());
        const qint64 parv =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, NELEGALIZ) "
                               "VALUES ('10.03.2024', 'PV-9', %1, %2, 'F') RETURNING ISN")
                    .arg(veikals)
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (%1, %2, "
                 "0, 2.00, 21)")
                 .arg(parv)
                 .arg(maize));
        sanemsana("15.03.2024", maize, 0, 0);
        sanemsana("02.04.2024", maize, 0, 5.00);
        save.commit();
    }
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "MEN_1B"), "3.00");
    EXPECT_EQ(teksts(d, "MEN_1C"), "7.26");
}

// Fourteen departments with minimums: the first twelve by name get columns; the water, whose
// minimum lies only in a later one, still prints, with empty cells.
TEST_F(MinPaNodalamTests, TwelveColumnsOfFourteen) {
    QList<qint64> visas{nodala, veikals};
    for (int i = 1; i <= 12; ++i) {
        visas << [&] {
            db::SaveScope save(z.conn());
            const qint64 n =
                ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Filiāle %1') RETURNING ISN")
                        .arg(i, 2, 10, QLatin1Char('0')));
            save.commit();
            return n;
        }();
        minimums(maize, visas.last(), i);
    }
    minimums(udens, nodala, 4);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(visas));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "MEN_1TXT"), "Filiāle 01");
    EXPECT_EQ(teksts(d, "MEN_12TXT"), "Filiāle 12");
    EXPECT_EQ(teksts(d, "QRDBText3"), "Ūdens 0,5 l|Maize");
    EXPECT_EQ(teksts(d, "MEN_12"), "|12.00");
    EXPECT_EQ(teksts(d, "MEN_12B"), "|12.00"); // no bread in that branch
}

// The printed lines go out in messages of 32 and then 31 lines, the rest after the last line;
// names with "&" and "#" arrive whole.
TEST_F(MinPaNodalamTests, MailInBatches) {
    forma->UzstaditOpciju(QStringLiteral("SutitEpastu"), true);
    QList<qint64> preces;
    {
        db::SaveScope save(z.conn());
        for (int i = 1; i <= 33; ++i)
            preces << prece(i == 1 ? "Zobu pasta & suka #1?" : "Prece", QString::number(100 + i).toLatin1(),
                            "", "gab", 0, "N");
        save.commit();
    }
    const struct {
        int rindas;
        QList<int> vestules;
    } gadijumi[] = {{10, {10}}, {32, {32}}, {33, {32, 1}}};
    for (const auto& g : gadijumi) {
        saglabat(QStringLiteral("DELETE FROM O_MINIMUMI"));
        for (int i = 0; i < g.rindas; ++i)
            minimums(preces[i], nodala, 2);
        saites.clear();
        testlib::arSesiju(*forma).prepare();
        QList<int> skaits;
        for (const QStringList& v : vestules())
            skaits << v.size();
        EXPECT_EQ(skaits, g.vestules) << g.rindas;
    }
    ASSERT_FALSE(saites.isEmpty());
    EXPECT_TRUE(saites[0].startsWith(QStringLiteral("mailto:?Subject=Minim%C4%81lie%20atlikumi%20&body=")))
        << saites[0].toStdString();
    EXPECT_EQ(saites[0].count('&'), 1);
    EXPECT_FALSE(saites[0].contains('#'));
    EXPECT_EQ(vestules()[0][0], "101  Zobu pasta & suka #1? Trūkst=2.00 Pard.cena=0.00");
}

// A user barred from purchase prices gets the message and no report in kind 2; kind 1 runs.
TEST_F(MinPaNodalamTests, BarredUser) {
    z.dati.NERADITIEPCENU = true;
    ui::ScriptedModal modal;
    testlib::sesijai(*forma).Skatit(nullptr);
    EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"});
    EXPECT_TRUE(modal.ran.isEmpty());
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrMinAtlPaNodalam MINIMĀLIE ATLIKUMI PA NODAĻĀM")),
              0);
}

} // namespace
