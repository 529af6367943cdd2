#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/kase/KasesFailuUzskaite.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/NoKasesForm.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

// A cash register's day read into a sales waybill adds the register's sales to it: a user who may
// not add sales lines is refused before the clerk is asked anything and before the file is recorded,
// and the window's reading commands are grey for that user.
namespace {

class KasesFailuTiesibas : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        jauna = pavadzime("K1");
        commit();
    }
    int jauna = 0;
};

TEST_F(KasesFailuTiesibas, AViewerBooksNoRegisterFile) {
    // the file was booked before, so a booking let through would first ask whether to book it again
    const KasesFails zime = KasesFailaZime(QStringLiteral("PAY.TXT"), "x,GAB,,,,,,,1,12.1\r\n");
    ASSERT_TRUE(KasesGramatotVienreiz(c(), jauna, 3, zime, KasesVide{.lietotajs = d.LietotajaDati()},
                                      [](const std::function<void()>& zimet) { zimet(); }));
    commit();
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"register file", RakstitajaVeids::Izrakstisana, Darbiba::Jauns, [&](const Lietotajs& l) {
              bool jautats = false, gramatots = false;
              KasesVide v;
              v.lietotajs = l;
              v.jautat = [&](const QString&) { return jautats = true; };
              try {
                  KasesGramatotVienreiz(c(), jauna, 3, zime, v, [&](const std::function<void()>& zimet) {
                      gramatots = true;
                      zimet();
                  });
              } catch (const TiesibuAtteikums&) {
                  EXPECT_FALSE(jautats);
                  EXPECT_FALSE(gramatots);
                  throw;
              }
              EXPECT_TRUE(jautats && gramatots);
          }}});
    EXPECT_EQ(KasesFailaReizes(c(), 101, 3, zime), 2) << "the sales-only user booked it again";
}

// One window serves one opening after another, whoever is signed in by then.
TEST_F(KasesFailuTiesibas, TheReadingCommandsAreGreyForAViewer) {
    TNoKases w(nullptr, d);
    testlib::katramLietotajam(d, c(), dir.file(QStringLiteral("izvade")), "18_TFFF",
                              [&](const SesijasVide&, bool var) {
                                  w.show();
                                  EXPECT_EQ(w.bt_X_Rezims->isEnabled(), var);
                                  EXPECT_EQ(w.bt_Z_Rezims->isEnabled(), var);
                                  w.hide();
                              });
}

} // namespace
