#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "platform/core/CodePage.h"
#include "reports/special-statistics/TikluFailiDati.h"

#include <QFile>

namespace {

// Two chains: the first shop is a member of chain A itself and has a unit of chain A (its address
// outside code page 1257); the cafés (a name with a ";") have a unit of chain B. In March the shop's
// unit gets 100.00 (121.00) and gives back 10.00 (12.10), the shop itself 20.00, the cafés' unit
// 50.00 unapproved.
class TikluFailiTests : public SpecDatiTests {
protected:
    void SetUp() override {
        SpecDatiTests::SetUp();
        db::SaveScope save(z.conn());
        tiklsA = ins("INSERT INTO N_TIKLS (GNOS, BONUSS, APJOMA_ATLAIDE, PARD_VEICIN, LIG_NR) "
                     "VALUES ('Tīkls A', 2, 3, 1.5, 'L-7') RETURNING ISN");
        tiklsB = ins("INSERT INTO N_TIKLS (GNOS, BONUSS) VALUES ('Tīkls B', 5) RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLIENT SET ISTIKLS = %1, ATLAIDE = 1.5 WHERE ISN = %2")
                 .arg(tiklsA)
                 .arg(klienti[0]));
        exec(
            QStringLiteral("UPDATE N_KLIENT SET GNOS = 'SIA \"Kafe; Bārs\"' WHERE ISN = %1").arg(klienti[1]));
        vienibaA =
            ins(QStringLiteral(
                    "INSERT INTO N_KL_STRV (ISKLIENT, ADRESE, ISTIKLS) VALUES (%1, 'Cēsis, Жукова 2', %2) "
                    "RETURNING ISN")
                    .arg(klienti[0])
                    .arg(tiklsA));
        vienibaB =
            ins(QStringLiteral(
                    "INSERT INTO N_KL_STRV (ISKLIENT, ADRESE, ISTIKLS) VALUES (%1, 'Rīga; Ostas 1', %2) "
                    "RETURNING ISN")
                    .arg(klienti[1])
                    .arg(tiklsB));
        exec("UPDATE O_PAVOUT SET BEZPVNSUMMA = NULL, KOPSUMMA = NULL");
        galva("O_PAVOUT", "15.03.2024", "T-1", klienti[0], vienibaA, 100.00, 121.00, "F");
        galva("O_PAVOUT", "16.03.2024", "T-2", klienti[1], vienibaB, 50.00, 60.50, "T");
        galva("O_PAVOUT", "17.03.2024", "T-3", klienti[0], 0, 20.00, 24.20, "F");
        galva("O_PAVOUT", "01.04.2024", "T-4", klienti[0], vienibaA, 999.00, 999.00, "F");
        galva("O_ATGPAV", "20.03.2024", "TA-1", klienti[0], vienibaA, 10.00, 12.10, "F");
        save.commit();
        p.no = marts1;
        p.lidz = marts31;
        p.firma = QStringLiteral("SIA Zovade");
        p.regNr = QStringLiteral("40001234567");
    }
    void galva(const char* tabula, const char* datums, const char* nr, qint64 kl, qint64 strv, double bez,
               double ar, const char* nelegaliz) {
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO %1 (DATUMS, NR_PAVADZ, ISKLIENT, ISKLSTRV, ISNODALA, BEZPVNSUMMA, "
                           "KOPSUMMA, NELEGALIZ) VALUES (:D, :NR, :K, :S, :N, :B, :A, :L)")
                .arg(QString::fromLatin1(tabula)));
        q.setParam(u"D",
                   QDateTime(QDate::fromString(QString::fromLatin1(datums), QStringLiteral("dd.MM.yyyy")),
                             QTime(0, 0)));
        q.setParam(u"NR", QString::fromLatin1(nr));
        q.setParam(u"K", kl);
        q.setParam(u"S", strv ? db::Value(strv) : db::Value());
        q.setParam(u"N", nodala);
        q.setParam(u"B", bez);
        q.setParam(u"A", ar);
        q.setParam(u"L", QString::fromLatin1(nelegaliz));
        q.exec();
    }
    QByteArray baiti(const QString& cels) {
        QFile f(cels);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cels.toStdString();
        return f.readAll();
    }
    // The written file byte for byte against its golden copy (rewritten with ZOVADE_UPDATE_GOLDEN=1).
    ::testing::AssertionResult kaZelta(const QString& cels, const QString& zelts) {
        const QByteArray b = baiti(cels);
        const QString z =
            testlib::sourceDir() + QStringLiteral("/tests/reports/special-statistics/golden/") + zelts;
        if (qEnvironmentVariableIntValue("ZOVADE_UPDATE_GOLDEN") == 1) {
            QFile f(z);
            if (!f.open(QIODevice::WriteOnly))
                return ::testing::AssertionFailure() << "cannot write " << z.toStdString();
            f.write(b);
            return ::testing::AssertionSuccess();
        }
        const QByteArray g = baiti(z);
        if (g == b) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << testlib::lineDiff(core::fromCp1257(g), core::fromCp1257(b)).toStdString();
    }
    TikluFailuPieprasijums p;
    qint64 tiklsA = 0, tiklsB = 0, vienibaA = 0, vienibaB = 0;
};

