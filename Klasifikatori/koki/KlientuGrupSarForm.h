#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

// The client-group card.
class Tn_klgrup : public TVienkarsaKarte {
public:
    Tn_klgrup(QWidget* owner, TMainFormDati& dati);
    qint64& GrupasISN = Isn;
};

// The client-group tree: labels renamed in place; not a picker.
class TKlientuGrupSar : public TKlasifikatoraKoks {
public:
    TKlientuGrupSar(QWidget* owner, TMainFormDati& dati);
    Tn_klgrup* n_klgrup = nullptr;

protected:
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

QWidget* GetKlientuGrupSar(QWidget* owner, TMainFormDati& dati);

// The client groups as a classifier tree; the client import adds its missing groups by it too.
KokaVeids KlientuGrupuKoks();
