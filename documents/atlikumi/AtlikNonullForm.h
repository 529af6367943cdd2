#pragma once
#include "platform/ui/Form.h"

class QPushButton;
class TAtlaseAtsk;
class TMainFormDati;

// The small dialog before the zeroing (Rezims 1) or the fill (Rezims 2) of the balances an act left
// out: a goods selection, the run (in the progress window).
class TAtlikNonull : public ui::Form {
public:
    TAtlikNonull(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QPushButton *btAtlasit = nullptr, *btProcess = nullptr, *btClose = nullptr;
    int Rezims = 1;
    int AktaIsn = 0;
    bool Parrekinat = false;

    void FillAtlikumi();
    void FillNulle();
    void btAtlasitClick();
    void btProcessClick();

protected:
    void activated() override;

private:
    TAtlaseAtsk* atlase();
};

// Created on first use with the register as owner and kept.
TAtlikNonull* GetAtlikNonull(QWidget* owner, TMainFormDati& dati);
