#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/KlientaApmaina.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "documents/izrakstisana/druka/PrRekinsForm.h"
#include "tests/testlib/ModelRoundTrip.h"

namespace {

class IzrModelisTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        IestatitKlientaApmainu(&apmaina);
    }
    void TearDown() override { IestatitKlientaApmainu(nullptr); }
    IerakstitApmainu apmaina;
};

// The waybill (pictures, a QR code, child bands) and the invoice (a table over its lines): their
// models as built and as a run over a waybill left them.
TEST_F(IzrModelisTests, WaybillAndInvoiceModelsComeBackWhole) {
    const qint64 pz = parasta();
    TPrIzrPav* pav = izrForma<TPrIzrPav>();
    EXPECT_TRUE(testlib::modelRoundTrip(pav->QuickRep1));
    pav->PavadzISN = int(pz);
    EXPECT_EQ(teksts(pav->QuickRep1.prepare(), "TitleTXT"), "Pavadzīme");
    EXPECT_TRUE(testlib::modelRoundTrip(pav->QuickRep1));

    TPrRekinsForm* rek = izrForma<TPrRekinsForm>();
    EXPECT_TRUE(testlib::modelRoundTrip(rek->QuickRep1));
    rek->PavadzISN = int(pz);
    EXPECT_EQ(teksts(rek->QuickRep1.prepare(), "TitleTXT"), "RĒĶINS : AB 123");
    EXPECT_TRUE(testlib::modelRoundTrip(rek->QuickRep1));
}

} // namespace
