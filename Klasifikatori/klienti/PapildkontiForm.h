#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The entries of N_KLIENT.PAPILDKONTI: "|" bank key ":" account "|" each, back to back.
struct PapildKonts {
    QString banka; // the key as written
    QString konts;
    QString teksts; // the entry as it stands in the column, bars included
};
QList<PapildKonts> NolasitPapildkontus(const QString& teksts);

// "Papildus bankas un to konti": the client's further banks and accounts, on the client row the
// client card edits; the card's save stores them.
class TPapildkonti : public ui::Form {
public:
    TPapildkonti(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    QListWidget* shKontiList = nullptr;
    QComboBox* cmbN_BANKA = nullptr;
    QLineEdit* edKonts = nullptr;
    QPushButton *btPievienotAdresi = nullptr, *btDzestAdresi = nullptr, *btClose = nullptr;
    void IeladetKontus();
    void btPievienotAdresiClick();
    void btDzestAdresiClick();

protected:
    void showEvent(QShowEvent* e) override;
};

TPapildkonti* GetPapildkonti(QWidget* owner, TMainFormDati& dati);
