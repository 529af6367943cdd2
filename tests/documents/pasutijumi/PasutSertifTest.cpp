/*
 * Tests the choice of a certificate for an order line, first through the functions that build the
 * list and format its entries, then through the window that writes the choice into the line's
 * dataset. Both tests rest on the four certificates the fixture commits, which differ in balance
 * and department. The window is given its header and line datasets before it is shown, and what it
 * allows depends on whether the line dataset is in edit mode.
 */
#include "common/data/MainFormDati.h"
#include "documents/pasutijumi/PasutSertifForm.h"
#include "platform/db/DataSet.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/WindowDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

class PasutSertifTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        p = prece("S-1");
        // Adds a certificate and returns its key. An invalid QVariant stores NULL, meaning no end
        // date; a real date is stored as midnight.
        const auto sert = [this](const char* nos, const QVariant& lidz) {
            return ievietot(
                "INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES (:N, :D)",
                {{"N", QString::fromUtf8(nos)},
                 {"D", lidz.isValid() ? db::Value(QDateTime(lidz.toDate(), QTime())) : db::Value()}});
        };
        s1 = sert("Partija 1", QDate(2025, 12, 31));
        s2 = sert("Partija 2", QVariant());
        s3 = sert("Sava", QVariant());
        s4 = sert("Citur", QVariant());
        const QDate d(2024, 3, 1);
        // In nodA s1 has 5 and s2 has 0, s4 has stock in nodB alone, and s3 has no receipt: it
        // appears in the lists because it is passed as the line's own.
        sanemt(p, nodA, 5, d, "F", 1, 0, s1);
        sanemt(p, nodA, 0, d, "F", 1, 0, s2);
        sanemt(p, nodB, 4, d, "F", 1, 0, s4); // another department's batch
        commit();
    }
    // Returns the keys in the order offered, so the comparisons check the sorting as well as the
    // content.
    QList<int> atslegas(bool arAtlikumu, bool bezNulles) {
        QList<int> r;
        for (const PasutSertifikats& s :
             PasutSertifikati(c(), p, nodA, s3, arAtlikumu, QDate(2024, 3, 5), bezNulles))
            r << s.isn;
        return r;
    }
    int p = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
};

TEST_F(PasutSertifTests, ZeroFilterKeepsTheLinesOwnAndTextsShowValidUntil) {
    EXPECT_EQ(atslegas(true, false), (QList<int>{s3, s2, s1}));
    EXPECT_EQ(atslegas(true, true), (QList<int>{s3, s1})); // the line's own stays at 0
    EXPECT_EQ(atslegas(false, true), (QList<int>{s3}));    // without balances every one is 0

    // The name part fills 51 columns and the number is right-aligned in 8: one letter plus 50
    // spaces, then "    5.00".
    EXPECT_EQ(SertifikataTeksts("A", 5, QDate()), "A" + QString(50, ' ') + "    5.00");
    // The date 31.12.1899 counts as no date, just like an invalid one.
    EXPECT_EQ(SertifikataTeksts("Ā", -1.5, QDate(1899, 12, 31)), "Ā" + QString(50, ' ') + "   -1.50");
    // Name and date text take 30 columns, so 21 spaces fill them up to 51.
    EXPECT_EQ(SertifikataTeksts("Partija", 12.5, QDate(2025, 12, 31)),
              "Partija Derīgs līdz 31.12.2025" + QString(21, ' ') + "   12.50");
    const QString garss(60, QChar(0x0161));
    EXPECT_EQ(SertifikataTeksts(garss, 1, QDate()), garss + "    1.00"); // longer names stay whole
}

// The window on a line being edited: choosing writes the line's certificate, deleting empties it;
// on a line only browsed, nothing can change.
TEST_F(PasutSertifTests, ChoosesOnlyWhileTheLineIsEdited) {
    const int h = pasutijums("SE-1", QDate(2024, 3, 5));
    const int r = rinda(h, p, 2);
    izpildit("UPDATE O_PASPRC SET ISSERTIF = :S WHERE ISN = :R", {{"S", s3}, {"R", r}});
    commit();
    // Makes the list use balances. With the zero filter off it holds s3, s2 and s1, the 3 entries
    // expected below.
    d.ISISERTARATLIK = true;
    db::DataSet galva(c()), rindas(c());
    galva.setSelectSql("SELECT ISN, ISNODALA, DATUMS FROM O_PASPAV WHERE ISN = :H");
    galva.setParam("H", h);
    galva.open();
    rindas.setSelectSql("SELECT ISN, ISPRECE, ISSERTIF FROM O_PASPRC WHERE ISPASPAV = :H");
    rindas.setParam("H", h);
    rindas.setKeyField("ISN");
    // Posting writes the certificate alone, found by the key the row had when it was read.
    rindas.setUpdateSql({}, "UPDATE O_PASPRC SET ISSERTIF = :ISSERTIF WHERE ISN = :OLD_ISN", {}, {});
    rindas.open();

    testlib::useTestFont();
    auto* f = new TPasutSertif(nullptr, d);
    PasutSertif = f;
    f->Rinda = &rindas;
    f->Galva = &galva;
    testlib::showAndSettle(f);
    EXPECT_EQ(f->ComboSertif->count(), 3);
    EXPECT_EQ(f->ComboSertif->currentData().toInt(), s3);
    EXPECT_FALSE(f->ComboSertif->isEnabled());
    EXPECT_EQ(testlib::disabledCommands(f), (QStringList{"Dzēst", "Sertifikāts"}));
    // The handler is called directly because click() does nothing on a disabled button; the
    // handler itself must refuse as well.
    f->btDeleteClick();
    EXPECT_EQ(rindas.field(u"ISSERTIF").asInt(), s3);
    f->hide();

    rindas.edit();
    // Hides zero balances: s2 drops out and 2 entries remain once the window is shown again.
    f->chkNeradit0->setChecked(true);
    testlib::showAndSettle(f);
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_EQ(testlib::disabledCommands(f), QStringList());
    EXPECT_EQ(f->ComboSertif->count(), 2);
    f->ComboSertif->setCurrentIndex(f->ComboSertif->findData(s1));
    // Qt sends activated() for a user's choice, not for setCurrentIndex(), so the test has to send
    // it.
    emit f->ComboSertif->activated(f->ComboSertif->currentIndex());
    EXPECT_EQ(rindas.field(u"ISSERTIF").asInt(), s1);
    f->btDelete->click();
    // Deleting must leave NULL, not key 0.
    EXPECT_TRUE(rindas.field(u"ISSERTIF").isNull());
    rindas.post();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISN = :R AND ISSERTIF IS NULL", {{"R", r}}), 1);
    // The first window is gone before the second is built, so the tick cannot come from a live
    // window.
    delete f;
    // the switch is kept for the next run
    TPasutSertif otrs(nullptr, d);
    EXPECT_TRUE(otrs.chkNeradit0->isChecked());
}

} // namespace
