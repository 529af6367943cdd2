#pragma once
#include "common/stock/Cenas.h"

class TMainFormDati;

// Prices read on the session's main connection (common/stock/Cenas.h has the forms on a connection).
double ValutasKurss(TMainFormDati& sesija, const QString& valuta, const QDate& datums);
double PedejaIepirkumaCena(TMainFormDati& sesija, int prece, int nodala, const QString& sanemsanasIzteiksme,
                           const QString& parvietosanasIzteiksme, const QDate& datums,
                           db::Transaction* tr = nullptr);
double ZovadeCenaArPVN(TMainFormDati& sesija, int prece, int nodala, int arPvn, const QDate& datums);
QDateTime PedejaSanemsanasVertiba(TMainFormDati& sesija, int prece, int nodala, const QString& izteiksme);
double SanemsanasCenaSertifikatam(TMainFormDati& sesija, int prece, int sertifikats);
// With the firm's setting whether department prices are kept as special prices.
double NodalasCena(TMainFormDati& sesija, const QString& artikuls, int prece, int nodala,
                   const QDate& datums);
double SpecialaCena(TMainFormDati& sesija, const QString& formula, int prece, int cenasNr, double uzcenojums,
                    const std::function<void(const QString&)>& zinot = {});
double InventarizacijasCena(TMainFormDati& sesija, int prece, int nodala, QStringList& rindas,
                            const QDate& datums, double parlaistais, double rindasDaudzums,
                            double vertejamais);
std::vector<InventarizacijasVertiba> InventarizacijasCenas(TMainFormDati& sesija, int nodala,
                                                           const QDate& datums,
                                                           const std::vector<InventarizacijasPrece>& preces,
                                                           db::Transaction* tr = nullptr);
// On the session's self-committing connection.
bool PedejaisParcenosanasAkts(TMainFormDati& sesija, int prece, int nodala, const QDate& datums);
