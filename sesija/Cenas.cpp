#include "sesija/Cenas.h"
#include "common/data/MainFormDati.h"
#include "sesija/Vaicajumi.h"

double ValutasKurss(TMainFormDati& sesija, const QString& valuta, const QDate& datums) {
    return ValutasKurss(GalvenaisSavienojums(sesija), valuta, datums);
}

double PedejaIepirkumaCena(TMainFormDati& sesija, int prece, int nodala, const QString& sanemsanasIzteiksme,
                           const QString& parvietosanasIzteiksme, const QDate& datums, db::Transaction* tr) {
    return PedejaIepirkumaCena(GalvenaisSavienojums(sesija), prece, nodala, sanemsanasIzteiksme,
                               parvietosanasIzteiksme, datums, tr);
}

double ZovadeCenaArPVN(TMainFormDati& sesija, int prece, int nodala, int arPvn, const QDate& datums) {
    return ZovadeCenaArPVN(GalvenaisSavienojums(sesija), prece, nodala, arPvn, datums);
}

QDateTime PedejaSanemsanasVertiba(TMainFormDati& sesija, int prece, int nodala, const QString& izteiksme) {
    return PedejaSanemsanasVertiba(GalvenaisSavienojums(sesija), prece, nodala, izteiksme);
}

double SanemsanasCenaSertifikatam(TMainFormDati& sesija, int prece, int sertifikats) {
    return SanemsanasCenaSertifikatam(GalvenaisSavienojums(sesija), prece, sertifikats);
}

double NodalasCena(TMainFormDati& sesija, const QString& artikuls, int prece, int nodala,
                   const QDate& datums) {
    db::Connection& c = GalvenaisSavienojums(sesija);
    return NodalasCena(c, sesija.PARDCENASAR, artikuls, prece, nodala, datums);
}

double SpecialaCena(TMainFormDati& sesija, const QString& formula, int prece, int cenasNr, double uzcenojums,
                    const std::function<void(const QString&)>& zinot) {
    return SpecialaCena(GalvenaisSavienojums(sesija), formula, prece, cenasNr, uzcenojums, zinot);
}

double InventarizacijasCena(TMainFormDati& sesija, int prece, int nodala, QStringList& rindas,
                            const QDate& datums, double parlaistais, double rindasDaudzums,
                            double vertejamais) {
    return InventarizacijasCena(GalvenaisSavienojums(sesija), prece, nodala, rindas, datums, parlaistais,
                                rindasDaudzums, vertejamais);
}

std::vector<InventarizacijasVertiba> InventarizacijasCenas(TMainFormDati& sesija, int nodala,
                                                           const QDate& datums,
                                                           const std::vector<InventarizacijasPrece>& preces,
                                                           db::Transaction* tr) {
    return InventarizacijasCenas(GalvenaisSavienojums(sesija), nodala, datums, preces, tr);
}

bool PedejaisParcenosanasAkts(TMainFormDati& sesija, int prece, int nodala, const QDate& datums) {
    return PedejaisParcenosanasAkts(sesija.AutoSavienojums(), prece, nodala, datums);
}
