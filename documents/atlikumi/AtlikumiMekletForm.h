/*
 * Declares the search window with its inputs and search state; the act list comes in by reference,
 * and a search leaves its cursor on the act found.
 */
#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace db {
class DataSet;
}

// "Inventarizācijas aktu meklēšana": finds an act of the list by date, number or department.
class TAtlikumiMeklet : public ui::Form {
public:
    TAtlikumiMeklet(QWidget* owner, TMainFormDati& dati, db::DataSet& akti);
    TMainFormDati& Sesija;

    int MekletNodala = 0;
    QRadioButton *rbDatums = nullptr, *rbNumurs = nullptr, *rbNodala = nullptr;
    QLineEdit *edDatums = nullptr, *edNumurs = nullptr, *shNodala = nullptr;
    QPushButton *BtNodala = nullptr, *btMeklet = nullptr, *btAizvert = nullptr;

    void btMekletClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void izvele();
    // Borrowed, not copied: the data set has to outlive the window.
    db::DataSet& m_akti;
};
