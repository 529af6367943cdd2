/*
 * Drives the line panel of the receiving window and then reads the database to see what a saved
 * line left in the lines, the stock and the goods catalogue. A test makes a waybill, opens it with
 * atvert, enters a line with jauna and drops the line still in Insert with atstat. The helpers
 * share one window and its line dataset. Answers to questions have to be queued before jauna,
 * because the questions come up during the save.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/JautajumuLogi.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// The line save with what it carries into the catalogue: prices, repricing, formulas, deposit lines.
class RindasCenasLogs : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        d.LietotajaVards = "JANIS";
        d.LietotajaTiesibas = "11_TTTT";
    }
    // Reuses the open window if there is one, so what it remembers carries over to the next
    // waybill. The commit comes first so that the waybill is stored before the window loads its
    // list, and locate puts the list on h so that new lines belong to it.
    To_pavadz* atvert(int h) {
        To_pavadz* l = o_pavadz ? o_pavadz : logs();
        commit();
        l->Lapas->setCurrentWidget(l->tabPavadzimes);
        l->MakeO_PAVADZSQL(h, false);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
        l->Lapas->setCurrentWidget(l->tabPreces);
        return l;
    }
    db::DataSet& r() { return o_pavadzDati->O_PRECE; }
    // A new line through the panel: goods, quantity, price and sale price, then "Saglabāt".
    void jauna(To_pavadz* l, int prece, double daudz, double cena, double pard,
               const QString& valuta = "EUR") {
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(l->BtNewPR->isEnabled());
        l->BtNewPR->click();
        ASSERT_EQ(r().state(), db::DataSet::State::Insert);
        // The goods are filled in first and the test's values after, so that these stand over
        // whatever the fill put in the same fields.
        l->AizpilditRinduNoZovade(prece);
        r().field(u"DAUDZUMS").setValue(daudz);
        r().field(u"CENA").setValue(cena);
        r().field(u"PARD_CENA").setValue(pard);
        r().field(u"VALUTA").setValue(valuta);
        l->BtSavePR->click();
    }
    // The next line started after a save is left: it writes nothing.
    void atstat(To_pavadz* l) {
        const double bija = skaitlis("SELECT COUNT(*) FROM O_PRECE");
        // After a refused save the line in Insert is the refused one itself, and it is dropped in
        // the same way.
        if (r().state() == db::DataSet::State::Insert) r().cancel();
        l->IestatitRinduPogas();
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), bija);
    }
    void atlikumiSaskan() {
        // The stock as the saves left it is noted before the recount, which then has to arrive at
        // the same text.
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
    double kol(const QString& k, int prece) {
        // k becomes part of the SQL text, so it has to be a column name; the goods number goes in
        // as a parameter.
        return skaitlis("SELECT " + k + " FROM N_KLPREC WHERE ISN=:P", {{"P", prece}});
    }
};

TEST_F(RindasCenasLogs, CenaKatalogaUnParcenosanaPaliekSpeka) {
    const QDate sodien = QDate::currentDate();
    izpildit("UPDATE N_ISI SET ISIAUTPARC='T'");
    izpildit("UPDATE N_KLPREC SET PARDCENA1=2, NODOKLIS=21 WHERE ISN IN (:X, :Y)",
             {{"X", preceX}, {"Y", preceY}});
    const int h1 = galva("K1", sodien);
    const int h2 = galva("K2", sodien);
    To_pavadz* l = atvert(h1);
    // Lives through both saves, so that its list of dialogs also shows that the second save opened
    // none.
    ui::ScriptedModal modal;
    // every department is asked about until "none" is chosen
    modal.answers.push_back([](QDialog& dlg) {
        auto& j = static_cast<TParcenJautajums&>(dlg);
        EXPECT_TRUE(j.shLabel1->text().startsWith("Nodaļā "));
        j.Pogas[3]->click();
        return dlg.result();
    });
    zinas.answers = {ui::Yes}; // change price 1
    jauna(l, preceX, 1, 2, 3);
    atstat(l);
    EXPECT_EQ(modal.ran, QStringList{"ParcenJautajums"});
    EXPECT_TRUE(zinas.shown.contains("Vai mainīt klasifikatora 1. pārdošanas cenu ? Vecā cena ir 2.00"));
    EXPECT_DOUBLE_EQ(kol("PARDCENA1", preceX), 3);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FLAG_PLZIME FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h1}}),
              "T");
    EXPECT_DOUBLE_EQ(kol("ISPRKLIENT", preceX), piegadatajs); // no supplier before: set without a question
    // The question about departments was answered with "none", so no repricing line may exist.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARCPR"), 0);
    // the answer holds for the next line, on another waybill too
    l = atvert(h2);
    zinas.answers = {ui::No};
    jauna(l, preceY, 1, 2, 4);
    atstat(l);
    EXPECT_EQ(modal.ran.size(), 1);
    // The answer No keeps the old catalogue price 2 although the line with sale price 4 is saved.
    EXPECT_DOUBLE_EQ(kol("PARDCENA1", preceY), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h2}}), 1);
    atlikumiSaskan();
}

TEST_F(RindasCenasLogs, NeizdevusiesRindaNeatstajCenas) {
    // The trigger fails the insert only for quantity 13, so the refusal comes from the database in
    // the middle of the save.
    definet({"CREATE EXCEPTION E_SAN_CENA 'rinda'",
             "CREATE TRIGGER T_SAN_CENA FOR O_PRECE BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 13) THEN "
             "EXCEPTION E_SAN_CENA; END"});
    izpildit("UPDATE N_KLPREC SET PARDCENA1=2 WHERE ISN=:X", {{"X", preceX}});
    const int h = galva("F1", QDate::currentDate());
    To_pavadz* l = atvert(h);
    // Yes asks for the catalogue price to change from 2 to 5; without it the unchanged price below
    // would prove nothing.
    zinas.answers = {ui::Yes};
    jauna(l, preceX, 13, 2, 5);
    // refused three times: the line, its stock and the catalogue price all stay as they were
    EXPECT_EQ(r().state(), db::DataSet::State::Insert);
    EXPECT_DOUBLE_EQ(kol("PARDCENA1", preceX), 2);
    EXPECT_DOUBLE_EQ(kol("ISPRKLIENT", preceX), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), 0);
    EXPECT_EQ(tekAtlikumi(), QString());
    atstat(l);
}

TEST_F(RindasCenasLogs, DepozitaRindaUnFormulas) {
    // The goods are entered with quantity 2. Multiplier 6 gives 2 x 6 = 12 deposit units, but 0.5
    // and 0 both give 2, the goods' own quantity, and not 1 or 0.
    const struct { double reizinatajs, sagaidams; } gadijumi[] = {{6, 12}, {0.5, 2}, {0, 2}};
    izpildit("UPDATE N_KLPREC SET CENA2ALGORITM='<PCENA1>*2', PARDCENA1=6 WHERE ISN=:X", {{"X", preceX}});
    int n = 0;
    for (const auto& g : gadijumi) {
        izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA=:Y, DEPOZITATARADAUDZUMS=:D WHERE ISN=:X",
                 {{"X", preceX}, {"Y", preceY}, {"D", g.reizinatajs}});
        // A waybill of its own for each case, so the query below finds just that case's deposit
        // line.
        const int h = galva(QString("D%1").arg(++n), QDate::currentDate());
        To_pavadz* l = atvert(h);
        jauna(l, preceX, 2, 1, 0);
        atstat(l);
        EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRECE WHERE ISPAVADZ=:H AND ISPRECE=:Y",
                                  {{"H", h}, {"Y", preceY}}),
                         g.sagaidams)
            << g.reizinatajs;
        // the list stands on the deposit line
        EXPECT_EQ(r().field(u"ISPRECE").asInt(), preceY);
        // Relies on the dataset standing on the deposit line, as checked just above.
        const int tara = r().field(u"ISN").asInt();
        EXPECT_EQ(operacijas("J", tara), 1);
    }
    atlikumiSaskan();
    // with the formula answer in force, the goods' sale prices are worked out again after the save
    EXPECT_DOUBLE_EQ(kol("PARDCENA2", preceX), 0);
    RaditParcenJautajums(o_pavadz, c())->ParrekinatKlasif = true;
    // Without the deposit link this save concerns the goods alone.
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA=0 WHERE ISN=:X", {{"X", preceX}});
    To_pavadz* l = atvert(galva("D9", QDate::currentDate()));
    jauna(l, preceX, 1, 1, 0);
    atstat(l);
    // The formula takes the catalogue's price 1, so 6 x 2 = 12; the line's own sale price was 0.
    EXPECT_DOUBLE_EQ(kol("PARDCENA2", preceX), 12);
    EXPECT_EQ(operacijas("CENU ALG.", preceX), 1);
}

TEST_F(RindasCenasLogs, BezValutasKursaJautaUnAtverValutas) {
    // Static, so that the opener below can reach it without a capture; cleared because it outlives
    // a single run of the test.
    static QStringList atverts;
    atverts.clear();
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        atverts << WindowAccessorName(w);
        // A bare form stands in for the currency window, and its name is what modal.ran reports
        // below.
        return new ui::Form(o, "TValutas");
    });
    ui::ScriptedModal modal;
    // The window is accepted with no rate entered, so the save has to go on without one.
    modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    const int h = galva("V1", QDate::currentDate());
    To_pavadz* l = atvert(h);
    zinas.answers = {ui::Yes};
    jauna(l, preceX, 1, 10, 0, "USD");
    atstat(l);
    EXPECT_TRUE(zinas.shown.first().startsWith("Šajā dienā nav ievadīts valūtas kurss !!!"));
    EXPECT_EQ(atverts, QStringList{"GetValutas"});
    EXPECT_EQ(modal.ran, QStringList{"TValutas"});
    // no rate at all: the price is taken at rate 1
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 10);
}
