/*
 * Supplies the shared waybill summary form with a grouped query, five table columns and its own
 * title, driver and VAT captions. The constructor hands the columns to the base class and then
 * adjusts elements that the base has already placed. The query sums quantities and amounts in the
 * database, so one printed row can stand for several waybill lines. FormasDala leaves the
 * reduced-rate VAT in SamazPVNSumma and PvnParaksts reads it, so FormasDala has to come first in a
 * run.
 */
#include "documents/izrakstisana/druka/PrIzrPavGrupSumForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

namespace {

// The field names have to match the aliases in RinduSql, except PreceunSertif, which that query
// does not select. The price column has no sum, as adding up unit prices would mean nothing.
std::vector<rep::Column> grupuKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    return {
        C{.caption = "Zovade nosaukums", .field = "PreceunSertif", .width = 88, .stretch = true},
        C{.caption = "Mērv.", .field = "MERVIENIBA", .width = 14},
        C{.caption = "Daudzums", .field = "DAUDZUMS", .width = 26, .align = r, .sum = "SUMDaudzums"},
        C{.caption = "Cena bez PVN", .field = "CENA", .width = 26, .align = r},
        C{.caption = "Summa bez PVN",
          .field = "SUMBEZPVN",
          .width = 32,
          .align = r,
          .sum = "SUMSumBezPvn",
          .sumMask = "#0.000"},
    };
}

} // namespace

TPrIzrPavGrupSum::TPrIzrPavGrupSum(db::Connection& db)
    : TIzrPavKopsavilkums(db, QStringLiteral("PrIzrPavGrupSum"), grupuKolonnas()) {
    ArValutu = false;
    AtlaideArCitamIzm = false;
    Tabula.value(QStringLiteral("MERVIENIBA"))->font = rep::defaultFont(7);
    el("QRLabel17")->enabled = false;
    el("lbIzrDatumsCap")->enabled = false;
    // FormasDala writes the number into TitleTXT, so the separate number element is switched off.
    el("TextNumurs")->enabled = false;
    el("shPasutNr")->enabled = false;
    el("QRDBImage1")->enabled = false;
    el("TitleTXT")->width = 190;
    el("TitleTXT")->align = Qt::AlignHCenter | Qt::AlignTop;
    el("TextDatums")->left = 0;
    el("TextDatums")->width = 190;
    el("TextDatums")->align = Qt::AlignHCenter | Qt::AlignTop;
    el("NosutTirdzAdreseCap")->caption = QStringLiteral("Izsiegš.v.adrese:");
    el("SanTirdzAdreseCap")->caption = QStringLiteral("Saņemš.vietas adrese");
}

// Lines are merged when all five grouping columns agree: 3 and 4 pieces of one group at 2.00 give
// one row with quantity 7 and sum 14.00, while a line at 2.10 stays on its own row.
QString TPrIzrPavGrupSum::RinduSql() const {
    // goods without a group still print, as a row without a group name: the totals count them
    return QStringLiteral(
        "SELECT N_PRGRUP.GNOS PRECE, O_PRCOUT.CENA, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
        "O_PRCOUT.NODOKLIS, "
        "O_PRCOUT.PIECENOJ, SUM(O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS) SUMBEZPVN, N_KLPREC.MERVIENIBA "
        "FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
        "LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN "
        "GROUP BY N_PRGRUP.GNOS, O_PRCOUT.CENA, O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, "
        "N_KLPREC.MERVIENIBA");
}

// Sorts by the same columns as the GROUP BY in RinduSql. Change both together, since a column that
// is not grouped cannot be sorted on without an aggregate.
QString TPrIzrPavGrupSum::Kartiba() const {
    return QStringLiteral(" ORDER BY N_PRGRUP.GNOS, O_PRCOUT.CENA, O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, "
                          "N_KLPREC.MERVIENIBA");
}

// PRECE is the alias of the goods group's name in this query, not of a single article.
QString TPrIzrPavGrupSum::PrecesNosaukums(db::DataSet& ds) const {
    return ds.field(u"PRECE").asString();
}

void TPrIzrPavGrupSum::FormasDala() {
    // A null date becomes an invalid QDate, which formats as empty text, so number 15 without a
    // date ends the title with "15-".
    const QDate datums = pz("DATUMS").isNull() ? QDate() : pz("DATUMS").toDateTime().date();
    el("TitleTXT")->caption = Isi(QStringLiteral("ISIIZRPAVHEAD")).toString() + QLatin1Char(' ') +
                              pz("NR_PAVADZ").toString().trimmed() + QLatin1Char('-') +
                              datums.toString(QStringLiteral("dd.MM.yyyy"));
    Parvadatajs(false, Isi(QStringLiteral("ISIIZRSOFERIS")).toString() == QLatin1String("T"),
                QStringLiteral("Šoferis :"));
    el("lbPiegDatums")->enabled = true;

    // A zero or negative result is stored as exactly 0, the value PvnParaksts tests for and the
    // one that hides both VAT elements below.
    const double s = LikmjuPvn(Savienojums(), PavadzISN, {5, 10});
    SamazPVNSumma = s > 0 ? core::roundMoney(s) : 0.0;
    el("shPVN5Label")->enabled = SamazPVNSumma > 0;
    el("shPVN5Value")->enabled = SamazPVNSumma > 0;
    el("shPVN5Value")->caption = core::format(u"%10.2f", {SamazPVNSumma});
}

// The base is asked with 1 instead of the real total, to get its caption for a non-zero VAT. With
// a total of 21.00 and 6.00 of it at the reduced rates, the text is that caption followed by
// "15.00 Kopā PVN".
QString TPrIzrPavGrupSum::PvnParaksts(double pvnKopa) const {
    const QString pamata = TIzrPavKopsavilkums::PvnParaksts(1);
    if (pvnKopa == 0) return QStringLiteral("PVN 0%");
    if (SamazPVNSumma == 0) return pamata;
    if (core::sameMoney(pvnKopa, SamazPVNSumma)) return QStringLiteral("PVN 10% Kopā");
    return pamata + core::formatFloat(u"0.00", pvnKopa - SamazPVNSumma) + QStringLiteral(" Kopā PVN");
}
