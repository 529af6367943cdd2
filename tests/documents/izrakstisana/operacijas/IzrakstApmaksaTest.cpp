/*
 * Runs the waybill payment code against a test database and checks what it leaves there. Tests pay
 * through VeicCekaApmaksu, ApmaksatIzrPavadzimi or the payment window, then read back the payment
 * rows in O_APMAKS, their links in O_APMPAV and the paid sum on the waybill in O_PAVOUT. The three
 * have to agree: the linked part of a payment raises the paid sum, and the rest stays on the
 * payment as a remainder. The connection, user data and waybill come from the base fixture, so its
 * SetUp must run first.
 */
#include "documents/izrakstisana/operacijas/IzrakstApmaksa.h"
#include "documents/izrakstisana/logs/ApmaksatPZForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

class IzrakstApmaksaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (2, 'Karte')");
        // The debt is the total less returns less what is already paid, so it starts at exactly
        // 100 here.
        izpildit("UPDATE O_PAVOUT SET KOPSUMMA=100, ATGPRECSUM=0, APMAKS_SUM=0 WHERE ISN=:P", {{"P", pav}});
        commit();
    }
    // The amounts are raw text, which lets a test pass blanks, words or a decimal comma. The
    // document number has 18 characters; the expected rows hold only its first 15,
    // MAKSA-012345678.
    IzrPavadzimesApmaksa apmaksa(const QString& s1, const QString& s2 = {}, const QString& s3 = {}) {
        IzrPavadzimesApmaksa a;
        a.Summas = {s1, s2, s3};
        a.Veidi = {1, 2, 1};
        a.Datums = QDate(2024, 5, 3);
        a.Dokuments = QStringLiteral("MAKSA-0123456789-X");
        a.Debets = QStringLiteral("2310");
        a.KreditsPVN = QStringLiteral("5721");
        return a;
    }
    // "linked|remainder|kind|document|debit|VAT credit|link" of the waybill's payments in order
    QStringList maksajumi() {
        // The left join keeps payments that have no link row. Their last field is read as a
        // string, so a missing link shows as empty and not as 0.
        db::Query q(c(),
                    QStringLiteral("SELECT A.APMAKS_SUM, A.PARPALIKUM, A.ISAPMAKSVEIDS, A.APMAKS_DOK, "
                                   "A.DEBETS, A.KREDITSPVN, L.SUMMA FROM O_APMAKS A LEFT JOIN O_APMPAV L "
                                   "ON L.ISAPMAKS = A.ISN ORDER BY A.ISN"));
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(q.field(0).asDouble())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asInt())
                     .arg(q.field(3).asString(), q.field(4).asString(), q.field(5).asString(),
                          q.field(6).asString());
        return r;
    }
    // Read from the waybill itself, so it can be checked against the links listed by maksajumi().
    double apmaksats() { return skaitlis("SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}); }
};

TEST_F(IzrakstApmaksaTests, TwoPaymentsOfOneReceiptRaiseThePaidSumAndLockTheWaybill) {
    const qint64 a = VeicCekaApmaksu(c(), d, d, pav, 1, 6);
    const qint64 b = VeicCekaApmaksu(c(), d, d, pav, 2, 4);
    // Each call makes its own payment row, even for the same waybill and day.
    EXPECT_NE(a, b);
    db::Query q(c(), QStringLiteral(
                         "SELECT A.APMAKS_DOK, A.SANEM_IZR, A.ISKLIENT, L.NR_PAVADZ, L.SUMMA FROM O_APMAKS "
                         "A JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE L.ISPAVADZ=:P ORDER BY A.ISN"));
    q.setParam(u"P", pav);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(q.field(0).asString())
                 .arg(q.field(1).asInt())
                 .arg(q.field(2).asInt())
                 .arg(q.field(3).asString())
                 .arg(q.field(4).asDouble());
    // Both payments take the waybill number L1 as their document, and each link carries only its
    // own amount.
    EXPECT_EQ(r, (QStringList{"L1|2|401|L1|6", "L1|2|401|L1|4"}));
    db::Query h(c(), QStringLiteral(
                         "SELECT APMAKS_SUM, ISAPMAKSVEIDS, PZ_BLOK, APMAKS_DOK FROM O_PAVOUT WHERE ISN=:P"));
    h.setParam(u"P", pav);
    h.open();
    // 6 + 4 = 10, and the kind checked next is 2, that of the later payment.
    EXPECT_DOUBLE_EQ(h.field(0).asDouble(), 10);
    EXPECT_EQ(h.field(1).asInt(), 2);
    EXPECT_EQ(h.field(2).asString(), QStringLiteral("T"));
    EXPECT_EQ(h.field(3).asString(), QStringLiteral("L1"));
    // An unknown waybill raises an error.
    EXPECT_THROW(VeicCekaApmaksu(c(), d, d, 999999, 1, 1), core::Error);
}

TEST_F(IzrakstApmaksaTests, ThreeAmountsLinkUpToTheDebtAndKeepTheExcess) {
    EXPECT_EQ(
        ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav,
                             apmaksa(QStringLiteral("60"), QStringLiteral("abc"), QStringLiteral(" 40 "))),
        QString());
    // "abc" counts as no amount and leaves no row, while the spaces around 40 are ignored. The 40
    // keeps kind 1 from the third position, so skipping an amount does not shift the kinds.
    EXPECT_EQ(maksajumi(),
              (QStringList{"60|0|1|MAKSA-012345678|2310|5721|60", "40|0|1|MAKSA-012345678|2310|5721|40"}));
    EXPECT_DOUBLE_EQ(apmaksats(), 100);
    // The log row repeats the shortened document number and writes the amount with two decimals.
    // Only the payment of 60 matches this text, hence one row.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE='O_APMAKS' AND NUMURS='MAKSA-012345678' "
                       "AND PIEZIMES='Summa=60.00 Isapmaksveids=1 Avanss=F'"),
              1);

    // 120 against a debt of 100: 100 linked, 20 left; a further amount is all remainder
    izpildit("DELETE FROM O_APMPAV");
    izpildit("DELETE FROM O_APMAKS");
    // The waybill holds its own paid sum, so it is set back too, making the debt 100 again.
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM=0");
    commit();
    EXPECT_EQ(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav,
                                   apmaksa(QStringLiteral("120"), QStringLiteral("5"))),
              QString());
    // The first amount uses up the debt: 100 linked, 120 - 100 = 20 left. The 5 then meets a debt
    // of 0, so it gets a payment row but no link, and its last field is empty.
    EXPECT_EQ(maksajumi(),
              (QStringList{"100|20|1|MAKSA-012345678|2310|5721|100", "0|5|2|MAKSA-012345678|2310|5721|"}));
    EXPECT_DOUBLE_EQ(apmaksats(), 100);
    // The waybill takes the kind of the last payment, 2, although nothing of that payment was
    // linked.
    EXPECT_EQ(skaitlis("SELECT ISAPMAKSVEIDS FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 2);
}

// Less than half a cent over the debt is no remainder; the waybill takes the payment's document,
// date and kind.
TEST_F(IzrakstApmaksaTests, AmountJustAboveTheDebtIsLinkedWhole) {
    // A decimal comma is accepted. The excess is 100.004 - 100 = 0.004, under half a cent, so the
    // row shows 100 with remainder 0.
    IzrPavadzimesApmaksa a = apmaksa(QStringLiteral("100,004"));
    a.Veidi = {2, 1, 1};
    EXPECT_EQ(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav, a), QString());
    EXPECT_EQ(maksajumi(), QStringList{"100|0|2|MAKSA-012345678|2310|5721|100"});
    db::Query q(c(), QStringLiteral("SELECT APMAKS_SUM, APMAKS_DOK, APMAKS_DAT, ISAPMAKSVEIDS FROM O_PAVOUT "
                                    "WHERE ISN=:P"));
    q.setParam(u"P", pav);
    q.open();
    EXPECT_DOUBLE_EQ(q.field(0).asDouble(), 100);
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("MAKSA-012345678"));
    EXPECT_EQ(q.field(2).asDate(), QDate(2024, 5, 3));
    EXPECT_EQ(q.field(3).asInt(), 2);
}