// The five files of March, byte for byte: code page 1257, no quoting (the ";" of a name a blank, a
// letter outside the code page a "?"), CR LF after every line, each amount with the point.
TEST_F(TikluFailiTests, FiveFilesByteForByte) {
    for (int f = 0; f < TikluFailuSkaits; ++f) {
        SCOPED_TRACE(f);
        const QString cels = RakstitTiklaFailu(z.conn(), TiklaFails(f), p);
        EXPECT_EQ(cels, dir.file(TiklaFailaVards(TiklaFails(f))));
        EXPECT_TRUE(kaZelta(cels, TiklaFailaVards(TiklaFails(f))));
        const QByteArray b = baiti(cels);
        EXPECT_EQ(b.count('\n'), b.count("\r\n"));
        EXPECT_TRUE(b.endsWith("\r\n"));
    }
    const QString elvi = core::fromCp1257(baiti(dir.file(QStringLiteral("ElviTikls.CSV"))));
    // the shop through itself (20.00 + 100.00) and through its unit (100.00), each with its returns
    // before its sales: four triples of one name
    EXPECT_TRUE(elvi.contains(QStringLiteral(";-10.00;-0.20;-0.20;100.00;2.00;2.00;120.00;2.40;2.40;\r\n")))
        << elvi.toStdString();
    EXPECT_TRUE(elvi.contains(QStringLiteral("SIA \"Kafe  Bārs\";"))) << elvi.toStdString();
    const QString beta = core::fromCp1257(baiti(dir.file(QStringLiteral("BETATikls.CSV"))));
    EXPECT_TRUE(beta.contains(QStringLiteral(";Cēsis, ?????? 2;121.00;100.00;12.10;10.00;2.18;1.80;")))
        << beta.toStdString();
    EXPECT_TRUE(beta.contains(QStringLiteral(";T-2;60.50;50.00;Rīga  Ostas 1\r\n"))) << beta.toStdString();
}

// The workstation's decimal comma in every amount and in the fixed zeros, in each of the five files.
TEST_F(TikluFailiTests, DecimalCommaEverywhere) {
    p.atdalitajs = QLatin1Char(',');
    for (TiklaFails f :
         {TiklaFails::Elvi, TiklaFails::Lats, TiklaFails::Beta, TiklaFails::Baltstor, TiklaFails::Aibe})
        EXPECT_TRUE(
            kaZelta(RakstitTiklaFailu(z.conn(), f, p),
                    TiklaFailaVards(f).replace(QStringLiteral(".CSV"), QStringLiteral("_komats.CSV"))));
}

