#include "documents/sanemsana/RindasIevade.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

class RindasIevade : public SanemsanaVide {
protected:
    To_pavadz* atvert(int h) {
        To_pavadz* l = logs();
        EXPECT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
        l->Lapas->setCurrentWidget(l->tabPreces);
        return l;
    }
    int precePilna(const QString& artikuls, const QString& kol, const db::Params& p = {}) {
        const int k = prece(artikuls);
        db::Params visi = p;
        visi.set("K", k);
        if (!kol.isEmpty()) izpildit("UPDATE N_KLPREC SET " + kol + " WHERE ISN=:K", visi);
        return k;
    }
    std::vector<int> atslegas(const QString& teksts) {
        std::vector<int> v;
        for (const AtrastaPrece& p : MekletArtikulu(c(), teksts).preces)
            v.push_back(p.isn);
        return v;
    }
    db::DataSet& r() { return o_pavadzDati->O_PRECE; }
};

TEST_F(RindasIevade, ArtikulaMeklesana) {
    const QString gars = QString(25, 'A') + "ZZZ"; // only its first 25 characters count
    const int a = precePilna("123", "ARTIKULS3='x123', ARTIKULS7=:G, ARTIKULI_N='|Q-77|R5|'", {{"G", gars}});
    const int b = precePilna("9123", "");
    const int zv = precePilna("12*3", "");
    const int proc = precePilna("5%0", "");
    const int gars25 = precePilna(QString(25, 'A'), "");
    const int kaste = precePilna("K", "EAN_KASTE='4750001', SKKASTE=12");
    const int palete = precePilna("P", "EAN_PALETE='4750001'");
    commit();
    const struct {
        const char* teksts;
        std::vector<int> preces;
    } gadijumi[] = {
        {"123", {a}},     // exact
        {"*123", {a, b}}, // pattern at the start, over every article column
        {"x12*", {a}},    // pattern at the end in the third article
        {"12*3", {zv}},   // a star inside is typed text
        {"5*", {proc}},   // "%" typed stays itself
        {"q-77", {a}},    // inside the further articles, any case
        // the first six articles compare 25 characters, the seventh 50
        {"AAAAAAAAAAAAAAAAAAAAAAAAAZZZ", {a, gars25}},
        {"4750001", {kaste, palete}}, // two goods share a pack barcode
        {"nav", {}},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(atslegas(QString::fromUtf8(g.teksts)), g.preces) << g.teksts;
    EXPECT_TRUE(MekletArtikulu(c(), "4750001").iepakojums);
    EXPECT_FALSE(MekletArtikulu(c(), "123").iepakojums);
    EXPECT_EQ(IzvelesTeksts({7, "AB(1", "Nosaukums"}),
              QString("        AB(1  (      7)                     Nosaukums "));
}

TEST_F(RindasIevade, IzvelesSarakstsIepakojumsUnNezinams) {
    const int p1 = precePilna("AB(1", "GNOS='Pirmā', EAN_KASTE='B1', NODOKLIS=21");
    const int p2 = precePilna("AB(2", "GNOS='Otrā', EAN_KASTE='B1', SKKASTE=12, NODOKLIS=21");
    const int h = galva("I1", QDate::currentDate());
    To_pavadz* l = atvert(h);
    l->BtNewPRClick();
    ASSERT_EQ(r().state(), db::DataSet::State::Insert);
    // two goods by one pack barcode: the list keeps each key beside its entry
    l->EdArtikuls->setText("B1");
    l->EdArtikulsExit();
    EXPECT_EQ(l->IepakojumaEAN, "B1");
    ASSERT_EQ(l->cmbArtikSar->count(), 2);
    EXPECT_FALSE(l->cmbArtikSar->isHidden());
    EXPECT_EQ(l->cmbArtikSar->currentIndex(), 0);
    l->cmbArtikSar->setCurrentIndex(1);
    // leaving the list takes the entry under it
    QFocusEvent prom(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(l->cmbArtikSar, &prom);
    EXPECT_TRUE(l->cmbArtikSar->isHidden());
    EXPECT_EQ(r().field(u"ISPRECE").asInt(), p2);
    EXPECT_EQ(l->shPrece->text(), "Otrā");
    EXPECT_EQ(l->EdArtikuls->text(), "AB(2");
    (void)p1;
    // the quantity is counted in boxes each time it is left
    r().field(u"DAUDZUMS").setValue(3.0);
    l->DAUDZUMSExit();
    EXPECT_DOUBLE_EQ(r().field(u"DAUDZUMS").asDouble(), 36);
    r().field(u"DAUDZUMS").setValue(2.0);
    l->DAUDZUMSExit();
    EXPECT_DOUBLE_EQ(r().field(u"DAUDZUMS").asDouble(), 24);

    // an unknown article asks; No leaves the line as it was
    zinas.answers = {ui::No};
    l->EdArtikuls->setText("NEZINU");
    l->EdArtikulsExit();
    EXPECT_EQ(zinas.shown.last(), "Šāds artikuls nav atrasts. Vai pievienosiet sarakstam ?");
    EXPECT_EQ(r().field(u"ISPRECE").asInt(), p2);
    EXPECT_TRUE(l->IepakojumaEAN.isEmpty());
    // Yes opens the goods window as a picker; its choice fills the line
    static int izvele = 0;
    izvele = p1;
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        if (w != Window("n_klprec")) return nullptr;
        auto* f = new ui::Form(o, "n_klprec");
        f->setProperty(PickedKeyProperty, izvele);
        return f;
    });
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& d) {
        d.setProperty(PickedKeyProperty, izvele);
        return int(QDialog::Accepted);
    });
    zinas.answers = {ui::Yes};
    l->EdArtikuls->setText("NEZINU2");
    l->EdArtikulsExit();
    EXPECT_EQ(r().field(u"ISPRECE").asInt(), p1);
    // leaving the field again with the goods' own article looks nothing up
    zinas.clear();
    l->EdArtikulsExit();
    EXPECT_TRUE(zinas.shown.isEmpty());
    r().cancel();
}

