/*
 * Adapts the alcohol consignment note to tobacco goods by overriding the pieces of SQL and text
 * the base form is built from. The constructor hands the base its own column set, and CenaUnSumma
 * supplies the expressions two of those columns print. Licences, the certificate and the vehicle
 * name are looked up by record number, while Sutitajs and FormasDala run the base step first and
 * then adjust single elements.
 */
#include "documents/izrakstisana/druka/PrTabakaForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"

#include <cmath>

namespace {

// CENA and SUMMA are the aliases CenaUnSumma gives its expressions, so a rename has to be made in
// both places.
std::vector<rep::Column> tabKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    return {
        C{.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
        C{.caption = "Nosaukums/Sertifikāts", .field = "PreceunSertif", .width = 60, .stretch = true},
        C{.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
        C{.caption = "Iepak.", .field = "SKKASTE", .width = 12, .align = r, .mask = "#0"},
        C{.caption = "Daudz.",
          .field = "DAUDZUMS",
          .width = 15,
          .align = r,
          .mask = "#0",
          .sum = "SUMDaudzums"},
        C{.caption = "Cena", .field = "CENA", .width = 17, .align = r, .mask = "#0.000"},
        C{.caption = "Summa", .field = "SUMMA", .width = 20, .align = r, .mask = "#0.00"},
        C{.caption = "MaksMTC", .field = "CENA9", .width = 15, .align = r, .mask = "#0.00"},
        C{.caption = "Daudz./p", .field = "LITRAZA", .width = 13, .align = r, .mask = "#0"},
    };
}

} // namespace

TPrTabaka::TPrTabaka(db::Connection& db) : TPrAlkoholaPZ(db, QStringLiteral("PrTabaka"), tabKolonnas()) {
    el("DatVardPienema")->enabled = false;
    el("QRLabel11")->caption = QStringLiteral("Saņēma____________________ Datums_____________");
}

// PIECENOJ is a percentage added to the price: a CENA of 10 with PIECENOJ 5 prints as 10.5, and 3
// pieces come to 31.5. Without COALESCE a NULL percentage would make both results NULL.
QString TPrTabaka::CenaUnSumma() const {
    return QStringLiteral("O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) CENA, "
                          "O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) SUMMA");
}

// The // separator stays even without a certificate: a PRECE of X with ISSERTIF 0 gives X//.
QString TPrTabaka::PrecesNosaukums(db::DataSet& ds) const {
    const int k = ds.field(u"ISSERTIF").asInt();
    return ds.field(u"PRECE").asString() + QStringLiteral("//") +
           (k > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), k, QStringLiteral("GNOS"))
                  : QString());
}

QString TPrTabaka::SutitajaLicence() const {
    return GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), pz("ISNODALA").toInt(),
                           QStringLiteral("IZRKOMENTARS"));
}

QString TPrTabaka::SanemejaLicence() const {
    return GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), pz("ISKLIENT").toInt(),
                           QStringLiteral("FREELICENC"));
}

QStringList TPrTabaka::Kontejumi() const {
    return PavadzimesKontejumuRindas(Savienojums(), PavadzISN, false);
}

QStringList TPrTabaka::Sutitajs() {
    QStringList s = TPrAlkoholaPZ::Sutitajs();
    el("lbNosutKonts2Cap")->enabled = true;
    return s;
}

void TPrTabaka::FormasDala() {
    TPrAlkoholaPZ::FormasDala();
    // the vehicle's name stands for the waybill's own driver text
    const int masina = pz("ISMASINA").toInt();
    el("shSoferis")->caption = MasinasTeksts(
        Savienojums(), masina,
        GetNotUseString(Savienojums(), QStringLiteral("N_MASINA"), masina, QStringLiteral("GNOS")));
    for (const char* e : {"shPVN5Label", "shPVN5Value", "shPVN12Label", "shPVN12Value"})
        el(e)->enabled = false;
}

// Ignores the sum it is given and cuts the default rate to a whole number: 21 gives "PVN 21% :".
QString TPrTabaka::PvnParaksts(double) const {
    return QStringLiteral("PVN %1% :").arg(int(DefPvn()));
}