// An empty period: ELVI has its eight fixed columns alone, LATS every member at zeros.
TEST_F(TikluFailiTests, EmptyPeriodStillWholeFiles) {
    p.no = QDate(2023, 1, 1);
    p.lidz = QDate(2023, 1, 31);
    const QVector<QStringList> elvi = TiklaFailaRindas(z.conn(), TiklaFails::Elvi, p);
    ASSERT_EQ(elvi.size(), 4);
    EXPECT_EQ(elvi[0].join(QLatin1Char(';')), QStringLiteral("01.01.2023-31.01.2023"));
    EXPECT_EQ(elvi[1].join(QLatin1Char(';')), QStringLiteral(";;;;;;;;"));
    EXPECT_EQ(elvi[3].join(QLatin1Char(';')), QStringLiteral(";SIA Zovade;nepārtika;kopējais;Mēnesis;;;;"));
    const QVector<QStringList> lats = TiklaFailaRindas(z.conn(), TiklaFails::Lats, p);
    ASSERT_EQ(lats.size(), 3 + 3 + 1);
    EXPECT_EQ(lats.last().join(QLatin1Char(';')),
              QStringLiteral(";;KOPĀ (EUR bez PVN);0.00;0.00;0.00;0.00;"));
    const QVector<QStringList> beta = TiklaFailaRindas(z.conn(), TiklaFails::Beta, p);
    // both units keep their zero lines in section 1; sections 2 and 3 only their totals of zeros
    EXPECT_EQ(beta.last().join(QLatin1Char(';')), QStringLiteral(";;0.00;0.00;"));
}

// Approval and chain choices: only the unapproved waybill, only chain B's members.
TEST_F(TikluFailiTests, ApprovalAndChainChoices) {
    p.apstiprinasana = 2;
    const QVector<QStringList> lats = TiklaFailaRindas(z.conn(), TiklaFails::Lats, p);
    EXPECT_EQ(lats.last().join(QLatin1Char(';')),
              QStringLiteral(";;KOPĀ (EUR bez PVN);50.00;0.00;0.00;2.50;"));
    p.apstiprinasana = 1;
    p.tikliKlients.add(QStringLiteral("N_KLIENT.ISTIKLS"), db::Op::Equal, {tiklsB});
    p.tikliStrv.add(QStringLiteral("N_KL_STRV.ISTIKLS"), db::Op::Equal, {tiklsB});
    const QVector<QStringList> aibe = TiklaFailaRindas(z.conn(), TiklaFails::Aibe, p);
    EXPECT_EQ(aibe.size(), 10 + 1 + 1);
    EXPECT_EQ(aibe.last().join(QLatin1Char(';')), QStringLiteral(";Kopā:;;;0.00;0.00"));
}

// A select that fails leaves the earlier file as it was.
TEST_F(TikluFailiTests, FailingSelectWritesNothing) {
    const QString cels = RakstitTiklaFailu(z.conn(), TiklaFails::Lats, p);
    const QByteArray bija = baiti(cels);
    p.agenti.add(QStringLiteral("ISAGENTS"), db::Op::Equal, {QStringLiteral("nav skaitlis")});
    p.no = QDate(2023, 1, 1);
    EXPECT_ANY_THROW(RakstitTiklaFailu(z.conn(), TiklaFails::Lats, p));
    EXPECT_EQ(baiti(cels), bija);
}

// Every select of the five chain files that names the period drives from its waybills' date index, with
// the chains chosen; the member lists read no waybill.
TEST_F(TikluFailiTests, ChainFileSelectsUseTheDateIndexes) {
    p.apstiprinasana = 1;
    p.tikliKlients.add(QStringLiteral("N_KLIENT.ISTIKLS"), db::Op::In, {tiklsA, tiklsB});
    p.tikliStrv.add(QStringLiteral("N_KL_STRV.ISTIKLS"), db::Op::In, {tiklsA, tiklsB});
    for (int f = 0; f < TikluFailuSkaits; ++f) {
        SCOPED_TRACE(TiklaFailaVards(TiklaFails(f)).toStdString());
        QStringList vaicajumi;
        TiklaFailaRindas(z.conn(), TiklaFails(f), p, &vaicajumi);
        ASSERT_FALSE(vaicajumi.isEmpty());
        QStringList periodam;
        for (const QString& v : vaicajumi)
            if (v.contains(QLatin1String(":DAT_NO"))) periodam << v;
        EXPECT_FALSE(periodam.isEmpty());
        PerioduPlani(z.conn(), periodam);
    }
}

} // namespace
