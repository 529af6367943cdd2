/*
 * Checks who may put promotions in force and who may change the lines of a repricing act. The
 * refused cases are handed as a table to a shared helper, each with a name, the kind of writer,
 * the action and a call that takes the user. Separate tests make some of the same calls as ADMIN
 * and expect success, which shows that the refusals come from the rights and not from bad test
 * data.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "common/data/RakstitajuTiesibas.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "documents/parcenosana/ParcenosanaDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The promotions' automatic repricing and a repricing act's lines as a user who may not write them:
// each write is refused with its words before it claims a promotion, a special price, a goods flag
// or a line; ADMIN goes through.
class AkcijuTiesibas : public ParcenosanaTests {
protected:
    // The promotion starts on 01.03.2026 and the tests work with 02.03.2026, so it is already due
    // but not yet in force. Without a due promotion the check would have nothing to write and
    // could not be refused.
    qint64 akcija() {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, AKCIJA_NO) "
                               "VALUES (%1, '01.03.2026', 'A1', 1, '01.03.2026') RETURNING ISN")
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (%1, %2, 1, "
                 "1.10, 0.90)")
                 .arg(a)
                 .arg(udens));
        commit();
        return a;
    }
    // Inside this class the names akts and rinda hide the helpers that other tests of the base
    // fixture call with arguments. The ISNs are kept in the fields for the test body to use.
    void akts() {
        aktaIsn =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS) VALUES (%1, "
                               "'05.03.2024', 'P1', 0) RETURNING ISN")
                    .arg(nodala));
        rinda = ins(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, "
                                   "DAUDZUMS) VALUES (%1, %2, 3, 1.30, 1.50, 1) RETURNING ISN")
                        .arg(aktaIsn)
                        .arg(udens));
        commit();
    }
    qint64 aktaIsn = 0, rinda = 0;
};

TEST_F(AkcijuTiesibas, AViewerPutsNoPromotionInForce) {
    const qint64 a = akcija();
    // Each case gets a fresh object for its user, so nothing remembered from one call can affect
    // the next.
    const auto ar = [&](const Lietotajs& l, const std::function<void(AkcijuParcenosana&)>& f) {
        AkcijuParcenosana p(z.conn(), l, z.dati.FirmasDati(), QDate(2026, 3, 2), {});
        // Switched on for every case, so that the discount flag is among the things the object may
        // change.
        p.MainitNedotAtladi = true;
        f(p);
    };
    const RakstitajaVeids V = RakstitajaVeids::AkcijuParcenosana;
    const Darbiba J = Darbiba::Jauns;
    testlib::atteiktasRakstisanas(
        z.conn(), z.dati.LietotajaDati(),
        {// first, while the promotion waits: once in force the check has nothing to write
         {"the whole check", V, J,
          [&](const Lietotajs& l) { ar(l, [](AkcijuParcenosana& p) { p.ParbauditPardosanasCenas(); }); }},
         {"start", V, J,
          [&](const Lietotajs& l) { ar(l, [&](AkcijuParcenosana& p) { p.ParcenotAkciju(int(a), 1); }); }},
         {"special price", V, J,
          [&](const Lietotajs& l) { ar(l, [](AkcijuParcenosana& p) { p.VeidotAkcijuNoSpecCenas(1); }); }},
         {"purchase price change", V, J,
          [&](const Lietotajs& l) { ar(l, [](AkcijuParcenosana& p) { p.ParcenotIepCenuMainai(1); }); }},
         {"no-discount flag", V, J, [&](const Lietotajs& l) {
              ar(l, [&](AkcijuParcenosana& p) { p.MainitNedotAtlaidi(int(udens), 1, QStringLiteral("T")); });
          }}});
}

TEST_F(AkcijuTiesibas, AdminPutsThePromotionInForce) {
    const qint64 a = akcija();
    EXPECT_TRUE(
        AkcijuParcenosana(z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), QDate(2026, 3, 2), {})
            .ParcenotAkciju(int(a), 1));
    // The mark is compared with 0 only, as its exact value does not matter here: anything above 0
    // means started.
    EXPECT_GT(db::scalar<int>(z.conn(), QStringLiteral("SELECT AKCIJA_SAKUMS FROM O_PARCPV WHERE ISN = :I"),
                              {{"I", a}}),
              0);
}

TEST_F(AkcijuTiesibas, AViewerChangesNoRepricingLine) {
    akts();
    // InsertInParcenosana reports a refusal by a negative result and a message, so it is turned
    // into an exception carrying the same words. ISN 0 adds a new line, while the ISN of an
    // existing line edits it.
    const auto ierakstit = [&](const Lietotajs& l, int isn) {
        ParcenRinda r;
        r.ISN = isn;
        r.ISPRECE = int(udens);
        r.KADA_CENA = 3;
        r.DAUDZUMS = 2;
        r.CENA_UZ = 1.7;
        QString kluda;
        if (InsertInParcenosana(z.conn(), l, z.dati.FirmasDati(), r, int(aktaIsn), true, {}, &kluda) < 0)
            throw TiesibuAtteikums(kluda);
    };
    const RakstitajaVeids V = RakstitajaVeids::Parcenosana;
    // Adding, editing and deleting are separate rights, so each has its own entry. All of them aim
    // at the act and line that akts() has just committed.
    testlib::atteiktasRakstisanas(
        z.conn(), z.dati.LietotajaDati(),
        {{"add line", V, Darbiba::Jauns, [&](const Lietotajs& l) { ierakstit(l, 0); }},
         {"edit line", V, Darbiba::Labot, [&](const Lietotajs& l) { ierakstit(l, int(rinda)); }},
         {"delete line", V, Darbiba::Dzest,
          [&](const Lietotajs& l) { DzestRindas(z.conn(), l, int(aktaIsn), {rinda}); }}});
}

// The counterpart to the refused deletion: the same call on the same kind of line returns true for
// ADMIN.
TEST_F(AkcijuTiesibas, AdminDeletesTheRepricingLine) {
    akts();
    EXPECT_TRUE(DzestRindas(z.conn(), z.dati.LietotajaDati(), int(aktaIsn), {rinda}));
}

} // namespace
