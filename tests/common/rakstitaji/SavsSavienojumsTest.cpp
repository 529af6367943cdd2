#include "common/data/MainFormDati.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"

// A writer handed a connection that the data module does not hold writes there and nowhere else.
class SavsSavienojums : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        k = klients();
        trisPreces();
        sakumaStavoklis(n);
    }
    int n = 0, k = 0;
};

// With no data module at all while it writes, the waybill, its log rows and its stock movement are
// on the writer's connection only; the data module's connection sees them after the writer's commit.
TEST_F(SavsSavienojums, AWriterWritesOnTheConnectionItIsHandedAndNowhereElse) {
    const QStringList atlikumiPirms = tekAtlikumi(c());
    db::Connection& savs = *cits;
    // the goods are read on the writer's connection too: the look-up is handed it
    Lietotajs l;
    l.LietotajaVards = QStringLiteral("NOLIKTAVA");
    l.LietotajaTiesibas = QStringLiteral("18_TTTF");
    TO_prcoutTable w(savs, l);
    w.ISKLIENT = k;
    w.ISNODALA = n;
    w.DATUMS = QDate(2024, 3, 10);
    w.NR_PAVADZ = QStringLiteral("SAVS-1");
    w.KustetAtlikumu = true;
    w.CENA = 1;
    ASSERT_GT(w.O_PAVOUTInsert(), 0);
    w.ISPRECE = p1;
    w.DAUDZUMS = 2;
    w.O_PRCOUTInsert();
    ASSERT_GT(w.RindasISN, 0);
    const QString sava = QStringLiteral("ISPAVOUT = %1").arg(w.ISPAVOUT);
    EXPECT_EQ(skaits(savs, "O_PRCOUT", sava), 1);
    EXPECT_EQ(skaits(savs, "O_OPERACIJAS", "TAUSTINS = 'J' AND IEVKODS = 'NOLIKTAVA'"), 2);
    EXPECT_EQ(rindas(savs, QStringLiteral("SELECT IEVKODS FROM O_PAVOUT WHERE ISN = %1").arg(w.ISPAVOUT)),
              QStringList{"NOLIKTAVA"});
    EXPECT_EQ(tekAtlikumi(savs), atlikumiPirms); // the stock rows move at the save

    EXPECT_EQ(skaits(c(), "O_PAVOUT", QStringLiteral("ISN = %1").arg(w.ISPAVOUT)), 0);
    EXPECT_EQ(skaits(c(), "O_PRCOUT", sava), 0);
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS"), 0);
    EXPECT_EQ(tekAtlikumi(c()), atlikumiPirms);

    w.Saglabat();
    EXPECT_NE(tekAtlikumi(savs), atlikumiPirms);
    EXPECT_EQ(skaits(c(), "O_PRCOUT", sava), 1);
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS", "TAUSTINS = 'J' AND IEVKODS = 'NOLIKTAVA'"), 2);
    EXPECT_EQ(tekAtlikumi(c()), tekAtlikumi(savs));
    atlikumiSaskan();
}
