#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}

// "Zovade papildcenas": the two additional purchase prices of the current line, bound to it.
class To_pavadzPaildCenas : public ui::Form {
public:
    To_pavadzPaildCenas(QWidget* owner, db::DataSet& rindas);
    QLineEdit* CENA_PAP2 = nullptr;
    QLineEdit* CENA_PAP3 = nullptr;
    QPushButton* btClose = nullptr;
};
