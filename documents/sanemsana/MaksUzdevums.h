#pragma once
#include "documents/sanemsana/MaksUzdDati.h"
#include "documents/sanemsana/PrMaksUzdForm.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

#include <memory>

class TMainFormDati;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "Maksājuma uzdevums": pays the marked unpaid waybills of one supplier by bank transfer.
class TMaksUzd : public ui::Form {
public:
    TMaksUzd(QWidget* owner, TMainFormDati& dati);
    ~TMaksUzd() override;
    TMainFormDati& Sesija;

    // set by the register before showing
    MaksUzdFiltrs Filtrs;
    int Rekviziti2 = 0;

    QLineEdit *Numurs = nullptr, *PAMATS = nullptr, *KOP_SUMMA = nullptr, *shValuta = nullptr;
    QDateEdit* Datums = nullptr;
    QLineEdit *MAKS_GNOS = nullptr, *MAKS_REG_NR = nullptr, *MAKS_ADRESE = nullptr, *MAKS_BANKNOS = nullptr,
              *MAKS_BANKKOD = nullptr, *MAKS_KOR_KONT = nullptr, *MAKS_NORR_KONT = nullptr;
    QLineEdit *SAN_GNOSEdit = nullptr, *SAN_REG_NR = nullptr, *SAN_ADRESE = nullptr, *SAN_BANKNOS = nullptr,
              *SAN_BANKKOD = nullptr, *SAN_KOR_KONT = nullptr, *SAN_NOR_KONT = nullptr;
    QCheckBox *chkPamatsArNodalam = nullptr, *chkAriDatums = nullptr, *chkAriSummu = nullptr,
              *chkRekinatIIN = nullptr;
    QPushButton *btNextNumber = nullptr, *btMaksatajs = nullptr, *btMaks_banka = nullptr,
                *btSanemejs = nullptr, *btSanBanka = nullptr, *btDrukat = nullptr, *BtClose = nullptr;
    ui::Grid* grdMUPavadzimes = nullptr;
    db::DataSet Saraksts;

    // The payee's data and the list again (the marks are lost), then the purpose and the amount.
    void IeladetPavadzimes();
    // The marked waybills in the order they were marked.
    QList<MaksUzdRinda> Atzimetas() const;
    void SastaditPamatojumu();
    void NakamaisNumurs();
    // Writes the order's rows and previews it; false when nothing was written.
    bool btDrukatClick();
    void btSanemejsClick();
    void btMaksatajsClick();
    void btMaks_bankaClick();
    void btSanBankaClick();
    TPrMaksUzd* Forma() const { return m_forma.get(); }

protected:
    void activated() override;

private:
    void atvertSarakstu();
    QList<int> m_atzimes;
    std::unique_ptr<TPrMaksUzd> m_forma;
};

TMaksUzd* GetMaksUzd(QWidget* owner, TMainFormDati& dati);
extern TMaksUzd* MaksUzd;
