#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <QStringList>

class TMainFormDati;

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "Lokalizācija": the texts of every window and message in N_VALODAS, filtered by window and
// component, sorted by any column, edited one row at a time; and the jobs of its "Operācijas" menu.
class Tn_valodas : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    Tn_valodas(QWidget* owner, TMainFormDati& dati);
    ~Tn_valodas() override;

    bool VarLabot = false;
    QString Kartiba;
    QStringList IzceltieLauki; // fields whose titles stand out

    db::DataSet qN_VALODAS;
    QPushButton* BtEdit = nullptr;
    QPushButton* BtSave = nullptr;
    QPushButton* BtPrint = nullptr;
    QPushButton* BtClose = nullptr;
    QLineEdit* edPROGRAM = nullptr;
    QLineEdit* edFORM_NAME = nullptr;
    QLineEdit* edCOMPONENT_NAME = nullptr;
    QLineEdit* edLV = nullptr;
    QPlainTextEdit* mLV_LONG = nullptr;
    QPlainTextEdit* mEN = nullptr;
    QPlainTextEdit* mRU = nullptr;
    QPlainTextEdit* mADD_1 = nullptr;
    QPlainTextEdit* mADD_2 = nullptr;
    QPlainTextEdit* mADD_3 = nullptr;
    QCheckBox* chkNOT_UPDATE = nullptr;
    QComboBox* cmbForma = nullptr;
    QComboBox* cmbComponentName = nullptr;
    ui::Grid* grdN_VALODAS = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu* Operacijas1 = nullptr;
    QAction* Visuformudatuielasana1 = nullptr;
    QAction* EksportsuzXLSX1 = nullptr;
    QAction* ImportsnoXLSX1 = nullptr;
    QAction* ImportsnoXLSXARpievienoanu1 = nullptr;
    QAction* ValodasuzClipboard1 = nullptr;

    void AtjaunotSarakstu(int isn);
    void IestatitPogas();
    void FillFormsCmb();
    void FillComponentsCmb();
    void SaglabatIestatijumus();
    void BtEditClick();
    void BtSaveClick();
    void grdN_VALODASTitleClick(const QString& lauks);
    void cmbFormaCloseUp();
    void cmbComponentNameCloseUp();
    void Visuformudatuielasana1Click();
    void EksportsuzXLSX1Click();
    void ImportetXLSX(int rezims);
    void ValodasuzClipboard1Click();

protected:
    void created() override;

private:
    void raditRindu();
};

extern Tn_valodas* n_valodas;
Tn_valodas* Getn_valodas(QWidget* owner, TMainFormDati& dati);
