#pragma once
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The transfer register's filter: period, numbers, the two departments and approval, kept in the
// registry key ParvFiltrs.
class To_parpavFiltrs : public ui::Form {
public:
    To_parpavFiltrs(QWidget* owner, TMainFormDati& dati);
    ~To_parpavFiltrs() override;
    TMainFormDati& Sesija;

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