TEST_F(RindasIevade, PiedavatasCenasUnPvn) {
    const QDate sodien = QDate::currentDate();
    const int p = precePilna("C1", "NODOKLIS=21, PARDCENA1=4, PARDCENA3=6, PIECEN1=30, PVN_REVERSS=1");
    const int jauna = precePilna("C2", "NODOKLIS=21, NEWIEPCENA=2.5, NEWIEPCENVAL='USD', PARDCENA1=5");
    const int otra = precePilna("C3", "NODOKLIS=21, NEWIEPCENA=0, NEWIEPCENA2=5, PARDCENA1=7");
    const int vecs = galva("V0", sodien.addDays(-3));
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA, VALUTA, "
             "VAL_KURSS) VALUES (:H, :P, 1, 1.8, -5, 21, 3.5, 'USD', 0.9)",
             {{"H", vecs}, {"P", p}});
    rinda(vecs, otra, 1, 4);
    commit();
    RindasVide v{nodA, piegadatajs, sodien, 0};

    // the last receipt: its price again in its currency, its sale price and discount, the markup hint
    RindasPiedavajums x = PiedavatRindu(c(), p, v, true);
    EXPECT_DOUBLE_EQ(x.cena.value(), 2);
    EXPECT_EQ(x.valuta.value(), "USD");
    EXPECT_DOUBLE_EQ(x.pardCena.value(), 3.5);
    EXPECT_DOUBLE_EQ(x.atlaide.value(), -5);
    EXPECT_EQ(x.piecenojums, " 30.00");
    EXPECT_EQ(x.pvnReverss, 1);
    EXPECT_DOUBLE_EQ(x.nodoklis, 21);
    // a waybill discount keeps its own
    v.pavadzAtlaide = 3;
    EXPECT_FALSE(PiedavatRindu(c(), p, v, true).atlaide.has_value());
    v.pavadzAtlaide = 0;
    // an edited line takes no prices
    EXPECT_FALSE(PiedavatRindu(c(), p, v, false).cena.has_value());

    // the new purchase price and its currency; the sale price from price 1
    x = PiedavatRindu(c(), jauna, v, true);
    EXPECT_DOUBLE_EQ(x.cena.value(), 2.5);
    EXPECT_EQ(x.valuta.value(), "USD");
    EXPECT_DOUBLE_EQ(x.pardCena.value(), 5);
    // a second new price not taken by the department: no price, though received before
    x = PiedavatRindu(c(), otra, v, true);
    EXPECT_FALSE(x.cena.has_value());
    izpildit("UPDATE N_DEPART SET TAKENEWIEPCENA2=1 WHERE ISN=:N", {{"N", nodA}});
    EXPECT_DOUBLE_EQ(PiedavatRindu(c(), otra, v, true).cena.value(), 5);

    // the department's price number wins over the last receipt; 16 counts as 1
    izpildit("UPDATE N_DEPART SET CENNRREGFLAG='T', CENKODS=3 WHERE ISN=:N", {{"N", nodA}});
    EXPECT_DOUBLE_EQ(PiedavatRindu(c(), p, v, true).pardCena.value(), 6);
    izpildit("UPDATE N_DEPART SET CENKODS=16 WHERE ISN=:N", {{"N", nodA}});
    EXPECT_DOUBLE_EQ(PiedavatRindu(c(), p, v, true).pardCena.value(), 4);
    // an active special price of the department wins over both
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, DAT_NO, DAT_LIDZ, CENA_1) "
             "VALUES (:P, :N, 2, 1, :A, :B, 3.33)",
             {{"P", p}, {"N", nodA}, {"A", sodien.addDays(-1)}, {"B", sodien.addDays(1)}});
    x = PiedavatRindu(c(), p, v, true);
    EXPECT_TRUE(x.specCena);
    EXPECT_DOUBLE_EQ(x.pardCena.value(), 3.33);

    // VAT by supplier: a special rate, or none for a supplier outside VAT
    izpildit("UPDATE N_KLIENT SET SPECPVNLIKME=5 WHERE ISN=:K", {{"K", piegadatajs}});
    EXPECT_DOUBLE_EQ(PiedavatRindu(c(), p, v, true).nodoklis, 5);
    izpildit("UPDATE N_KLIENT SET NAVAPGRNOD='T' WHERE ISN=:K", {{"K", piegadatajs}});
    EXPECT_DOUBLE_EQ(PiedavatRindu(c(), p, v, false).nodoklis, 0);
    // no goods row: nothing proposed
    x = PiedavatRindu(c(), 0, v, true);
    EXPECT_TRUE(x.artikuls.isEmpty());
    EXPECT_FALSE(x.cena.has_value());
}

