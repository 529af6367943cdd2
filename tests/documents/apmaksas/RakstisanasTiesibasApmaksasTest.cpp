#include "common/data/RakstitajuTiesibas.h"
#include "documents/apmaksas/BankasApmaksas.h"
#include "documents/apmaksas/BankasKodejumi.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The payments' smaller writes as a user who may not write payments: each refused with the payments'
// words and nothing written; as ADMIN they go through.
class ApmaksuTiesibas : public ApmaksuVide {
protected:
    void SetUp() override {
        ApmaksuVide::SetUp();
        ASSERT_TRUE(PievienotKodejumu(c(), d.LietotajaDati(), "AB", pircejs, 0).isEmpty());
        commit();
    }
};

// the payments' writes answer a refusal with its words
void atteikt(const QString& atteikums) {
    if (!atteikums.isEmpty()) throw TiesibuAtteikums(atteikums);
}

TEST_F(ApmaksuTiesibas, AViewerBooksAndNumbersNothing) {
    IzrakstaRinda r;
    r.datums = QDate(2025, 3, 1);
    r.numurs = "BANKA-0001";
    r.klients = "P1";
    r.summa = 10;
    const RakstitajaVeids A = RakstitajaVeids::Apmaksas;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"add code", A, Darbiba::Jauns,
          [&](const Lietotajs& l) { atteikt(PievienotKodejumu(c(), l, "XY", pircejs, 0)); }},
         {"delete code", A, Darbiba::Jauns,
          [&](const Lietotajs& l) { atteikt(DzestKodejumu(c(), l, "AB")); }},
         {"book statement", A, Darbiba::Jauns, [&](const Lietotajs& l) {
              d.LietotajaVards = l.LietotajaVards;
              d.LietotajaTiesibas = l.LietotajaTiesibas;
              GramatosanasVide v;
              v.lietotajs = d.LietotajaVards;
              atteikt(GramatotIzrakstu(c(), d, {r}, v).atteikums);
          }}});
    // the sales clerk numbers cash orders too, so a user with every other kind's right is let through:
    // the shared check would call that a fault
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("12_TFFF18_TFFF");
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    try {
        NakosaisKasesOrderaNumurs(c(), d.LietotajaDati());
        ADD_FAILURE() << "cash order numbered";
    } catch (const TiesibuAtteikums& e) {
        EXPECT_EQ(e.message(), AtteikumaZina(A, Darbiba::Labot));
    }
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    d.LietotajaTiesibas = QStringLiteral("12_TFFF18_TTFF");
    EXPECT_EQ(NakosaisKasesOrderaNumurs(c(), d.LietotajaDati()), 1);
}

TEST_F(ApmaksuTiesibas, AdminDeletesTheCode) {
    EXPECT_EQ(DzestKodejumu(c(), d.LietotajaDati(), "AB"), QString());
    EXPECT_TRUE(KodejumiNoTeksta(LasitKodejumuTekstu(c())).isEmpty());
}

} // namespace
