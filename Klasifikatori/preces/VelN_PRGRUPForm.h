#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QListWidget;
class QPushButton;

// "Papildus preču grupu izvēle": the further goods groups a goods item is also shown in on the web.
// The caller fills VelGrupas ("|5||17|") and Prece, shows it modally and reads VelGrupas back; the
// copy to the whole own group of the item needs the goods edit right.
class TVelN_PRGRUP : public ui::Form {
public:
    TVelN_PRGRUP(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QString VelGrupas;
    int Prece = 0;

    // VelGrupas from the ticks, in list order.
    void Parlasit();
    void btVisamPrecemClick();

    QListWidget* clbGrupas = nullptr;
    QPushButton *btVisamPrecem = nullptr, *btClose = nullptr;

protected:
    void activated() override;
    bool closing() override;
};

TVelN_PRGRUP* GetVelN_PRGRUP(QWidget* owner, TMainFormDati& dati);
extern TVelN_PRGRUP* VelN_PRGRUP;
