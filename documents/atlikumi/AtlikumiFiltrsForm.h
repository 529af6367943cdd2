#pragma once
#include "documents/atlikumi/AtlikumiDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Preču atlikumu aktu atlase": the period, number and department of the acts listed; kept in the
// registry key AtlikumiFiltrs.
class TAtlikumiFiltrs : public ui::Form {
public:
    TAtlikumiFiltrs(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TAtlikumiFiltrs() override;

    int FiltraNodala = 0;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QLineEdit *NrPavadz = nullptr, *shNodala = nullptr;
    QPushButton *BtNodala = nullptr, *btApstiprinat = nullptr;
    QCheckBox* chkVisas = nullptr;

    AtlikumiFiltrs Vertibas() const;
    // The filter moved to one day, every other condition cleared (a new act outside the period).
    void UzDatumu(const QDate& d);
    void BtNodalaClick();

protected:
    void activated() override;
};
