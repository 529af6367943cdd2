/*
 * Runs the variant goods cards as whole forms and checks both outputs of a run: the prepared
 * document and, where the card writes one, the XLSX file in the test's own folder. Each test
 * changes the fixture's data, gets a form from sagatavot(), prepares it in a session and reads the
 * sheet back with lasit(). A second prepare() on the same form keeps the earlier options and
 * writes its sheet under the same name, so a sheet has to be read before the next run replaces it.
 * The last test uses a second connection to change data in the middle of a run.
 */
#include "tests/reports/goods/KartinasFixture.h"

#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "reports/goods/PrPrecuKartina3PapildcenaForm.h"
#include "reports/goods/PrPrecuKartinaAkcizetaForm.h"
#include "reports/goods/PrPrecuKartinaForm.h"
#include "reports/goods/PrPrecuKartinaGimbrelForm.h"
#include "reports/goods/PrSertifKartinaForm.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/WindowDriver.h"

namespace {

class PrKartinuVariantiTests : public KartinasTests {
protected:
    void SetUp() override {
        KartinasTests::SetUp();
        // The output folder is a static setting shared by the forms, so it has to point to the
        // test's folder before a form is run, and TearDown clears it again.
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
    }
    void TearDown() override {
        for (TPrPrecuKartina* f : formas)
            delete f;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        // A test may end with either price flag switched on; resetting them here keeps hidden
        // prices from carrying over.
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    // Gives a form the setup the tests share: fixed clock, March, both departments and one goods
    // item. The form is registered in formas at once, so TearDown deletes it even if an assertion
    // ends the test early; callers must not delete it. F has to derive from TPrPrecuKartina, and
    // the caller gets its own type back.
    template <class F> F* sagatavot(F* f, const QString& virsraksts) {
        formas.push_back(f);
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {nodala, veikals}));
        f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize}));
        f->UzstaditVirsrakstu(virsraksts);
        return f;
    }
    QVector<office::SheetTable> lasit(const char* fails) {
        QVector<office::SheetTable> lapas;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is
        // recorded here and the callers check the number of sheets themselves.
        EXPECT_TRUE(office::SheetReader::read(dir.file(QString::fromLatin1(fails)), lapas));
        return lapas;
    }
    std::vector<TPrPrecuKartina*> formas;
    testlib::WindowDriver klerks; // answers and records every message
};

TEST_F(PrKartinuVariantiTests, ThirdPriceCardPrintsAndWritesItsOwnSheet) {
    // Every receipt of the item gets the same third price, so a row that takes its price from a
    // receipt shows 1.55 whichever receipt is found.
    saglabat(QStringLiteral("UPDATE O_PRECE SET CENA_PAP3 = 1.55 WHERE ISPRECE = %1").arg(maize));
    auto* f = sagatavot(new TPrPrecuKartina3Papildcena(z.conn()),
                        QStringLiteral("PREČU KARTIŅAS 3. PAPILDCENĀS 01.03.2024 - 31.03.2024"));
    // the hub's approval choice does not reach this card
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "QRDBText6").value(1), "1.55000");
    // filter() keeps texts that contain the letter, so the empty result rules out combined
    // statuses such as "AN" and "NL" as well as a plain "N".
    EXPECT_EQ(textsOf(d, "lbStatuss").filter(QStringLiteral("N")), QStringList());
    EXPECT_TRUE(textsOf(d, "shBeiguAtlSumma").isEmpty());
    EXPECT_TRUE(textsOf(d, "Legenda0").isEmpty());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/precu_kartina_3papildcena.dump"));
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrPrecuKartina3Papildcena PREČU KARTIŅAS 3. PAPILDCENĀS")),
        1);
    const QVector<office::SheetTable> lapas = lasit("PrecuKartina3Papildcena.XLSX");
    ASSERT_EQ(lapas.size(), 1);
    ASSERT_EQ(lapas[0].rows.size(), 10);
    EXPECT_DOUBLE_EQ(lapas[0].rows[1][6].toDouble(), 1.55);

    // the prices hidden from a user who may not see them, in print and sheet alike
    z.dati.NERADITIEPCENU = true;
    // This run writes the sheet again under the same name, so the read that follows sees the
    // hidden price and not the 1.55 checked above.
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "QRDBText6").value(1), "---");
    EXPECT_EQ(lasit("PrecuKartina3Papildcena.XLSX")[0].rows[1][6].toDouble(), 0); // left empty
}

