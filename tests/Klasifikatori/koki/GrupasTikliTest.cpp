/*
 * Runs the same scenarios over the client-group tree and the shop-chain tree, taking what differs,
 * such as texts and whether deletions are logged, from the table koki(). One test walks the tree
 * through adding, refusing, deleting, renaming and loss of rights; the other saves entries through
 * the card. rollbackRetaining() is called before reads that must prove a commit: whatever was not
 * committed is gone by then.
 */
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "common/data/Atlase.h"
#include "common/logi/AtlasesSaraksti.h"
#include "platform/ui/Modal.h"
#include "tests/Klasifikatori/koki/KokuVide.h"
#include <QLineEdit>
#include <QPushButton>

// The client-group and shop-chain trees: what they share with the department tree and where they
// differ, one table of the two.
class GrupasTikliTest : public KokuVide {
protected:
    // izveidot hands over a new form that the caller owns. karte casts the tree back to its
    // concrete form, so it may be given only a tree made by izveidot of the same entry.
    struct Koks {
        QString tabula;
        std::function<TKlasifikatoraKoks*(TMainFormDati&)> izveidot;
        std::function<TVienkarsaKarte*(TKlasifikatoraKoks*)> karte;
        QString jaunsZem, berni, parvietot;
        bool logsDzesot;
    };
    static std::vector<Koks> koki() {
        return {
            {"N_KLGRUP", [](TMainFormDati& d) { return new TKlientuGrupSar(nullptr, d); },
             [](TKlasifikatoraKoks* k) -> TVienkarsaKarte* {
                 return static_cast<TKlientuGrupSar*>(k)->n_klgrup;
             },
             "Jauna klientu grupa (Zem esošās)", "Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!",
             "Jums nav tiesības pārvietot klientu grupas !!!", true},
            {"N_TIKLS", [](TMainFormDati& d) { return new TN_TIKLSSar(nullptr, d); },
             [](TKlasifikatoraKoks* k) -> TVienkarsaKarte* {
                 return static_cast<TN_TIKLSSar*>(k)->n_tiklsEdit;
             },
             "Jauns veikalu tīkls (Zem esošā)", "Dzēst nedrīkst, dotajam veikalu tīklam ir apakštīkli !!!",
             "Jums nav tiesības pārvietot veikalu tīklus !!!", false},
        };
    }
    ui::ScriptedModal kartes;
};

