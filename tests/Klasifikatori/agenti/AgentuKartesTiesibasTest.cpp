#include "Klasifikatori/agenti/AgentiDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

// The agent card's save asks the agents' right: new for a new agent and for the first save of the one
// the tree has just inserted for the card, edit for a change.
class AgentuKartesTiesibas : public BibliotekasVide {};

TEST_F(AgentuKartesTiesibas, TheCardsSaveAsksTheAgentsRight) {
    const int esoss = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('Esošais', 0)");
    const int tikko = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('Jauns aģents', 0)");
    commit();
    const auto saglabat = [this](const Lietotajs& l, qint64 isn, bool tikkoIevietota) {
        KokaRinda r = KokaRindaNolasit(c(), "N_AGENTS", isn);
        r.insert("GNOS", db::Value(QStringLiteral("Saglabātais")));
        r.insert("ISPARENT", db::Value(0));
        AgentaSaglabat(c(), l, r, isn, tikkoIevietota);
    };
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"new agent", RakstitajaVeids::Agenti, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { saglabat(l, 0, false); }},
                                   {"agent changed", RakstitajaVeids::Agenti, Darbiba::Labot,
                                    [&](const Lietotajs& l) { saglabat(l, esoss, false); }},
                                   {"the tree's new agent", RakstitajaVeids::Agenti, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { saglabat(l, tikko, true); }}});
}
