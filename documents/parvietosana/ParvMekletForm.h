#pragma once

class TMainFormDati;
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}
namespace ui {
class RadioGroup;
}

// "Pārvietošanas pavadzīmes meklēšana": moves the register's list to the first transfer with a date,
// number or department, among the rows the list holds under its filter. Lives with the register and
// keeps what was typed and picked from one search to the next.
class To_parpavMeklet : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    To_parpavMeklet(QWidget* owner, TMainFormDati& dati, db::DataSet* saraksts);

    int NodalaNO = 0, NodalaUZ = 0;
    ui::RadioGroup* rdMeklet = nullptr;
    QLineEdit *MeklDatSanem = nullptr, *MeklNrPavadz = nullptr, *shNodalaNO = nullptr, *shNodalaUZ = nullptr;
    QPushButton *btNodalaNO = nullptr, *btNodalaUZ = nullptr, *btMeklet = nullptr;

    void rdMekletClick();
    void btMekletClick();

private:
    void izveletiesNodalu(bool no);
    db::DataSet* m_saraksts;
};
