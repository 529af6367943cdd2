/*
 * Checks two reports that sum sales by goods group, one with a column per month and one with a
 * column per department. A test adds its sales, sets the period and conditions on the form, and
 * has a session prepare it. The document then gives the printed texts, and Bloki() gives the
 * column headings in blocks of up to twelve months or five departments. A text list runs over all
 * pages, so an element's values from the second block follow those from the first.
 */
#include "tests/reports/grossprofit/BrutoFixture.h"

#include "reports/grossprofit/PrGrupuSummasPaMenesiemForm.h"
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>

namespace {

// Builds a condition of one column equal to one key, in the form UzstaditNosacijumu takes.
db::Condition vienads(const char* kolonna, qint64 atslega) {
    return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {atslega});
}

class GrupuSummasTests : public BrutoTests {
protected:
    // A test makes one of the two forms, and deleting the other, still null, does nothing. The
    // forms go here, while the fixture whose connection they were given still exists.
    void TearDown() override {
        delete menesi;
        delete nodalas;
    }
    TPrGrupuSummasPaMenesiem* menesi = nullptr;
    TPrGrupuSummasPaNodalam* nodalas = nullptr;
};

TEST_F(GrupuSummasTests, OneMonthOneColumn) {
    menesi = new TPrGrupuSummasPaMenesiem(z.conn());
    // A fixed clock keeps the golden dump the same on every run.
    menesi->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    menesi->UzstaditPeriodu(marts1, marts31);
    const rep::Document d = testlib::arSesiju(*menesi).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/grossprofit/golden/grupu_menesi.dump"));
    EXPECT_EQ(menesi->QuickRep1.title,
              QStringLiteral("Preču grupu summas pa mēnešiem 01.03.2024-31.03.2024"));
    EXPECT_EQ(menesi->Bloki(), QList<QStringList>{{QStringLiteral("2024.gada Marts")}});
    EXPECT_EQ(textsOf(d, "GNOS"), (QStringList{"Būvmateriāli", "Ēdieni"}));
    // food: 5.00 + 4.00 + 9.00 sold at 3.00 + 2.40 + 4.80
    EXPECT_EQ(textsOf(d, "IepSumma1"), (QStringList{"3.000", "10.200"}));
    // Food: 18.00 sold less 10.20 cost gives 7.800; timber is sold at its cost, so its group shows
    // 0.000 and not an empty text.
    EXPECT_EQ(textsOf(d, "Brutto1"), (QStringList{"0.000", "7.800"}));
    EXPECT_EQ(textsOf(d, "KopaIepSumma1"), QStringList{"13.200"});
    // the other eleven columns print nothing
    EXPECT_TRUE(textsOf(d, "IepSumma2").isEmpty());
    EXPECT_TRUE(textsOf(d, "KopaBrutto12").isEmpty());
    EXPECT_TRUE(textsOf(d, "Brutto2Caption").isEmpty());
}

// Fourteen months with sales to the supplier client each month, while the buyer alone is chosen:
// every month a column, the buyer's March in its cells, each block on its own page with its totals.
TEST_F(GrupuSummasTests, FourteenMonthsInTwoBlocksAndMonthsNoSelectionMatches) {
    {
        // The sales are committed in a scope of their own, before the form is made and queries
        // them.
        db::SaveScope save(z.conn());
        for (int m = 0; m < 14; ++m) {
            // Day 15 exists in every month, so addMonths never has to shorten the date: m = 0 is
            // February 2023, m = 13 is March 2024.
            const QDate d = QDate(2023, 2, 15).addMonths(m);
            if (d.month() == 3 && d.year() == 2024) continue; // March has the fixture's sales
            // The Latin-1 bytes are a temporary that lives until the end of this whole statement,
            // so the pointer stays valid while pavadzime runs.
            rinda(pavadzime(d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(), nodala, klients,
                            "F"),
                  udens, 1, 1.00, 0.50);
        }
        save.commit();
    }
    menesi = new TPrGrupuSummasPaMenesiem(z.conn());
    menesi->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    menesi->UzstaditPeriodu(QDate(2023, 2, 1), QDate(2024, 3, 31));
    // The thirteen sales added above belong to the other client, so this condition leaves their
    // months without a matching sale; the columns must still appear.
    menesi->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), vienads("ISKLIENT", pircejs));
    const rep::Document d = testlib::arSesiju(*menesi).prepare();
    const auto bloki = menesi->Bloki();
    ASSERT_EQ(bloki.size(), 2);
    EXPECT_EQ(bloki[0].size(), 12);
    EXPECT_EQ(bloki[0].first(), QStringLiteral("2023.gada Februāris"));
    EXPECT_EQ(bloki[1], (QStringList{"2024.gada Februāris", "2024.gada Marts"}));
    // the second block begins a page of its own and prints the groups again with its own totals
    ASSERT_EQ(d.pages.size(), 2u);
    // Section 1 onwards drops everything before the first separator, so the band has to occur
    // after the first page's part.
    EXPECT_TRUE(joslas(d).section(QStringLiteral(" | "), 1).contains(QStringLiteral("QRBand5")));
    EXPECT_EQ(textsOf(d, "GNOS"), (QStringList{"Būvmateriāli", "Ēdieni", "Būvmateriāli", "Ēdieni"}));
    EXPECT_EQ(textsOf(d, "IepSumma1"), (QStringList{"0.000", "0.000", "0.000", "0.000"}));
    // Column 2 is March 2023 in the first block and March 2024 in the second. Only the latter has
    // the buyer's purchases: timber at cost 3.00 and bread at cost 4.80.
    EXPECT_EQ(textsOf(d, "IepSumma2"), (QStringList{"0.000", "0.000", "3.000", "4.800"}));
    // One total per block: 12.00 sold less 7.80 cost gives 4.200 in the second.
    EXPECT_EQ(textsOf(d, "KopaBrutto2"), (QStringList{"0.000", "4.200"}));
    // The second block has only two months, so its twelfth heading prints as a single blank, while
    // unused sum cells print no text at all.
    EXPECT_EQ(textsOf(d, "Menesis12Text"), (QStringList{"2024.gada Janvāris", " "}));

    const QString pdf = dir.file(QStringLiteral("menesi.pdf"));
    testlib::arSesiju(*menesi).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also fails when pdftotext could not be started, since there is then no process to wait for.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList lapas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split can leave an extra piece after the
    // last page; hence at least two, and the loop below takes only the first two.
    ASSERT_GE(lapas.size(), 2);
    EXPECT_TRUE(lapas[0].contains(QStringLiteral("2024.gada Janvāris"))) << lapas[0].toStdString();
    EXPECT_TRUE(lapas[1].contains(QStringLiteral("2024.gada Marts"))) << lapas[1].toStdString();
    // The wording is that of a column heading, so a period written as 01.02.2023 would not match
    // it.
    EXPECT_FALSE(lapas[1].contains(QStringLiteral("2023.gada")));
    for (const QString& l : lapas.mid(0, 2))
        EXPECT_TRUE(l.contains(QStringLiteral("Kopā:")) && l.contains(QStringLiteral("Preču grupa")));
}