TEST_F(PrKartinuVariantiTests, SalesAndOrdersCardSharesTheStandardCardsSheet) {
    {
        db::SaveScope save(z.conn());
        const qint64 strv =
            ins(QStringLiteral(
                    "INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, 'Filiāle Cēsis') RETURNING ISN")
                    .arg(pircejs));
        // With no WHERE clause the unit goes on every order, while the sales documents are left as
        // they are; only the order at the end of the card is checked for it.
        exec(QStringLiteral("UPDATE O_PASPAV SET ISKLSTRV = %1").arg(strv));
        save.commit();
    }
    auto* f = sagatavot(new TPrPrecuKartinaGimbrel(z.conn()),
                        QStringLiteral("PREČU KARTIŅA 01.03.2024 - 31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "KlientsNodala").last(), "SIA Pircējs/Filiāle Cēsis");
    EXPECT_TRUE(textsOf(d, "AtlikumsTXT").isEmpty());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/precu_kartina_strukturv.dump"));
    QVector<office::SheetTable> lapas = lasit("PrecuKartina.XLSX");
    ASSERT_EQ(lapas.size(), 1);
    EXPECT_EQ(lapas[0].fieldNames.size(), 10);
    ASSERT_EQ(lapas[0].rows.size(), 7);
    EXPECT_EQ(lapas[0].rows[0][0].toString(), "");
    // Row 6 is the last of the seven, after the six sales, and its quantity of 6 stands in the
    // incoming column.
    EXPECT_DOUBLE_EQ(lapas[0].rows[6][6].toDouble(), 6); // the order came in

    // "Tikai saņemšana": an empty card, no failure
    f->UzstaditOpciju(QStringLiteral("Operacijas"), 1);
    EXPECT_TRUE(textsOf(testlib::arSesiju(*f).prepare(), "KlientsNodala").isEmpty());
    // The window driver records every message, so an empty list proves that the empty card was
    // produced without telling the user anything.
    EXPECT_EQ(klerks.shown(), QStringList());

    // the standard card run next leaves only its own rows in the shared file
    auto* s = sagatavot(new TPrPrecuKartina(z.conn()), QStringLiteral("PREČU KARTIŅA"));
    testlib::arSesiju(*s).prepare();
    lapas = lasit("PrecuKartina.XLSX");
    // The two cards differ in layout, 10 columns against 12, so the counts show that the file was
    // replaced as a whole. Rows added to the earlier 7 would have given 23, not 16.
    EXPECT_EQ(lapas[0].fieldNames.size(), 12);
    EXPECT_EQ(lapas[0].rows.size(), 16);
}

TEST_F(PrKartinuVariantiTests, ExciseCardNumbersItsRowsAndWritesNoSheet) {
    {
        db::SaveScope save(z.conn());
        testlib::lietotajaRinda(z.conn(), QStringLiteral("anna"), {{"FULLNAME", "Anna Bērziņa"}});
        // The entry is made for the receipt document and not for its goods line, so the name in
        // the first row has to come by way of the document.
        exec(QStringLiteral(
            "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, BAZE, ISN_BAZE) SELECT 'J', "
            "'anna', '05.03.2024', 'O_PAVADZ', ISN FROM O_PAVADZ WHERE DAT_SANEM = '05.03.2024'"));
        save.commit();
    }
    // Marking the item gives the NERIEPCENUIEZIM flag, switched on at the end of the test,
    // something to act on.
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    auto* f = sagatavot(new TPrPrecuKartinaAkcizeta(z.conn()),
                        QStringLiteral("AKCIZĒTO PREČU KARTIŅA 01.03.2024 - 31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList numuri = textsOf(d, "lbNumurs");
    // This has to be an ASSERT, because first() and last() below must not be called on an empty
    // list.
    ASSERT_EQ(numuri.size(), 15);
    EXPECT_EQ(numuri.first(), "1");
    EXPECT_EQ(numuri.last(), "15");
    EXPECT_EQ(textsOf(d, "Ievkods").first(), "Anna Bērziņa");
    EXPECT_EQ(textsOf(d, "PavadzimesDatums").first(), "05.03.2024");
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/precu_kartina_akcizeta.dump"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("PrecuKartina.XLSX"))));

    // the purchase price follows both of the user's flags
    z.dati.NERIEPCENUIEZIM = true;
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "QRDBText6").first(), "---");
}

TEST_F(PrKartinuVariantiTests, CertificateCardPrintsGroupsAndWritesItsSheet) {
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF = %1 WHERE ISPAVOUT = %2 AND ISPRECE = %3")
                 .arg(sertifikats)
                 .arg(pzApstiprinata)
                 .arg(maize));
    // The heading is passed empty on purpose: the one checked below carries the period, which the
    // form has from UzstaditPeriodu().
    auto* f = sagatavot(new TPrSertifKartina(z.conn()), QString());
    f->UzstaditOpciju(QStringLiteral("Sertifikats"), QStringLiteral("Sert-5"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "QRSysData3"), QStringList{"SERTIFIKĀTU KARTIŅA PAR 01.03.2024-31.03.2024"});
    EXPECT_EQ(textsOf(d, "lbAtlikHead"), QStringList{"     4.000"});
    // The opening 4 plus the 10 received gives 14, and the 2 sold leave 12. The sale is in the
    // group only because its line was given the certificate above.
    EXPECT_EQ(textsOf(d, "AtlikumsTXT"), (QStringList{"    14.000", "    12.000"}));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/sertif_kartina.dump"));
    // the run's file is complete when the run ends, before any preview closes
    QVector<office::SheetTable> lapas = lasit("SertifikatuKartina.XLSX");
    ASSERT_EQ(lapas.size(), 1);
    EXPECT_EQ(lapas[0].fieldNames.size(), 10);
    ASSERT_EQ(lapas[0].rows.size(), 2);
    EXPECT_EQ(lapas[0].rows[1][7].toString(), "Sert-5");
    EXPECT_DOUBLE_EQ(lapas[0].rows[1][9].toDouble(), 2);
}

// A receipt another workstation commits while the card prints does not reach its balances: the opening
// balance and the last purchase price are read in the run's own snapshot, like its rows.
TEST_F(PrKartinuVariantiTests, BalancesAreReadInTheRunsSnapshot) {
    auto* f = sagatavot(new TPrPrecuKartina(z.conn()), QStringLiteral("PREČU KARTIŅA"));
    // The receipt must come from a separate connection with its own commit; written through the
    // form's own connection it would not test what the run's snapshot shuts out.
    std::unique_ptr<db::Connection> cita = z.tdb.connect();
    bool ievietots = false;
    f->QuickRep1.onRow = [&] {
        // The hook is called for rows throughout the run, and the flag limits it to one receipt.
        // Without it the next run's opening balance would grow by 100 for each further call.
        if (ievietots) return;
        ievietots = true;
        db::SaveScope save(*cita);
        const qint64 pv = db::insertReturning(
            *cita,
            QStringLiteral(
                "INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                "NELEGALIZ) VALUES (:N, :K, 'S-99', '01.02.2024', '01.02.2024', 'F') RETURNING ISN"),
            {{"N", nodala}, {"K", klients}});
        db::Query q(*cita, QStringLiteral(
                               "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                               "PARD_CENA) VALUES (:PV, :P, 100, 9.99, 0, 21, 12)"));
        q.setParams({{"PV", pv}, {"P", maize}});
        q.exec();
        save.commit();
    };
    const rep::Document d = testlib::arSesiju(*f).prepare();
    // Without this check the test would also pass if the hook were never called.
    EXPECT_TRUE(ievietots);
    EXPECT_EQ(textsOf(d, "AtlikumsTXT").value(0), "Sāk.atl.=4.000     14.000");
    // The old total is the opening 4 at 1.20. The new receipt is dated before the period, at 9.99,
    // so reading it would change both the quantity and the price.
    EXPECT_EQ(textsOf(d, "shSakAtlSumma"), QStringList{"4.800"});
    // the next run sees it
    f->QuickRep1.onRow = nullptr;
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "AtlikumsTXT").value(0),
              "Sāk.atl.=104.000    114.000");
}

} // namespace
