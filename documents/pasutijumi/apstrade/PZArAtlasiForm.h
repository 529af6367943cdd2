#pragma once
#include "documents/pasutijumi/apstrade/PZArAtlasiDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Pavadzīme no pasūtījuma ar atlasi": the open lines of one client's orders, of which the chosen
// ones become one waybill. The opener sets the properties "KlientaISN", "NodalasISN" and "AgentaISN"
// (the current order's) before showing it.
class TPZArAtlasi : public ui::Form {
public:
    TPZArAtlasi(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPZArAtlasi() override;

    void AtjaunotSarakstu();
    const std::vector<PZAtlasesRinda>& Rindas() const { return m_rindas; }

    QTableWidget* grdPasutAtlase = nullptr;
    QLineEdit *shPzNumurs = nullptr, *shPZSerija = nullptr, *edPasutNrFiltrs = nullptr,
              *sh3Artikuls = nullptr, *shAtlasitaSumma = nullptr;
    QDateEdit* shDatums = nullptr;
    QComboBox* cmbArtikSar = nullptr;
    QLabel* StatusBar1 = nullptr;
    QPushButton *btVeidotPZ = nullptr, *btLidzigasZovade = nullptr, *btMainitZovade = nullptr,
                *btZovadeIzvele = nullptr, *btClose = nullptr;

protected:
    void activated() override;

private:
    void aizpildit();
    void ieslegtKomandas();
    std::vector<int> iezimetas() const;
    void btVeidotPZClick();
    void btLidzigasZovadeClick();
    void cmbArtikSarIzvele();
    void btMainitZovadeClick();
    void btZovadeIzveleClick();
    void cenaMainita(int rinda, int kolonna);
    std::vector<PZAtlasesRinda> m_rindas;
    bool m_pildu = false;
};

TPZArAtlasi* RaditPZArAtlasi(QWidget* owner, TMainFormDati& dati);
QWidget* GetPZArAtlasi(QWidget* owner, TMainFormDati& dati);
extern TPZArAtlasi* PZArAtlasi;
