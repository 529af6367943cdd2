/*
 * Exports returns as VISION files into a temporary folder and compares their bytes with stored
 * golden files, after checking the unit, quantity and folder helpers on their own. An export gives
 * back an error, the list of files and warnings, and it marks the return through FTP_STATUSS,
 * which the tests read back as text. The fixture gives goods and clients overlong or incomplete
 * values, so that the golden files cover those cases too. The decimal separator is shared by the
 * whole process, so the fixture sets it before a test and puts it back afterwards.
 */
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "common/output/VisionIeraksti.h"
#include "documents/atgriezsana/AtgrVision.h"
#include "platform/core/NumberFormat.h"
#include "tests/testlib/Golden.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class AtgrVision : public AtgrVide {
protected:
    void SetUp() override {
        AtgrVide::SetUp();
        core::setDecimalSeparator(QLatin1Char(','));
        const int g1 = ievietot("INSERT INTO N_PRGRUP (GNOS, GNOS2) VALUES ('Pārtika', 'PART')");
        // This group has no second name. Y1 is put into it below, and such goods are left out of
        // the export with a warning.
        const int g2 = ievietot("INSERT INTO N_PRGRUP (GNOS, GNOS2) VALUES ('Bez', '')");
        izpildit(
            "UPDATE N_KLPREC SET ARTIKULS2 = 'X-2', ARTIKULS3 = 'X-3', GNOS = :G, SKKASTE = 12, SKPALETE = "
            "1234567, MERVIENIBA = 'kg', ISPRGRUPA = :P WHERE ISN = :X",
            {{"G", QString("Ļoti gara preces nosaukuma daļa ") + QString(40, 'z')},
             {"P", g1},
             {"X", preceX}});
        izpildit("UPDATE N_KLPREC SET GNOS = 'Ūdens', MERVIENIBA = 'pac', ISPRGRUPA = :P WHERE ISN = :Y",
                 {{"P", g2}, {"Y", preceY}});
        bezGrupas = prece("BEZGRUPAS");
        // Points at a group key that does not exist, a different case from a group without a
        // second name: the export gives no warning for these goods.
        izpildit("UPDATE N_KLPREC SET ISPRGRUPA = 999 WHERE ISN = :P", {{"P", bezGrupas}});
        izpildit(
            "UPDATE N_KLIENT SET VALSTS = 'LV', ADRESE = 'Rīgas iela 1', ADRESE2 = 'Otrā adrese 2', "
            "PASTINDEKS = 'LV-1010', GNOS = :G WHERE ISN = :K",
            {{"G", "Piegādātājs ar ļoti garu nosaukumu, kas neietilpst septiņdesmit zīmēs un pabīda pārējo"},
             {"K", piegadatajs}});
        // The code has 29 characters, past the 20 its own text speaks of.
        izpildit("UPDATE N_KLIENT SET IDKODS = 'PIRCEJA-KODS-AR-GARUMU-PAR-20' WHERE ISN = :K",
                 {{"K", pircejs}});
        commit();
    }
    void TearDown() override {
        // Without this, tests that run later in the same process would format numbers with a
        // comma.
        core::setDecimalSeparator(QLatin1Char('.'));
        AtgrVide::TearDown();
    }
    // The file's bytes against the golden one (written anew with ZOVADE_UPDATE_GOLDEN=1).
    void zelta(const QString& fails, const QString& zeltaVards) {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
        const QByteArray ir = f.readAll();
        const QString cels =
            QDir(testlib::sourceDir()).filePath("tests/documents/atgriezsana/vision/" + zeltaVards);
        QFile z(cels);
        // In this mode the golden file is overwritten with the fresh output and nothing is
        // compared, so such a run proves nothing about the content.
        if (qEnvironmentVariableIntValue("ZOVADE_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(z.open(QIODevice::WriteOnly));
            z.write(ir);
            return;
        }
        ASSERT_TRUE(z.open(QIODevice::ReadOnly)) << cels.toStdString();
        EXPECT_EQ(ir, z.readAll()) << zeltaVards.toStdString();
    }
    // A null status counts as 0, so a return that was not exported reads "0" and an exported one
    // "1".
    QString statuss(int h) {
        return db::scalarValue(c(), "SELECT COALESCE(FTP_STATUSS, 0) FROM O_ATGPAV WHERE ISN = :H",
                               {{"H", h}})
            .toString();
    }
    QTemporaryDir vision;
    int bezGrupas = 0;
};

