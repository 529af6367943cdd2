#pragma once
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

class TMainFormDati;

class QAction;

// "Preču grupu saraksts saraksts": the goods group tree with new, rename, delete, moves and the
// group card; a goods-group picker through PickKey. Rights are those of "!2", read at every showing.
class Tn_prgrupSar : public TKlasifikatoraKoks {
public:
    Tn_prgrupSar(QWidget* owner, TMainFormDati& dati);

    qint64& IzveletaisISN = Izvele;
    QAction* Prvietotdotogrupuuzpirmolmeni1 = nullptr;
    void Prvietotdotogrupuuzpirmolmeni1Click();

protected:
    void created() override;
    void ieladet() override;
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

Tn_prgrupSar* GetN_prgrupSar(QWidget* owner, TMainFormDati& dati);
QWidget* Getn_prgrupSar(QWidget* owner, TMainFormDati& dati);
