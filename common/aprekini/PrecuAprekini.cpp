/*
 * Answers a label's price question by loading a goods object, filling in its price inputs and
 * copying its outputs into a plain result. Registration hands this calculation, and a goods insert
 * built on the same object, to the lower libraries as callbacks.
 */
#include "common/aprekini/PrecuAprekini.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Vaicajumi.h"

UzlimesCenas UzlimesCenasNoPreces(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                  const UzlimesCenuJautajums& j) {
    TN_KlprecInfo p(c, l, f, int(j.prece));
    p.KLIENTNODALAFLAG = j.cenuVeids;
    p.ISKLIENT = int(j.atslega);
    p.ISNODALA = int(j.nodala);
    if (j.datums.isValid()) p.DATUMS = QDateTime(j.datums, QTime(0, 0));
    p.NoklAtlaide = j.klientaAtlaide;
    UzlimesCenas r;
    r.cena = p.Cena();
    // Has to be read after Cena(), which is what sets Atlaide.
    r.grupasAtlaide = p.Atlaide;
    for (int i = 0; i < 16; ++i) {
        r.akcijasCena[i] = p.CENA_UZ[i];
        r.pirmsAkcijas[i] = p.CENA_NO[i];
        // The zero date stands for no date: the result's field is then left unset. Only the day is
        // compared, so a time of day makes no difference.
        if (p.AKCIJA_NO[i].date() != TN_KlprecInfo::NullesDatums().date())
            r.akcijaNo[i] = p.AKCIJA_NO[i].date();
        if (p.AKCIJA_LIDZ[i].date() != TN_KlprecInfo::NullesDatums().date())
            r.akcijaLidz[i] = p.AKCIJA_LIDZ[i].date();
    }
    return r;
}

void RegistretPrecuAprekinus(const Lietotajs& l, const FirmasIestatijumi& f) {
    IestatitUzlimesCenuAprekinu(
        [&l, &f](db::Connection& c, const UzlimesCenuJautajums& j) { return UzlimesCenasNoPreces(c, l, f, j); });
    IestatitPrecesIevietosanu([&l, &f](db::Connection& c, const AtrastaJaunaPrece& j) {
        TN_KlprecInfo p(c, l, f, 0); // an empty object
        p.ARTIKULS = j.artikuls;
        p.ARTIKULS2 = j.artikuls2;
        p.ARTIKULS6 = j.artikuls6;
        p.GNOS = j.nosaukums;
        p.MERVIENIBA = j.mervieniba;
        p.NODOKLIS = j.nodoklis;
        p.IevietotPreci();
    });
}
