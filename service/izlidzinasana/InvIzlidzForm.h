#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

// "Inventarizācijas izlīdzināsana": makes the book stock of a stock-taking act's department equal to
// its count, with a sale of the surplus to the buyer chosen and a receipt of the shortage from the
// supplier chosen, both dated the day before the act.
class TInvIzlidz : public ui::Form {
public:
    TInvIzlidz(QWidget* owner, const SesijasVide& s);

    QComboBox *cmbInvNr = nullptr, *cmbKlientiPircejs = nullptr, *cmbKlientiPiegadat = nullptr;
    QPushButton *btIzlidzinat = nullptr, *btClose = nullptr;

    void IestatitSesiju(const SesijasVide& s) { m_s = s; }
    void btIzlidzinatClick();

protected:
    void created() override;
    void activated() override;

private:
    void Kluda(const QString& tag, const std::exception& e);
    SesijasVide m_s;
};

extern TInvIzlidz* InvIzlidz;
// Gets or creates the window (not shown), working on the session given.
TInvIzlidz* GetInvIzlidz(QWidget* owner, const SesijasVide& s);
