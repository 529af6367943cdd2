/*
 * Hands the days-off write to the shared refusal check together with the right it needs, then
 * repeats it as the fixture's own user and reads the column back.
 */
#include "Klasifikatori/agenti/AgentiDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

// The agent card's days off: refused for whom the agents' right does not let edit, written for ADMIN.
class RakstisanasTiesibasAgenti : public BibliotekasVide {};

TEST_F(RakstisanasTiesibasAgenti, DaysOffAskTheAgentsEditRight) {
    const int a = ievietot(QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')"));
    commit();
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"days off", RakstitajaVeids::Agenti, Darbiba::Labot, [&](const Lietotajs& l) {
              AgentaNestradaSaglabat(c(), l, a, QStringLiteral("NESTRADA_DIENAS"), QStringLiteral("|1|"));
          }}});
    // The text differs from the one in the refused case, so finding "|2|" shows that this call
    // wrote it.
    AgentaNestradaSaglabat(c(), d.LietotajaDati(), a, QStringLiteral("NESTRADA_DIENAS"),
                           QStringLiteral("|2|"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT NESTRADA_DIENAS FROM N_AGENTS WHERE ISN = :I"),
                                  {{"I", a}}),
              QStringLiteral("|2|"));
}
