#include "documents/apmaksas/PrKreditRekApmaksas.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <gtest/gtest.h>

// One credit invoice per buyer: a waybill paid in two parts, one paid whole, a waybill of total 0, and
// an order link and an opening-balance link left out; groups, shares, totals and the words.
TEST_F(ApmaksuVide, KreditRekins) {
    core::setDecimalSeparator(QLatin1Char('.'));
    izpildit("UPDATE N_ISI SET ISIORGNOS = 'SIA Zovade', ISINOD_NR = 'LV40001234567'");
    izpildit("UPDATE N_ISI2 SET VADITAJS = 'Jānis'");
    const int w1 = izrakstita(pircejs, 121, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs, 60.5, QDate(2025, 2, 2), "W2");
    const int w0 = izrakstita(pircejs2, 0, QDate(2025, 2, 3), "W0");
    izpildit("UPDATE O_PAVOUT SET PVNSUMMA = 21, BEZPVNSUMMA = 100 WHERE ISN = :I", {{"I", w1}});
    izpildit("UPDATE O_PAVOUT SET PVNSUMMA = 10.5, BEZPVNSUMMA = 50 WHERE ISN = :I", {{"I", w2}});
    pasutijums(pircejs2, 30, QDate(2025, 2, 4), "P1");
    commit();
    // opening balance 50 first, then W1 in part; a second payment finishes W1 and pays W2 in part
    saglabat(jauna(pircejs, 110.5));
    saglabat(jauna(pircejs, 120.5));
    Apmaksa nulle = jauna(pircejs2, 40);
    saglabat(nulle); // the order only
    const int ap =
        ievietot("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, "
                 "PARPALIKUM, SANEM_IZR, NELEGALIZ) VALUES (:K, :N, :A, '2025-03-01', 'Z', 5, 0, 2, 'F')",
                 {{"K", pircejs2}, {"N", nod}, {"A", agents}});
    izpildit("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA) VALUES (:A, :W, 'W0', "
             "'2025-02-03', 5)",
             {{"A", ap}, {"W", w0}});
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM = 5 WHERE ISN = :W", {{"W", w0}});
    commit();

    TPrKreditRekApmaksas f(c());
    const rep::Document d = testlib::arSesiju(f).prepare();
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(textsOf(d, "KLIENT"), QStringList({"P1", "P2"}));
    EXPECT_EQ(textsOf(d, "PZ_NUMURS"), QStringList({"W1", "W1", "W2", "W0"}));
    EXPECT_EQ(textsOf(d, "SUMMA"), QStringList({"60.50", "60.50", "60.00", "5.00"}));
    EXPECT_EQ(textsOf(d, "shPvnSumma"), QStringList({"10.50", "10.50", "10.41", ""}));
    EXPECT_EQ(textsOf(d, "shBezPVNSumma"), QStringList({"50.00", "50.00", "49.59", ""}));
    EXPECT_EQ(textsOf(d, "SumKopa"), QStringList({"181.00", "5.00"}));
    EXPECT_EQ(textsOf(d, "SumPVN"), QStringList({"31.41", "0.00"}));
    EXPECT_EQ(textsOf(d, "shSummaVardiem").value(1), " Pieci EUR  00 centi");
    EXPECT_EQ(textsOf(d, "shDatNo"), QStringList({"01.01.1900", "01.01.1900"}));
    EXPECT_EQ(textsOf(d, "QRLabel28").value(0), "SIA Zovade");
    EXPECT_EQ(textsOf(d, "shVaditajs").value(0), "Vadītājs :________________________________(Jānis)");

    // The filter narrows; nothing selected prints no page.
    f.Filtrs.visiDatumi = false;
    f.Filtrs.no = f.Filtrs.lidz = QDate(2030, 1, 1);
    EXPECT_TRUE(testlib::arSesiju(f).prepare().pages.empty());
}
