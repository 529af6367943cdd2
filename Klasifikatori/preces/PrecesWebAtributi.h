#pragma once
#include "Klasifikatori/preces/PrecesAtributi.h"
#include "platform/db/DataSet.h"
#include <QObject>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QWidget;
class Tn_klprec;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// The web tab's attribute and option list of the card's goods item with its editor, and the copy of
// remembered attribute rows to the goods marked in the list. Made by the goods window on its web tab.
class TPrecesWebAtributi : public QObject {
public:
    TPrecesWebAtributi(Tn_klprec* logs, QWidget* tabWeb);

    db::DataSet qAtributi;
    ui::Grid* grdAtributi = nullptr;
    QComboBox *cmbGrupasID = nullptr, *cmbAtributGnos = nullptr;
    QComboBox* cmbAtributVertiba[5] = {};
    ui::RadioGroup* rdAtribOpcija = nullptr;
    QCheckBox* chkAtributsObligats = nullptr;
    QPushButton *btAddAtributs = nullptr, *btDelAtributs = nullptr, *btSaveAtrib = nullptr;
    QPushButton* btSaveWWW = nullptr; // the web tab's save of the goods row
    QDateEdit *dtNewLidz = nullptr, *dtSaleLidz = nullptr;
    QAction *Ieliktatmiatribtusopcijas1 = nullptr,
            *ekoaipreceipievienotatmiieliktosatribtusopcijas1 = nullptr;
    // The keys of the remembered rows (" 5, 7"), kept while the window lives.
    QString AtributuAtmina;

    // Showing the tab: the attributes, the comment button red while there is a web comment.
    void tabWebShow();
    void AtjaunotAtributus();
    void RaditAtributu();
    void cmbAtributGnosChange();
    void cmbGrupasIDChange();
    void btAddAtributsClick();
    void btSaveAtribClick();
    void btDelAtributsClick();
    void Ieliktatmiatribtusopcijas1Click();
    void ekoaipreceipievienotatmiieliktosatribtusopcijas1Click();
    // The list's copy of remembered attributes greys for whom the goods' edit right is refused.
    void IestatitTiesibas();

private:
    Tn_klprec* w;
    bool m_pilda = false;
    QString m_saraksts; // N_ISI2.WWW_ATRIBOPCIJAS_LIST as the list was opened
    qint64 prece() const;
    void aizpilditVertibas();
    void rakstit(bool jauns);
    void iestatitPogas();
};
