#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Validacija.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <map>

// A promotion start over many goods killed in a second workstation: nothing of it stays, the engine's
// full validation finds only what a killed unit's ordered page writes leave, and the next run starts
// the promotion whole.

namespace {

const char* const anDb = "ZV_AKCIJU_NOGALINASANA_DB";
constexpr int anPreces = 10000;
const QDate anDiena(2026, 3, 10);

class AkcijuNogalinasanasBerns : public BernaDarbstacija {
public:
    AkcijuNogalinasanasBerns() : BernaDarbstacija(anDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        rakstitaji::Preces().pecIsn = [&c](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = db::scalar<double>(c, QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :P"),
                                            {{"P", isn}}, 0.0);
            return r;
        };
        AkcijuParcenosana a(c, d.LietotajaDati(), d.FirmasDati(), anDiena, {});
        a.ParbauditPardosanasCenas();
    }
};

const bool anBerns = RegistretBernu<AkcijuNogalinasanasBerns>(anDb, "AkcijuNogalinasanasBerns", "Sakt");

class AkcijuNogalinasana : public BibliotekasVide, public ::testing::WithParamInterface<int> {
protected:
    // A department, a started-today promotion of every goods item's first price from 2 to 1.5.
    void sagatavot() {
        db::SaveScope save(c());
        const int n = nodala();
        const int akcija = ievietot(
            QStringLiteral(
                "INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) "
                "VALUES (:N, :D, 'AK1', 1, :D, :L)"),
            {{"N", n}, {"D", anDiena}, {"L", anDiena.addDays(10)}});
        save.commit();
        // written by the engine in one go; the values are this test's own numbers
        c().executeImmediate(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; BEGIN WHILE (I < %2) DO "
                "BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES "
                "('Prece ' || :I, 'A' || :I, 1, 21, 2) RETURNING ISN INTO :P; INSERT INTO O_PARCPR "
                "(ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (%1, :P, 1, 2, 1.5); "
                "I = I + 1; END END")
                .arg(akcija)
                .arg(anPreces));
        c().shared().commit();
    }
    void parbauditValidaciju() { EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(tdb.path()), ""); }
    // What a killed start must leave as it was.
    QStringList redz(db::Connection& k) {
        QStringList r;
        for (const char* sql :
             {"SELECT COUNT(*) FROM O_PARCPV", "SELECT COUNT(*) FROM O_PARCPR",
              "SELECT COUNT(*) FROM N_KLPREC WHERE PARDCENA1 <> 2", "SELECT COUNT(*) FROM O_OPERACIJAS",
              "SELECT COALESCE(MAX(AKCIJA_SAKUMS), 0) FROM O_PARCPV"})
            r << QString::number(db::scalar<qint64>(k, QString::fromLatin1(sql)));
        return r;
    }
    // The promotion start in a child, held and killed at its `rinda`-th act line.
    void nogalinat(int rinda) {
        testlib::apturetRakstot(c(), QStringLiteral("O_PARCPR"), "INSERT", rinda);
        auto cits = tdb.connect();
        const QStringList pirms = redz(*cits);
        testlib::NogalinamsBerns berns(QStringLiteral("AkcijuNogalinasanasBerns.*"),
                                       {{QString::fromLatin1(anDb), tdb.path()}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= rinda; }, 240000))
            << berns.izvade();
        {
            auto jauns = tdb.connect();
            EXPECT_EQ(redz(*jauns), pirms);
        }
        cits.reset();
        d.Atvienot();
        parbauditValidaciju();
        d.PieslegtZOVADE_DB(tdb.path(), {});
        // the next run starts the promotion whole, over the pages the killed one left
        c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
        c().shared().commit();
        {
            testlib::PrecuAizstajejs preces;
            AkcijuParcenosana(c(), d.LietotajaDati(), d.FirmasDati(), anDiena, {}).ParbauditPardosanasCenas();
        }
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 2 * anPreces);
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE PARDCENA1 = 1.5")),
                  anPreces);
        d.Atvienot();
        parbauditValidaciju();
        d.PieslegtZOVADE_DB(tdb.path(), {});
    }
};

} // namespace

// The act line a start is killed at: its first lines, where the price changes have begun to move
// goods rows' old versions aside, half way, and its last lines.
TEST_P(AkcijuNogalinasana, KilledPromotionStart) {
    Q_UNUSED(anBerns);
    sagatavot();
    nogalinat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rindas, AkcijuNogalinasana,
                         ::testing::Values(50, 1000, anPreces / 2, anPreces - 10));
