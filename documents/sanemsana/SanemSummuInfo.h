#pragma once
#include "common/aprekini/ApmaksuSummas.h"
#include "platform/ui/Form.h"

namespace db {
class DataSet;
}
class QLineEdit;
class QPushButton;

// Paid and unpaid parts of the listed waybills, each without VAT, VAT and with VAT.
using SanemSummas = ApmaksuSummas;
// The register's list as filtered (returns to the supplier are not in it).
inline SanemSummas SaskaititSanemSummas(const db::DataSet& saraksts) {
    return SaskaititApmaksuSummas(saraksts);
}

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
