#include "Klasifikatori/klasifikators/BankaEditForm.h"
#include "Klasifikatori/klasifikators/KlasifEditForm.h"
#include "Klasifikatori/klasifikators/MasinaEditForm.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/RadioGroup.h"
#include "tests/Klasifikatori/klasifikators/KlasifikatoruVide.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>

namespace {

class Kartes : public KlasifikatoruVide {
protected:
    void TearDown() override {
        delete Getn_klasifEdit(nullptr, d);
        delete Getn_bankaEdit(nullptr, d);
        delete Getn_masinaEdit(nullptr, d);
        delete Getn_projekts(nullptr, d);
        KlasifikatoruVide::TearDown();
    }
    // Shows the card with the key; `darbs` works on it while shown; the key is read back.
    template <class K> int radit(K* k, int isn, const std::function<void(K&)>& darbs) {
        k->IerakstaIsn = isn;
        k->show();
        darbs(*k);
        if (k->isVisible()) k->btClose->click();
        return k->IerakstaIsn;
    }
    int logs(const char* tausts, const QString& tabula, int isn) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND BAZE=:B AND ISN_BAZE=:I",
                            {{"T", tausts}, {"B", tabula}, {"I", isn}}));
    }
};

// The convention on the name card, as a table: mode, what is stored, which key comes back.
TEST_F(Kartes, IerakstaKartesKonvencija) {
    const int avots = ievietot("INSERT INTO N_LICENC (GNOS) VALUES ('Avots')");
    commit();
    Tn_klasifEdit* k = Getn_klasifEdit(nullptr, d);
    k->TabulasNosaukums = "N_LICENC";
    auto skaits = [this] { return int(skaitlis("SELECT COUNT(*) FROM N_LICENC")); };
    const int sakuma = skaits();

    struct Gadijums {
        const char* kas;
        int isn;               // 0 new, >0 edit, <0 copy
        const char* nosaukums; // nullptr: closed unsaved
        int jaunas;            // rows added
        bool atpakalJauna;     // a new key comes back
    };
    const Gadijums g[] = {
        {"jauns, aizvērts", 0, nullptr, 0, false},         {"jauns, saglabāts", 0, "Jaunā", 1, true},
        {"kopija, aizvērta", -avots, nullptr, 1, false}, // stored as soon as it opens
        {"kopija, saglabāta", -avots, "Kopija", 1, false}, {"labots", avots, "Avots 2", 0, false},
    };
    for (const Gadijums& x : g) {
        const int bija = skaits();
        const int atpakal = radit<Tn_klasifEdit>(k, x.isn, [&](Tn_klasifEdit& karte) {
            if (x.nosaukums) {
                rakstitLauka(karte.edGNOS, QString::fromUtf8(x.nosaukums));
                karte.btSave->click();
            }
        });
        EXPECT_EQ(skaits() - bija, x.jaunas) << x.kas;
        if (x.atpakalJauna) {
            EXPECT_GT(atpakal, avots) << x.kas;
            EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_LICENC WHERE ISN=:I", {{"I", atpakal}}),
                      QString::fromUtf8(x.nosaukums));
            EXPECT_EQ(logs("J", "N_LICENC", atpakal), 1);
        } else {
            EXPECT_EQ(atpakal, x.isn) << x.kas;
        }
    }
    EXPECT_EQ(skaits() - sakuma, 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_LICENC WHERE GNOS='Avots'"), 1); // the unsaved copy
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_LICENC WHERE GNOS='Kopija'"), 1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_LICENC WHERE ISN=:I", {{"I", avots}}), "Avots 2");
    EXPECT_EQ(logs("L", "N_LICENC", avots), 1);

    // an empty name is refused; a name of blanks counts as entered; unchanged logs nothing
    radit<Tn_klasifEdit>(k, avots, [&](Tn_klasifEdit& karte) {
        rakstitLauka(karte.edGNOS, "");
        karte.btSave->click();
        EXPECT_TRUE(karte.isVisible());
        EXPECT_EQ(zinas.shown.value(0), "Nav ievadīts nosaukums !!!");
        rakstitLauka(karte.edGNOS, "   ");
        karte.btSave->click();
        EXPECT_FALSE(karte.isVisible());
    });
    radit<Tn_klasifEdit>(k, avots, [](Tn_klasifEdit& karte) { karte.btSave->click(); });
    EXPECT_EQ(logs("L", "N_LICENC", avots), 2);
    // a table off the list never reaches the statements
    k->TabulasNosaukums = "O_USERS";
    radit<Tn_klasifEdit>(k, 0, [](Tn_klasifEdit&) {});
    EXPECT_TRUE(zinas.shown.value(zinas.shown.size() - 1).contains("O_USERS"));
}