// Seven departments selling in March: five on the first page, two on the second, by name.
TEST_F(GrupuSummasTests, SevenDepartmentsInTwoBlocks) {
    {
        db::SaveScope save(z.conn());
        for (const char* n : {"A Ogre", "B Bauska", "C Cēsis", "D Dobele", "E Ērgļi"}) {
            // The new department's key comes back from RETURNING and goes straight into its
            // waybill.
            const qint64 nod = ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN")
                                       .arg(QString::fromUtf8(n)));
            // One loaf at 2.00 with cost 1.00, so each new department shows 2.000 sold and 1.000
            // gross profit for food.
            rinda(pavadzime("12.03.2024", nod, klients, "F"), maize, 1, 2.00, 1.00);
        }
        save.commit();
    }
    nodalas = new TPrGrupuSummasPaNodalam(z.conn());
    nodalas->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    nodalas->UzstaditPeriodu(marts1, marts31);
    const rep::Document d = testlib::arSesiju(*nodalas).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/grossprofit/golden/grupu_nodalas.dump"));
    EXPECT_EQ(nodalas->Bloki(), (QList<QStringList>{{"A Ogre", "B Bauska", "C Cēsis", "D Dobele", "E Ērgļi"},
                                                    {"Noliktava Rīga", "Veikals Cēsis"}}));
    EXPECT_EQ(d.pages.size(), 2u);
    // Two goods groups in each of two blocks: A Ogre sells no building materials and 2.00 of food,
    // Noliktava Rīga 3.00 and 9.00.
    EXPECT_EQ(textsOf(d, "PardSumma1"), (QStringList{"0.000", "2.000", "3.000", "9.000"}));
    // B Bauska earns 2.00 - 1.00 on food; Veikals Cēsis earns 9.00 - 4.80 = 4.200.
    EXPECT_EQ(textsOf(d, "Brutto2"), (QStringList{"0.000", "1.000", "0.000", "4.200"}));
    EXPECT_EQ(textsOf(d, "Nodala3Text"), (QStringList{"C Cēsis", " "}));
    EXPECT_TRUE(textsOf(d, "PardSumma3").size() == 2); // only the first block has a third department
}

// Client groups and the client's agent narrow the columns, the rows and every cell to the buyer.
TEST_F(GrupuSummasTests, ClientGroupAndClientAgent) {
    // Only the buyer gets the group and the agent, so either condition must select that client
    // alone.
    saglabat(
        QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = 3, ISKLAGENTS = 42 WHERE ISN = %1").arg(pircejs));
    // Both passes expect the same figures, whichever of the two conditions narrows the report.
    for (const auto& [loceklis, kolonna, atslega] :
         {std::tuple{"KlGrupuWhere", "ISKLGRUPA", 3},
          std::tuple{"KlAgentuWhere", "N_KLIENT.ISKLAGENTS", 42}}) {
        SCOPED_TRACE(loceklis);
        nodalas = new TPrGrupuSummasPaNodalam(z.conn());
        nodalas->UzstaditPeriodu(marts1, marts31);
        nodalas->UzstaditNosacijumu(QString::fromLatin1(loceklis), vienads(kolonna, atslega));
        const rep::Document d = testlib::arSesiju(*nodalas).prepare();
        EXPECT_EQ(nodalas->Bloki(), (QList<QStringList>{{"Noliktava Rīga", "Veikals Cēsis"}}));
        // Noliktava Rīga's food falls to 0.000 from the 9.000 it shows without a condition, as
        // that was sold to the other client.
        EXPECT_EQ(textsOf(d, "PardSumma1"), (QStringList{"3.000", "0.000"}));
        EXPECT_EQ(textsOf(d, "PardSumma2"), (QStringList{"0.000", "9.000"}));
        // Each pass has its own form, so no condition carries over. The pointer is cleared because
        // TearDown deletes it again.
        delete nodalas;
        nodalas = nullptr;
    }
}

} // namespace
