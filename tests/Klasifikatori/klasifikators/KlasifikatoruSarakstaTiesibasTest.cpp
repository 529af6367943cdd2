#include "Klasifikatori/klasifikators/IerakstaKarte.h"
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "tests/Klasifikatori/klasifikators/KlasifikatoruVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/CitsLietotajs.h"
#include <deque>
#include <string>

// The general list's deletes and its name and bank cards ask the right of the table they write; the
// list offers only the commands those writes let through. The card's store writes as the session's
// user: it is `l` for the call.
class KlasifikatoruSarakstaTiesibas : public KlasifikatoruVide {};

TEST_F(KlasifikatoruSarakstaTiesibas, DeletesAndCardsAskTheirTablesRight) {
    std::deque<std::string> vardi;
    const auto vards = [&vardi](const QString& t, const char* ko) {
        vardi.push_back(t.toStdString() + " " + ko);
        return vardi.back().c_str();
    };
    std::vector<testlib::RakstisanasGadijums> g;
    // a delete of a row of every table of the list
    for (const KlasifikatoraVeids& v : KlasifikatoruVeidi()) {
        const int isn = ievietot(QStringLiteral("INSERT INTO %1 (GNOS) VALUES ('Dzēšamais')").arg(v.tabula));
        g.push_back({vards(v.tabula, "delete"), v.tiesibas, Darbiba::Dzest,
                     [this, t = v.tabula, isn](const Lietotajs& l) {
                         DzestKlasifikatoru(c(), l, t, isn, QStringLiteral("Dzēšamais"));
                     }});
    }
    // the record card: a new row, a change and a copy stored as it opens
    const struct {
        const char* tabula;
        RakstitajaVeids veids;
    } kartes[] = {{"N_MUITA", RakstitajaVeids::MuitasDeklaracijas},
                  {"N_LICENC", RakstitajaVeids::Licences},
                  {"N_KLGRUPPAP1", RakstitajaVeids::KlientuPapildGrupas},
                  {"N_BANKA", RakstitajaVeids::Bankas}};
    for (const auto& k : kartes) {
        const QString t = QString::fromLatin1(k.tabula);
        const int esosa = ievietot(QStringLiteral("INSERT INTO %1 (GNOS) VALUES ('Esošā')").arg(t));
        const auto karte = [this, t, v = k.veids](TIerakstaDati& dati) {
            dati.sagatavot(c(), t, {QStringLiteral("GNOS")}, false, v);
        };
        g.push_back({vards(t, "card new row"), k.veids, Darbiba::Jauns, [this, karte](const Lietotajs& l) {
                         TIerakstaDati dati;
                         karte(dati);
                         dati.atvert(l, 0);
                         dati.ds.field(u"GNOS").setValue(QStringLiteral("Jaunā"));
                         int isn = 0;
                         testlib::kaLietotajs(
                             d, l, [&] { dati.saglabat(d, isn, QStringLiteral("Jaunā"), l.LietotajaVards); });
                     }});
        g.push_back(
            {vards(t, "card edit"), k.veids, Darbiba::Labot, [this, karte, esosa](const Lietotajs& l) {
                 TIerakstaDati dati;
                 karte(dati);
                 dati.atvert(l, esosa);
                 dati.ds.field(u"GNOS").setValue(QStringLiteral("Labotā"));
                 int isn = esosa;
                 testlib::kaLietotajs(
                     d, l, [&] { dati.saglabat(d, isn, QStringLiteral("Labotā"), l.LietotajaVards); });
             }});
        g.push_back({vards(t, "card copy"), k.veids, Darbiba::Jauns, [karte, esosa](const Lietotajs& l) {
                         TIerakstaDati dati;
                         karte(dati);
                         dati.atvert(l, -esosa);
                     }});
    }
    commit();
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);
}

// The list's commands for each table: grey for a viewer and for a user who holds only the opener's
// code but not the right of the table's writes, offered to ADMIN and to the table's own user.
TEST_F(KlasifikatoruSarakstaTiesibas, TheListGreysWhatItsWritesRefuse) {
    const struct {
        const char* kods;
        const char* tabula;
        QString tiesibas;
        bool var;
    } g[] = {
        {"05", "N_BANKA", testlib::visasRakstitajuTiesibas("TFFF"), false},
        {"05", "N_BANKA", QString(), false},
        {"05", "N_BANKA", testlib::visasRakstitajuTiesibas("TTTT"), true},
        // goods groups opened with the second code: that code alone does not let the groups be written
        {"7", "N_PRGRUP", QStringLiteral("37_TTTT"), false},
        {"7", "N_PRGRUP", QStringLiteral("37_TTTT!2_TTTT"), true},
        {"37", "N_PAPILDGRUP2", QStringLiteral("37_TTTT"), true},
    };
    for (const auto& x : g) {
        SCOPED_TRACE(std::string(x.tabula) + " " + x.tiesibas.left(24).toStdString());
        d.LietotajaVards = "LIETOTAJS";
        d.LietotajaTiesibas = x.tiesibas;
        TKlasifikators* k = atvert(x.kods, x.tabula);
        for (QPushButton* b : {k->btLabot, k->btJauns, k->btKopet, k->btDzest})
            EXPECT_EQ(b->isEnabled(), x.var) << b->objectName().toStdString();
    }
    d.LietotajaVards = "ADMIN";
    d.LietotajaTiesibas.clear();
    TKlasifikators* k = atvert("05", "N_BANKA");
    EXPECT_TRUE(k->btDzest->isEnabled());
}
