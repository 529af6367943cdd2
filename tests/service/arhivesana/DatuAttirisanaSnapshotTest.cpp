// The data reduction on the demonstration firm holds its lock for the whole run, and neither the lock
// nor the run's own units keep the engine's oldest snapshot where the run began.
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/VecakaisMomentuznemums.h"

#include <functional>

namespace {

class DatuAttirisanasMomentuznemums : public KlerkaDiena {};

// Read on another connection at the run's last step (the current stock's recount), the oldest snapshot
// has moved past every transaction of the run's start: the engine collects, while the run goes on, what
// the other workstations replace meanwhile (an open transaction of the run would keep it all).
TEST_F(DatuAttirisanasMomentuznemums, TheRunKeepsNoOldSnapshot) {
    const qint64 atjaunot = DarbaSledzene::atjaunosanasMs();
    DarbaSledzene::atjaunosanasMs() = 0; // at each unit: on the demo firm the run takes seconds
    const auto otra = z->tdb.connect();
    testlib::MomentuznemumaProgress soli(*otra);
    AttirisanasParametri p;
    p.datums = QDate(2026, 1, 1);
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, soli);
    DarbaSledzene::atjaunosanasMs() = atjaunot;
    EXPECT_GT(soli.lines.size(), 3);
    EXPECT_GT(soli.vecakais, soli.sakums) << "at " << soli.pedejais.toStdString();
}

} // namespace
