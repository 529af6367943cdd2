/*
 * Takes the settings window through two lifetimes in one test: an empty first start, some edits,
 * close and delete, then a second window that must show what the first one left. Settings pass
 * through two stores, the registry key and the N_ISI2 row that holds the department. Order
 * matters: both stores are checked after the first window is deleted, and the altered values must
 * be in the key before the second is made.
 */
#include "exchange/warehouse/RubexAutoProcessForm.h"
#include "common/data/LietotajaAizsardziba.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QStringList kRubexIzvelne = {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                              QStringLiteral("Rubex automātiskie procesi")};

QString RubexAtslega() {
    return reg::root() + QStringLiteral("\\RubexAutoProcess");
}

} // namespace

// First start without a key: everything empty, no client in any target, the department from the firm's
// row, every job's button on. At the program's end the key is made with the
// passwords protected, and read back the next time; a target without its client value gets client 1.
TEST_F(KlerkaDiena, RubexWindowSettingsFromItsMenuEntry) {
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
    // With the firm's department cleared the window has nothing to select, hence the key 0 and the
    // combo index -1 below.
    db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET E_SHOP_ISNODALA_IN = NULL")).exec();
    c().shared().commitRetaining();
    auto* h = Atvert<TRubexAutoProcess>(kRubexIzvelne);
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(h->NodalasAtslega(), 0);
    EXPECT_EQ(h->cmbNodala->currentIndex(), -1);
    for (int i = 0; i < TRubexAutoProcess::kLtMerki; ++i)
        EXPECT_EQ(h->LtKlients(i), 0) << i;
    EXPECT_TRUE(h->edVisionPath->text().isEmpty());
    EXPECT_FALSE(h->chkRubexAutoProcess->isChecked());
    EXPECT_EQ(h->edFTPTirgavaParole->echoMode(), QLineEdit::Password);
    // the log starts as one empty line, which the first replacing line takes
    EXPECT_EQ(h->StatusaRindas(), QStringList{QString()});
    // The flag true replaces the last line, its absence appends: "pirmā" takes the empty line,
    // "otrā" is added after it and "trešā" overwrites "otrā", so three calls leave two lines.
    h->AddStatus(QStringLiteral("pirmā"), true);
    h->AddStatus(QStringLiteral("otrā"));
    h->AddStatus(QStringLiteral("trešā"), true);
    EXPECT_EQ(h->StatusaRindas(), (QStringList{QStringLiteral("pirmā"), QStringLiteral("trešā")}));
    EXPECT_FALSE(h->StatusaRindas().join(u'|').contains(QStringLiteral("slepens")));

    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("edVisionPath"), QStringLiteral("/vision"));
    w.type(QStringLiteral("edFTPTirgavaParole"), QStringLiteral("slepens"));
    w.type(QStringLiteral("edFTP_LT2_Parole"), QStringLiteral("lt2"));
    h->chkRubexAutoProcess->setChecked(true);
    h->cmbNodala->setCurrentIndex(h->cmbNodala->findData(nodala));
    // The lt array counts from 0 and the registry names from 1, so lt[1] is stored under FTP_LT2.
    // The client's key is kept here to compare with the stored integer later.
    const int klients = h->lt[1].klients->itemData(1).toInt();
    h->lt[1].klients->setCurrentIndex(1);
    w.press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
    // Closing only hides the window: the getter still returns the same object, and the delete is
    // what clears the global pointer.
    EXPECT_EQ(GetRubexAutoProcess(nullptr, {}), h);
    delete h;
    EXPECT_EQ(RubexAutoProcess, nullptr);

    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 E_SHOP_ISNODALA_IN FROM N_ISI2")), nodala);
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(RubexAtslega(), false));
        EXPECT_EQ(k.readString(QStringLiteral("VisionPath")), QStringLiteral("/vision"));
        EXPECT_TRUE(k.readBool(QStringLiteral("RubexVisionAutoFlag")));
        EXPECT_FALSE(k.readBool(QStringLiteral("RubexTirgavaAutoFlag")));
        const QString glabata = k.readString(QStringLiteral("FTPTirgavaParole"));
        EXPECT_NE(glabata, QStringLiteral("slepens"));
        EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(glabata));
        EXPECT_EQ(k.readInteger(QStringLiteral("FTP_LT2_Klients")), klients);
        EXPECT_FALSE(k.readBool(QStringLiteral("FTP_LT1_FTPS")));
        // an older version's plain password and a target without its client value
        k.writeString(QStringLiteral("FTP_LT2_Parole"), QStringLiteral("vecs"));
        k.deleteValue(QStringLiteral("FTP_LT3_Klients"));
    }
    auto* h2 = Atvert<TRubexAutoProcess>(kRubexIzvelne);
    ASSERT_TRUE(h2);
    EXPECT_EQ(h2->NodalasAtslega(), nodala);
    EXPECT_EQ(h2->edVisionPath->text(), QStringLiteral("/vision"));
    EXPECT_TRUE(h2->chkRubexAutoProcess->isChecked());
    EXPECT_EQ(h2->edFTPTirgavaParole->text(), QStringLiteral("slepens"));
    EXPECT_EQ(h2->lt[1].parole->text(), QStringLiteral("vecs"));
    EXPECT_EQ(h2->LtKlients(1), klients);
    // The count is 1 when client 1 exists and 0, no client, when it doesn't, so the expectation
    // fits either database.
    EXPECT_EQ(h2->LtKlients(2), db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = 1")));
    delete h2;
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(RubexAtslega(), false));
    // The plain password was read as it stood, and the second window's end wrote it back
    // protected.
    EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(k.readString(QStringLiteral("FTP_LT2_Parole"))));
}
