#include "tests/documents/parvietosana/ParvVide.h"

#include "documents/parvietosana/druka/PrQRDrelmarkForm.h"
#include "tests/testlib/ModelRoundTrip.h"

namespace {

class ParvModelisTests : public ParvVide {};

// The transfer's QR page (a logo picture and a QR code): its model as built and as a run left it.
TEST_F(ParvModelisTests, QrPageModelComesBackWhole) {
    const int pz = galva();
    rinda(pz, P, 2);
    commit();
    const auto f = parvForma<TPrQRDrelmark>();
    EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1));
    f->PavadzISN = pz;
    EXPECT_FALSE(f->QuickRep1.prepare().pages.empty());
    EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1));
}

} // namespace
