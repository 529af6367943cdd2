#include "Klasifikatori/nodalas/NodalasDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

// The department card's save asks the departments' right: new for a new department and for the first save of
// the one the tree has just inserted for the card, edit for a change.
class NodaluKartesTiesibas : public BibliotekasVide {};

TEST_F(NodaluKartesTiesibas, TheCardsSaveAsksTheDepartmentsRight) {
    const int esoss = ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Esošais', 0)");
    const int tikko = ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Jauna nodaļa', 0)");
    commit();
    const auto saglabat = [this](const Lietotajs& l, qint64 isn, bool tikkoIevietota) {
        KokaRinda r = KokaRindaNolasit(c(), "N_DEPART", isn);
        r.insert("GNOS", db::Value(QStringLiteral("Saglabātais")));
        r.insert("ISPARENT", db::Value(0));
        NodalasSaglabat(c(), l, r, isn, tikkoIevietota);
    };
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"new department", RakstitajaVeids::Nodalas, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { saglabat(l, 0, false); }},
                                   {"department changed", RakstitajaVeids::Nodalas, Darbiba::Labot,
                                    [&](const Lietotajs& l) { saglabat(l, esoss, false); }},
                                   {"the tree's new department", RakstitajaVeids::Nodalas, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { saglabat(l, tikko, true); }}});
}
