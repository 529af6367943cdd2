/*
 * Prints the current stock valued twice, at the last purchase price and at the selling price, with
 * both prices either including tax or free of it. BazesSql and OrderBy together form one grouped
 * query over the stock rows, and Aprekinat derives the five calculated fields from each of its
 * rows. The purchase prices are held for a whole run, so Sagatavot has to clear them before the
 * rows are read.
 */
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "common/output/DrukasSesija.h"

#include "common/stock/Cenas.h"
#include "platform/report/Columns.h"

TPrInvAktsIepPard::TPrInvAktsIepPard(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvAktsIepPard"), QStringLiteral("PREČU ATLIKUMI"), true) {
    QuickRep1.printIfEmpty = true;
    for (const char* f : {"Atlikums", "IepCena", "IepSumma", "CalcPardCena", "PardSumma"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    // Builds one right-aligned figure column; a column given no sum name, as the two prices are,
    // gets no total.
    const auto skaitlis = [](const char* virsraksts, const char* lauks, double platums, const char* maska,
                             const char* summa = "") {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = QString::fromLatin1(lauks),
                           .width = platums,
                           .align = Qt::AlignRight,
                           .mask = QString::fromLatin1(maska),
                           .sum = QString::fromLatin1(summa),
                           .sumMask = QStringLiteral("#0.00")};
    };
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .captionName = "lbNrPK"},
                     {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 42, .stretch = true},
                     {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
                     skaitlis("Preču atlikums", "Atlikums", 17, "#0.000", "QRExpr3"),
                     skaitlis("Iepirkuma cena", "IepCena", 17, "#0.00000"),
                     skaitlis("Iepirkuma summa", "IepSumma", 18, "#0.00", "QRExpr1"),
                     skaitlis("Pārdoš. cena", "CalcPardCena", 16, "#0.000"),
                     skaitlis("Pārdoš. summa", "PardSumma", 18, "#0.00", "QRExpr2")});
    rep::Element* nr = RindasNumurs();
    Numuret(nr, [this] { return ReportSQL.active() ? ReportSQL.field(u"Atlikums").asDouble() : 0; });
}

QString TPrInvAktsIepPard::BazesSql() const {
    // NODOKLIS is selected only for Aprekinat, which needs the rate to take the tax out of the
    // selling price. The left join keeps goods that belong to no group.
    QString sql =
        QStringLiteral("SELECT O_TEKATLIK.ISPRECE, N_KLPREC.GNOS PRECE, %1 ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "SUM(O_TEKATLIK.ATLIKUMS) DAUDZUMS, %2 PARDCENA, N_PRGRUP.GNOS PRGRUPA, "
                       "N_KLPREC.NODOKLIS FROM O_TEKATLIK JOIN N_KLPREC ON N_KLPREC.ISN = "
                       "O_TEKATLIK.ISPRECE LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                       "WHERE 1 = 1")
            .arg(ArtikulaKolonna(ArtikulaNr), CenasKolonna(CenasNr)) +
        ApstiprinasanasNosacijums(QStringLiteral("O_TEKATLIK.NELEGALIZ"));
    if (TikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    return sql;
}

QString TPrInvAktsIepPard::OrderBy(int kartosana) const {
    // Every selected column that is not summed has to be repeated here, NODOKLIS included, or the
    // database refuses the query.
    const QString g =
        QStringLiteral(" GROUP BY O_TEKATLIK.ISPRECE, N_KLPREC.GNOS, %1, N_KLPREC.MERVIENIBA, %2, "
                       "N_PRGRUP.GNOS, N_KLPREC.NODOKLIS")
            .arg(ArtikulaKolonna(ArtikulaNr), CenasKolonna(CenasNr));
    // The numbers are positions in the SELECT of BazesSql: 2 is the name, 3 the article and 7 the
    // goods group.
    if (kartosana == 0) return g + QStringLiteral(" ORDER BY 3, 2");
    if (kartosana == 2) return g + QStringLiteral(" ORDER BY 7, 2, 3");
    return g + QStringLiteral(" ORDER BY 2, 3");
}

void TPrInvAktsIepPard::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    // The kind or the date may differ in the next run, so both the prices and the flag that marks
    // them as read are reset.
    m_iepCenas.clear();
    m_iepCenasLasitas = false;
}

void TPrInvAktsIepPard::Aprekinat(db::DataSet& ds) {
    const int prece = ds.field(u"ISPRECE").asInt();
    double atlikums = ds.field(u"DAUDZUMS").asDouble();
    if (TikaiNegativie && atlikums >= 0) atlikums = 0;
    // Kind 8 shows both prices with tax; any other kind shows both without it, so the two values
    // on a line stay comparable.
    const bool arPvn = AtskaitesVeids == 8;
    // every goods item's last purchase price read at the first line in two statements, not one pair of
    // statements per line
    if (!m_iepCenasLasitas) {
        m_iepCenas = arPvn ? PedejasIepirkumaCenas(Savienojums(), 0,
                                                   QStringLiteral("CENA*(1+ATLAIDE/100)*(1+NODOKLIS/100)"),
                                                   QStringLiteral("CENA*(1+NODOKLIS/100)"), DatumsLidz)
                           : PedejasIepirkumaCenas(Savienojums(), 0, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                                   QStringLiteral("CENA"), DatumsLidz);
        m_iepCenasLasitas = true;
    }
    // Goods without a purchase price are shown at price 0 and add nothing to the purchase total.
    const double iepCena = m_iepCenas.value(prece, 0.0);
    const double pard = ds.field(u"PARDCENA").asDouble();
    // PARDCENA includes the tax, so it is divided out when the kind is without it: 12.10 at a rate
    // of 21 gives 12.10 / 1.21 = 10.00.
    const double pardCena = arPvn ? pard : pard / (ds.field(u"NODOKLIS").asDouble() / 100 + 1);
    ds.field(u"Atlikums").setValue(atlikums);
    ds.field(u"IepCena").setValue(iepCena);
    // Both values use the unrounded prices: 1000 pieces at 1.23456 make 1234.56, not the 1230 that
    // a price cut to two decimals would give.
    ds.field(u"IepSumma").setValue(iepCena * atlikums);
    ds.field(u"CalcPardCena").setValue(pardCena);
    ds.field(u"PardSumma").setValue(pardCena * atlikums);
}
