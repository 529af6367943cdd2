/*
 * Checks three loading sheets: a packing list, a list summed by customs code and a Latvian sheet.
 * SetUp prepares one waybill with water, bread and bottles; sagatavot sets the key and a fixed
 * clock on a form and prepares it. The forms read the database at each run, so tests alter rows
 * and prepare again, with the same form object where repeated runs matter. The helpers for the
 * comment text and the goods names are also called directly.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrPackListForm.h"
#include "documents/izrakstisana/druka/PrPackListLatviskiForm.h"
#include "documents/izrakstisana/druka/PrPackListMuitaskodsForm.h"

namespace {

// A fixed time lets the Latvian sheet's printed time be expected as 09:15:00.
QDateTime lapasPulkstenis() {
    return QDateTime(QDate(2024, 3, 5), QTime(9, 15, 0));
}

class IekrausanasLapaTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        exec("UPDATE N_ISI SET ISIORGTEL='67000000'");
        // water and the bottles share a code; the timber goods carry the bread's code and an older key
        exec(QStringLiteral("UPDATE N_KLPREC SET MUITASKODS='2201', LITRAZA=0.5 WHERE ISN=%1").arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET MUITASKODS='2201', LITRAZA=0.3 WHERE ISN=%1").arg(tara));
        // The timber is on no line of the waybill, yet it gives its name to code 1905 in the
        // customs code list: the name is looked up among all goods with the code, lowest key
        // first, and not among the goods sold.
        exec(QStringLiteral("UPDATE N_KLPREC SET MUITASKODS='1905' WHERE ISN IN (%1, %2)")
                 .arg(koks)
                 .arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET KOMENTARS='Sargāt no mitruma' WHERE ISN=%1").arg(maize));
        // These goods exist from the start but are not on the waybill; the customs code test puts
        // them there.
        cepumi = prece("Cepumi", "C-1", "", "kg", 0, "F");
        pz = parasta(QStringLiteral(", KOMENTARS, SOFERIS"),
                     QStringLiteral(", 'Piegāde līdz 12:00', 'Jānis Bērziņš'"));
        exec(QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT='Stikls', VARAIZVIETOT='T' WHERE ISPAVOUT=%1 AND "
                            "ISPRECE=%2")
                 .arg(pz)
                 .arg(udens));
    }
    template <class F> rep::Document sagatavot(F* forma, qint64 pavadzime) {
        forma->PavadzISN = int(pavadzime);
        forma->QuickRep1.clock = lapasPulkstenis;
        return forma->QuickRep1.prepare();
    }
    qint64 pz = 0, cepumi = 0;
};

TEST_F(IekrausanasLapaTests, PackingListPrintsLinesPricesAndLitres) {
    const rep::Document d = sagatavot(izrForma<TPrPackList>(), pz);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/packlist.dump"));
    // The water price is 0.5 less 10 % plus 21 % VAT, 0.5445 printed as 0.545; the bread is 1.3
    // plus 5 %, 1.365. The total is built from unrounded prices: 20 x 0.5445 + 2 x 1.365 + 10 x
    // 0.1 = 14.62.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"shGnos", "SIA Zovade"},
        {"QRLabel8", "67000000"},
        {"QRLabel15", "Rīga, Brīvības 1"},
        {"DTSoferis", "Jānis Bērziņš"},
        {"DTKomentars", "Piegāde līdz 12:00"},
        {"ARTIKULS", "A-1|M-1|T-1"},
        // markup or discount and VAT on the stored price, no rate
        {"CENA", "0.545|1.365|0.100"},
        {"PRECKOMENT", "Stikls||"},
        {"DTKopsumma", "14.62"},
        // 20 x 0.5 + 10 x 0.3; the bread has no litres
        {"QRExprKopaKg", "13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(d.pages.front().sizeMm, QSizeF(210, 297));
}

TEST_F(IekrausanasLapaTests, CustomsCodeListSumsByCodeAndNamesTheFirstGoodsByKey) {
    // goods without a code form a row of their own
    rinda(pz, cepumi, 3, 2, 21);
    exec(QStringLiteral("UPDATE N_KLPREC SET MUITASKODS=NULL WHERE ISN=%1").arg(cepumi));
    const rep::Document d = sagatavot(izrForma<TPrPackListMuitaskods>(), pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/packlist_muitaskods.dump"));
    EXPECT_EQ(teksts(d, "MUITASKODS"), QStringLiteral("|1905|2201"));
    EXPECT_EQ(teksts(d, "PRECNOS"), QString::fromUtf8("|Kokmateriāli|Ūdens 0,5 l"));
    // Code 2201 joins 20 of water with 10 bottles.
    EXPECT_EQ(teksts(d, "DAUDZUMS"), QStringLiteral("3.000|2.000|30.000"));
    // a code whose goods all lack litres prints nothing
    EXPECT_EQ(teksts(d, "LITRAZA"), QStringLiteral("||13"));
    EXPECT_EQ(teksts(d, "QRExprBrutto"), QStringLiteral("13"));
    EXPECT_EQ(teksts(d, "QRExprKopaKg"), QStringLiteral("13"));
    EXPECT_EQ(teksts(d, "DTKomentars"), QStringLiteral("<nav>"));
    // An unknown code gives an empty name; Qt treats a null and an empty QString as equal, so
    // either passes.
    EXPECT_EQ(MuitasKodaPrece(z.conn(), QStringLiteral("9999")), QString());
    // the run's one reading of all its codes agrees with the lookup by code
    const QHash<QString, QString> nosaukumi = MuitasKoduPreces(z.conn(), int(pz));
    // Two entries for three printed rows: goods without a code get none, which is why their name
    // prints empty.
    EXPECT_EQ(nosaukumi.size(), 2);
    for (const QString& kods : {QStringLiteral("1905"), QStringLiteral("2201")})
        EXPECT_EQ(nosaukumi.value(kods), MuitasKodaPrece(z.conn(), kods)) << kods.toStdString();
}

TEST_F(IekrausanasLapaTests, LatvianSheetOnTallPageWithHeaderFromSecondPage) {
    TPrPackListLatviski* f = izrForma<TPrPackListLatviski>();
    const rep::Document d = sagatavot(f, pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/packlist_latviski.dump"));
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages.front().sizeMm, QSizeF(210, 305));
    // The page number belongs to the header that starts on the second page, so a single page does
    // not have it.
    EXPECT_EQ(teksts(d, "shLappuse"), QStringLiteral("<nav>"));
    EXPECT_EQ(teksts(d, "shLaiks"), QStringLiteral("09:15:00"));
    EXPECT_EQ(teksts(d, "SHKOMENT"), QString::fromUtf8("Stikls| Sargāt no mitruma|"));
    EXPECT_EQ(teksts(d, "VARAIZVIETOT"), QStringLiteral("T||"));

    // Enough extra lines to push the sheet past one page; the form is then run a second time on
    // the longer waybill.
    for (int i = 0; i < 80; ++i)
        rinda(pz, maize, 1, 1, 5);
    const rep::Document garas = sagatavot(f, pz);
    ASSERT_GE(garas.pages.size(), 2u);
    EXPECT_TRUE(testlib::matchesGolden(joslas(garas),
                                       "tests/documents/izrakstisana/druka/packlist_latviski_joslas.dump"));
    // The first page number found in the document is 2, which shows that page one still has no
    // header.
    EXPECT_EQ(teksts(garas, "shLappuse").split(QLatin1Char('|')).first(), QStringLiteral("2"));
}

TEST_F(IekrausanasLapaTests, SheetCommentJoinsLineAndGoodsComments) {
    const QString garsh(120, QLatin1Char('x'));
    // The space is added whenever the goods have a comment, even if the line has none, hence the
    // leading space in the second case. The joined text is cut to 100 characters: "Stikls " takes
    // 7, so 93 of the 120 x remain.
    const struct {
        QString rindas, preces, gaidits;
    } cases[] = {
        {QStringLiteral("Stikls"), QString(), QStringLiteral("Stikls")},
        {QString(), QStringLiteral("Sauss"), QStringLiteral(" Sauss")},
        {QStringLiteral("Stikls"), QStringLiteral("Sauss"), QStringLiteral("Stikls Sauss")},
        {QStringLiteral("Stikls"), garsh, (QStringLiteral("Stikls ") + garsh).left(100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LapasKomentars(c.rindas, c.preces), c.gaidits) << c.rindas.toStdString();
}

// Without lines, or for a client row that is gone, nothing prints; each run still writes its row.
TEST_F(IekrausanasLapaTests, NothingPrintsWithoutLinesOrClient) {
    const qint64 tuksa = galva(0, 0);
    // This waybill keeps its lines but points to no client, while the other has a client and no
    // lines, so the two reasons for an empty print are tested apart.
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT=0 WHERE ISN=%1").arg(pz));
    TIekrausanasLapa* formas[] = {izrForma<TPrPackList>(), izrForma<TPrPackListMuitaskods>(),
                                  izrForma<TPrPackListLatviski>()};
    for (TIekrausanasLapa* f : formas) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        for (qint64 p : {tuksa, pz}) {
            f->PavadzISN = int(p);
            EXPECT_TRUE(f->QuickRep1.prepare().pages.empty());
        }
        // Two runs per form, one for each waybill, must leave two rows although neither printed a
        // page.
        EXPECT_EQ(atskaitesRindas(z.conn(), f->FormasVards() + QStringLiteral(" IEKRAUŠANAS LAPA")), 2);
    }
}

// A change of the firm's name shows in the next run.
TEST_F(IekrausanasLapaTests, FirmDetailsAreReadAtEveryRun) {
    // The same form object is used for both runs on purpose: firm details kept from the first run
    // would show the old name in the second.
    TPrPackList* f = izrForma<TPrPackList>();
    EXPECT_EQ(teksts(sagatavot(f, pz), "QRLabel11"), QStringLiteral("SIA Zovade"));
    exec("UPDATE N_ISI SET ISIORGNOS='SIA Jaunā'");
    EXPECT_EQ(teksts(sagatavot(f, pz), "QRLabel11"), QString::fromUtf8("SIA Jaunā"));
}

} // namespace
