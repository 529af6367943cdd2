#pragma once
#include "platform/ui/Form.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}

// The order search: looks only through the orders already on the list page, by order date, by client
// or by number (each from its start), moves the list to the first one found and closes.
class TPasutijumiMeklet : public ui::Form {
public:
    explicit TPasutijumiMeklet(QWidget* owner);
    ~TPasutijumiMeklet() override;

    // by date, client or number
    QButtonGroup* rgKads = nullptr;
    QLineEdit* edMeklet = nullptr;
    QPushButton *btMeklet = nullptr, *btAizvert = nullptr;
    // The list searched; the register sets it.
    db::DataSet* Saraksts = nullptr;

    void btMekletClick();
};

// The first row of the list from `no` on that matches: kind 0 date (dd.mm.yyyy), 1 client, 2 number;
// -1 when none does.
int MekletPasutijumu(db::DataSet& saraksts, int kads, const QString& teksts, int no = 0);

extern TPasutijumiMeklet* PasutijumiMeklet;
