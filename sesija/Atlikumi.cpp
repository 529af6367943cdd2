#include "sesija/Atlikumi.h"
#include "common/data/MainFormDati.h"
#include "sesija/Vaicajumi.h"

double ZovadeAtlikumsProc(TMainFormDati& sesija, int prece, int nodala, const QDate& datums) {
    return ZovadeAtlikumsProc(GalvenaisSavienojums(sesija), nullptr, prece, nodala, datums);
}

double ZovadeAtlikumsApstiprinatais(TMainFormDati& sesija, int prece, int nodala, const QDate& datums) {
    return ZovadeAtlikumsApstiprinatais(GalvenaisSavienojums(sesija), prece, nodala, datums);
}

double ZovadeAtlikumsNeapstiprinatais(TMainFormDati& sesija, int prece, int nodala, const QDate& datums) {
    return ZovadeAtlikumsNeapstiprinatais(GalvenaisSavienojums(sesija), prece, nodala, datums);
}

double ZovadeAtlikumsSertifProc(TMainFormDati& sesija, int prece, int nodala, int sertifikats,
                                const QDate& datums) {
    return ZovadeAtlikumsSertifProc(GalvenaisSavienojums(sesija), nullptr, prece, nodala, sertifikats,
                                    datums);
}

double ApgrozijumaDaudzums(TMainFormDati& sesija, int prece, int nodala, const QDate& datums) {
    return ApgrozijumaDaudzums(GalvenaisSavienojums(sesija), prece, nodala, datums);
}

double TekosaisAtlikums(TMainFormDati& sesija, int prece, int nodala, const QString& apstiprinajums) {
    return TekosaisAtlikums(GalvenaisSavienojums(sesija), prece, nodala, apstiprinajums);
}

double ParvietotaisDaudzums(TMainFormDati& sesija, int prece, int nodala, const QDate& datums) {
    return ParvietotaisDaudzums(GalvenaisSavienojums(sesija), prece, nodala, datums);
}

double SanemtaisDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                const QDate& lidz) {
    return SanemtaisDaudzumsPerioda(GalvenaisSavienojums(sesija), prece, nodala, no, lidz);
}

double AtgrieztaisDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                  const QDate& lidz) {
    return AtgrieztaisDaudzumsPerioda(GalvenaisSavienojums(sesija), prece, nodala, no, lidz);
}

double AtgrieztaisDaudzums(TMainFormDati& sesija, int prece, int nodala, const QDate& no, const QDate& lidz) {
    return AtgrieztaisDaudzums(GalvenaisSavienojums(sesija), prece, nodala, no, lidz);
}

double PardotaisDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, int veids, const QDate& no,
                                const QDate& lidz) {
    return PardotaisDaudzumsPerioda(GalvenaisSavienojums(sesija), prece, nodala, veids, no, lidz);
}

double ParvietotsNoDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                   const QDate& lidz) {
    return ParvietotsNoDaudzumsPerioda(GalvenaisSavienojums(sesija), prece, nodala, no, lidz);
}

double ParvietotsUzDaudzumsPerioda(TMainFormDati& sesija, int prece, int nodala, const QDate& no,
                                   const QDate& lidz) {
    return ParvietotsUzDaudzumsPerioda(GalvenaisSavienojums(sesija), prece, nodala, no, lidz);
}

double PasutitaisDaudzums(TMainFormDati& sesija, int prece, int nodala) {
    return PasutitaisDaudzums(GalvenaisSavienojums(sesija), prece, nodala);
}

double PieejamaisDaudzums(TMainFormDati& sesija, int prece, int nodala, int pasutijumaRinda, const QDate& no,
                          const QDate& lidz) {
    return PieejamaisDaudzums(GalvenaisSavienojums(sesija), prece, nodala, pasutijumaRinda, no, lidz);
}

double NepiegadatsPasutijums(TMainFormDati& sesija, int prece, int nodala, int pasutijumaVeids) {
    return NepiegadatsPasutijums(GalvenaisSavienojums(sesija), prece, nodala, pasutijumaVeids);
}

double NepiegadatsPasutijumsPerioda(TMainFormDati& sesija, int prece, int nodala, int pasutijumaVeids,
                                    const QDate& no, const QDate& lidz, QString& saraksts) {
    return NepiegadatsPasutijumsPerioda(GalvenaisSavienojums(sesija), prece, nodala, pasutijumaVeids, no,
                                        lidz, saraksts);
}

double SarazotaDala(TMainFormDati& sesija, int prece) {
    return SarazotaDala(GalvenaisSavienojums(sesija), prece);
}

void PasutijumaAtkrausana(TMainFormDati& sesija, int klientsVaiNodala, int prece, int dokumentaRinda,
                          double daudzums, bool pecNodalas) {
    PasutijumaAtkrausana(GalvenaisSavienojums(sesija), klientsVaiNodala, prece, dokumentaRinda, daudzums,
                         pecNodalas);
}

void AtzimetOptimizetu(TMainFormDati& sesija, int akts, int rezims) {
    AtzimetOptimizetu(GalvenaisSavienojums(sesija), sesija.LietotajaDati(), Darbiba::Labot, akts, rezims);
}
