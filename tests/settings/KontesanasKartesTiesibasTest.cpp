// The posting maps are kept under the system settings' right: a new row by its new letter, a change by
// its edit letter, a deletion by its delete letter, each refused with nothing written for whom it does
// not let; the editors grey the commands those writes would refuse, and write no table but the maps'.
#include "settings/KontesanasKartesForm.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class KontesanasKarsuTiesibas : public BibliotekasVide {
protected:
    // A saved row of the map, as its editor lists it.
    KartesRinda rinda(const KontesanasKarte& k, const QString& nosaukums) {
        KartesRinda r;
        r.lauki[QStringLiteral("GNOS")] = nosaukums;
        SaglabatKartesRindu(c(), k, r, testlib::administrators());
        commit();
        for (const KartesRinda& x : KartesRindas(c(), k))
            if (x.isn == r.isn) return x;
        ADD_FAILURE() << "the saved row is not listed";
        return r;
    }
    static std::vector<const KontesanasKarte*> kartes() {
        return {&IzrakstisanasKarte(), &SanemsanasKarte(), &ParvietosanasKarte(), &ReversaPVNKarte()};
    }
    ui::ScriptedMessages zinas;
};

} // namespace

TEST_F(KontesanasKarsuTiesibas, EachWriteAsksItsLetterOfTheSettingsRight) {
    using V = RakstitajaVeids;
    using D = Darbiba;
    std::vector<testlib::RakstisanasGadijums> gadijumi;
    std::vector<std::string> vardi;
    for (const KontesanasKarte* k : kartes()) {
        const KartesRinda esosa = rinda(*k, QStringLiteral("Esošā"));
        gadijumi.push_back({k->logs, V::SistemasIestatisana, D::Jauns, [this, k](const Lietotajs& l) {
                                KartesRinda r;
                                r.lauki[QStringLiteral("GNOS")] = QStringLiteral("Jaunā");
                                SaglabatKartesRindu(c(), *k, r, l);
                            }});
        gadijumi.push_back({k->logs, V::SistemasIestatisana, D::Labot, [this, k, esosa](const Lietotajs& l) {
                                KartesRinda r = esosa;
                                r.lauki[QStringLiteral("GNOS")] = QStringLiteral("Mainītā");
                                SaglabatKartesRindu(c(), *k, r, l);
                            }});
        gadijumi.push_back({k->logs, V::SistemasIestatisana, D::Dzest,
                            [this, k, esosa](const Lietotajs& l) { DzestKartesRindu(c(), *k, esosa, l); }});
    }
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), gadijumi);
}

// A map naming another table writes nothing, whoever asks, and lists nothing.
TEST_F(KontesanasKarsuTiesibas, NoTableButTheMapsIsWritten) {
    KontesanasKarte cita = SanemsanasKarte();
    cita.tabula = "N_KLIENT";
    KartesRinda r;
    r.lauki[QStringLiteral("GNOS")] = QStringLiteral("Svešā");
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    EXPECT_THROW(SaglabatKartesRindu(c(), cita, r, testlib::administrators()), core::Error);
    r.isn = 1;
    EXPECT_THROW(DzestKartesRindu(c(), cita, r, testlib::administrators()), core::Error);
    EXPECT_THROW(KartesRindas(c(), cita), core::Error);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
}

// Each editor's new, edit and delete are grey for a viewer of the settings right and a user without
// rights, enabled for ADMIN; a user without the delete letter finds only the delete grey. A map whose
// rows change by typing takes no typing from whom the edit letter is refused, after a new list too.
TEST_F(KontesanasKarsuTiesibas, TheEditorsGreyWhatTheirWritesWouldRefuse) {
    QTemporaryDir mape;
    for (const KontesanasKarte* k : kartes()) {
        SCOPED_TRACE(k->logs);
        rinda(*k, QStringLiteral("Esošā"));
        const auto parbaudit = [&](const Lietotajs& l, bool jauns, bool labot, bool dzest) {
            TKontesanasKarteForm f(nullptr, c(), l, *k);
            for (int reize = 0; reize < 2; ++reize) {
                EXPECT_EQ(f.btJauns->isEnabled(), jauns) << reize;
                EXPECT_EQ(f.btLabot->isEnabled(), labot) << reize;
                EXPECT_EQ(f.btDzest->isEnabled(), dzest) << reize;
                EXPECT_FALSE(f.btSaglabat->isEnabled()) << reize;
                if (k->rakstotSakLabot) EXPECT_EQ(f.teksti.first()->isEnabled(), labot) << reize;
                f.Atvert();
            }
        };
        testlib::katramLietotajam(c(), mape.path(), "30_TFFF", [&](const SesijasVide& v, bool var) {
            parbaudit(v.lietotajs, var, var, var);
        });
        Lietotajs bezDzest = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("GRAMATVEDIS"),
                                                    QStringLiteral("30_TTTF"));
        parbaudit(bezDzest, true, true, false);
    }
}
