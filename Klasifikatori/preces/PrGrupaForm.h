#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include <QByteArray>

class TMainFormDati;

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidgetItem;
namespace ui {
class RadioGroup;
}

// "Preču grupa": the card of one goods group, its names, codes, discounts, accounts, web data,
// managers, pictures and its three lists (stock limits, minimum markups, obligatory goods fields). The opener
// sets the key and its rights and shows it modally; after a save GrupasISN holds the key.
class Tn_prgrup : public TKlasifikatoraKarte {
public:
    Tn_prgrup(QWidget* owner, TMainFormDati& dati);
    ~Tn_prgrup() override;

    qint64 GrupasISN = 0;
    bool DrikstLabot = false, DrikstJaunu = false;
    // The opener inserted this row just before opening the card: the new right alone may save it.
    bool TikkoIevietota = false;
    // a node of the opener's tree that takes the saved name; may be null
    QTreeWidgetItem* AtvertajaMezgls = nullptr;

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;

private:
    // The row as the card would write it now.
    KokaRinda savakt();

public:
    void btAddTreeClick();
    void btAizliegtieLietotClick();
    // pictures: the big one (BILDE) and the small one (BILDESMALL)
    void Image1Click();
    void Image2Click();
    void DzstLogo1Click();
    void btAttMAXClick();
    // the lists
    void btAddMaxAtlikumsClick();
    void btDelMaxAtlikClick();
    void btAddMinimumiClick();
    void btDelMinimumiClick();
    void btIeliktAtminaClick();
    void btCopyNoAtminasClick();

    QTabWidget* Lapas = nullptr;
    QListWidget* chkManager = nullptr;
    QPushButton *btAddTree = nullptr, *btAizliegtieLietot = nullptr, *btAttMAX = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;
    QComboBox* cbKrasa = nullptr;
    ui::RadioGroup *rgSortimPasProgn = nullptr, *rgEquinox = nullptr, *rgWebIzskats = nullptr;
    QListWidget *lstMaxAtlikumi = nullptr, *lstMinUzcen = nullptr, *chkObligatieLauki = nullptr;
    QComboBox *cbMaxNodala = nullptr, *cbMinNodala = nullptr, *cbMinKlients = nullptr;
    QLineEdit *edMaxSumma = nullptr, *edMinProcents = nullptr;
    QPushButton *btAddMaxAtlikums = nullptr, *btDelMaxAtlik = nullptr, *btAddMinimumi = nullptr,
                *btDelMinimumi = nullptr, *btIeliktAtmina = nullptr, *btCopyNoAtminas = nullptr;
    // obligatory fields copied from one group to another within one run
    QString ObligatoLaukuBuferis;

protected:
    void created() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void veidotAttelus(QWidget* lapa);
    void veidotSarakstus(QWidget* gramatojumi, QTabWidget* lapas);
    void raditAttelus();
    void ieladetSarakstus();
    void ieladetObligatos(const QString& teksts);
    QString obligatoTeksts() const;
    // the three lists into the row to save
    void sarakstiRinda(KokaRinda& r);
    void atjaunotPogas();
    QStringList m_kolonnas;
    QString m_webNesutit;
    QByteArray m_bilde, m_bildeSmall;
    bool m_obligatieNeielasiti = false;
};

Tn_prgrup* GetN_prgrup(QWidget* owner, TMainFormDati& dati);
extern Tn_prgrup* n_prgrup;