TEST_F(RindasIevade, EnterKedeUnIezimetVisas) {
    const int h = galva("E1", QDate::currentDate());
    rinda(h, preceX, 1);
    rinda(h, preceY, 2);
    To_pavadz* l = atvert(h);
    l->BtNewPRClick();
    const struct {
        QWidget* no;
        QWidget* uz;
    } kede[] = {
        {l->EdArtikuls, l->DAUDZUMS},    {l->cmbArtikSar, l->DAUDZUMS},  {l->DAUDZUMS, l->CENA},
        {l->NOSUT_DAUDZ, l->CENA},       {l->CENA, l->ATLAIDE},          {l->ATLAIDE, l->shSumBezPvn},
        {l->shSumBezPvn, l->shSumArPvn}, {l->shSumArPvn, l->shPiecenoj}, {l->shPiecenoj, l->EdPardCena},
        {l->EdPardCena, l->btControl},   {l->grdO_PRECE, nullptr}};
    for (const auto& k : kede)
        EXPECT_EQ(l->NakamaisRindasLauks(k.no), k.uz) << qPrintable(k.no->objectName());
    // Enter in a focused quantity counted in boxes converts it once
    const int kaste = precePilna("KB", "EAN_KASTE='KB1', SKKASTE=12");
    commit();
    QApplication::setActiveWindow(l);
    l->EdArtikuls->setFocus();
    if (l->EdArtikuls->hasFocus()) {
        l->EdArtikuls->setText("KB1");
        QKeyEvent ievads(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(l->EdArtikuls, &ievads);
        EXPECT_EQ(r().field(u"ISPRECE").asInt(), kaste);
        EXPECT_TRUE(l->DAUDZUMS->hasFocus());
        l->DAUDZUMS->setText("3");
        l->DAUDZUMS->setModified(true);
        QCoreApplication::sendEvent(l->DAUDZUMS, &ievads);
        EXPECT_DOUBLE_EQ(r().field(u"DAUDZUMS").asDouble(), 36);
        EXPECT_TRUE(l->CENA->hasFocus());
    } else {
        ADD_FAILURE() << "the window takes no focus here";
    }
    r().field(u"DAUDZUMS").setValue(0.0);
    // disabled fields are passed over
    l->CENA->setEnabled(false);
    l->shSumBezPvn->setEnabled(false);
    EXPECT_EQ(l->NakamaisRindasLauks(l->DAUDZUMS), l->ATLAIDE);
    EXPECT_EQ(l->NakamaisRindasLauks(l->ATLAIDE), l->shPiecenoj);
    // Enter in the sale price saves the line
    r().field(u"ISPRECE").setValue(preceX);
    r().field(u"DAUDZUMS").setValue(5.0);
    zinas.answers = {ui::Yes}; // the same goods again
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(l->EdPardCena, &enter);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 3);
    r().cancel();
    l->IestatitRinduPogas();

    // marking all lines keeps the current one
    ASSERT_TRUE(r().locate(u"ISPRECE", preceY));
    const int tekosa = r().field(u"ISN").asInt();
    l->Komandas->action("IezimetVisas")->trigger();
    EXPECT_EQ(l->grdO_PRECE->markedKeys().size(), 3);
    EXPECT_EQ(r().field(u"ISN").asInt(), tekosa);

    // the marked lines' goods and quantities into the goods memory list, for the waybill's department
    static std::vector<std::tuple<int, int, double>> atmina;
    atmina.clear();
    SetMemoryZovadeAdder([](QWidget*, int n, const std::vector<std::pair<int, double>>& preces) {
        for (const auto& [p, q] : preces)
            atmina.emplace_back(n, p, q);
    });
    l->Komandas->action("IezimetasAtmina")->trigger();
    SetMemoryZovadeAdder(nullptr);
    ASSERT_EQ(atmina.size(), 3u);
    const int nodala = o_pavadzDati->O_PAVADZ.field(u"ISNODALA").asInt();
    double kopa = 0;
    for (const auto& [n, p, q] : atmina) {
        EXPECT_EQ(n, nodala);
        kopa += q;
    }
    EXPECT_DOUBLE_EQ(kopa, skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}));
}

