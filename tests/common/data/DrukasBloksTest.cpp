#include "common/data/DrukasBloks.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodesana.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

class DrukasBloks : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // JANIS is exempt from the lock after a print, PETERIS is not
        for (const auto& [vards, neblok] : {std::pair{"JANIS", "T"}, {"PETERIS", "F"}, {"ADMIN", "F"}})
            izpildit(QStringLiteral("UPDATE OR INSERT INTO O_USERS (GNOS, NEBLOKPECIZDR) VALUES (:G, :N) "
                                    "MATCHING (GNOS)"),
                     {{"G", KodetTekstu(QString::fromLatin1(vards))}, {"N", QString::fromLatin1(neblok)}});
        prece_ = prece();
        nodala_ = nodala();
        commit();
    }
    // A header of the register `v` prints, committed.
    int dokuments(RakstitajaVeids v) {
        const QDate diena(2026, 3, 5);
        int h = 0;
        switch (v) {
        case RakstitajaVeids::Sanemsana:
            h = sanemt(prece_, nodala_, 1, diena);
            break;
        case RakstitajaVeids::Izrakstisana:
            h = pardot(prece_, nodala_, 1, diena);
            break;
        case RakstitajaVeids::Parvietosana:
            h = parvietot(prece_, nodala_, nodala(), 1, diena);
            break;
        default:
            h = ievietot(
                QStringLiteral("INSERT INTO O_PASPAV (ISKLIENT, NR_PAVADZ, DATUMS) VALUES (3, 'P-1', "
                               "'05.03.2026')"));
        }
        commit();
        return h;
    }
    // The lock as another workstation sees it: "T" or "".
    QString bloks(const char* tabula, int h) {
        auto cita = tdb.connect();
        return db::scalar<QString>(*cita,
                                   QStringLiteral("SELECT COALESCE(PZ_BLOK, '') FROM %1 WHERE ISN = :H")
                                       .arg(QLatin1String(tabula)),
                                   {{"H", h}}, QStringLiteral("?"))
            .trimmed();
    }
    Lietotajs kas(const char* vards, RakstitajaVeids v, const char* burti = "TTFF") {
        return testlib::citsLietotajs(d.LietotajaDati(), QString::fromLatin1(vards),
                                      RakstitajaTiesibasPec(v).kods + QLatin1Char('_') +
                                          QLatin1String(burti));
    }
    int prece_ = 0, nodala_ = 0;
};

// Each register's kind locks its own header, by its key, for a user with its edit right.
TEST_F(DrukasBloks, EachRegisterLocksItsOwnHeader) {
    using V = RakstitajaVeids;
    for (const auto& [v, tabula] : {std::pair{V::Sanemsana, "O_PAVADZ"},
                                    {V::Izrakstisana, "O_PAVOUT"},
                                    {V::Parvietosana, "O_PARPAV"},
                                    {V::Pasutijumi, "O_PASPAV"}}) {
        SCOPED_TRACE(tabula);
        const int h = dokuments(v), cits = dokuments(v);
        BloketIzdrukato(c(), kas("PETERIS", v), h, {.veids = v});
        EXPECT_EQ(bloks(tabula, h), QStringLiteral("T"));
        EXPECT_EQ(bloks(tabula, cits), QString());
    }
    // a register whose prints take no lock is a mistake of its caller, with nothing written
    EXPECT_THROW(BloketIzdrukato(c(), kas("PETERIS", V::Atgriezsana), 1, {.veids = V::Atgriezsana}),
                 core::Error);
}

// Who prints without locking, by the register's way: the exempt users (their flag as it stands now),
// ADMIN by name only where the register spares it too, and a user who may only look at the document
// (refused in the refusal's words where the register refuses him). Nothing else is spared.
TEST_F(DrukasBloks, WhoIsSparedAndWhoIsRefused) {
    using I = DrukasIznemums;
    const RakstitajaVeids v = RakstitajaVeids::Parvietosana;
    const char* const tabula = "O_PARPAV";
    const struct {
        const char* kas;
        I iznemums;
        const char* vards;
        const char* burti;
        bool atteikt;
        const char* bloks; // "!" refused
    } gadijumi[] = {
        {"nobody spared, exempt user", I::Neviens, "JANIS", "TTFF", false, "T"},
        {"exempt user", I::Atbrivotie, "JANIS", "TTFF", false, ""},
        {"ADMIN where only the exempt are spared", I::Atbrivotie, "ADMIN", "TTFF", false, "T"},
        {"ADMIN spared", I::AdminUnAtbrivotie, "ADMIN", "TTFF", false, ""},
        {"exempt user beside ADMIN", I::AdminUnAtbrivotie, "JANIS", "TTFF", false, ""},
        {"editor", I::AdminUnAtbrivotie, "PETERIS", "TTFF", false, "T"},
        {"viewer", I::Atbrivotie, "PETERIS", "TFFF", false, ""},
        {"viewer refused", I::Neviens, "PETERIS", "TFFF", true, "!"},
        {"editor where a viewer is refused", I::Neviens, "PETERIS", "TTFF", true, "T"},
        {"exempt viewer spared before the question", I::Atbrivotie, "JANIS", "TFFF", true, ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        const int h = dokuments(v);
        QString bija;
        try {
            BloketIzdrukato(c(), kas(g.vards, v, g.burti), h,
                            {.veids = v, .iznemums = g.iznemums, .atteiktBezTiesibam = g.atteikt});
            bija = bloks(tabula, h);
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(v, Darbiba::Labot));
            EXPECT_EQ(bloks(tabula, h), QString());
            bija = QStringLiteral("!");
        }
        EXPECT_EQ(bija, QLatin1String(g.bloks));
    }
}

// In a transaction of its own the lock stays whatever becomes of the caller's pending work, and
// commits none of it; as a savepoint it goes with the caller's save.
TEST_F(DrukasBloks, OwnTransactionOrTheCallersSave) {
    const RakstitajaVeids v = RakstitajaVeids::Izrakstisana;
    const char* const tabula = "O_PAVOUT";
    for (const bool sava : {true, false}) {
        SCOPED_TRACE(sava ? "own transaction" : "savepoint");
        const int h = dokuments(v);
        {
            db::SaveScope save(c());
            izpildit(QStringLiteral("INSERT INTO N_KLGRUP (GNOS) VALUES ('Nepabeigta')"));
            BloketIzdrukato(c(), kas("PETERIS", v), h, {.veids = v, .savaTransakcija = sava});
            // the caller's save fails: its scope ends uncommitted
        }
        EXPECT_EQ(bloks(tabula, h), sava ? QStringLiteral("T") : QString());
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLGRUP WHERE GNOS = 'Nepabeigta'")), 0);
    }
}

} // namespace
