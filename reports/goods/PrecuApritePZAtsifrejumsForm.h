#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

#include <QDate>

class QLabel;
class QPushButton;
namespace ui {
class Grid;
}

// "Pavadzīmju atšifrējums": every receiving waybill, return waybill and stock-taking act of one goods
// item in a period and one department (every department when none), read again each time the dialog
// is shown.
class TPrecuApritePZAtsifrejums : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TPrecuApritePZAtsifrejums(QWidget* owner, TMainFormDati& dati);

    qint64 Prece = 0;
    qint64 Nodala = 0; // 0: every department
    QDate DatumsNo, DatumsLidz;
    void Ielasit();

    db::DataSet qPavadzimes;
    ui::Grid* grdPavadzAtsifr = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* lbNavSaraksta = nullptr; // what the list leaves out

protected:
    void activated() override { Ielasit(); }
};
