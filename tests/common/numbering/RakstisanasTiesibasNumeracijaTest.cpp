/*
 * Checks that a payment and the giving of a waybill number refuse a caller whose right lacks the
 * needed letter, and that a waybill gets locked just for a caller who may edit. The tests work on
 * the one waybill that the fixture inserts before each of them. A refusal is proved twice: by the
 * text of the exception, and by prints of the tables taken before and after the call, which must
 * not differ.
 */
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/numbering/Apmaksa.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

// The numbering helpers that write a document of their own, called as a clerk's command calls them: a
// user whose right lacks the letter is refused with the kind's words and nothing is written; ADMIN
// writes.
class RakstisanasTiesibasNumeracija : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Starts with an empty number, a total of 100 and nothing paid, so the ADMIN part can
        // expect payments of exactly 100 and a new number.
        pz = ievietot(QStringLiteral(
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, KOPSUMMA, "
            "APMAKS_SUM, ISAPMAKSVEIDS, NELEGALIZ) VALUES (1, 1, 1, '', '2024-02-03', 100, 0, 2, "
            "'F')"));
        commit();
    }
    static Lietotajs lietotajs(const QString& tiesibas) {
        return Lietotajs{.LietotajaVards = QStringLiteral("LIETOTAJS"), .LietotajaTiesibas = tiesibas};
    }
    int pz = 0;
};

TEST_F(RakstisanasTiesibasNumeracija, TheWritesRefuseWhomTheirKindsRightDoesNotLetAdd) {
    const struct {
        const char* nosaukums;
        RakstitajaVeids veids;
        // Both texts have F as their third letter, the one for adding. TTFT shows that the letters
        // around it do not make up for it.
        QStringList atteiktie;
        std::function<void(const Lietotajs&)> rakstit;
    } gadijumi[] = {
        {"ApmaksaPavadzimi",
         RakstitajaVeids::Apmaksas,
         {QStringLiteral("TFFF"), QStringLiteral("TTFT")},
         [&](const Lietotajs& l) { ApmaksaPavadzimi(c(), l, pz); }},
        {"PieskirtPZNumuruPedejo",
         RakstitajaVeids::Izrakstisana,
         {QStringLiteral("TFFF"), QStringLiteral("TTFT")},
         [&](const Lietotajs& l) {
             int atbilde = 0;
             PieskirtPZNumuruPedejo(c(), l, pz, QString(), atbilde);
         }},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        for (const QString& burti : g.atteiktie) {
            SCOPED_TRACE(burti.toStdString());
            const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
            try {
                // The right is the kind's code, an underscore and four letters, in the shape of
                // 18_TFFF.
                g.rakstit(lietotajs(RakstitajaTiesibasPec(g.veids).kods + QLatin1Char('_') + burti));
                // Catches a writer that returns quietly without writing, which the comparison of
                // prints alone would let pass.
                ADD_FAILURE() << "the write was let through";
            } catch (const TiesibuAtteikums& e) {
                EXPECT_EQ(e.message(), AtteikumaZina(g.veids, Darbiba::Jauns));
            }
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        }
    }
    const Lietotajs admin{.LietotajaVards = QStringLiteral("ADMIN")};
    ApmaksaPavadzimi(c(), admin, pz);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT SUM(APMAKS_SUM) FROM O_APMAKS")), 100);
    int atbilde = 0;
    EXPECT_FALSE(PieskirtPZNumuruPedejo(c(), admin, pz, QString(), atbilde).isEmpty());
}

// A clerk who may only view the sales waybills prints or pays through one without locking it; one who
// may edit them locks it.
TEST_F(RakstisanasTiesibasNumeracija, OnlyWhoMayEditASalesWaybillLocksIt) {
    const auto bloketa = [&] {
        return skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN = :I AND PZ_BLOK = 'T'"),
                        {{"I", pz}}) > 0;
    };
    // The viewer must come first: a lock set by the editor would still be there and fail the first
    // expectation.
    BloketPavadzimi(c(), lietotajs(QStringLiteral("18_TFFF")), pz, false);
    EXPECT_FALSE(bloketa());
    BloketPavadzimi(c(), lietotajs(QStringLiteral("18_TTFF")), pz, false);
    EXPECT_TRUE(bloketa());
}
