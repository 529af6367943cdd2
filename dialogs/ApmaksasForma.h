#pragma once
#include "platform/ui/Form.h"
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TMainFormDati;
struct ApmaksasIevade;
struct Lietotajs;
namespace db {
class Connection;
}

// What the payment windows of the registers share: up to three amounts with their payment kinds,
// the date, the payment's number, its posting accounts and the unapproved mark, and the pay command.
// Each window lays the fields out as its own and writes the payment with its register's writer.
class TApmaksasForma : public ui::Form {
public:
    std::array<QLineEdit*, 3> shSumma{};
    std::array<QComboBox*, 3> cmbApmaksVeids{};
    QDateEdit* shApmaksDatums = nullptr;
    QLineEdit* shApmaksDok = nullptr;
    // posting accounts of the sum and of its VAT
    QLineEdit *shDebets = nullptr, *shKredits = nullptr, *shDebetsPVN = nullptr, *shKreditsPVN = nullptr;
    QCheckBox* chkApmaksaNeapst = nullptr;
    QPushButton *btApmaksat = nullptr, *BtClose = nullptr;

protected:
    // Makes the fields and commands (laid out by the window) under their object names.
    TApmaksasForma(QWidget* owner, const QString& name);
    // The payment kinds of the document's department in every kind box, each set to `veids`; read
    // anew each time, since the next document may be of a department with other kinds.
    void AizpilditVeidus(db::Connection& c, int nodala, int veids);
    // The document's number, unapproved mark and unpaid rest; the other amounts 0.
    void AizpilditSummas(const QString& numurs, bool neapstiprinats, double atlikums);
    // The fields as the shared payment code takes them, in the name and under the rules of `lietotajs`.
    void Nolasit(ApmaksasIevade& a, const Lietotajs& lietotajs) const;
    // The pay command: `apmaksat` writes the payment and gives a refusal text (shown, the date
    // focused, the window kept open) or nothing (the window closes); a failure is reported under
    // `kur` in the name of `sesija` and keeps the window open.
    void Apmaksat(TMainFormDati& sesija, const QString& kur, const std::function<QString()>& apmaksat);
};
