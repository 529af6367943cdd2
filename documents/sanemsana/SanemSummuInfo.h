#pragma once
#include "platform/ui/Form.h"

namespace db {
class DataSet;
}
class QLineEdit;
class QPushButton;

// Paid and unpaid parts of the listed waybills, each without VAT, VAT and with VAT.
struct SanemSummas {
    double apmBezPvn = 0, apmPvn = 0, apmArPvn = 0;
    double neapmBezPvn = 0, neapmPvn = 0, neapmArPvn = 0;
};
// Walks every row of the list (KOPSUMMA, BEZPVNSUMMA, APMAKS_SUM) without moving it; waybills with
// total 0 are skipped, returns to the supplier are not counted, an overpaid one gives a negative unpaid part.
SanemSummas SaskaititSanemSummas(const db::DataSet& saraksts);

// "Saņemšanas pavadzīmju summu informācija".
class TSanemSummuInfo : public ui::Form {
public:
    explicit TSanemSummuInfo(QWidget* owner);
    void Radit(const db::DataSet& saraksts);

    QLineEdit *shApmBezPVN = nullptr, *shApmPVN = nullptr, *shApmArPVN = nullptr;
    QLineEdit *shNeapmBezPVN = nullptr, *shNeapmPVN = nullptr, *shNeapmArPVN = nullptr;
    QPushButton* btAizvert = nullptr;
};

TSanemSummuInfo* GetSanemSummuInfo(QWidget* owner);
extern TSanemSummuInfo* SanemSummuInfo;
