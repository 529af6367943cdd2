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
