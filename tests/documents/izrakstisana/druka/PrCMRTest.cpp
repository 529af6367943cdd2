/*
 * Checks two printed consignment notes, TPrCMRHarnol and TPrCMRBrizane, against one shared
 * waybill. SetUp completes the firm, client, vehicle and goods rows and leaves four lines on the
 * waybill; harnol and brizane prepare a document from whatever the database holds at that moment.
 * The tests change the waybill through pavadzime and prepare again, so changes add up within a
 * test. An expected <nav> means that the document has no such element, while an empty text means
 * that it prints empty.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrCMRBrizaneForm.h"
#include "documents/izrakstisana/druka/PrCMRHarnolForm.h"

namespace {

class CmrTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        exec("UPDATE N_ISI SET ISIORGVALSTS='Latvija'");
        exec(QStringLiteral("UPDATE N_KLIENT SET VALSTS='Lietuva' WHERE ISN=%1").arg(klients));
        // These are the vehicle's trailer and the carrier that owns it. They reach the note
        // through the waybill's vehicle key, which is why a test with an unknown key expects the
        // carrier boxes empty.
        exec(QStringLiteral("UPDATE N_MASINA SET PIEKEBES_NR='PK-9', UZNEMUMA_GNOS='SIA Pārvadātājs', "
                            "UZNEMUMA_ADRESE='Ogre, Rīgas 8', UZNEMUMA_VALSTS='Latvija' WHERE ISN=%1")
                 .arg(masina));
        // water and the bottles share a customs code, the bread has its own
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET GNOS2='Water 0.5 l', MUITASKODS='2201', NETTO=0.5 WHERE ISN=%1")
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET GNOS2='Bottle', MUITASKODS='2201', NETTO=0.2 WHERE ISN=%1")
                 .arg(tara));
        exec(QStringLiteral("UPDATE N_KLPREC SET GNOS2='Bread', MUITASKODS='1905', NETTO=1 WHERE ISN=%1")
                 .arg(maize));
        // The last two values are the weight of the load and of its packing. The second note
        // prints their sum, 100 + 2.5 = 102.500, where the first one works from the weights of the
        // goods.
        pz = parasta(QStringLiteral(", MARSRUTS_NO, KRAVAS_VEIDS, CMR_PRECNOS, KRAVAS_SVARS, IEPAK_STIKLS"),
                     QStringLiteral(", 'Rīga', 'Paletes', 'Dzērieni un maize', 100, 2.5"));
        // a second water line with the same comment sums with the first; the bottles' comment differs
        rinda(pz, udens, 4, 0.5, 21);
        // This must follow the extra water line, or that line would miss the comment and form a
        // summed row of its own. The bottles are left out, so they share a customs code with the
        // water but not a comment.
        exec(QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT='K1' WHERE ISPAVOUT=%1 AND ISPRECE<>%2")
                 .arg(pz)
                 .arg(tara));
    }
    // The summing choice is set on every call, for 0 as well as 1, so the result never rests on
    // what an earlier run chose. The key is set before prepare, which reads the data.
    rep::Document harnol(bool summet) {
        TPrCMRHarnol* f = izrForma<TPrCMRHarnol>();
        f->UzstaditParametru(QStringLiteral("Summets"), summet ? 1 : 0);
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    rep::Document brizane() {
        TPrCMRBrizane* f = izrForma<TPrCMRBrizane>();
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    void pavadzime(const QString& kopa) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET %1 WHERE ISN=%2").arg(kopa).arg(pz));
    }
    qint64 pz = 0;
};

TEST_F(CmrTests, PerLineNoteFillsTheBoxes) {
    const rep::Document d = harnol(false);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/cmr_rindas.dump"));
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages.front().sizeMm, QSizeF(210, 297));
    // Net weight is quantity times the weight of one unit, in line order: 20 x 0.5, 2 x 1, 10 x
    // 0.2 and 4 x 0.5. The declared value is the standard waybill's 14.62 plus the added water
    // with VAT, 4 x 0.5 x 1.21 = 2.42, together 17.04.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"shSutitajs", "SIA Zovade"},
        {"shSutitajaValsts", "Latvija"},
        {"DTNumurs", "AB-123"},
        {"DTDokumenti", "AB-123"},
        {"DTKlients", "SIA Piegādātājs"},
        {"DTParvadatajs", "SIA Pārvadātājs"},
        {"DTParvAdrese", "Ogre, Rīgas 8"},
        {"shPiegAdrese", "Jelgava, Noliktava 4"},
        {"DTTirdzAdr", "Rīga, Depo 2"},
        {"shValsts4", "Latvija"},
        {"PRECKOMENT", "K1|K1||K1"},
        {"KRAVAS_VEIDS", "Paletes|Paletes|Paletes|Paletes"},
        {"PRECE", "Water 0.5 l|Bread|Bottle|Water 0.5 l"},
        {"MUITASKODS", "2201|1905|2201|2201"},
        {"NETTO", "10.000|2.000|2.000|2.000"},
        {"DTValuta", "EUR"},
        {"shVertiba", "17.04"},
        {"DTMarsrutsNo", "Rīga"},
        {"DTVaditajs", "Jānis Bērziņš"},
        {"DTValstsNr", "AB-123"},
        {"DTPiekabe", "PK-9"},
        {"shSutitajaNodNr", "<nav>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

// Summed rows: one per line comment and customs code, the weights added; the waybill's goods text.
TEST_F(CmrTests, SummedNoteAddsWeightsPerCommentAndCode) {
    const rep::Document d = harnol(true);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/cmr_summets.dump"));
    EXPECT_EQ(teksts(d, "PRECKOMENT"), QStringLiteral("|K1|K1"));
    EXPECT_EQ(teksts(d, "MUITASKODS"), QStringLiteral("2201|1905|2201"));
    // The two water lines share K1 and 2201 and merge into 10 + 2 = 12.000. The bottles stay apart
    // with 2.000 because their comment is empty, and the bread because of its code.
    EXPECT_EQ(teksts(d, "NETTO"), QStringLiteral("2.000|2.000|12.000"));
    EXPECT_EQ(teksts(d, "PRECE"), QString::fromUtf8("Dzērieni un maize|Dzērieni un maize|Dzērieni un maize"));
    // the caller's last choice holds for the next run
    EXPECT_EQ(teksts(harnol(false), "NETTO").count(QLatin1Char('|')), 3);
}

TEST_F(CmrTests, SecondNoteHasTaxCodesAndTheWaybillsWeightOnEveryRow) {
    const rep::Document d = brizane();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/cmr_brizane.dump"));
    EXPECT_EQ(teksts(d, "MUITASKODS"), QStringLiteral("2201|1905|2201"));
    EXPECT_EQ(teksts(d, "NETTO"), QStringLiteral("102.500|102.500|102.500"));
    EXPECT_EQ(teksts(d, "shSutitajaNodNr"), QStringLiteral("LV40001234567"));
    EXPECT_EQ(teksts(d, "DTPvnKods"), QStringLiteral("LV40009"));
    EXPECT_EQ(teksts(d, "DTParvadatajs"), QStringLiteral("<nav>"));
    EXPECT_EQ(teksts(d, "shVertiba"), QStringLiteral("<nav>"));
}

// The number with and without a series; the declared value at the currency table's rate, a waybill
// currency without a rate row and a stored waybill rate counting as 1.
TEST_F(CmrTests, NumberAndDeclaredValue) {
    exec("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 0.5)");
    // The cases run in order on the same waybill and each keeps what the earlier ones set: the
    // third still expects A-12 from the second. The value is divided by the table rate, 17.04 /
    // 0.5 = 34.08; the waybill's own rate of 2 would have given 8.52. GBP has no rate row, so its
    // value stays 17.04.
    const struct {
        QString kopa;
        const char* numurs;
        const char* valuta;
        const char* vertiba;
    } cases[] = {
        {QStringLiteral("PZ_SERIJA=NULL, PAVADZ_VAL=NULL"), "123", "EUR", "17.04"},
        {QStringLiteral("PZ_SERIJA='A', NR_PAVADZ='12', PAVADZ_VAL='USD', VAL_KURSS=2"), "A-12", "USD",
         "34.08"},
        {QStringLiteral("PAVADZ_VAL='GBP', VAL_KURSS=0"), "A-12", "GBP", "17.04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kopa.toStdString());
        pavadzime(c.kopa);
        const rep::Document d = harnol(false);
        EXPECT_EQ(teksts(d, "DTNumurs"), QString::fromUtf8(c.numurs));
        EXPECT_EQ(teksts(d, "DTValuta"), QString::fromUtf8(c.valuta));
        EXPECT_EQ(teksts(d, "shVertiba"), QString::fromUtf8(c.vertiba));
    }
}

// A vehicle key without a row still prints the goods with empty vehicle boxes; a waybill without lines
// prints the boxes with the firm's details only.
TEST_F(CmrTests, MissingVehicleAndNoLines) {
    pavadzime(QStringLiteral("ISMASINA=999999"));
    rep::Document d = harnol(false);
    // All four rows must survive the unknown vehicle; reading the lines through a join that
    // requires a vehicle row would lose them.
    EXPECT_EQ(teksts(d, "MUITASKODS"), QStringLiteral("2201|1905|2201|2201"));
    EXPECT_EQ(teksts(d, "DTValstsNr"), QString());
    EXPECT_EQ(teksts(d, "DTParvadatajs"), QString());

    exec(QStringLiteral("DELETE FROM O_PRCOUT WHERE ISPAVOUT=%1").arg(pz));
    // Both modes are tried because each must cope with an empty set of lines: the captions and the
    // sender still print, the client and value boxes are empty and no goods row appears.
    for (bool summet : {false, true}) {
        d = harnol(summet);
        ASSERT_EQ(d.pages.size(), 1u);
        EXPECT_EQ(teksts(d, "lbKaste1"),
                  QStringLiteral("Nosūtītājs (nosaukums, adrese, valsts) Sender (Name, address, country)"));
        EXPECT_EQ(teksts(d, "shSutitajs"), QStringLiteral("SIA Zovade"));
        EXPECT_EQ(teksts(d, "DTKlients"), QString());
        EXPECT_EQ(teksts(d, "shVertiba"), QString());
        EXPECT_EQ(teksts(d, "MUITASKODS"), QStringLiteral("<nav>"));
    }
    d = brizane();
    EXPECT_EQ(teksts(d, "shSutitajaNodNr"), QStringLiteral("LV40001234567"));
}

// A structural unit with an address delivers there; one with an empty address leaves the client's.
TEST_F(CmrTests, StructuralUnitAddressReplacesTheDeliveryAddress) {
    const qint64 ar =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (%1, 'Veikals', "
                           "'Šiauliai, Tilžės 1') RETURNING ISN")
                .arg(klients));
    // The address column is left out of this insert, so the unit exists but has no address to
    // offer, and the note has to fall back to the client's delivery address.
    const qint64 bez =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, 'Noliktava') RETURNING ISN")
                .arg(klients));
    const struct {
        qint64 strv;
        const char* adrese;
    } cases[] = {{ar, "Šiauliai, Tilžės 1"}, {bez, "Jelgava, Noliktava 4"}};
    for (const auto& c : cases) {
        pavadzime(QStringLiteral("ISKLSTRV=%1").arg(c.strv));
        EXPECT_EQ(teksts(harnol(false), "shPiegAdrese"), QString::fromUtf8(c.adrese));
    }
}

} // namespace
