// The data reduction on a generated firm (departments of hundreds of goods lines each, two hundred
// clients) stopped after each unit, the client balances' unit among its own writes: the stock stays what
// the firm has and as its ledger stands, the run is named with its day, and finished from there it leaves
// the tables of an uninterrupted run.
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "tests/saskana/SaskanasFirma.h"
#include "tests/testlib/ZovadeDb.h"
#include <algorithm>

using namespace saskana;

namespace {
class ApturetaAttirisana : public Firma {};
} // namespace

TEST_F(ApturetaAttirisana, AGeneratedFirmsRunStoppedAfterEachUnitEndsAsAnUninterruptedOne) {
    core::setTodayForTests(QDate(2026, 4, 15));
    generet();
    commit();
    // every run starts from a copy of the firm as generated
    d.Atvienot();
    const QString firma = tdb.path();
    AttirisanasParametri p;
    p.datums = QDate(2026, 3, 1);

    auto z = std::make_unique<testlib::ZovadeDb>(QStringLiteral("ADMIN"), firma);
    const auto sakums = attirisana::Tekosais(z->conn());
    // the client balances' unit: the checks while the last client's name is the log's last line
    const QString klienti = attirisana::Solis(db::scalar<QString>(
        z->conn(), QStringLiteral("SELECT FIRST 1 TRIM(GNOS) FROM N_KLIENT ORDER BY GNOS DESC, ISN DESC")));
    ASSERT_GT(db::scalar<int>(z->conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), 100);
    attirisana::Skaitit(z->conn());
    attirisana::Aptur u;
    u.pec = 1 << 30;
    u.c = &z->conn();
    Attirit(z->conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, u);
    testlib::atlaistApturet(z->conn());
    const QString pilns = attirisana::Nospiedums(z->conn());
    std::vector<int> punkti = attirisana::Punkti(u);
    ASSERT_GT(punkti.size(), 8u);
    // and once the last department's stock is carried, every other department's before it
    const QString nesana = attirisana::Solis(QStringLiteral("Nodaļa 1/1 Prece 1/1"));
    for (size_t i = u.pie.size() - 1; i > 0; --i)
        if (attirisana::Solis(u.pie[i].second) == nesana && u.pie[i].first > u.pie[i - 1].first) {
            if (std::find(punkti.begin(), punkti.end(), int(i)) == punkti.end()) punkti.push_back(int(i));
            break;
        }
    ASSERT_GT(punkti.size(), 10u) << "the departments' stock was carried in one unit";
    // the unit's stop point has balances written before it and after it
    const auto starp = [&](int i) {
        return size_t(i) + 1 < u.pie.size() && attirisana::Solis(u.pie[size_t(i)].second) == klienti &&
               u.pie[size_t(i)].first > u.pie[size_t(i) - 1].first &&
               attirisana::Solis(u.pie[size_t(i) + 1].second) == klienti &&
               u.pie[size_t(i) + 1].first > u.pie[size_t(i)].first;
    };
    EXPECT_TRUE(std::any_of(punkti.begin(), punkti.end(), starp))
        << "no Stop check among the client balances' writes";

    for (int punkts : punkti) {
        SCOPED_TRACE(QStringLiteral("stopped at check %1, after \"%2\"")
                         .arg(punkts)
                         .arg(u.pie[size_t(punkts)].second)
                         .toStdString());
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>(QStringLiteral("ADMIN"), firma);
        attirisana::ApturetUnPabeigt(z->conn(), testlib::SesijaNo(z->dati), p, punkts, sakums, pilns);
    }
}
