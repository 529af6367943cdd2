#include "Klasifikatori/nodalas/NodaluIzveide3DDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

// The storage places made in bulk: refused for whom the departments' right does not let add, made for
// ADMIN.
class RakstisanasTiesibasNodalas : public BibliotekasVide {};

TEST_F(RakstisanasTiesibasNodalas, PlacesAskTheDepartmentsNewRight) {
    const Vietas3DDiapazoni v{"A", "A", "1", "1", "1", "2"};
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"storage places", RakstitajaVeids::Nodalas, Darbiba::Jauns,
          [&](const Lietotajs& l) { Vietas3DIzveidot(c(), QStringLiteral("V"), 5, v, l); }}});
    EXPECT_EQ(Vietas3DIzveidot(c(), QStringLiteral("W"), 6, v, d.LietotajaDati()), 2);
}