TEST_F(Kartes, BankasKarte) {
    Tn_bankaEdit* k = Getn_bankaEdit(nullptr, d);
    const int jauna = radit<Tn_bankaEdit>(k, 0, [](Tn_bankaEdit& karte) {
        karte.btSave->click();
        rakstitLauka(karte.edGNOS, "Swedbank");
        rakstitLauka(karte.findChild<QLineEdit*>("KODS"), "HABALV22");
        karte.btSave->click();
    });
    EXPECT_EQ(zinas.shown.value(0), "Nav ievadīts bankas nosaukums !!!");
    ASSERT_GT(jauna, 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KODS FROM N_BANKA WHERE ISN=:I", {{"I", jauna}}), "HABALV22");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM N_BANKA WHERE ISN=:I", {{"I", jauna}}), "ADMIN");
    // a copy carries name, code and entry stamps; the key stays negative
    izpildit("UPDATE N_BANKA SET IEVKODS='CITS' WHERE ISN=:I", {{"I", jauna}});
    commit();
    EXPECT_EQ(radit<Tn_bankaEdit>(k, -jauna, [](Tn_bankaEdit&) {}), -jauna);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_BANKA WHERE KODS='HABALV22' AND IEVKODS='CITS'"), 2);
}

TEST_F(Kartes, MasinasMaksatajsUnNedelasDiena) {
    const int klients = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Pārvadātājs SIA')");
    const int bez = ievietot("INSERT INTO N_MASINA (GNOS, PIEGADE) VALUES ('Bez dienas', 0)");
    const int ar = ievietot("INSERT INTO N_MASINA (GNOS, PIEGADE) VALUES ('Piektdienas', 5)");
    commit();
    // the payer comes from the client list through the picker
    static int izvele = 0;
    izvele = klients;
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        if (w != Window("n_klientSaraksts")) return nullptr;
        static QPointer<ui::Form> f;
        if (!f) f = new ui::Form(o, "n_klientSaraksts");
        return f;
    });
    modali.answers.push_back([](QDialog& d) {
        EXPECT_EQ(d.property(PickedKeyProperty).toInt(), 0);
        d.setProperty(PickedKeyProperty, izvele);
        return int(QDialog::Accepted);
    });
    Tn_masinaEdit* k = Getn_masinaEdit(nullptr, d);
    radit<Tn_masinaEdit>(k, ar, [](Tn_masinaEdit& karte) { EXPECT_EQ(karte.cmbPiegade->currentIndex(), 4); });
    // a row without a weekday shows the first weekday, not the one shown before
    radit<Tn_masinaEdit>(k, bez, [&](Tn_masinaEdit& karte) {
        EXPECT_EQ(karte.cmbPiegade->currentIndex(), 0);
        karte.btMaksatajs->click();
        EXPECT_EQ(karte.shMaksatajs->text(), "Pārvadātājs SIA");
        karte.PAKOMATS->setItemIndex(1);
        karte.btSave->click();
    });
    EXPECT_EQ(skaitlis("SELECT PIEGADE FROM N_MASINA WHERE ISN=:I", {{"I", bez}}), 1);
    EXPECT_EQ(skaitlis("SELECT ISMAKSATAJS FROM N_MASINA WHERE ISN=:I", {{"I", bez}}), klients);
    EXPECT_EQ(skaitlis("SELECT PAKOMATS FROM N_MASINA WHERE ISN=:I", {{"I", bez}}), 1);
    // closing the list without a choice keeps the payer
    modali.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(radit<Tn_masinaEdit>(k, bez,
                                   [](Tn_masinaEdit& karte) {
                                       karte.btMaksatajs->click();
                                       EXPECT_EQ(karte.shMaksatajs->text(), "Pārvadātājs SIA");
                                       karte.btSave->click();
                                   }),
              bez);
    EXPECT_EQ(skaitlis("SELECT ISMAKSATAJS FROM N_MASINA WHERE ISN=:I", {{"I", bez}}), klients);
    // an empty name is refused with the card's own message; a copy keeps the payer and weekday
    radit<Tn_masinaEdit>(k, 0, [](Tn_masinaEdit& karte) { karte.btSave->click(); });
    EXPECT_EQ(zinas.shown.value(0), "Nav ievadīts pārvadātāja nosaukums !!!");
    EXPECT_EQ(radit<Tn_masinaEdit>(k, -bez, [](Tn_masinaEdit&) {}), -bez);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM N_MASINA WHERE GNOS='Bez dienas' AND ISMAKSATAJS=:K AND PIEGADE=1",
                 {{"K", klients}}),
        2);
}

