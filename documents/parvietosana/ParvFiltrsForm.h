#pragma once
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The transfer register's filter: period, numbers, the two departments and approval, kept in the
// registry key ParvFiltrs.
class To_parpavFiltrs : public ui::Form {
public:
    explicit To_parpavFiltrs(QWidget* owner = nullptr);
    ~To_parpavFiltrs() override;

    // What the list query reads.
    ParvFiltrs Filtrs() const;
    // Moves the filter to one day, all numbers, departments and approval states.
    void UzDatumu(const QDate& d);

    QLineEdit *DatumsNo = nullptr, *DatumsLidz = nullptr, *NrPavadz = nullptr, *NrPavadzLidz = nullptr;
    QLineEdit *shNodalaNO = nullptr, *shNodalaUZ = nullptr;
    QCheckBox *VisiDatumi = nullptr, *chkDepartNO = nullptr, *chkDepartUZ = nullptr;
    QComboBox* Apstipr = nullptr;
    int NodalaNO = 0, NodalaUZ = 0;

protected:
    void activated() override;

private:
    void izveletiesNodalu(bool no);
};
