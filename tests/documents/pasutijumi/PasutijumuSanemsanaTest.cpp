#include "documents/pasutijumi/PasutijumuSanemsana.h"
#include <gtest/gtest.h>

namespace {

// Orders from the exchange service need a new order with a department and an agent, checked in that
// order; the placeholder department 1 passes.
TEST(PasutijumuSanemsana, NewOrderWithDepartmentAndAgentFirst) {
    struct Gadijums {
        bool jauns;
        int nodala, agents;
        const char* zina;
        const char* fokuss;
    };
    const Gadijums tabula[] = {
        {false, 5, 3, "Pasūtījumam jābūt režīmā JAUNS !!!", ""},
        {true, 0, 0, "Nav ievadīta nodaļa/noliktava !!!", "BtNodala"},
        {true, 1, 0, "Nav ievadīts aģents !!!", "BtAgents"},
        {true, 1, 1, "", ""},
    };
    for (const Gadijums& g : tabula) {
        const DravexParbaude p = DravexSanemsanasParbaude(g.jauns, g.nodala, g.agents);
        EXPECT_EQ(p.zina, QString::fromUtf8(g.zina)) << g.jauns << g.nodala << g.agents;
        EXPECT_EQ(p.fokuss, QString::fromUtf8(g.fokuss));
    }
}

} // namespace
