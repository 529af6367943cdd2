#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QPushButton;

// "Kādu pavadzīmi veidot ?": which second document the timber window makes when it saves. Rezultats
// 0 none, 1 a receiving waybill, 2 a transfer from NodalaNo with the goods Prece. The department is
// kept between uses; the goods start at key 1 every time. Made on first use and kept.
class TPavadzVeidsJautajums : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TPavadzVeidsJautajums(QWidget* owner, TMainFormDati& dati);

    int Rezultats = 0;
    int NodalaNo = 0, Prece = 0;

    QComboBox *cmbNodalaNo = nullptr, *cmbPrece = nullptr;
    QPushButton *btClose = nullptr, *btSanemsana = nullptr, *btParvietosana = nullptr;

    // Fills the lists (the remembered department, goods key 1) and asks; returns Rezultats.
    int Jautat();
    void btParvietosanaClick();
};

TPavadzVeidsJautajums* GetPavadzVeidsJautajums(QWidget* owner, TMainFormDati& dati);
extern TPavadzVeidsJautajums* PavadzVeidsJautajums;
