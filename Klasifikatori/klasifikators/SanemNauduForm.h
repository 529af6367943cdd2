#pragma once
#include "platform/ui/Form.h"
#include <initializer_list>

class TMainFormDati;

class QComboBox;
class QLineEdit;
class QPushButton;

// Which check refused the amounts: none, a shortfall above 0.005, a bank kind before another kind.
enum class SanemNauduParbaude { Labi, ParMazu, BankaNavPedeja };
// The checks of the received amounts against the receipt total (0: coverage not checked); `tipi` are
// the chosen kinds' BANKAKASECITS (0 bank).
SanemNauduParbaude ParbauditSanemtoNaudu(double cekaSumma, const double summas[3], const int tipi[3]);

// "Saņemtā nauda": up to three amounts with their payment kinds for a receipt.
class TSanemNaudu : public ui::Form {
public:
    TSanemNaudu(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    double CekaSumma = 0;
    int IsNodala = 0;
    int IsApmaksasVeids = 0;
    // -1 cancelled or refused, 1 accepted
    int Rezultats = -1;
    double SanemtaSumma1 = 0, SanemtaSumma2 = 0, SanemtaSumma3 = 0;

    QLineEdit *edSumma1 = nullptr, *edSumma2 = nullptr, *edSumma3 = nullptr;
    QComboBox *cmbApmVeidi1 = nullptr, *cmbApmVeidi2 = nullptr, *cmbApmVeidi3 = nullptr;
    QPushButton *btOK = nullptr, *btCancel = nullptr;

    // The chosen kind's key of list 1 to 3 (0 when none).
    int ApmaksasVeids(int n) const;
    void btOKClick();
    // one query fills every list
    void IeladetApmVeidus(std::initializer_list<QComboBox*> saraksti);

protected:
    void showEvent(QShowEvent* e) override;
};

TSanemNaudu* GetSanemNaudu(QWidget* owner, TMainFormDati& dati);