TEST_F(GrupasTikliTest, SharedTreeBehaviourAndTheirDifferences) {
    for (const Koks& k : koki()) {
        SCOPED_TRACE(k.tabula.toStdString());
        const int a = rinda(k.tabula, "Alfa"), b = rinda(k.tabula, "Beta", a);
        const int pats = rinda(k.tabula, "Pats");
        // The entry becomes its own parent, so its chain of parents never reaches the top level; a
        // load that only walked down from 0 would miss it.
        izpildit(QString("UPDATE %1 SET ISPARENT = ISN WHERE ISN = :I").arg(k.tabula), {{"I", pats}});
        commit();
        std::unique_ptr<TKlasifikatoraKoks> w(k.izveidot(d));
        aktivizet(w.get());
        EXPECT_GE(KokaMezglaIndekss(w->TreeView1, pats), 0); // self-parented: at the top, not repaired
        EXPECT_EQ(skaitlis(QString("SELECT ISPARENT FROM %1 WHERE ISN = :I").arg(k.tabula), {{"I", pats}}),
                  pats);

        w->IezimetMezgluPecISN(a);
        w->btJaunsZemTekosaClick();
        const qint64 jauns = w->TekosaISN();
        EXPECT_EQ(w->TreeView1->currentItem()->text(0), k.jaunsZem);
        EXPECT_EQ(kartes.ran.size(), 1);
        kartes.ran.clear();
        // Rolling back before the read shows that the new entry was committed along with its
        // parent, and not only visible inside the open transaction.
        c().shared().rollbackRetaining();
        EXPECT_EQ(skaitlis(QString("SELECT ISPARENT FROM %1 WHERE ISN = :I").arg(k.tabula), {{"I", jauns}}),
                  a);

        zinas.shown.clear();
        zinas.answers = {ui::Yes, ui::Yes};
        w->IezimetMezgluPecISN(a);
        w->btDzestClick();
        // Alfa is still selected and is dragged onto the entry just added under it. The list holds
        // the two refusals alone, so neither attempt asked for confirmation first.
        w->TreeView1EndDrag(w->TreeView1->currentItem(),
                            KokaMezgls(w->TreeView1, KokaMezglaIndekss(w->TreeView1, jauns)));
        EXPECT_EQ(zinas.shown, QStringList({k.berni, "Pārvietot zem sava apakšzara nedrīkst !!!"}));
        w->IezimetMezgluPecISN(b);
        w->btDzestClick();
        EXPECT_EQ(skaitlis(QString("SELECT COUNT(*) FROM %1 WHERE ISN = :I").arg(k.tabula), {{"I", b}}), 0);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND BAZE = :T",
                           {{"T", k.tabula}}),
                  k.logsDzesot ? 1 : 0);

        // renamed in place, kept at once; not a picker
        QTreeWidgetItem* alfa = KokaMezgls(w->TreeView1, KokaMezglaIndekss(w->TreeView1, a));
        EXPECT_TRUE(alfa->flags() & Qt::ItemIsEditable);
        w->TreeView1Edited(alfa, "Alfa 2");
        c().shared().rollbackRetaining();
        EXPECT_EQ(
            db::scalar<QString>(c(), QString("SELECT GNOS FROM %1 WHERE ISN = :I").arg(k.tabula), {{"I", a}}),
            "Alfa 2");
        // With the form opened as an ordinary list, Izveleties must leave it visible and Izvele at
        // 0.
        w->show();
        w->Izveleties();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Izvele, 0);

        // without the edit and new rights: no renaming, no drag
        d.LietotajaVards = "ANNA";
        d.LietotajaTiesibas = QString();
        // Activating again lets the form take up the changed rights. alfa is used after this, so
        // the tree items must survive it.
        aktivizet(w.get());
        EXPECT_FALSE(alfa->flags() & Qt::ItemIsEditable);
        w->TreeView1Edited(alfa, "Alfa 3");
        EXPECT_EQ(alfa->text(0), "Alfa 2");
        zinas.shown.clear();
        // No target is given, and the message is still the one about rights, which therefore come
        // before any check of the target.
        w->TreeView1EndDrag(alfa, nullptr);
        EXPECT_EQ(zinas.shown, QStringList{k.parvietot});
        // d is shared by both passes, so the login is put back for the next table.
        d.LietotajaVards = "ADMIN";
    }
}

TEST_F(GrupasTikliTest, CardsRefuseAnEmptyNameAndLogTheirSaves) {
    for (const Koks& k : koki()) {
        SCOPED_TRACE(k.tabula.toStdString());
        const int a = rinda(k.tabula, "Alfa");
        commit();
        std::unique_ptr<TKlasifikatoraKoks> w(k.izveidot(d));
        TVienkarsaKarte* karte = k.karte(w.get());
        karte->Isn = a;
        karte->FormShow();
        auto* nos = static_cast<QLineEdit*>(karte->Lauki.value("GNOS"));
        EXPECT_EQ(nos->text(), "Alfa");
        nos->clear();
        zinas.shown.clear();
        karte->SaglabatN_PRGRUPClick();
        EXPECT_EQ(zinas.shown.size(), 1);
        // unchanged but saved: no "L" row and no new stamp
        nos->setText("Alfa");
        karte->SaglabatN_PRGRUPClick();
        // An Isn of 0 opens the card for a new entry. A single space is accepted as its name, so
        // only a truly empty one is refused; after saving, Isn holds the new key.
        karte->Isn = 0;
        karte->FormShow();
        nos->setText(" ");
        karte->SaglabatN_PRGRUPClick();
        EXPECT_GT(karte->Isn, a);
        c().shared().rollbackRetaining();
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = :T",
                           {{"T", k.tabula}}),
                  0);
        EXPECT_EQ(
            skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND ISN_BAZE = :I AND BAZE = :T",
                     {{"I", karte->Isn}, {"T", k.tabula}}),
            1);
    }
    // empty percentages of a chain stay NULL
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_TIKLS WHERE GNOS = ' ' AND BONUSS IS NULL"), 1);
}
