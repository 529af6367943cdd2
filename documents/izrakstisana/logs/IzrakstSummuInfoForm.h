#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
class TIzrakstisanaDati;

// "Izrakstīšanas pavadzīmju summu informācija": paid and unpaid parts of the listed waybills.
class TIzrakstSummuInfo : public ui::Form {
public:
    TIzrakstSummuInfo(QWidget* owner, TIzrakstisanaDati* dati);
    QLineEdit *shApmBezPVN = nullptr, *shApmPVN = nullptr, *shApmArPVN = nullptr, *shNeapmBezPVN = nullptr,
              *shNeapmPVN = nullptr, *shNeapmArPVN = nullptr;
    void Aprekinat();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TIzrakstisanaDati* m_dati;
};

// "Preču grāmatojums": the posting accounts of the current line; written only while the line is edited.
class TIzrPrecGramat : public ui::Form {
public:
    TIzrPrecGramat(QWidget* owner, TIzrakstisanaDati* dati);
    QLineEdit *DEBETS = nullptr, *KREDITS = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TIzrakstisanaDati* m_dati;
};
