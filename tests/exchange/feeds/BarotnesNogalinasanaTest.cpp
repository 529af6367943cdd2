// The feeds' save run by two workstations and killed midway: a second workstation saving while the first
// saves is told and writes nothing; a save killed at its first, middle or last lines leaves the day's
// balances as they were, the engine's validation finds only what a killed unit leaves, and the next save
// gives what one whole save gives, with stock equal to its rebuild.
#include "common/stock/TekAtlikumi.h"
#include "exchange/feeds/LatakkoSaglabasana.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Validacija.h"

namespace {

const char* const kBernaDb = "ZV_BAROTNES_BERNS_DB";
constexpr int kRindas = 300;

// The three feeds' waybills, as the window names them.
AtlikumuPavadzimes pavadzimes(db::Connection& c) {
    const auto pz = [&](const char* nr) {
        return db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PAVADZ WHERE NR_PAVADZ = :N"),
                               {{"N", QString::fromLatin1(nr)}});
    };
    return {pz("ATL0"), pz("ATL1"), pz("ATL2")};
}

// The day's RiepuZona list: every record a new article with its own quantity and price.
std::vector<PiegadesIeraksts> saraksts(db::Connection& c) {
    const int klients =
        db::scalar<int>(c, QStringLiteral("SELECT ISKLIENT FROM O_PAVADZ WHERE NR_PAVADZ = 'ATL1'"));
    std::vector<PiegadesIeraksts> r;
    for (int i = 0; i < kRindas; ++i) {
        PiegadesIeraksts s;
        s.ARTIKULS = QStringLiteral("RZ-ART-%1").arg(i);
        s.ARTIKULS5 = QStringLiteral("RZ%1").arg(i);
        s.GNOS = QStringLiteral("205/55R16 Nokian %1").arg(i);
        s.PARDCENA1 = 100 + i;
        s.NetPrice = 50 + i;
        s.Atlikums = 1 + i % 7;
        s.ISPRKLIENT = klients;
        s.PrecuGrupa = QStringLiteral("205/55R16");
        s.BrandName = QStringLiteral("Nokian");
        s.Sezona = QStringLiteral("S");
        r.push_back(std::move(s));
    }
    return r;
}

void saglabat(db::Connection& c, const QString& lietotajs) {
    SaglabasanasIevade iev;
    iev.pavadzimes = pavadzimes(c);
    iev.defPvn = 21;
    SaglabatSarakstu(
        c,
        // the save asks the goods' and the receiving waybills' rights, and those of the groups it adds
        Lietotajs{.LietotajaVards = lietotajs,
                  .LietotajaTiesibas = QStringLiteral("00_TTTT11_TTTT!2_TTTT38_TTTT")},
        iev, saraksts(c), [](const QString&, bool) {}, ui::noProgress());
}