TEST_F(RindasIevade, NosaukumaIzveleUnPapildcenas) {
    const int p = precePilna("N1", "GNOS='Zaļā tēja', NODOKLIS=21");
    const int h = galva("N1", QDate::currentDate());
    rinda(h, preceX, 1);
    To_pavadz* l = atvert(h);
    ui::ScriptedModal modal;
    // the picker searches by the typed name and its choice fills the line
    QString meklets;
    modal.answers.push_back([&](QDialog& d) {
        auto& z = static_cast<TZovadeIzvele&>(d);
        meklets = z.NosaukumaTeksts;
        z.Izveleties();
        return d.result();
    });
    l->BtNewPRClick();
    l->shPrece->setText("tēja");
    l->shPreceDblClick();
    EXPECT_EQ(meklets, "tēja");
    EXPECT_EQ(r().field(u"ISPRECE").asInt(), p);
    EXPECT_EQ(l->EdArtikuls->text(), "N1");
    r().cancel();
    l->IestatitRinduPogas();

    // the additional prices are typed into the current line and saved with it
    ASSERT_TRUE(l->btPapCenas->isEnabled());
    l->activateWindow();
    l->BtEditPRClick();
    // an edited line starts at its goods choice
    EXPECT_EQ(l->focusWidget(), l->PrIzvele);
    modal.answers.push_back([](QDialog& d) {
        auto* e = d.findChild<QLineEdit*>("CENA_PAP2");
        e->setText("7.5");
        e->setModified(true);
        emit e->editingFinished();
        return int(QDialog::Accepted);
    });
    l->btPapCenas->click();
    l->BtSavePR->click();
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA_PAP2 FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 7.5);
}
