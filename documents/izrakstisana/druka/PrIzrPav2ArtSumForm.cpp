/*
 * Prints a waybill whose lines lead with the goods' second article and which ends in a text table
 * of quantities per second article. The constructor hands the column list to the base class, and
 * the overrides supply the line select, its order and the captions. Select and order come from the
 * helpers the ordinary waybill form uses too. The closing table runs its own query by waybill
 * number, so it does not depend on the line rows.
 */
#include "documents/izrakstisana/druka/PrIzrPav2ArtSumForm.h"

#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

std::vector<rep::Column> otraArtKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    return {
        C{.caption = "2. Artikuls", .field = "ARTIKULS2", .width = 20},
        C{.caption = "Zovade nosaukums", .field = "PreceunSertif", .width = 49, .stretch = true},
        C{.caption = "Mērv.", .field = "MERVIENIBA", .width = 9},
        C{.caption = "Daudzums", .field = "DAUDZUMS", .width = 16, .align = r, .sum = "SUMDaudzums"},
        C{.caption = "Cena bez PVN", .field = "CENA", .width = 16, .align = r},
        C{.caption = "Cena ar PVN bez atlaides", .field = "CENAARPVNBEZATLAIDES", .width = 18, .align = r},
        C{.caption = "Cena bez PVN, ar atlaidi", .field = "CENABEZPVNARATLAIDI", .width = 18, .align = r},
        C{.caption = "Atlaide (%)", .field = "PIECENOJ", .width = 12, .align = r},
        C{.caption = "Summa bez PVN ar atlaidi",
          .field = "SUMBEZPVNARATL",
          .width = 24,
          .align = r,
          .sum = "SUMSumBezPvnArAtl",
          .sumMask = "#0.000"},
    };
}

} // namespace

TPrIzrPav2ArtSum::TPrIzrPav2ArtSum(db::Connection& db)
    : TIzrPavKopsavilkums(db, QStringLiteral("PrIzrPav2ArtSum"), otraArtKolonnas()) {
    NodotApmainai = Apmaina::Aizverot;
    KurssNoTabulas = true;
    // The unit column is 9 mm wide, so its values print in 6 pt.
    Tabula.value(QStringLiteral("MERVIENIBA"))->font = rep::defaultFont(6);
}

QString TPrIzrPav2ArtSum::RinduSql() const {
    return IzrRinduSql(Kurss);
}

QString TPrIzrPav2ArtSum::Kartiba() const {
    return IzrRinduKartiba(false, KartotPecGrupas, RindasKartiba);
}

void TPrIzrPav2ArtSum::FormasDala() {
    el("TitleTXT")->caption = QStringLiteral("Pavadzīme ");
    Parvadatajs(true, true, QStringLiteral("Pārvadātājs :"));
    el("Art2_SUM")->caption = OtroArtikuluKopsavilkums(Savienojums(), PavadzISN);
}

QString OtroArtikuluKopsavilkums(db::Connection& c, int pavadzime) {
    db::Query q(
        c,
        QStringLiteral("SELECT N_KLPREC.ARTIKULS2, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS FROM O_PRCOUT JOIN "
                       "N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN "
                       "GROUP BY N_KLPREC.ARTIKULS2 ORDER BY N_KLPREC.ARTIKULS2"),
        &c.shared());
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof() || q.field(u"DAUDZUMS").asDouble() == 0) return QString();
    const QString svitra(34, QLatin1Char('-'));
    QStringList rindas = {svitra, QStringLiteral(":   Artikuls 2   :     Skaits    :")};
    // Each row is 34 characters, like the rule and the heading: 2 + 13 for the article, 6 for the
    // divider, 8 for the quantity and 5 to close. An article over 13 characters or a quantity over
    // 8 pushes the borders out, because neither is cut.
    for (; !q.eof(); q.next())
        rindas << QStringLiteral(": ") + q.field(u"ARTIKULS2").asString().rightJustified(13) +
                      QStringLiteral("  :   ") + core::format(u"%8.2f", {q.field(u"DAUDZUMS").asDouble()}) +
                      QStringLiteral("    :");
    rindas << svitra;
    return rindas.join(QLatin1Char('\n'));
}
