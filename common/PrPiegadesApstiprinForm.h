#pragma once
#include "platform/db/DataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

// The delivery confirmation of one order (O_PASPAV with its lines O_PASPRC): ordered and packed
// quantities, the price with VAT and the packed sum. The caller sets IsnPasPav and previews or
// exports QuickRep1.
class TPrPiegadesApstiprin : public ui::Form {
public:
    explicit TPrPiegadesApstiprin(QWidget* owner);
    ~TPrPiegadesApstiprin() override;

    int IsnPasPav = 0;

    rep::Report QuickRep1;
    db::DataSet ReportSQL;
    rep::Element* shISIORGNOS = nullptr;

    void QuickRep1BeforePrint();

private:
    rep::DataSetRows m_rows{ReportSQL};
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrPiegadesApstiprin* RaditPrPiegadesApstiprin(QWidget* owner);
extern TPrPiegadesApstiprin* PrPiegadesApstiprin;
