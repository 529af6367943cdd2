#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

class TMainFormDati;

// The card of an extra group 1: name and code of a row the tree has already inserted.
class Tn_papildgrup1Edit : public TVienkarsaKarte {
public:
    Tn_papildgrup1Edit(QWidget* owner, TMainFormDati& dati);
    qint64& IerakstaISN = Isn;
};

// The tree of extra goods group 1; a picker through PickKey. Its buttons follow the rights of
// TiesibuKods, read again at every activation.
class Tn_PapildGrup1 : public TKlasifikatoraKoks {
public:
    Tn_PapildGrup1(QWidget* owner, TMainFormDati& dati, const QString& tiesibuKods);
    ~Tn_PapildGrup1() override;

    QString TiesibuKods;
    Tn_papildgrup1Edit* n_papildgrup1Edit = nullptr;

protected:
    void created() override;
    void activated() override;
    void showEvent(QShowEvent* e) override;
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

// Creates the window on first use with that rights code and sets the code again on every call.
Tn_PapildGrup1* CreateN_PapildGrup1(QWidget* owner, TMainFormDati& dati, const QString& tiesibuKods);
// The opener of the window list: every caller passes the rights code "7".
QWidget* Getn_PapildGrup1(QWidget* owner, TMainFormDati& dati);
