#include "sesija/Atlikumi.h"
#include "common/data/MainFormDati.h"
#include "sesija/Vaicajumi.h"

double ZovadeAtlikumsProc(int prece, int nodala, const QDate& datums) {
    return ZovadeAtlikumsProc(GalvenaisSavienojums(), nullptr, prece, nodala, datums);
}

double ZovadeAtlikumsApstiprinatais(int prece, int nodala, const QDate& datums) {
    return ZovadeAtlikumsApstiprinatais(GalvenaisSavienojums(), prece, nodala, datums);
}

double ZovadeAtlikumsNeapstiprinatais(int prece, int nodala, const QDate& datums) {
    return ZovadeAtlikumsNeapstiprinatais(GalvenaisSavienojums(), prece, nodala, datums);
}

double ZovadeAtlikumsSertifProc(int prece, int nodala, int sertifikats, const QDate& datums) {
    return ZovadeAtlikumsSertifProc(GalvenaisSavienojums(), nullptr, prece, nodala, sertifikats, datums);
}

double ApgrozijumaDaudzums(int prece, int nodala, const QDate& datums) {
    return ApgrozijumaDaudzums(GalvenaisSavienojums(), prece, nodala, datums);
}

double TekosaisAtlikums(int prece, int nodala, const QString& apstiprinajums) {
    return TekosaisAtlikums(GalvenaisSavienojums(), prece, nodala, apstiprinajums);
}

double ParvietotaisDaudzums(int prece, int nodala, const QDate& datums) {
    return ParvietotaisDaudzums(GalvenaisSavienojums(), prece, nodala, datums);
}

double SanemtaisDaudzumsPerioda(int prece, int nodala, const QDate& no, const QDate& lidz) {
    return SanemtaisDaudzumsPerioda(GalvenaisSavienojums(), prece, nodala, no, lidz);
}

double AtgrieztaisDaudzumsPerioda(int prece, int nodala, const QDate& no, const QDate& lidz) {
    return AtgrieztaisDaudzumsPerioda(GalvenaisSavienojums(), prece, nodala, no, lidz);
}

double AtgrieztaisDaudzums(int prece, int nodala, const QDate& no, const QDate& lidz) {
    return AtgrieztaisDaudzums(GalvenaisSavienojums(), prece, nodala, no, lidz);
}

double PardotaisDaudzumsPerioda(int prece, int nodala, int veids, const QDate& no, const QDate& lidz) {
    return PardotaisDaudzumsPerioda(GalvenaisSavienojums(), prece, nodala, veids, no, lidz);
}

double ParvietotsNoDaudzumsPerioda(int prece, int nodala, const QDate& no, const QDate& lidz) {
    return ParvietotsNoDaudzumsPerioda(GalvenaisSavienojums(), prece, nodala, no, lidz);
}

double ParvietotsUzDaudzumsPerioda(int prece, int nodala, const QDate& no, const QDate& lidz) {
    return ParvietotsUzDaudzumsPerioda(GalvenaisSavienojums(), prece, nodala, no, lidz);
}

double PasutitaisDaudzums(int prece, int nodala) {
    return PasutitaisDaudzums(GalvenaisSavienojums(), prece, nodala);
}

double PieejamaisDaudzums(int prece, int nodala, int pasutijumaRinda, const QDate& no, const QDate& lidz) {
    return PieejamaisDaudzums(GalvenaisSavienojums(), prece, nodala, pasutijumaRinda, no, lidz);
}

double NepiegadatsPasutijums(int prece, int nodala, int pasutijumaVeids) {
    return NepiegadatsPasutijums(GalvenaisSavienojums(), prece, nodala, pasutijumaVeids);
}

double NepiegadatsPasutijumsPerioda(int prece, int nodala, int pasutijumaVeids, const QDate& no,
                                    const QDate& lidz, QString& saraksts) {
    return NepiegadatsPasutijumsPerioda(GalvenaisSavienojums(), prece, nodala, pasutijumaVeids, no, lidz,
                                        saraksts);
}

double SarazotaDala(int prece) {
    return SarazotaDala(GalvenaisSavienojums(), prece);
}

void PasutijumaAtkrausana(int klientsVaiNodala, int prece, int dokumentaRinda, double daudzums,
                          bool pecNodalas) {
    PasutijumaAtkrausana(GalvenaisSavienojums(), klientsVaiNodala, prece, dokumentaRinda, daudzums,
                         pecNodalas);
}

void AtzimetOptimizetu(int akts, int rezims) {
    AtzimetOptimizetu(GalvenaisSavienojums(), MainFormDati->LietotajaVards, akts, rezims);
}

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
    AtzimetOptimizetu(GalvenaisSavienojums(sesija), sesija.LietotajaVards, akts, rezims);
}
