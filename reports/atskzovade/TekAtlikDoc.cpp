/*
 * Builds the list of non-zero stock balances per goods item and department as rows for a
 * word-processor template. The statement is put together from the request, its conditions are
 * bound, the rows are read into one FWordDati, and four calculated cells are then added to each
 * row. The two-letter prefixes given to andSql must be the ones given to bind, so a new condition
 * has to be added in both functions.
 */
#include "reports/atskzovade/TekAtlikDoc.h"

#include "common/output/Fword.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

db::ColumnList TekDocKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_TEKATLIK.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_TEKATLIK.ISPRECE"));
    // The three extra groups are registered under their full column names, table included, unlike
    // the short names above.
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

} // namespace

QString TekAtlikumiDOCVaicajums(const HubaFailuPieprasijums& p) {
    // the price and article columns come from fixed lists: never text from outside
    if (p.cenasNr < 1 || p.cenasNr > 16)
        throw core::Error(QStringLiteral("Cenas Nr jābūt intervālā no 1 līdz 16 !!!"));
    // With cenasNr 3 the column is N_KLPREC.PARDCENA3. An article number outside 2 to 6 is not
    // refused like a wrong price number: it falls back to ARTIKULS.
    const QString cena = QStringLiteral("N_KLPREC.PARDCENA%1").arg(p.cenasNr);
    const QString artikuls = p.artikulaNr >= 2 && p.artikulaNr <= 6
                                 ? QStringLiteral("N_KLPREC.ARTIKULS%1").arg(p.artikulaNr)
                                 : QStringLiteral("N_KLPREC.ARTIKULS");
    const db::ColumnList k = TekDocKolonnas();
    // The cena and artikuls texts go into both the SELECT and the GROUP BY, which must stay in
    // step. PARDCENABEZ takes the tax out of the price: 121 at 21 % gives 121 / 1.21 = 100.
    QString sql =
        QStringLiteral("SELECT O_TEKATLIK.ISPRECE, N_KLPREC.GNOS PRECE, ") + artikuls +
        QStringLiteral(" ARTIKULS, N_KLPREC.MERVIENIBA, SUM(O_TEKATLIK.ATLIKUMS) DAUDZUMS, ") + cena +
        QStringLiteral(" PARDCENA, ") + cena +
        QStringLiteral("/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENABEZ, N_PRGRUP.GNOS PRGRUPA, "
                       "N_KLPREC.SKKASTE, N_KLPREC.NODOKLIS, N_DEPART.GNOS NODALA FROM N_KLPREC JOIN "
                       "O_TEKATLIK ON N_KLPREC.ISN = O_TEKATLIK.ISPRECE JOIN N_DEPART ON N_DEPART.ISN = "
                       "O_TEKATLIK.ISNODALA JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE "
                       "O_TEKATLIK.ATLIKUMS <> 0") +
        p.nodalas.andSql(k, QStringLiteral("ND")) + p.grupas.andSql(k, QStringLiteral("GR")) +
        p.piegadataji.andSql(k, QStringLiteral("PG")) + p.preces.andSql(k, QStringLiteral("PR")) +
        p.papild1.andSql(k, QStringLiteral("P1")) + p.papild2.andSql(k, QStringLiteral("P2")) +
        p.papild3.andSql(k, QStringLiteral("P3"));
    // Values other than 1 and 2 leave NELEGALIZ unfiltered.
    if (p.apstiprinasana == 1)
        sql += QStringLiteral(" AND (O_TEKATLIK.NELEGALIZ='F' OR O_TEKATLIK.NELEGALIZ='0')");
    else if (p.apstiprinasana == 2)
        sql += QStringLiteral(" AND O_TEKATLIK.NELEGALIZ='T'");
    if (p.tikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA='T'");
    // ISNODALA is grouped besides the department's name, so two departments of one name keep
    // separate lines.
    return sql + QStringLiteral(" GROUP BY O_TEKATLIK.ISPRECE, N_KLPREC.GNOS, ") + artikuls +
           QStringLiteral(", N_KLPREC.MERVIENIBA, ") + cena +
           QStringLiteral(", N_KLPREC.NODOKLIS, N_PRGRUP.GNOS, N_KLPREC.SKKASTE, N_DEPART.GNOS, "
                          "O_TEKATLIK.ISNODALA");
}

FWordDati TekAtlikumiDOC(db::Connection& c, const HubaFailuPieprasijums& p) {
    db::Query q(c, TekAtlikumiDOCVaicajums(p));
    const std::pair<const db::Condition*, const char*> atlases[] = {
        {&p.nodalas, "ND"}, {&p.grupas, "GR"},  {&p.piegadataji, "PG"}, {&p.preces, "PR"},
        {&p.papild1, "P1"}, {&p.papild2, "P2"}, {&p.papild3, "P3"}};
    for (const auto& [atlase, prefikss] : atlases)
        atlase->bind(q, QString::fromLatin1(prefikss));
    FWordDati d = FWordNolasit(q);
    // These names must stand in the order in which the loop below appends the cells to each row.
    d.lauki << QStringLiteral("Iepakojumi") << QStringLiteral("RindSumBezPVN")
            << QStringLiteral("RindPVNSumma") << QStringLiteral("RindKopSumma");
    const int daudz = d.Lauks(QStringLiteral("DAUDZUMS")), bez = d.Lauks(QStringLiteral("PARDCENABEZ")),
              kaste = d.Lauks(QStringLiteral("SKKASTE")), pvn = d.Lauks(QStringLiteral("NODOKLIS"));
    for (QVector<QVariant>& r : d.rindas) {
        const double daudzums = r[daudz].toDouble(), cena = r[bez].toDouble(), sk = r[kaste].toDouble(),
                     likme = r[pvn].toDouble();
        // 30 pieces at 12 a box give 2.50 and 12.00 around the "x". A zero or null SKKASTE reads
        // as 0 and leaves the cell empty instead of dividing by it.
        r << (sk != 0 ? QVariant(core::format(u"%5.2fx%5.2f", {daudzums / sk, sk})) : QVariant(QString()));
        // Net, tax and gross of the line: 10 pieces at 100 with 21 % give 1000, 210 and 1210, not
        // rounded here.
        r << daudzums * cena << likme * daudzums * cena / 100 << (likme / 100 + 1) * daudzums * cena;
    }
    return d;
}
