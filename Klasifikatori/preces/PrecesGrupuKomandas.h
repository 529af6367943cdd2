#pragma once
#include "Klasifikatori/preces/PrecuGrupasMainas.h"
#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class Tn_klprec;

// The goods window's commands over many goods (copies across the card's group, the extra-group
// price copy, moving remembered goods, moving a group to the top), the kits and extra-information
// tabs, and the card's small commands (prices from the purchase, shelf life). The goods window
// creates it with itself as parent, after its card tabs.
class TPrecesGrupuKomandas : public QObject {
public:
    explicit TPrecesGrupuKomandas(Tn_klprec* logs);

    // ---- copies across the group (the card's sale-price pop-up, extra groups and minimums tabs)
    QAction* Koptpiecenojumavismprecemaipreugrupai1 = nullptr;
    QAction* KopeUzMinimaloCenu[3] = {};
    QAction* Koptprdoanascenasprecmarviendu1papildusgrupas1 = nullptr;
    QAction* Kopt13papilduspreugrupuvisaipreugrupai1 = nullptr;
    QAction *Minimumaaprinspcformulas1 = nullptr, *Koptievadtosminimumusvisaipreugrupai1 = nullptr;
    void Koptpiecenojumavismprecemaipreugrup1Click();
    void KopeUzMinimaloCenuClick(int n);
    void Koptprdoanascenasprecmarviendu1papildusgrupas1Click();
    void Kopt13papilduspreugrupuvisaipreugrupai1Click();
    void Minimumaaprinspcformulas1Click();
    void Koptievadtosminimumusvisaipreugrupai1Click();

    // ---- group tree
    QAction* Prvietotdotogrupuuzpirmolmeni1 = nullptr;
    void Prvietotdotogrupuuzpirmolmeni1Click();
    // Group 1, the system's, greyed; after each build of the tree.
    void KrasotSistemasGrupu();
    // The commands writing a group's goods or moving a group grey for whom the rights table refuses
    // their writes; with the window's other rights.
    void IestatitTiesibas();
    // goods remembered for a group change, from the list's marks
    std::vector<qint64> AtminasPreces;
    QAction *Iezmtajmprecmmajntpreugrupu1 = nullptr, *MainitAtminasPrecuGrupu = nullptr;
    void Iezmtajmprecmmajntpreugrupu1Click();
    // the marked goods into the goods memory list, one each, for the list's own department
    QAction* Iezmtszovadeieliktpreusarakstaatmi1 = nullptr;
    void Iezmtszovadeieliktpreusarakstaatmi1Click();
    // "Preču grupai piešķirt "Reversais PVN" no zovade"
    void Preugrupaipieirt1Click();
    void MainitAtminasPrecuGrupuClick();

    // ---- card commands
    QAction* Prdoanascenuaprins1 = nullptr;
    void Prdoanascenuaprins1Click();
    void dtDatumsLidzChange();
    // Entering the card's group box reads the groups again (one made in the tree meanwhile).
    void cmbPRECGRUPEnter();
    void DERDIENASExit();

    // ---- kits tab
    QWidget* tabKomplekti = nullptr;
    QLineEdit *Artikuls = nullptr, *shNosaukums = nullptr, *Skaits = nullptr, *Cena = nullptr;
    qint64 KomplektaPrece = 0; // the looked-up goods key (the hidden field)
    QListWidget* lstKomplekti = nullptr;
    QCheckBox* KOMPLNELIKT = nullptr;
    QPushButton *btAddKomplekts = nullptr, *BitBtn6 = nullptr, *btSaveKomplekti = nullptr;
    void tabKomplektiShow();
    void ArtikulsExit();
    void btAddKomplektsClick();
    void BitBtn6Click();
    void btSaveKomplektiClick();

    // ---- extra information tab: the comment and its limit
    QWidget* tabPapildusZinas = nullptr;
    QPlainTextEdit* KOMENTARS = nullptr;
    QLabel* shPrecKomMaxgarums = nullptr;
    QPushButton* btSavePapZinas = nullptr;
    int KomentaraMaxGarums = 0;
    void tabPapildusZinasShow();
    void RaditKomentaraGarumu();
    void btSavePapZinasClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Tn_klprec* w;
    bool m_pilda = false;
    GrupasKomandasAvots avots() const;
    bool jautat(const char* atslega, const QString& teksts);
    void izpildit(const char* vieta, const std::function<void()>& darbs);
    void veidotKomplektus();
    void veidotPapildusZinas();
    void veidotVelakusLogus();
};
