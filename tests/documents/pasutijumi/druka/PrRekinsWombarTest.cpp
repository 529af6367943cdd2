/*
 * Checks one form that prints an order either as a plain order or as an advance invoice, and the
 * menu entry that opens it. The first test prepares the form directly through sagatavot and reads
 * its texts, changing master data in between to reach the optional wording. The second goes
 * through the registered opener in the PasutijumaForma table, with a counting runner in place of
 * the preview window. The runner and the table outlive a single form, so TearDown clears both
 * after each test.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/data/LoguRegistrs.h"
#include "common/helpers/Datumi.h"
#include "documents/pasutijumi/druka/PasutijumiDrukaLogi.h"
#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "documents/pasutijumi/druka/PrRekinsWombarForm.h"
#include "platform/report/Preview.h"

namespace {

class WombarTests : public PasutDrukasTests {
protected:
    // The runner set in the second test captures a local counter by reference, so it must not stay
    // set once that test has ended. The loop relies on the PasutijumaForma values running from 0
    // without gaps up to Skaits.
    void TearDown() override {
        rep::setPreviewRunner({});
        for (int i = 0; i < int(PasutijumaForma::Skaits); ++i)
            IestatitPasutijumaFormu(PasutijumaForma(i), {});
    }
    // RekinaVeids selects the title: 2 gives "AVANSA RĒĶINS" and 1 gives "PASŪTĪJUMS". Both fields
    // are set before prepare(), which builds the document.
    rep::Document sagatavot(qint64 p, int veids) {
        TPrRekinsWombar* f = pasutForma<TPrRekinsWombar>();
        f->PasutijumaIsn = int(p);
        f->RekinaVeids = veids;
        return f->QuickRep1.prepare();
    }
};

// Both menu items differ only in the title word; prices with VAT and before the discount, the discount
// total, the carrier line, the issue and acceptance dates in words, the conditions at the page foot.
TEST_F(WombarTests, OrderAndAdvanceInvoice) {
    // The extra column and its value are passed as two text pieces, each with its own leading
    // comma, and must match in number and order.
    const qint64 p = pasutijums(2, QStringLiteral(", ISMASINA"), QStringLiteral(", %1").arg(masina));
    rinda(p, udens, 2, 10, 21, -10);
    saglabat();
    rep::Document d = sagatavot(p, 2);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/wombar.dump"));
    // The price with VAT ignores the discount: 10.00 x 1.21 = 12.100. The 10 % comes off the net
    // sum instead: 20.000 - 2.000 = 18.00.
    const std::pair<const char*, const char*> gaidits[] = {
        {"TitleTXT", "AVANSA RĒĶINS 17-05.03.2024"},
        {"CENAARPVN", "12.100"},
        {"ATLAIDE", "-10.00"},
        {"ShCena", "10.000"},
        {"ShSumma", "20.000"},
        {"shBezPvn", "20.000"},
        {"QRExpr1", "-2.000"},
        {"shArAtlaidi", "18.00"},
        {"shSoferisNos", "Pārvadātājs:"},
        {"shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {"QRLabel6", "Vārds, Uzvārds : Anna Ozola"},
        {"lbNoteikumi2", "SAŅEMOT KRAVU JĀUZRĀDA PILNVARA"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    const QString vardiem = DatumsVardiem(QDate(2024, 3, 5));
    EXPECT_EQ(teksts(d, "DatVardIzsniedza"), vardiem + QStringLiteral("/izsniegšanas datums/"));
    EXPECT_EQ(teksts(d, "DatVardPienema"), vardiem);

    // Without a carrier name the rest of the line keeps its leading space. With ISIIZRSANEMDATUMS
    // at 'T' the acceptance date becomes a blank to fill in by hand, and ISIIZRSOFERNOS replaces
    // the default caption.
    exec(QStringLiteral("UPDATE N_MASINA SET GNOS=NULL WHERE ISN=%1").arg(masina));
    exec("UPDATE N_ISI SET ISIIZRSANEMDATUMS='T', ISIIZRSOFERNOS='Pārvadātājs (auto):'");
    d = sagatavot(p, 1);
    EXPECT_EQ(teksts(d, "TitleTXT"), "PASŪTĪJUMS 17-05.03.2024");
    EXPECT_EQ(teksts(d, "shSoferis"), " Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš");
    EXPECT_EQ(teksts(d, "shSoferisNos"), "Pārvadātājs (auto):");
    EXPECT_EQ(teksts(d, "DatVardPienema"), "20___.gada '___'_________________________");
}

// The item refuses an order without lines with the register's message and opens nothing.
TEST_F(WombarTests, OrderWithoutLinesRefused) {
    LoguRegistrs logi;
    RegistretPasutijumuDrukasLogus(logi);
    RegistretPasutijumuFormas();
    const qint64 tukss = pasutijums();
    int skatits = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog&) { ++skatits; });
    const DrukasVide vide{z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati()};
    PasutijumaDruka d;
    d.pasutijums = int(tukss);
    d.veids = 1;
    PasutijumaFormasVieta(PasutijumaForma::PrRekinsWombar)(nullptr, vide, d);
    EXPECT_EQ(skatits, 0);
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Pasūtījumā nav datu, drukāt nevar !!!")});
    // The same request succeeds once the order has a line, which shows that the zero count above
    // came from the refusal and not from a runner that is never reached.
    rinda(tukss, maize, 1, 1, 21);
    PasutijumaFormasVieta(PasutijumaForma::PrRekinsWombar)(nullptr, vide, d);
    EXPECT_EQ(skatits, 1);
}

} // namespace
