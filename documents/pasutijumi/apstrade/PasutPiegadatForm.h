#pragma once
#include "documents/pasutijumi/apstrade/PasutPiegadatDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTableWidget;

// "Pasūtījumu piegādātājiem veidošana": buyers' order lines nobody approved or shipped yet, totalled
// per supplier, goods and department, turned into the day's orders to the suppliers. The list stays
// until the next recount; quantities edited in the grid are approved as edited.
class TPasutPiegadat : public ui::Form {
public:
    TPasutPiegadat(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutPiegadat() override;

    QComboBox* cmbPiegadataji = nullptr;
    QCheckBox* chkVisi = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton *btParrekinat = nullptr, *btApstiprinat = nullptr, *btClose = nullptr;
    QTableWidget* grdPasutPiegadat = nullptr;

    void btParrekinatClick();
    void btApstiprinatClick();
    const std::vector<PiegadatajaRinda>& Rindas() const { return m_rindas; }

private:
    void aizpildit();
    void saglabatSarakstu(); // the list file, written after every change of the list
    std::vector<PiegadatajaRinda> m_rindas;
    bool m_pildu = false;
};

QWidget* GetPasutPiegadat(QWidget* owner, TMainFormDati& dati);
extern TPasutPiegadat* PasutPiegadat;
