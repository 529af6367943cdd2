#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include "reports/goods/PrecuApriteDati.h"
#include "reports/ramis/AnalizesFiltrs.h"

class TMainFormDati;

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TPrecuApritePZAtsifrejums;
namespace ui {
class Grid;
}

// "Preču aprite": per goods item (and supplier, or department) the opening stock, receipts, returns,
// the stock-taking correction, the closing stock and its value at the latest purchase price, for a
// period and a department. It only reads; the inventory-correction clients and the placement are kept
// in the registry.
class TPrecuAprite : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TPrecuAprite(QWidget* owner, TMainFormDati& dati);
    ~TPrecuAprite() override;

    struct Cilne {
        ApritesCilne veids;
        QString vards; // "Zovade", "Piegadataji", "Nodalas"
        db::DataSet dati;
        ui::Grid* grd = nullptr;
        QLineEdit* shAtlase = nullptr;
        QPushButton *btPrint = nullptr, *btExp = nullptr;
        Kartosana kartosana;
    };
    Cilne cilnes[3];
    Cilne& aktiva();

    void AtjaunotDatus();
    void TitleClick(Cilne& c, const QString& lauks);
    void Eksports(Cilne& c);
    void Drukat(Cilne& c);
    void pavadzmjuatifrjums1Click();

    QTabWidget* pgDati = nullptr;
    AnalizesFiltrs filtrs;
    QComboBox *cmbInvPiegadatajs = nullptr, *cmbInvPircejs = nullptr;
    QPushButton *btRefresh = nullptr, *btClose = nullptr;
    QLabel* lbStatuss = nullptr;
    QLabel* lbBeiguAtlikums = nullptr;
    QAction* pavadzmjuatifrjums1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Ieladet(Cilne& c);
    void kalkulet(db::DataSet& ds, bool savaNodala);
    bool slepts(const QString& lauks) const;
    TPrecuApritePZAtsifrejums* m_atsifrejums = nullptr;
};

TPrecuAprite* GetPrecuAprite(QWidget* owner, TMainFormDati& dati);