TEST_F(Kartes, ProjektaPeriodsUnNosaukums) {
    const int p = ievietot("INSERT INTO N_PROJEKTS (GNOS, ISAGENTS, ISPARENT) VALUES ('Projekts', 1, 0)");
    commit();
    Tn_projekts* k = Getn_projekts(nullptr, d);
    QString mezgls = "vecais";
    k->NosaukumaTeksts = &mezgls;
    // a project made by the tree has no period: today and 90 days on
    radit<Tn_projekts>(k, p, [](Tn_projekts& karte) {
        EXPECT_EQ(karte.dtDatNo->date(), QDate::currentDate());
        EXPECT_EQ(karte.dtDatLidz->date(), QDate::currentDate().addDays(90));
        karte.dtDatNo->setDate(QDate(2025, 5, 1));
        karte.dtDatLidz->setDate(QDate(2025, 4, 1)); // stored as entered
        karte.PABEIGTS->setChecked(true);
        rakstitLauka(karte.edGNOS, "Projekts A");
        karte.btSave->click();
    });
    EXPECT_EQ(mezgls, "Projekts A");
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT START_DATE FROM N_PROJEKTS WHERE ISN=:I", {{"I", p}}),
              QDate(2025, 5, 1));
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT END_DATE FROM N_PROJEKTS WHERE ISN=:I", {{"I", p}}),
              QDate(2025, 4, 1));
    EXPECT_EQ(skaitlis("SELECT PABEIGTS FROM N_PROJEKTS WHERE ISN=:I", {{"I", p}}), 1);
    // saved again untouched: the period stays and no edit is logged; closed unsaved: the caller's text stays
    radit<Tn_projekts>(k, p, [](Tn_projekts& karte) { karte.btSave->click(); });
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT START_DATE FROM N_PROJEKTS WHERE ISN=:I", {{"I", p}}),
              QDate(2025, 5, 1));
    mezgls = "cits";
    radit<Tn_projekts>(k, p, [](Tn_projekts& karte) { rakstitLauka(karte.edGNOS, "Nē"); });
    EXPECT_EQ(mezgls, "cits");
    EXPECT_EQ(logs("L", "N_PROJEKTS", p), 1);
    // a new project without an agent: the database refuses, the card stays open
    radit<Tn_projekts>(k, 0, [](Tn_projekts& karte) {
        rakstitLauka(karte.edGNOS, "Bez aģenta");
        karte.btSave->click();
        EXPECT_TRUE(karte.isVisible());
    });
    EXPECT_EQ(mezgls, "cits");
    k->NosaukumaTeksts = nullptr;
}

} // namespace
