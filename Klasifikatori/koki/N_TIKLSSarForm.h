#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

// The shop-chain card.
class Tn_tiklsEdit : public TVienkarsaKarte {
public:
    explicit Tn_tiklsEdit(QWidget* owner = nullptr);
    qint64& TiklaISN = Isn;
};

// The shop-chain tree: labels renamed in place; not a picker; owns its card.
class TN_TIKLSSar : public TKlasifikatoraKoks {
public:
    explicit TN_TIKLSSar(QWidget* owner = nullptr);
    Tn_tiklsEdit* n_tiklsEdit = nullptr;

protected:
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

QWidget* GetN_TIKLSSar(QWidget* owner);
