#pragma once
#include "Klasifikatori/koki/KlasifikatoraKoks.h"

class TMainFormDati;

class QCheckBox;
class QAction;

// The department tree, also the department picker of the system (IzveletaNodala, with
// ParvietosanasRezims for the transfer waybill).
class TNodalasSar : public TKlasifikatoraKoks {
public:
    TNodalasSar(QWidget* owner, TMainFormDati& dati);

    qint64& IzveletaNodala = Izvele;
    bool ParvietosanasRezims = false;
    bool IeladetaisRezims = false;

    void chkAri3DClick();
    void btPrintClick();
    void Prvietotdotogrupuuzpirmolmeni1Click();

    QCheckBox* chkAri3D = nullptr;
    QPushButton* btPrint = nullptr;
    QAction* ParvietotUzPirmo = nullptr;

protected:
    void created() override;
    void activated() override;
    void ieladet() override;
    bool jaIelade() override;
    void raditKarti(qint64 isn) override;
    QString parvietotNedrikst() const override;
    QString dzestArBerniem() const override;
};

// Creates the tree on first use (with the department card) and returns it, not shown.
TNodalasSar* CreateNodalasSar(QWidget* owner, TMainFormDati& dati);
// The tree when it exists, else null (the place generator reloads it).
TNodalasSar* NodalasSar();
