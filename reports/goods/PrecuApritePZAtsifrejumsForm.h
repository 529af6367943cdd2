#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

#include <QDate>

class QPushButton;
namespace ui {
class Grid;
}

// "Pavadzīmju atšifrējums": every receiving waybill, return waybill and stock-taking act of one goods
// item in a period, read again each time the dialog is shown.
class TPrecuApritePZAtsifrejums : public ui::Form {
public:
    explicit TPrecuApritePZAtsifrejums(QWidget* owner);

    qint64 Prece = 0;
    QDate DatumsNo, DatumsLidz;
    void Ielasit();

    db::DataSet qPavadzimes;
    ui::Grid* grdPavadzAtsifr = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void activated() override { Ielasit(); }
};
