#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrInvoiceNVSForm.h"
#include "documents/izrakstisana/druka/PrPrecuSpecifikNVSForm.h"

namespace {

class InvoiceNVSTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        exec("UPDATE N_ISI2 SET ISIORGADR_RUS='Рига, ул. Бривибас 1'");
        exec(
            QStringLiteral("UPDATE N_KLIENT SET GNOS_RUS='ООО Покупатель', ADRESE_RUS='Москва, ул. Ленина 5' "
                           "WHERE ISN=%1")
                .arg(klients));
        // water and bread share the code and description; the bottles are pallets without a country
        const char* preces =
            "UPDATE N_KLPREC SET ARTIKULS7='%1', MUITASKODS_RUS='%2', GNOS_RUS='%3', VALSTS_RUS=%4, "
            "NETTO=%5, BRUTOSVARS=%6, LITRAZA=%7, IEPAK_RUS='%8' WHERE ISN=%9";
        exec(QString::fromUtf8(preces)
                 .arg("2201", "Вода", "Вода 0,5 л", "'Латвия'", "0.5", "0.6", "0.5", "бутылка")
                 .arg(udens));
        exec(QString::fromUtf8(preces)
                 .arg("2201", "Вода", "Хлеб", "'Польша'", "1", "1.1", "NULL", "пакет")
                 .arg(maize));
        exec(QString::fromUtf8(preces)
                 .arg("PALL", "Поддон", "Поддон", "NULL", "NULL", "20", "NULL", "")
                 .arg(tara));
        pz = parasta();
    }
    rep::Document sagatavot(TSutitajaForma* f) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    void pavadzime(const QString& kopa) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET %1 WHERE ISN=%2").arg(kopa).arg(pz));
    }
    qint64 pz = 0;
};

TEST_F(InvoiceNVSTests, InvoiceRowsByCustomsCodeWithPalletsAndCountries) {
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=0.5"));
    const rep::Document d = sagatavot(izrForma<TPrInvoiceNVS>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/invoice_nvs.dump"));
    EXPECT_EQ(d.pages.front().sizeMm, QSizeF(297, 210));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"QRLabel6", "ИНВОИС No 123\\AB"},
        {"QRLabel11", "SIA Zovade"},
        {"QRLabel15", "Рига, ул. Бривибас 1"},
        {"DTKlients", "ООО Покупатель"},
        {"QRSysRindasNr", "1|2"},
        {"ARTIKULS7", "2201|PALL"},
        {"DAUDZUMS", "22.00|10.00"},
        // in the waybill's currency at its rate
        {"SUMMA", "27.24|2.00"},
        {"lbSumma", "Сумма/ Amount, USD"},
        {"QRExprPaletes", "10"},
        {"QRExprNetto", "12.00"},
        {"QRExprBrutto", "214.20"},
        {"QRExprLitri", "10.00"},
        {"lbEur", "EUR"},
        {"QRLabel18", "Латвия, Польша"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

TEST_F(InvoiceNVSTests, HeadingByNumberAndSeries) {
    const struct {
        const char* nr;
        const char* serija;
        const char* virsraksts;
    } cases[] = {
        {"15", "A", "ИНВОИС No 15\\A"},
        {"15", "", "ИНВОИС No 15"},
        {"", "A", "ИНВОИС No A"},
        {"", "", "ИНВОИС"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NvsVirsraksts(QString::fromUtf8(c.nr), QString::fromUtf8(c.serija)),
                  QString::fromUtf8(c.virsraksts));
}

// The register prepares, then previews: each run writes its row. Without lines the bands still print.
TEST_F(InvoiceNVSTests, EveryRunWritesItsRowAndAnEmptyWaybillStillPrints) {
    TPrInvoiceNVS* f = izrForma<TPrInvoiceNVS>();
    sagatavot(f);
    sagatavot(f);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrInvoiceNVS PrInvoiceNVS")), 2);
    pz = galva(0, 0);
    const rep::Document d = sagatavot(f);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(teksts(d, "QRLabel6"), QString::fromUtf8("ИНВОИС"));
    EXPECT_EQ(teksts(d, "lbSumma"), QString::fromUtf8("Сумма/ Amount, EUR"));
}

TEST_F(InvoiceNVSTests, SpecificationRowPerLine) {
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=0"));
    const rep::Document d = sagatavot(izrForma<TPrPrecuSpecifikNVS>());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/precu_specifik_nvs.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"QRLabel6", "ИНВОИС 123 от 05.03.2024"},
        {"PRECE", "Вода 0,5 л|Хлеб|Поддон"},
        // a stored rate of 0 counts as none
        {"CENA", "0.54|1.36|0.10"},
        {"lbCena", "Цена USD"},
        {"lbSumma", "Сумма USD"},
        {"QRExprBrutto", "214.20"},
        {"QRLabel17", "Латвия, Польша"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

// The Cyrillic captions and data reach the PDF as text.
TEST_F(InvoiceNVSTests, PdfCarriesTheCyrillicTexts) {
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext nav";
    TPrInvoiceNVS* f = izrForma<TPrInvoiceNVS>();
    f->PavadzISN = int(pz);
    const QString pdf = dir.path() + QStringLiteral("/nvs.pdf");
    f->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    for (const char* v :
         {"ИТОГО/TOTAL:", "ОТПРАВИТЕЛЬ/CONSIGNER:", "ООО Покупатель", "Рига, ул. Бривибас 1", "Латвия"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v;
}

} // namespace
