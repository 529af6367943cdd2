#pragma once
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

class TMainFormDati;

// The agent tree, also the agent picker of the system (IzveletaisAgents). Its size is kept in the
// registry under AgentiKlasif.
class TAgentiSar : public TKlasifikatoraKoks {
public:
    TAgentiSar(QWidget* owner, TMainFormDati& dati);
    ~TAgentiSar() override;

    qint64& IzveletaisAgents = Izvele;

protected:
    void created() override;
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

TAgentiSar* CreateAgentiSar(QWidget* owner, TMainFormDati& dati);
