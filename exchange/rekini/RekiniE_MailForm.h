#pragma once
#include "exchange/rekini/RekinuSutitajsForm.h"

class QCheckBox;

// "Rēķini PDF formātā uz klienta e-mail": one sales waybill or order to the client's addresses as a PDF
// (with a spreadsheet copy when asked) or as its e-invoice, one letter per ticked address.
class TRekiniE_Mail : public TRekinuSutitajs {
public:
    TRekiniE_Mail(QWidget* owner, SesijasVide vide);
    ~TRekiniE_Mail() override;

    int DokumentaIsn = 0;
    int DokumentaVeids = 1; // 1 sales waybill, 2 order
    QString PasutijumuKartiba;
    // The sales register's line order (TABLE.COLUMN items) for the layout file; empty: by goods group.
    QStringList PavadzimesKartiba;
    // The choice the show step takes (the opener's preselection), kept apart from the stored one.
    int RekinaForma = -1;

    // The show step: the choices of the kind, the addresses of the document.
    void FormShow();
    // The send step; empty when the last ticked address was sent, else why not.
    QString btSutitClick();

    QLineEdit* const edFreeMail;
    QCheckBox* chkAriXLS = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    int sutamaisVeids() const override { return DokumentaVeids; }

private:
    void rdRekinaFormaClick();
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TRekiniE_Mail* RekiniE_Mail;
TRekiniE_Mail* GetRekiniE_Mail(QWidget* owner, const SesijasVide& vide);

// The opener's rule: one document shows the window modally, several are shown and sent without it
// (the e-invoice choice preselected when asked); the error texts of those that were not sent. Several
// for a user who may not mark them sent: the refusal told once and given back alone, none sent. The
// order's lines go in `pasutijumuKartiba`, a waybill's layout-file print in `pavadzimesKartiba`.
QStringList SutitRekinusEpasta(QWidget* owner, const SesijasVide& vide, int veids,
                               const std::vector<qint64>& dokumenti, bool eRekins,
                               const QString& pasutijumuKartiba = {},
                               const QStringList& pavadzimesKartiba = {});
