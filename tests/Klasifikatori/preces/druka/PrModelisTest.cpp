#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/DrukasFixture.h"
#include "tests/testlib/ModelRoundTrip.h"

namespace {

class PrecuModelisTests : public DrukasTests {};

// The goods groups list, a group over a table: its model as built and as a run left it.
TEST_F(PrecuModelisTests, GroupsListModelComesBackWhole) {
    const qint64 grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maizes') RETURNING ISN");
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1").arg(grupa));
    db::SaveScope save(z.conn());
    save.commit();
    const auto f = std::make_unique<TPrPrecuGruapsZovade>(z.conn());
    EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1));
    f->UzstaditParametru(QStringLiteral("Grupas"),
                         QVariantList{QVariant(QVariantList{int(grupa), QStringLiteral("Maizes")})});
    EXPECT_EQ(textsOf(f->QuickRep1.prepare(), QStringLiteral("QRDBText3")), QStringList{"Maizes"});
    EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1));
}

} // namespace
