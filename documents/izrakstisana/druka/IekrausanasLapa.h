#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

// The loading lists of a waybill ("IEKRAUŠANAS LAPA"): one title block, in English or in Latvian,
// with the firm as sender, the driver and the buyer.
class TIekrausanasLapa : public TIepakosanasForma {
public:
    TIekrausanasLapa(db::Connection& db, const QString& name, bool latviski);

protected:
    // The title band; `arKomentaru`: the waybill comment across the page under the parties.
    void Virsraksts(bool arKomentaru);
    // The columns of a row per waybill line; `pecKomentara` follows the line comment, `beigas` the total.
    static QString RinduKolonnas(const QString& pecKomentara = {}, const QString& beigas = {});
    // The summary's "TOTAL KG :" with the litres of all lines, and the package count caption, from `y`.
    void KopejaisSvars(rep::Band* summary, double y);

private:
    bool m_latviski;
};
