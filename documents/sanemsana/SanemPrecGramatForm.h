#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}

// "Preču grāmatojums": the debit and credit accounts of the current goods line. They can be typed only
// while the line is new or being edited, and reach the database with the line's save.
class TSanemPrecGramat : public ui::Form {
public:
    TSanemPrecGramat(QWidget* owner, db::DataSet& rindas);

    QLineEdit *DEBETS = nullptr, *KREDITS = nullptr;
    QPushButton* btOK = nullptr;

    // Shows it modally, editable only while the line is new or being edited.
    int Radit(QWidget* owner);

private:
    db::DataSet& m_rindas;
};
