#pragma once
#include "exchange/rekini/RekiniE_MailForm.h"

// "Rēķini PDF formātā uz klienta Whatsapp": one order as a PDF, optionally after a short text, to the
// client's phone numbers through the messaging tool.
class TRekiniWhatsapp : public TRekinuSutitajs {
public:
    TRekiniWhatsapp(QWidget* owner, SesijasVide vide);
    ~TRekiniWhatsapp() override;

    int DokumentaIsn = 0;
    int DokumentaVeids = 2;
    QString PasutijumuKartiba;
    // Seconds the tool may take for one message (workstation setting "Whatsapp\\Laiks", default 120).
    int Laiks = 120;

    void FormShow();
    // Empty when the file went to the last ticked number, else why not.
    QString btSutitClick();

    QLineEdit* const edFreeMobTel;

protected:
    int sutamaisVeids() const override { return DokumentaVeids; }
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TRekiniWhatsapp* RekiniWhatsapp;
TRekiniWhatsapp* GetRekiniWhatsapp(QWidget* owner, const SesijasVide& vide);
