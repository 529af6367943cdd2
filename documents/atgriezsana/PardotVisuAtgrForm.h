#pragma once
#include "documents/atgriezsana/AtgrPardotParvietot.h"
#include "documents/ramis/VisuDokumentaForma.h"
#include <vector>

class QButtonGroup;
class QComboBox;
class QPushButton;
class TMainFormDati;

// "Izrakstīt (pādot) visu pavadzīmi": the buyer the current return is sold to.
class TPardotVisuAtgr : public TVisuDokumentaForma {
public:
    TPardotVisuAtgr(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    int AtgrISN = 0;
    QString LietotajaNodalas;
    AtgrDokumentaRezultats Rezultats;
    QComboBox* cmbKlienti = nullptr;
    QPushButton *btIzrakstit = nullptr, *btClose = nullptr;
    // Writes the sale; false (with the message) when refused, and the window stays open.
    bool btIzrakstitClick();

protected:
    void activated() override;
    bool Izpildit() override { return btIzrakstitClick(); }
};

// "Pārvietot visas pavadzīmes": the department the marked returns move to and the sale-price number.
class TParvietotVisuAtgr : public TVisuDokumentaForma {
public:
    TParvietotVisuAtgr(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    std::vector<int> AtgrISNSaraksts;
    AtgrDokumentaRezultats Rezultats;
    QComboBox* cmbNodalas = nullptr;
    // button k is price number k + 1
    QButtonGroup* CenasNr = nullptr;
    QPushButton *btParvietot = nullptr, *btClose = nullptr;
    bool btParvietotClick();

protected:
    void activated() override;
    bool Izpildit() override { return btParvietotClick(); }
};