// Run only in the child process: the save as the window runs it.
class BarotnesBerns : public BernaDarbstacija {
public:
    BarotnesBerns() : BernaDarbstacija(kBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override { saglabat(*d.ZOVADE_DB, QStringLiteral("BERNS")); }
};

const bool bernsRegistrets = RegistretBernu<BarotnesBerns>(kBernaDb, "BarotnesBerns", "Saglabat");

class BarotnesNogalinasana : public BibliotekasVide, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        db::SaveScope s(c());
        for (int i = 0; i < 3; ++i) {
            const int k = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES (:G)"),
                                   {{"G", QStringLiteral("Piegādātājs %1").arg(i)}});
            const int n = nodala();
            ievietot(
                QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, "
                               "NELEGALIZ) VALUES (:NR, '01.02.2024', '01.02.2024', :K, :N, 'F')"),
                {{"NR", QStringLiteral("ATL%1").arg(i)}, {"K", k}, {"N", n}});
        }
        // yesterday's balance of an article the day's list no longer has: the save deletes its line
        const int vecs =
            ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS5, ISPRGRUPA, "
                                    "ISPRKLIENT) VALUES ('Veca', 'VECA', 'RZVECA', 1, :K)"),
                     {{"K", db::scalar<int>(c(), QStringLiteral("SELECT ISKLIENT FROM O_PAVADZ WHERE "
                                                                "NR_PAVADZ = 'ATL1'"))}});
        ievietot(
            QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, FLAG_PLZIME) "
                           "VALUES (:P, :G, 9, 5, 21, 'T')"),
            {{"P", pavadzimes(c()).riepuZona}, {"G", vecs}});
        s.commit();
        db::Transaction t(c());
        PrarekinatTekAtlikumus(c(), t, {}, QStringLiteral("ADMIN"));
    }
    // The RiepuZona waybill's lines and the feed's stock, as one text.
    static QString stavoklis(db::Connection& k) {
        QStringList r;
        db::Query q(k, QStringLiteral(
                           "SELECT G.ARTIKULS5, L.DAUDZUMS, L.CENA FROM O_PRECE L JOIN N_KLPREC G ON G.ISN = "
                           "L.ISPRECE JOIN O_PAVADZ P ON P.ISN = L.ISPAVADZ WHERE P.NR_PAVADZ = 'ATL1' "
                           "ORDER BY G.ARTIKULS5"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + u'|' + q.field(1).asString() + u'|' + q.field(2).asString();
        return r.join(u';') + QStringLiteral(" / ") + atlikumi(k);
    }
    static QString atlikumi(db::Connection& k) {
        QStringList r;
        db::Query q(k, QStringLiteral(
                           "SELECT G.ARTIKULS5, T.ISNODALA, T.ATLIKUMS FROM O_TEKATLIK T JOIN N_KLPREC G ON "
                           "G.ISN = T.ISPRECE WHERE T.ATLIKUMS <> 0 ORDER BY G.ARTIKULS5, T.ISNODALA"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + u'|' + q.field(1).asString() + u'|' + q.field(2).asString();
        return r.join(u';');
    }
    // What one whole save gives, on a database of its own made the same way.
    QString vienaSaglabasana() {
        QString s;
        {
            BarotnesNogalinasana cits;
            cits.SetUp();
            saglabat(cits.c(), QStringLiteral("ADMIN"));
            s = stavoklis(cits.c());
            cits.TearDown();
        }
        return s;
    }
    void TestBody() override {}
};

} // namespace

// Two workstations save at once: while the first is in its save, the second is told who saves and
// writes nothing; the first's save is the one result.
TEST_F(BarotnesNogalinasana, SecondWorkstationIsToldAndWritesNothing) {
    Q_UNUSED(bernsRegistrets);
    testlib::apturetRakstot(c(), QStringLiteral("O_PRECE"), "INSERT", kRindas / 2);
    auto cits = tdb.connect();
    const QString pirms = stavoklis(*cits);
    testlib::NogalinamsBerns berns(QStringLiteral("BarotnesBerns.*"),
                                   {{QString::fromLatin1(kBernaDb), tdb.path()}});
    QString atteikums;
    ASSERT_TRUE(berns.nogalinatKad([&] {
        if (testlib::apturetasRindas(*cits) < kRindas / 2) return false;
        try {
            saglabat(c(), QStringLiteral("ADMIN"));
            ADD_FAILURE() << "two saves ran at once";
        } catch (const core::Error& e) {
            atteikums = e.message();
        }
        return true;
    })) << berns.izvade();
    EXPECT_TRUE(atteikums.startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta (BERNS, kopš ")))
        << atteikums.toStdString();
    EXPECT_FALSE(atteikums.contains(QLatin1String("O_PRECE"))) << atteikums.toStdString();
    cits.reset();
    auto jauns = tdb.connect();
    EXPECT_EQ(stavoklis(*jauns), pirms);
}

// Killed at its first, middle and last lines; then saved again whole.
TEST_P(BarotnesNogalinasana, KilledSaveLeavesTheDayAsItWasAndTheNextSaveEndsIt) {
    const QString viena = vienaSaglabasana();
    testlib::apturetRakstot(c(), QStringLiteral("O_PRECE"), "INSERT", GetParam());
    {
        auto cits = tdb.connect();
        const QString pirms = stavoklis(*cits);
        testlib::NogalinamsBerns berns(QStringLiteral("BarotnesBerns.*"),
                                       {{QString::fromLatin1(kBernaDb), tdb.path()}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= GetParam(); }))
            << berns.izvade();
        const qint64 pid = berns.pid();
        cits.reset();
        auto mon = tdb.connect();
        db::Query(*mon, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$REMOTE_PID = %1").arg(pid))
            .exec();
        mon->shared().commit();
        EXPECT_EQ(stavoklis(*mon), pirms);
    }
    d.Atvienot();
    EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(tdb.path()), "");
    d.PieslegtZOVADE_DB(tdb.path(), {});
    c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    c().shared().commit();
    saglabat(c(), QStringLiteral("ADMIN"));
    EXPECT_EQ(stavoklis(c()), viena);
    // the stock the save left is the stock a rebuild gives
    const QString pecSaglabasanas = atlikumi(c());
    {
        db::Transaction t(c());
        PrarekinatTekAtlikumus(c(), t, {}, QStringLiteral("ADMIN"));
    }
    EXPECT_EQ(atlikumi(c()), pecSaglabasanas);
    d.Atvienot();
    EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(tdb.path()), "");
    d.PieslegtZOVADE_DB(tdb.path(), {});
}

INSTANTIATE_TEST_SUITE_P(Rindas, BarotnesNogalinasana,
                         ::testing::Values(kRindas / 10, kRindas / 2, kRindas * 9 / 10));
