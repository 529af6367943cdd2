#pragma once
#include "common/stock/Atlikumi.h"

class TMainFormDati;

// Stock figures read on the session's main connection (common/stock/Atlikumi.h has the forms on a
// connection and says what each figure means).
double ZovadeAtlikumsProc(TMainFormDati& sesija, int prece, int nodala, const QDate& datums);
double ZovadeAtlikumsApstiprinatais(TMainFormDati& sesija, int prece, int nodala, const QDate& datums);
double ZovadeAtlikumsNeapstiprinatais(TMainFormDati& sesija, int prece, int nodala, const QDate& datums);
double ZovadeAtlikumsSertifProc(TMainFormDati& sesija, int prece, int nodala, int sertifikats,
                                const QDate& datums);
double ApgrozijumaDaudzums(TMainFormDati& sesija, int prece, int nodala, const QDate& datums);
double TekosaisAtlikums(TMainFormDati& sesija, int prece, int nodala, const QString& apstiprinajums);
double ParvietotaisDaudzums(TMainFormDati& sesija, int prece, int nodala, const QDate& datums);
double SanemtaisDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                const QDate& lidz);
double AtgrieztaisDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                  const QDate& lidz);
double AtgrieztaisDaudzums(TMainFormDati& sesija, int prece, int nodala, const QDate& no, const QDate& lidz);
double PardotaisDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, int veids, const QDate& no,
                                const QDate& lidz);
double ParvietotsNoDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                   const QDate& lidz);
double ParvietotsUzDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                   const QDate& lidz);
double PasutitaisDaudzums(TMainFormDati& sesija, int prece, int nodala);
double PieejamaisDaudzums(TMainFormDati& sesija, int prece, int nodala, int pasutijumaRinda, const QDate& no,
                          const QDate& lidz);
double NepiegadatsPasutijums(TMainFormDati& sesija, int prece, int nodala, int pasutijumaVeids);
double NepiegadatsPasutijumsPerioda(TMainFormDati& sesija, int prece, int nodala, int pasutijumaVeids,
                                    const QDate& no, const QDate& lidz, QString& saraksts);
double SarazotaDala(TMainFormDati& sesija, int prece);
void PasutijumaAtkrausana(TMainFormDati& sesija, int klientsVaiNodala, int prece, int dokumentaRinda,
                          double daudzums, bool pecNodalas);
// Logged in the session user's name, under the session user's right to edit stock-taking acts.
void AtzimetOptimizetu(TMainFormDati& sesija, int akts, int rezims);
