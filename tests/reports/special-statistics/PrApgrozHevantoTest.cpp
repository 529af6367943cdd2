#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "reports/special-statistics/PrApgrozHevantoForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

// Beyond the February stock: 10 water received into the warehouse on 2 March, 4 moved from the
// warehouse to the shop on 3 March.
class ApgrozHevantoTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        {
            db::SaveScope save(z.conn());
            sanemsana("02.03.2024", udens, 10);
            const qint64 p =
                ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, NR_PAVADZ) "
                                   "VALUES ('03.03.2024', %1, %2, 'PV-1') RETURNING ISN")
                        .arg(nodala)
                        .arg(veikals));
            exec(QStringLiteral(
                     "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 4, 1.20)")
                     .arg(p)
                     .arg(udens));
            save.commit();
        }
        forma = std::make_unique<TPrApgrozHevanto>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("APGROZĪJUMS PAR PREČU GRUPĀM AR IESPĒJAMO BRUTTO PEĻŅU 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        KrajumuTests::TearDown();
    }
    QString suna(const rep::Document& d, const char* e, const QString& grupa) {
        const int i = textsOf(d, "GNOS").indexOf(grupa);
        return textsOf(d, e).value(i);
    }
    std::unique_ptr<TPrApgrozHevanto> forma;
};

// Water over every department: 15 at the start (18.00 at the last receipt's 1.20), 10 received, the
// transfer in and out cancelling, 17 sold, 9 left: the warehouse's 5 at its receipt's price and the
// shop's 4 at the price of the transfer that brought them in.
TEST_F(ApgrozHevantoTests, TurnoverWithPossibleGrossProfit) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/apgroz_hevanto.dump"));
    const QString u = QStringLiteral("Dzērieni");
    const std::pair<const char*, const char*> gaidits[] = {
        {"SakAtlDaudzums", "15.00"},  {"SakAtlSumma", "18.00"},  {"SanemtsDaudzums", "10.00"},
        {"SanemtsSumma", "12.00"},    {"PardDaudzums", "17.00"}, {"PardIepCenas", "10.20"},
        {"PardRealizCenas", "17.00"}, {"Koefic", "1.67"},        {"BeigAtlikDaudzums", "9.00"},
        {"BeigAtlikSumma", "10.80"},  {"Brutto", "-4.00"},       {"PretIepirkto", "36.00"},
        {"PretPardoto", "105.88"}};
    for (const auto& [e, v] : gaidits)
        EXPECT_EQ(suna(d, e, u), QString::fromLatin1(v)) << e;
    // a group without sales or stock: empty ratios, its gross profit minus nothing
    EXPECT_EQ(suna(d, "Koefic", QStringLiteral("Aaa tukša")), QString());
    EXPECT_EQ(suna(d, "PretIepirkto", QStringLiteral("Aaa tukša")), QString());
    EXPECT_EQ(suna(d, "Brutto", QStringLiteral("Aaa tukša")), QStringLiteral("0.00"));
}

// The warehouse alone: the transfer out comes off its receipts; the shop's stock is left out.
TEST_F(ApgrozHevantoTests, OneDepartmentAndHiddenPurchaseValues) {
    db::Condition n, nIsn, no, uz;
    n.add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodala});
    nIsn.add(QStringLiteral("ISN"), db::Op::Equal, {nodala});
    no.add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodala});
    uz.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {nodala});
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), nIsn);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), no);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), uz);
    rep::Document d = testlib::arSesiju(*forma).prepare();
    const QString u = QStringLiteral("Dzērieni");
    EXPECT_EQ(suna(d, "SanemtsDaudzums", u), QStringLiteral("6.00"));
    EXPECT_EQ(suna(d, "BeigAtlikDaudzums", u), QStringLiteral("5.00"));

    // the gross profit and the sales' ratio to purchases would give the purchase values away beside the
    // sales; the stock percentages compare purchase values only and stay
    const rep::Document redzams = d;
    z.dati.NERADITIEPCENU = true;
    d = testlib::arSesiju(*forma).prepare();
    for (const char* e :
         {"SakAtlSumma", "SanemtsSumma", "PardIepCenas", "BeigAtlikSumma", "Koefic", "Brutto",
          "KopSakAtlSumma", "KopSanemtsSumma", "KopPardIepCenas", "KopBeigAtlikSumma", "KopBrutto"}) {
        ASSERT_FALSE(textsOf(d, e).isEmpty()) << e;
        for (const QString& t : textsOf(d, e))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    }
    for (const char* e : {"PardRealizCenas", "PretPardoto", "PretIepirkto", "KopPardRealizCenas"})
        EXPECT_EQ(textsOf(d, e), textsOf(redzams, e)) << e;
    EXPECT_NE(suna(d, "PretPardoto", u), QString());
}

} // namespace