TEST_F(IzrakstApmaksaTests, RefusalsAndAFailureWriteNothing) {
    // all amounts 0 or empty
    EXPECT_EQ(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav,
                                   apmaksa(QStringLiteral("0"), {}, QStringLiteral("x"))),
              QString());
    // An empty result is also what success returns, so only the missing rows show that nothing was
    // paid.
    EXPECT_EQ(maksajumi(), QStringList());

    // Locks 3 May 2024, the date that apmaksa() puts on every payment.
    izpildit("INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '03.05.2024', 'T')");
    commit();
    EXPECT_EQ(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav, apmaksa(QStringLiteral("10"))),
              QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!"));
    IzrPavadzimesApmaksa sodien = apmaksa(QStringLiteral("10"));
    // The day after the locked one, so the lock cannot cause this refusal; the limit to the
    // current day does.
    sodien.Datums = QDate(2024, 5, 4);
    sodien.TikaiTekosaDiena = true;
    EXPECT_EQ(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav, sodien),
              QStringLiteral("Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!"));
    EXPECT_EQ(maksajumi(), QStringList());

    // the setting allows locked days
    izpildit("UPDATE N_ISI2 SET ISILAUTAPMAKSAT='T'");
    commit();
    EXPECT_EQ(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav, apmaksa(QStringLiteral("10"))), QString());
    // This payment of 10 stays and is the baseline for the rollback checks below.
    EXPECT_EQ(maksajumi().size(), 1);

    // the third amount fails: the first two and their log rows go too
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_APM 'apturēts'"));
    commit();
    // Fires only for the amount 3, so the payments of 1 and 2 are already inserted when the error
    // comes.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_APM_BI FOR O_APMAKS BEFORE INSERT AS BEGIN IF "
                                        "(NEW.APMAKS_SUM = 3) THEN EXCEPTION ZV_APM; END"));
    commit();
    // Counted before the call, because earlier steps may have logged rows of their own.
    const double zurnals = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS");
    EXPECT_THROW(ApmaksatIzrPavadzimi(c(), d.LietotajaDati(), pav,
                                      apmaksa(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"))),
                 core::Error);
    EXPECT_EQ(maksajumi().size(), 1);
    EXPECT_DOUBLE_EQ(apmaksats(), 10);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), zurnals);
}

