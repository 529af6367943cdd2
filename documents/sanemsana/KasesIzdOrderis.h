#pragma once
#include "documents/sanemsana/PrKasesIzdOrderisForm.h"
#include "platform/ui/Form.h"

#include <memory>

#include <optional>

class TMainFormDati;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The total of the three sums: the first as typed (or "0.00" when empty), then each of the others
// that reads as a number added and rounded; nullopt when the first is given but is not a number.
std::optional<QString> KasesOrderaKopsumma(const QString& s1, const QString& s2, const QString& s3);

// "Kases izdevumu orderis": composes the cash expense order of a waybill; nothing of it is stored.
class TKasesIzdOrderis : public ui::Form {
public:
    TKasesIzdOrderis(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QLineEdit *shNumurs = nullptr, *shKomentars = nullptr, *shPielikums = nullptr;
    QLineEdit *shDebets[3] = {}, *shKredits[3] = {}, *shSumma[3] = {};
    QLineEdit *shSanemNos = nullptr, *shSanemRegNr = nullptr, *shSanemPVNKods = nullptr;
    QLineEdit *shMaksatajsNos = nullptr, *shMaksRegNr = nullptr, *shMaksPVNKods = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QPushButton *btSanemejs = nullptr, *btMaksatajs = nullptr, *btDrukat = nullptr, *btClose = nullptr;

    // Receiver from the waybill's supplier, payer from the firm's settings, sum 1 from the total.
    void Aizpildit(int pavadzIsn);
    // Fills the report form; false (with a message) when the first sum is not a number.
    bool Sagatavot();
    void btDrukatClick();
    void btSanemejsClick();
    void btMaksatajsClick();
    TPrKasesIzdOrderis* Forma() const { return m_forma.get(); }

private:
    void klients(QLineEdit* nos, QLineEdit* reg, QLineEdit* pvn);
    std::unique_ptr<TPrKasesIzdOrderis> m_forma;
};

TKasesIzdOrderis* GetKasesIzdOrderis(QWidget* owner, TMainFormDati& dati);
extern TKasesIzdOrderis* KasesIzdOrderis;
