#include "Klasifikatori/preces/MinimumaAprekins.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class MinimumaAprekinsTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        grupa = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Piens')");
        p = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PIEGSK) VALUES ('P', :G, 2)", {{"G", grupa}});
        n1 = nodala();
        n2 = nodala();
        n3d = ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Plaukts', 'T')");
        // four selling days, one of them exceptional (50), two waybills on one day
        pardot(p, n1, 10, QDate(2026, 3, 2));
        pardot(p, n1, 7, QDate(2026, 3, 5));
        pardot(p, n1, 5, QDate(2026, 3, 5));
        pardot(p, n1, 50, QDate(2026, 3, 9));
        pardot(p, n1, 8, QDate(2026, 4, 1));
        // outside the period, transfers and the 3D place do not count
        pardot(p, n1, 1000, QDate(2026, 2, 28));
        parvietot(p, n1, n2, 500, QDate(2026, 3, 3));
        pardot(p, n3d, 40, QDate(2026, 3, 3));
        ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 7)",
                 {{"P", p}, {"N", n2}});
        commit();
    }
    double minimums(int prece, int n) {
        return skaitlis("SELECT DAUDZUMS FROM O_MINIMUMI WHERE ISPRECE=:P AND ISNODALA=:N",
                        {{"P", prece}, {"N", n}});
    }
    int rindas() { return int(skaitlis("SELECT COUNT(*) FROM O_MINIMUMI")); }

    const MinimumaParametri marts{QDate(2026, 3, 1), QDate(2026, 4, 1), 1};
    int grupa = 0, p = 0, n1 = 0, n2 = 0, n3d = 0;
};

// total 80 over 4 days, average 20; the day of 50 left out: 30 / 32 days × 30 / 2 deliveries = 14.06 -> 15
TEST_F(MinimumaAprekinsTest, NoDienasPardosanam) {
    QStringList statuss;
    AprekinatMinimumu(c(), d.LietotajaDati(), p, marts, [&](const QString& r) { statuss << r; });
    EXPECT_EQ(minimums(p, n1), 15);
    // a department without sales keeps its minimum and says so
    EXPECT_EQ(minimums(p, n2), 7);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISNODALA=:N", {{"N", n3d}}), 0);
    EXPECT_TRUE(statuss.contains("Realizēts kopā 80.00 dienas=4"));
    EXPECT_TRUE(statuss.contains("Vidējais 15.00"));
    EXPECT_TRUE(statuss.contains("Realizēts kopā 0.00 dienas=0"));

    // a second run updates the same row; coefficient 2, no deliveries given counts as one, a return
    // booked negative lowers its day
    izpildit("UPDATE N_KLPREC SET PIEGSK=0 WHERE ISN=:P", {{"P", p}});
    pardot(p, n1, -4, QDate(2026, 3, 2));
    const int pirms = rindas();
    AprekinatMinimumu(c(), d.LietotajaDati(), p, {marts.no, marts.lidz, 2});
    EXPECT_EQ(rindas(), pirms);
    // days 6, 12, 50, 8: total 76, average 19, base 26: 2 × 26 / 32 × 30 = 48.75 -> 49
    EXPECT_EQ(minimums(p, n1), 49);

    // a single selling day counts in full
    const int p2 =
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PIEGSK) VALUES ('Q', :G, 1)", {{"G", grupa}});
    pardot(p2, n2, 9, QDate(2026, 3, 10));
    AprekinatMinimumu(c(), d.LietotajaDati(), p2, {QDate(2026, 3, 1), QDate(2026, 3, 30), 1});
    EXPECT_EQ(minimums(p2, n2), 9);
}

TEST_F(MinimumaAprekinsTest, ApgrieztsPeriodsUnGrupaVisuVaiNeko) {
    const int pirms = rindas();
    EXPECT_THROW(AprekinatMinimumu(c(), d.LietotajaDati(), p, {QDate(2026, 4, 1), QDate(2026, 3, 1), 1}),
                 core::Error);
    EXPECT_THROW(
        AprekinatMinimumuGrupai(c(), d.LietotajaDati(), grupa, {QDate(2026, 4, 1), QDate(2026, 3, 1), 1}),
        core::Error);
    EXPECT_EQ(rindas(), pirms);

    // the second goods item of the group fails: the first keeps no minimum either
    const int p2 = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('Kļūda', :G)", {{"G", grupa}});
    pardot(p2, n1, 3, QDate(2026, 3, 3));
    commit();
    izpildit("CREATE EXCEPTION TEST_MIN 'test'");
    commit();
    izpildit(
        QStringLiteral("CREATE TRIGGER TEST_MIN_TR FOR O_MINIMUMI BEFORE INSERT AS BEGIN IF (NEW.ISPRECE=%1) "
                       "THEN EXCEPTION TEST_MIN; END")
            .arg(p2));
    commit();
    EXPECT_ANY_THROW(AprekinatMinimumuGrupai(c(), d.LietotajaDati(), grupa, marts));
    EXPECT_EQ(rindas(), pirms);
    EXPECT_EQ(minimums(p, n1), 0);
    izpildit("DROP TRIGGER TEST_MIN_TR");
    commit();
    AprekinatMinimumuGrupai(c(), d.LietotajaDati(), grupa, marts);
    EXPECT_EQ(minimums(p, n1), 15);
    EXPECT_EQ(minimums(p2, n1), 3);
}

// The dialog: the question, a bad coefficient, the done message.
TEST_F(MinimumaAprekinsTest, Logs) {
    ui::ScriptedMessages zinas;
    TMinimumaAprekins f(nullptr, d);
    EXPECT_EQ(f.dtDatNo->date().day(), 1);
    EXPECT_EQ(f.dtDatLidz->date(), f.dtDatNo->date().addMonths(1));
    f.Prece = p;
    f.Grupa = grupa;
    f.dtDatNo->setDate(marts.no);
    f.dtDatLidz->setDate(marts.lidz);
    f.shKoefic->setText("x");
    f.btRekinat1PreceiClick();
    EXPECT_EQ(zinas.shown, QStringList({"Nav korekts koeficents !!!"}));
    f.shKoefic->setText(" 1 ");
    zinas.clear();
    zinas.answers = {ui::No};
    f.btRekinat1PreceiClick();
    EXPECT_EQ(zinas.shown, QStringList({"Vai tiešām vēlaties pārrēķināt minimumus ?"}));
    EXPECT_EQ(minimums(p, n1), 0);
    zinas.clear();
    zinas.answers = {ui::Yes};
    f.findChild<QPushButton*>("btRekinatGrupai")->click();
    EXPECT_EQ(zinas.shown.last(), "Minimums aprēķināts !!!");
    EXPECT_EQ(minimums(p, n1), 15);
    EXPECT_GE(f.lstStatuss->count(), 3);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // a reversed period: its message, nothing written
    zinas.clear();
    zinas.answers = {ui::Yes};
    f.dtDatLidz->setDate(QDate(2026, 2, 1));
    f.btRekinat1PreceiClick();
    EXPECT_EQ(zinas.shown.last(), "Perioda beigu datums ir pirms sākuma datuma !!!");
}

} // namespace
