/*
 * Prepares the provider-grouped invoice from a test database and compares its printed texts. A
 * test writes a waybill and its lines, hands the waybill's ISN to the form and reads elements of
 * the prepared document by name. The provider is kept on the line itself, so pakalpojums inserts a
 * line and then fills that column. The form is reused within a test, so sagatavot sets PavadzISN
 * before each run.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrRekIepGrupaForm.h"

namespace {

class RekIepGrupaTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrRekIepGrupa>();
        // This is the date expected in "Līgums no 12.01.2023". It has to follow the base SetUp,
        // because the client in klients is used here.
        exec(QStringLiteral("UPDATE N_KLIENT SET LIGNO='12.01.2023' WHERE ISN=%1").arg(klients));
    }
    rep::Document sagatavot(qint64 pz) {
        forma->PavadzISN = int(pz);
        return forma->QuickRep1.prepare();
    }
    void pakalpojums(qint64 pz, qint64 prece, double daudz, double cena, const char* sniedzejs,
                     double atlaide = 0) {
        rinda(pz, prece, daudz, cena, 21, atlaide);
        // The line just inserted is found as the highest ISN of its waybill, so this must directly
        // follow rinda. An empty provider is bound as a default db::Value, not as an empty text.
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT2=:S WHERE ISN=(SELECT MAX(ISN) FROM "
                                   "O_PRCOUT WHERE ISPAVOUT=:P)"));
        q.setParam(u"S", *sniedzejs ? db::Value(QString::fromUtf8(sniedzejs)) : db::Value());
        q.setParam(u"P", pz);
        q.exec();
    }
    TPrRekIepGrupa* forma = nullptr;
};

// Provider groups: lines without a provider form their own group, two lines of one goods item and
// provider are one row, the sums ignore the discounts and start again for each provider.
TEST_F(RekIepGrupaTests, ProviderGroups) {
    const qint64 pz = galva(0, 0);
    pakalpojums(pz, udens, 100, 0.1, "DPD");
    pakalpojums(pz, udens, 50, 0.1, "DPD", -10);
    pakalpojums(pz, maize, 20, 0.5, "DPD");
    pakalpojums(pz, udens, 10, 1, "Omniva");
    pakalpojums(pz, maize, 4, 2, "");
    const rep::Document d = sagatavot(pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/rek_iep_grupa.dump"));
    // DPD's two water lines join as 100 + 50 = 150 for 15.00 and its bread adds 20 for 10.00, so
    // the group shows 170.00 and 25.00. The 10 % discount on the second water line, 0.50, reaches
    // only the total: 43.00 - 0.50 = 42.50, which with 21 % VAT gives the 51.42 in words.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Rēķins Nr.AB 123"},
        {"DTSniedzejs", "|DPD|Omniva"},
        {"PRECE", "Maize|Maize|Ūdens 0,5 l|Ūdens 0,5 l"},
        {"DAUDZUMS", "4.000|20.000|150.000|10.000"},
        {"lbViens", "1|1|1|1"},
        {"QRDBTextCena", "8.00|10.00|15.00|10.00"},
        {"GrupaDaudzums", "4.00|170.00|10.00"},
        {"GrupaSumma", "8.00|25.00|10.00"},
        {"DTBezPvn", "42.50"},
        {"lbPVN", "PVN 21% :"},
        {"QRLabel2", "01.02.2024-29.02.2024"},
        {"QRDBText8", "Līgums no 12.01.2023"},
        {"QRLabel28", "SIA Zovade"},
        {"QRLabel49", "Citadele"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(51.42, QStringLiteral("EUR"), QString()));
}

// The service period is the month before the document's, across a year end too.
TEST_F(RekIepGrupaTests, ServicePeriod) {
    // The length of the month is worked out, not copied from the document's day: 31.03.2023 gives
    // a February ending on the 28th, and the leap year one ending on the 29th. An invalid date
    // gives an empty text.
    const struct {
        QDate datums;
        const char* periods;
    } cases[] = {
        {QDate(2024, 3, 15), "01.02.2024-29.02.2024"},
        {QDate(2024, 1, 10), "01.12.2023-31.12.2023"},
        {QDate(2023, 3, 31), "01.02.2023-28.02.2023"},
        {QDate(2024, 5, 31), "01.04.2024-30.04.2024"},
        {QDate(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PakalpojumaPeriods(c.datums), QLatin1String(c.periods)) << c.periods;
    const qint64 pz = galva(0, 0);
    pakalpojums(pz, udens, 1, 1, "DPD");
    exec(QStringLiteral("UPDATE O_PAVOUT SET DATUMS='10.01.2024' WHERE ISN=%1").arg(pz));
    EXPECT_EQ(teksts(sagatavot(pz), "QRLabel2"), "01.12.2023-31.12.2023");
}

// No contract date leaves "Līgums no " alone; a fractional default rate keeps its fraction; no VAT
// gives "PVN 0%".
TEST_F(RekIepGrupaTests, ContractAndVatCaption) {
    exec(QStringLiteral("UPDATE N_KLIENT SET LIGNO=NULL WHERE ISN=%1").arg(klients));
    // The line below is at 21 %, so the 21.5 in the caption can only come from this setting.
    iestatit("DEF_PVN", "21.5");
    const qint64 pz = galva(0, 0);
    pakalpojums(pz, udens, 1, 1, "DPD");
    rep::Document d = sagatavot(pz);
    EXPECT_EQ(teksts(d, "QRDBText8"), "Līgums no ");
    EXPECT_EQ(teksts(d, "lbPVN"), "PVN 21.5% :");
    const qint64 bez = galva(0, 0);
    // The setting is still 21.5 here, so "PVN 0%" follows from the line's own zero rate.
    rinda(bez, tara, 1, 1, 0);
    EXPECT_EQ(teksts(sagatavot(bez), "lbPVN"), "PVN 0%");
}

} // namespace
