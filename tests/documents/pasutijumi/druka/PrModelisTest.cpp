#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"
#include "tests/testlib/ModelRoundTrip.h"

namespace {

class PasutModelisTests : public PasutDrukasTests {
protected:
    void TearDown() override {}
};

// The orders' list, grouped by client with a total: its model as built and as a run left it.
TEST_F(PasutModelisTests, OrdersListModelComesBackWhole) {
    const qint64 p = pasutijums();
    rinda(p, udens, 3, 2, 21);
    saglabat();
    TPrPasutSaraksts* f = pasutForma<TPrPasutSaraksts>();
    EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1));
    f->Pasutijumi = {p};
    EXPECT_EQ(teksts(f->QuickRep1.prepare(), "KLIENTS"), "SIA Piegādātājs");
    EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1));
}

} // namespace
