#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include <QAction>
#include <QTemporaryDir>

namespace {

class AtteiktsKlientuImports : public KlientuVide {
protected:
    QTemporaryDir dir;
    int n = 0;
};

// The clients' sheet keeps its rows in batches of 500: a new agent or bank the clerk may not add,
// met after a batch was committed, ends the import with that batch kept. The clerk is told the refusal
// and how many rows stay, the database holds exactly those, and nothing of the refused batch; met
// before anything was kept, the refusal alone is said, as ever.
TEST_F(AtteiktsKlientuImports, RefusalPartWaySaysHowManyRowsStay) {
    const struct {
        const char* kas;
        int rinda; // the sheet row, counted from 1 after the header, that needs the new card
        RakstitajaVeids kartes;
        const char* saglabatas; // the count line of the message, empty when nothing stays
        int klienti;            // the new clients kept
    } gadijumi[] = {
        {"new agent after the first batch", 520, RakstitajaVeids::Agenti, "Pārtraukts: saglabātas 498 rindas",
         498},
        {"new bank after the second batch", 1050, RakstitajaVeids::Bankas,
         "Pārtraukts: saglabātas 998 rindas", 998},
        {"new agent in the first batch", 10, RakstitajaVeids::Agenti, "", 0},
    };
    const int pirms = int(skaitlis("SELECT COUNT(*) FROM N_KLIENT"));
    auto* s = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    ASSERT_NE(s, nullptr);
    QAction* a = s->findChild<QAction*>("miKlientiNoXLSRegNr");
    ASSERT_NE(a, nullptr);
    // may add and edit clients, nothing else
    d.LietotajaVards = "KLERKS";
    d.LietotajaTiesibas = RakstitajaTiesibasPec(RakstitajaVeids::Klienti).kods + "_TTTT";
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        QVector<QVector<QVariant>> rindas = {{"GNOS", "REGNR", "ISKLAGENTS", "ISBANKA_KODS", "ISBANKA"}};
        for (int i = 1; i <= g.rinda + 30; ++i) {
            const bool jauna = i == g.rinda;
            const bool agents = g.kartes == RakstitajaVeids::Agenti;
            rindas.push_back({QStringLiteral("K%1").arg(i), QStringLiteral("R%1").arg(i),
                              jauna && agents ? "Jauns aģents" : QVariant(),
                              jauna && !agents ? "JAUNLV22" : QVariant(),
                              jauna && !agents ? "Jaunā banka" : QVariant()});
        }
        ui::ScriptedMessages zinas;
        ui::ScriptedFiles faili;
        faili.answers = {rakstitLapu(dir, n, rindas)};
        a->trigger();

        QString gaidits = "KĻŪDA FUNKCIJĀ :Tn_klientSaraksts::KlientiNoXLS PAZIŅOJUMS : " +
                          AtteikumaZina(g.kartes, Darbiba::Jauns);
        if (*g.saglabatas)
            gaidits += QStringLiteral("\n%1\nPārējās rindas nav ierakstītas !!!").arg(g.saglabatas);
        EXPECT_EQ(zinas.shown, QStringList{gaidits});
        c().shared().rollbackRetaining();
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT") - pirms, g.klienti);
        // the kept ones are the sheet's first rows; the refused batch left nothing
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR IN (:P, :N)",
                           {{"P", QStringLiteral("R%1").arg(g.klienti)},
                            {"N", QStringLiteral("R%1").arg(g.klienti + 1)}}),
                  g.klienti ? 1 : 0);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_AGENTS WHERE GNOS='Jauns aģents'"), 0);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_BANKA WHERE KODS='JAUNLV22'"), 0);
        izpildit("DELETE FROM N_KLIENT WHERE REGNR SIMILAR TO 'R[0-9]+'");
        commit();
    }
    delete s;
}

} // namespace
