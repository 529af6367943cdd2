#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"

class QListWidget;
class QTabWidget;
class QTreeWidgetItem;

// "Preču grupa": the card of one goods group, its names, codes, discounts, accounts, web data and
// managers. The opener sets the key and its rights and shows it modally; after a save GrupasISN
// holds the key.
class Tn_prgrup : public TKlasifikatoraKarte {
public:
    explicit Tn_prgrup(QWidget* owner);
    ~Tn_prgrup() override;

    qint64 GrupasISN = 0;
    bool DrikstLabot = false, DrikstJaunu = false;
    // The opener inserted this row just before opening the card: the new right alone may save it.
    bool TikkoIevietota = false;
    // a node of the opener's tree that takes the saved name; may be null
    QTreeWidgetItem* AtvertajaMezgls = nullptr;

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;
    void btAddTreeClick();
    void btAizliegtieLietotClick();

    QTabWidget* Lapas = nullptr;
    QListWidget* chkManager = nullptr;
    QPushButton *btAddTree = nullptr, *btAizliegtieLietot = nullptr;

protected:
    void created() override;

private:
    QStringList m_kolonnas;
    QString m_webNesutit;
};

Tn_prgrup* GetN_prgrup(QWidget* owner);
extern Tn_prgrup* n_prgrup;
