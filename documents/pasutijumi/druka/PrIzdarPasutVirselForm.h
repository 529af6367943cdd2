#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/Accessors.h"

// "Izdarītie pasūtījumi": the approved order quantities of a supplier's goods (or of the orders whose
// client is the supplier) in a period, goods by goods on pages of their own with every department's
// lines, the packages they make and, when asked, the goods' stock in the department choice's two
// departments with what the second warehouse still needs.
class TPrIzdarPasutVirsel : public TPasutDrukasForma {
public:
    explicit TPrIzdarPasutVirsel(db::Connection& db);

    int ZovadeIsn = 0, KlientaIsn = 0, KlientuAtlase = 0;
    QString NodaluGrupa;
    QDate DatumsNo, DatumsLidz;
    bool ArAtlikumiem = false;
    // The department choice's primary and secondary departments and the secondary group.
    int Nodala1 = 0, Nodala2 = 0;
    QString NodaluGrupa2;

    void QuickRep1BeforePrint() override;
};

// What the two "Izdarītie" reports share: the packages field (approved quantity / pieces per package,
// empty without a package size), the supplier condition of the supplier mode and the group heading
// (title, supplier and period) from `y`.
void VirselIepakojumaLauks(db::DataSet& ds);
QString VirselPiegadatajaNosacijums(int klientuAtlase);
void VirselGrupasGalva(rep::Band* b);
void VirselGalvasTeksti(TPasutDrukasForma& f, int klientaIsn, const QDate& no, const QDate& lidz);

// The balance rows under a goods: stock in both departments today and the approved quantity of the
// second warehouse's group less its stock, not below 0.
struct VirselAtlikumi {
    double atlikums1 = 0, atlikums2 = 0, otraiNoliktavai = 0;
};
VirselAtlikumi VirselAprekinatAtlikumus(db::Connection& c, const TPrIzdarPasutVirsel& f, int prece);
