#pragma once
#include "platform/ui/Form.h"
#include <QString>
#include <vector>

class TMainFormDati;
class QListWidget;
class QPushButton;
namespace db {
class Connection;
}

// An order line offered for a packaging material's mass.
struct DRNRinda {
    int isn = 0;
    QString artikuls, nosaukums;
};
// The order's lines by article, then goods name.
std::vector<DRNRinda> DRNRindas(db::Connection& c, int pasutijums);
// Whether a line belongs to a stored list ("|key|" occurs in it).
bool DRNIrAtlasita(const QString& atlase, int rinda);
// The stored list of the ticked lines: each key enclosed in "|", in list order.
QString DRNAtlase(const std::vector<int>& rindas);

// "Preču atlase DRN nodoklim": the lines of an order a packaging material's mass applies to. The
// caller sets Atlase and PasutijumaISN, shows it and reads Atlase back.
class TPasutDRNAtlase : public ui::Form {
public:
    TPasutDRNAtlase(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    QString Atlase;
    int PasutijumaISN = 0;
    QListWidget* chkAtlase = nullptr;
    QPushButton *NodalasReverss = nullptr, *btClose = nullptr;

    // Lists the order's lines, ticking those of Atlase.
    void Ieladet();
    void NodalasReverssClick();

protected:
    bool closing() override;
};

extern TPasutDRNAtlase* PasutDRNAtlase;
