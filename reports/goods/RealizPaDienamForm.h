#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include "reports/goods/RealizPaDienamDati.h"

class TMainFormDati;

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class Grid;
}

// "Realizācija pa dienām": the goods in stock in the chosen departments with their first sale
// price, current stock (the caption beside the period says so) and the quantity sold on each day
// of the month of a period of at most 32 days.
// Nothing is read until "Atjaunot"; "Saglabāt XLS" writes the list.
class TRealizPaDienam : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TRealizPaDienam(QWidget* owner, TMainFormDati& dati);
    ~TRealizPaDienam() override;

    QGroupBox* LaikaPeriods = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton *btAtlase = nullptr, *btRefresh = nullptr, *btExpXLS = nullptr, *btClose = nullptr;
    QLabel* lbTekosieAtlikumi = nullptr;
    ui::Grid* grdSaraksts = nullptr;
    db::DataSet SarakstsSQL;

    void btAtlaseClick();
    void VeidotSarakstu();
    void btExpXLSClick();

private:
    void atjaunotPogas();
    QHash<qint64, DienuDaudzumi> m_dienas;
};

TRealizPaDienam* GetRealizPaDienam(QWidget* owner, TMainFormDati& dati);
