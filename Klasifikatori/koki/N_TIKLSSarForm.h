#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

// The shop-chain card.
class Tn_tiklsEdit : public TVienkarsaKarte {
public:
    Tn_tiklsEdit(QWidget* owner, TMainFormDati& dati);
    qint64& TiklaISN = Isn;
};

// The shop-chain tree: labels renamed in place; not a picker; owns its card.
class TN_TIKLSSar : public TKlasifikatoraKoks {
public:
    TN_TIKLSSar(QWidget* owner, TMainFormDati& dati);
    Tn_tiklsEdit* n_tiklsEdit = nullptr;

protected:
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

QWidget* GetN_TIKLSSar(QWidget* owner, TMainFormDati& dati);
