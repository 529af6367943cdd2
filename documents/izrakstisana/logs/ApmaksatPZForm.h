#pragma once
#include "dialogs/ApmaksasForma.h"

class TMainFormDati;

// "Pavadzīmes apmaksa": up to three payments against a sales waybill. The caller sets the
// properties "Pavadzime" (the waybill's key) and "ApmaksasVeids" before showing it; every showing
// fills the amounts from the waybill. Made on first use and kept.
class TApmaksatPZ : public TApmaksasForma {
public:
    TMainFormDati& Sesija;
    explicit TApmaksatPZ(QWidget* owner, TMainFormDati& dati);

    // Writes the payments and closes; a refused date keeps the window open.
    void btApmaksatClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void aizpildit();
};

TApmaksatPZ* GetApmaksatPZ(QWidget* owner, TMainFormDati& dati);
extern TApmaksatPZ* ApmaksatPZ;
