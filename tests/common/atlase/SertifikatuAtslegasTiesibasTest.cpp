#include "common/atlase/IzvelesSaraksti.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>

// The IMEI list's numbers: those the firm has are their keys for anyone, a viewer too; a new number
// asks the right of the document the numbers are for, refused with nothing kept of the list, and ADMIN's
// list makes it.
TEST(SertifikatuAtslegasTiesibas, ANewNumberAsksTheDocumentsRight) {
    testlib::ZovadeDb db;
    qint64 zinams = 0;
    {
        db::SaveScope save(db.conn());
        zinams = db::insertReturning(
            db.conn(), QStringLiteral("INSERT INTO N_SERTIF (GNOS) VALUES ('IMEI-1') RETURNING ISN"));
        save.commit();
    }
    const Lietotajs admins = testlib::administrators();
    const Lietotajs skatitajs =
        testlib::arTiesibam(admins, testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")));
    EXPECT_EQ(SertifikatuAtslegas(db.conn(), skatitajs, RakstitajaVeids::Sanemsana, Darbiba::Jauns,
                                  {QStringLiteral("IMEI-1"), QString()}),
              std::vector<qint64>{zinams});
    std::vector<testlib::RakstisanasGadijums> g;
    for (const RakstitajaVeids v : {RakstitajaVeids::Sanemsana, RakstitajaVeids::Izrakstisana,
                                    RakstitajaVeids::Atgriezsana, RakstitajaVeids::Parvietosana}) {
        g.push_back(
            {"a known and a new number", v, Darbiba::Jauns, [&db, v, i = 0](const Lietotajs& l) mutable {
                 SertifikatuAtslegas(
                     db.conn(), l, v, Darbiba::Jauns,
                     {QStringLiteral("IMEI-1"), QStringLiteral("IMEI-N%1-%2").arg(int(v)).arg(++i)});
             }});
    }
    testlib::atteiktasRakstisanas(db.conn(), admins, g);
    const std::vector<qint64> k = SertifikatuAtslegas(db.conn(), admins, RakstitajaVeids::Sertifikati,
                                                      Darbiba::Jauns, {QStringLiteral("IMEI-2")});
    ASSERT_EQ(k.size(), 1u);
    EXPECT_GT(k[0], zinams);
}
