#pragma once
#include "platform/db/Condition.h"
#include <QDate>
#include <QString>

// The queries of the four trip report forms (goods part, address part, goods summary, trip summary)
// over the sales waybills and the transfers of a period, and the small texts their lines print.

// The columns the selection dialog's conditions name, as the trip queries join them.
const db::ColumnList& ReisuPavadzKolonnas();
const db::ColumnList& ReisuParvKolonnas();

struct ReisuAtskaitesDati {
    // sales: department, client, client group, agent, vehicle; transfers: receiving department, vehicle
    db::Condition NodalasWhere, KlientiWhere, KlGrupasWhere, AgentiWhere, MasinasWhere;
    db::Condition ParvNodalasWhere, ParvMasinasWhere;
    // the trip summary's conditions as the list applied them, and whether the list had transfers
    db::Condition PavadzWhere, ParvWhere;
    bool ArParvietojumiem = true;
    QDate DatumsNo, DatumsLidz;
    int Apstiprinatas = 0; // 0 all, 1 approved only, 2 unapproved only
    bool ParvIepCena = false;
    bool StarpsumPrecGrup = false;
    bool GrupetAdreseTikaiSoferus = false;
};

struct ReisuVaicajums {
    QString sql;
    db::Params params;
};
// ARTIKULS, PRECE, MERVIENIBA, LITRAZA, SKKASTE, TARA, BRUTOSVARS, PARD_SUMMA, DAUDZUMS, MASINA,
// AGENTS, KOP_SVARS, PR_GRUPA; by vehicle, agent (a transfer's blank first), [goods group,] goods.
ReisuVaicajums PrecuDalasVaicajums(const ReisuAtskaitesDati& d);
// KLIENTS, PAVOUT_ADR, ADRESE, ADRESE2, NR_PAVADZ, KOPSUMMA, MASINA, DATUMS, AGENTS, BANKAKASECITS,
// NELEGALIZ, VADITAJS, VALSTS_NR, PIEKEBES_NR, TELEFONS; transfers have the payment kind -1.
ReisuVaicajums AdresuDalasVaicajums(const ReisuAtskaitesDati& d);
// ARTIKULS, PRECE, MERVIENIBA, NR_PAVADZ, PARD_SUMMA, DAUDZUMS; by waybill number and goods.
ReisuVaicajums PrecuSummarasVaicajums(const ReisuAtskaitesDati& d);
// MASINA, VALSTS_NR, VADITAJS, DAUDZUMS, KOPSUMMA, KL_GRUPA, LITRAZA; by vehicle and client group.
ReisuVaicajums ReisuSummaruVaicajums(const ReisuAtskaitesDati& d);

// "Banka", "Kase", "Cits apmaksas tips", "Cits 2 apmaksas tips"; empty for a transfer (-1) or another kind.
QString ApmTipsNosaukums(int veids);
// The approved count alone, or "approved+unapproved=total" when there are unapproved ones.
QString PavadzimjuSkaits(int apstiprinatas, int neapstiprinatas);
// The vehicle with " Aut.vad.:", " Valsts Nr.:" and " Piekabe:" parts for the values that are there.
QString ReisaMasina(const QString& masina, const QString& vaditajs, const QString& valstsNr,
                    const QString& piekabe);
// The structural unit's address with " tel." and the phone when there is one.
QString ReisaAdrese(const QString& adrese, const QString& telefons);

// The goods part's weights of one vehicle page: goods and packaging (TARA = 'T') apart.
struct ReisaSvari {
    double ProdSvars = 0, KastesSvars = 0;
    void pievienot(const QString& tara, double kopSvars);
    double Pavisam() const { return ProdSvars + KastesSvars; }
    // packaging goes out and comes back
    double Kopa() const { return ProdSvars + 2 * KastesSvars; }
};