TEST_F(IzrakstApmaksaTests, WindowShowsTheDebtAndPaysTheWaybill) {
    ui::ScriptedMessages zinas;
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM=30.004, ATGPRECSUM=10, NELEGALIZ='T' WHERE ISN=:P",
             {{"P", pav}});
    commit();
    TApmaksatPZ* w = GetApmaksatPZ(nullptr, d);
    EXPECT_EQ(GetApmaksatPZ(nullptr, d), w);
    w->setProperty("Pavadzime", pav);
    w->setProperty("ApmaksasVeids", 2);
    w->show();
    // 100 - 30.004 - 10 = 59.996, offered to the cent as 60. The returned sum lowers the debt just
    // as a payment does.
    EXPECT_EQ(w->shSumma[0]->text(), QStringLiteral("60"));
    EXPECT_EQ(w->shSumma[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->shApmaksDok->text(), QStringLiteral("L1"));
    for (QComboBox* b : w->cmbApmaksVeids)
        EXPECT_EQ(b->currentData().toInt(), 2);
    EXPECT_TRUE(w->chkApmaksaNeapst->isChecked());
    w->btApmaksatClick();
    EXPECT_FALSE(w->isVisible());
    // The second amount of 0 makes no row. The document is the waybill number the window filled
    // in, and the accounts were left blank.
    EXPECT_EQ(maksajumi(), QStringList{"60|0|2|L1|||60"});
    EXPECT_DOUBLE_EQ(apmaksats(), 90);
    // The flag set on the waybill reaches the payment by way of the ticked box.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS WHERE NELEGALIZ='T'"), 1);
    // GetApmaksatPZ hands out the same window again while it exists, so it is deleted to keep its
    // state out of other tests.
    delete w;
}

// With the kinds kept per department, the window offers the kinds of each waybill's own department,
// not those of the first waybill it showed.
TEST_F(IzrakstApmaksaTests, WindowOffersTheKindsOfEachWaybillsDepartment) {
    izpildit("UPDATE N_ISI2 SET APMSHOWNODALA = 'T'");
    const int otra = nodala();
    // Runs before kind 3 is inserted, so the existing kinds go to department 101 and the new one
    // stays in the other department.
    izpildit("UPDATE O_APMKONTI SET ISNODALA = 101");
    izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, ISNODALA) VALUES (3, 'Otrās kase', :N)", {{"N", otra}});
    const int otraPav = pavadzime("L2");
    izpildit("UPDATE O_PAVOUT SET ISNODALA = :N, ISAPMAKSVEIDS = 3 WHERE ISN = :P",
             {{"N", otra}, {"P", otraPav}});
    commit();
    TApmaksatPZ* w = GetApmaksatPZ(nullptr, d);
    const auto veidi = [w] {
        QStringList r;
        for (int i = 0; i < w->cmbApmaksVeids[2]->count(); ++i)
            r << w->cmbApmaksVeids[2]->itemText(i);
        return r;
    };
    w->setProperty("Pavadzime", pav);
    w->show();
    EXPECT_TRUE(veidi().contains(QStringLiteral("Karte")));
    EXPECT_FALSE(veidi().contains(QStringLiteral("Otrās kase")));
    w->hide();
    w->setProperty("Pavadzime", otraPav);
    w->show();
    // An exact match: the kinds listed for the first waybill must be gone, not merely joined by
    // the new one.
    EXPECT_EQ(veidi(), QStringList{"Otrās kase"});
    // No kind was set on the window here, so the preselected 3 comes from the waybill.
    EXPECT_EQ(w->cmbApmaksVeids[0]->currentData().toInt(), 3);
    delete w;
}

TEST(IzrakstApmaksa, PaidWithinACent) {
    // 10 - 9.995 leaves half a cent, which counts as paid; 10 - 9.98 leaves two cents, which does
    // not.
    EXPECT_TRUE(PavadzimeApmaksata(10, 0, 9.995));
    EXPECT_TRUE(PavadzimeApmaksata(10, 10, 0));
    EXPECT_FALSE(PavadzimeApmaksata(10, 0, 9.98));
}

} // namespace
