#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "common/data/RakstitajuTiesibas.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "documents/parcenosana/ParcenosanaDati.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The promotions' automatic repricing as a user who may only look at it: each of its writes is
// refused with its words before it claims a promotion, a special price or a goods flag.
class AkcijuTiesibas : public ParcenosanaTests {};

TEST_F(AkcijuTiesibas, AViewerPutsNoPromotionInForce) {
    const qint64 akcija =
        ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, AKCIJA_NO) "
                           "VALUES (%1, '01.03.2026', 'A1', 1, '01.03.2026') RETURNING ISN")
                .arg(nodala));
    exec(QStringLiteral(
             "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (%1, %2, 1, "
             "1.10, 0.90)")
             .arg(akcija)
             .arg(udens));
    commit();
    Lietotajs skatitajs = z.dati.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("14_TTTT76_TFFF");
    AkcijuParcenosana a(z.conn(), skatitajs, z.dati.FirmasDati(), QDate(2026, 3, 2), {});
    a.MainitNedotAtladi = true;
    const std::vector<std::pair<const char*, std::function<void()>>> gadijumi = {
        {"start", [&] { a.ParcenotAkciju(int(akcija), 1); }},
        {"special price", [&] { a.VeidotAkcijuNoSpecCenas(1); }},
        {"purchase price change", [&] { a.ParcenotIepCenuMainai(1); }},
        {"no-discount flag", [&] { a.MainitNedotAtlaidi(int(udens), 1, QStringLiteral("T")); }},
        {"the whole check", [&] { a.ParbauditPardosanasCenas(); }},
    };
    for (const auto& [kas, rakstit] : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(z.conn());
        try {
            rakstit();
            ADD_FAILURE() << kas << " went through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns)) << kas;
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(z.conn())), QStringList()) << kas;
    }
    // ADMIN puts it in force
    EXPECT_TRUE(
        AkcijuParcenosana(z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), QDate(2026, 3, 2), {})
            .ParcenotAkciju(int(akcija), 1));
    EXPECT_GT(db::scalar<int>(z.conn(), QStringLiteral("SELECT AKCIJA_SAKUMS FROM O_PARCPV WHERE ISN = :I"),
                              {{"I", akcija}}),
              0);
}

// A repricing act's lines as a user who may only look at repricing: no line added, changed or deleted.
TEST_F(AkcijuTiesibas, AViewerChangesNoRepricingLine) {
    const qint64 akts =
        ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS) VALUES (%1, "
                           "'05.03.2024', 'P1', 0) RETURNING ISN")
                .arg(nodala));
    const qint64 rinda =
        ins(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, "
                           "DAUDZUMS) VALUES (%1, %2, 3, 1.30, 1.50, 1) RETURNING ISN")
                .arg(akts)
                .arg(udens));
    commit();
    Lietotajs skatitajs = z.dati.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("14_TFFF");
    const testlib::TabuluNospiedums bija = testlib::nospiedums(z.conn());
    for (const int isn : {0, int(rinda)}) {
        ParcenRinda r;
        r.ISN = isn;
        r.ISPRECE = int(udens);
        r.KADA_CENA = 3;
        r.DAUDZUMS = 2;
        r.CENA_UZ = 1.7;
        QString kluda;
        EXPECT_LT(
            InsertInParcenosana(z.conn(), skatitajs, z.dati.FirmasDati(), r, int(akts), true, {}, &kluda), 0);
        EXPECT_EQ(kluda, AtteikumaZina(RakstitajaVeids::Parcenosana, isn ? Darbiba::Labot : Darbiba::Jauns));
    }
    try {
        DzestRindas(z.conn(), skatitajs, int(akts), {rinda});
        ADD_FAILURE() << "deleted";
    } catch (const TiesibuAtteikums& e) {
        EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Parcenosana, Darbiba::Dzest));
    }
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(z.conn())), QStringList());
    EXPECT_TRUE(DzestRindas(z.conn(), z.dati.LietotajaDati(), int(akts), {rinda}));
}

} // namespace