TEST_F(AtgrVision, UnitsAndQuantitiesAsVisionReadsThem) {
    const struct {
        QString vieniba, kods;
    } vienibas[] = {{"kg", "KG"}, {"Kg", "KG"},   {"m", "M"},      {"m.", "M"},       {"m3", "M2"},
                    {"M2", "M2"}, {"pac", "VNT"}, {"PAC.", "PAK"}, {"iePAKa", "PAK"}, {"gab.", "VNT"}};
    // Case is ignored, and a unit without a match becomes VNT. The dot matters: "pac" gives VNT
    // but "PAC." gives PAK, and PAK is also found inside a longer word.
    for (const auto& v : vienibas)
        EXPECT_EQ(VisionMervieniba(v.vieniba), v.kods) << v.vieniba.toStdString();
    // The result is nine characters wide with two decimals. Zeros go in front of the minus sign,
    // giving `0000-3,00`. A longer number is cut at the ninth character and not rounded:
    // 1234567.891 ends in `,8`.
    EXPECT_EQ(VisionDaudzums(5), "000005,00");
    EXPECT_EQ(VisionDaudzums(-3), "0000-3,00");
    EXPECT_EQ(VisionDaudzums(1234567.891), "1234567,8");
    core::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(VisionDaudzums(2.5), "000002.50");
    // an empty root is the report folder's, never the drive's
    EXPECT_EQ(VisionMape("", "/home/u/atskaites"), "/home/u/atskaites/DATA/IN");
    EXPECT_EQ(VisionMape("/srv/vision/", "/x"), "/srv/vision/DATA/IN");
}

TEST_F(AtgrVision, FilesOfBothDirectionsEqualTheGoldenOnes) {
    const int strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, KODS) VALUES (:K, 'Filiāle', "
                              "'Filiāles iela 5', 'FIL-01')",
                              {{"K", pircejs}});
    const int uz = atgr("ATG-1", QDate(2026, 3, 5));
    rinda(uz, preceX, 5);
    rinda(uz, preceY, -3);
    rinda(uz, preceX, 1.5);
    rinda(uz, bezGrupas, 1);
    const int no = atgr("ATG-2", QDate(2026, 3, 6), 2, nodA, pircejs);
    // Ties the return to the buyer's branch, whose own address and code belong to the case of the
    // `SP_strukturvieniba` golden file.
    izpildit("UPDATE O_ATGPAV SET ISKLSTRV = :S WHERE ISN = :H", {{"S", strv}, {"H", no}});
    rinda(no, preceY, 2);
    // a long key names its files whole
    izpildit("UPDATE O_ATGPAV SET ISN = 1234567 WHERE ISN = :H", {{"H", no}});
    // The lines must carry the new key as well, because a return without lines is refused.
    izpildit("UPDATE O_ATGPRC SET ISATGPAV = 1234567 WHERE ISATGPAV = :H", {{"H", no}});
    commit();
    const QString mape = VisionMape(vision.path(), {});

    AtgrVisionRezultats r = AtgrEksportsVISION(c(), d, uz, mape);
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    // Keys are padded with zeros to six digits, so key 42 would give `SP000042`. SP carries the
    // client's key, SK and SO the return's. The seven digits of 1234567 are kept whole.
    const QString sp = QString("SP%1").arg(piegadatajs, 6, 10, QChar('0'));
    const QString sk = QString("SK%1").arg(uz, 6, 10, QChar('0'));
    const QString so = QString("SO%1").arg(uz, 6, 10, QChar('0'));
    EXPECT_EQ(r.faili, QStringList({mape + "/" + sp, mape + "/" + sk, mape + "/" + so}));
    EXPECT_EQ(r.bridinajumi,
              QStringList({"Prece ir bez preču grupas 2. nosaukuma, nesūtīsies uz VISION Y1 Ūdens"}));
    zelta(mape + "/" + sp, "SP_piegadatajs");
    zelta(mape + "/" + sk, "SK_piegadatajam");
    zelta(mape + "/" + so, "SO_piegadatajam");
    EXPECT_EQ(statuss(uz), "1");

    r = AtgrEksportsVISION(c(), d, 1234567, mape);
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    // The third file is SO for a return to the supplier and PO for one from a buyer. `value` gives
    // an empty text when the list is shorter, so a missing file fails the check without a crash.
    EXPECT_EQ(QFileInfo(r.faili.value(2)).fileName(), "PO1234567");
    EXPECT_EQ(QFileInfo(r.faili.value(0)).fileName(), QString("SP%1").arg(pircejs, 6, 10, QChar('0')));
    zelta(r.faili.value(0), "SP_strukturvieniba");
    zelta(r.faili.value(2), "PO_pircejs");
    EXPECT_EQ(statuss(1234567), "1");
}

TEST_F(AtgrVision, RefusalsAndAnUnwritableFolderLeaveTheReturnUnmarked) {
    const int tuksa = atgr("T-1", QDate(2026, 3, 5));
    const int h = atgr("ATG-3", QDate(2026, 3, 5));
    rinda(h, preceX, 1);
    commit();
    // Runs before the folder is blocked, so the refusal comes from the missing lines and not from
    // the disk.
    AtgrVisionRezultats r = AtgrEksportsVISION(c(), d, tuksa, VisionMape(vision.path(), {}));
    EXPECT_EQ(r.kluda.teksts, "Pavadzīmei nav rindu, uz VISION nav ko sūtīt !!!");
    EXPECT_TRUE(r.faili.isEmpty());
    // a file where the folder should be
    QFile bloks(vision.filePath("DATA"));
    ASSERT_TRUE(bloks.open(QIODevice::WriteOnly));
    bloks.close();
    r = AtgrEksportsVISION(c(), d, h, VisionMape(vision.path(), {}));
    EXPECT_NE(r.kluda.nr, 0);
    EXPECT_EQ(statuss(h), "0");
    EXPECT_EQ(statuss(tuksa), "0");
}

} // namespace
