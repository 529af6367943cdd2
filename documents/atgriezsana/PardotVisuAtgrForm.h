#pragma once
#include "documents/atgriezsana/AtgrPardotParvietot.h"
#include "platform/ui/Form.h"
#include <vector>

class QButtonGroup;
class QComboBox;
class QPushButton;

// "Izrakstīt (pādot) visu pavadzīmi": the buyer the current return is sold to.
class TPardotVisuAtgr : public ui::Form {
public:
    explicit TPardotVisuAtgr(QWidget* owner);
    int AtgrISN = 0;
    QString LietotajaNodalas;
    AtgrDokumentaRezultats Rezultats;
    QComboBox* cmbKlienti = nullptr;
    QPushButton *btIzrakstit = nullptr, *btClose = nullptr;
    // Writes the sale; false (with the message) when refused, and the window stays open.
    bool btIzrakstitClick();

protected:
    void activated() override;
};

// "Pārvietot visas pavadzīmes": the department the marked returns move to and the sale-price number.
class TParvietotVisuAtgr : public ui::Form {
public:
    explicit TParvietotVisuAtgr(QWidget* owner);
    std::vector<int> AtgrISNSaraksts;
    AtgrDokumentaRezultats Rezultats;
    QComboBox* cmbNodalas = nullptr;
    QButtonGroup* CenasNr = nullptr;
    QPushButton *btParvietot = nullptr, *btClose = nullptr;
    bool btParvietotClick();

protected:
    void activated() override;
};
