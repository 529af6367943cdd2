/*
 * Builds one SQL statement that weighs the present stock of each goods item against what left it
 * in a period, by sales and by transfers out. One lambda writes both halves with the same columns;
 * they are joined by UNION ALL and summed again per goods item. Parameters of the conditions
 * gather in the result while the text is put together, but the period and week dates stay as names
 * for the caller to bind.
 */
#include "reports/goods/PrecuPietiekamibaDati.h"

namespace {

// The caller names the table that ISNODALA belongs to, so one condition can filter stock rows or
// document headers. ISNODALANO is tied to O_PARPAV and fits only the half that reads that table.
db::ColumnList PietiekamibasKolonnas(const QString& galva) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

} // namespace

// With the 28th as the end date, week 1 runs from the 21st to the 27th and week 2 from the 14th to
// the 20th; the end date itself falls in none.
std::pair<QDate, QDate> PietiekamibasNedela(const QDate& lidz, int nedela) {
    return {lidz.addDays(-7 * nedela), lidz.addDays(-7 * nedela + 6)};
}

RealizSql PietiekamibasSql(const PietiekamibasPieprasijums& p) {
    RealizSql r;
    // the present stock of the chosen departments (all when none is chosen), whatever the period
    const db::ColumnList atlKolonnas = PietiekamibasKolonnas(QStringLiteral("O_TEKATLIK"));
    // A goods item without matching stock rows gets NULL here, not 0.
    const QString atlikums = QStringLiteral("(SELECT SUM(O_TEKATLIK.ATLIKUMS) FROM O_TEKATLIK WHERE "
                                            "O_TEKATLIK.ISPRECE = N_KLPREC.ISN") +
                             p.NodaluWhere.andSql(atlKolonnas, QStringLiteral("AT")) +
                             QStringLiteral(") ATLIKUMS");
    // Added once, although the subquery's text goes into both halves under the same AT names.
    PievienotParametrus(r.parametri, p.NodaluWhere.params(QStringLiteral("AT")));

    // The prefix must differ per call, since both halves repeat the same goods conditions in one
    // statement.
    const auto dala = [&](const QString& galva, const QString& rindas, const QString& saite,
                          const db::Condition& nodalas, const QString& prefikss, bool parvietosana) {
        db::Condition atlase = nodalas;
        for (const db::Condition* c :
             {&p.PrecuGrupuWhere, &p.PiegadatajuWhere, &p.PrecuWhere, &p.Papild1GrupuWhere,
              &p.Papild2GrupuWhere, &p.Papild3GrupuWhere, &p.KlGrupuWhere})
            atlase.add(*c);
        PievienotParametrus(r.parametri, atlase.params(prefikss));
        const QString daudz = QStringLiteral("SUM(") + rindas + QStringLiteral(".DAUDZUMS)");
        // The unused quantity column is a typed zero, so the halves line up in the union.
        const QString nulle = QStringLiteral("CAST(0 AS DOUBLE PRECISION)");
        QString s = QStringLiteral("SELECT N_KLPREC.ISN ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, ") +
                    atlikums + QStringLiteral(", N_KLPREC.MIN_PASUT, ") + (parvietosana ? daudz : nulle) +
                    QStringLiteral(" PARV_NO, ") + (parvietosana ? nulle : daudz) +
                    QStringLiteral(" IZRAKSTITS");
        // The first arg call fills both table names and the second puts n into each %3. The WHERE
        // below still applies, so a week reaching back before DAT_NO counts only its days within
        // the period.
        for (int n = 1; n <= 3; ++n)
            s += QStringLiteral(
                     ", SUM(IIF(%1.DATUMS BETWEEN :DAT_NO%3 AND :DAT_LIDZ%3, %2.DAUDZUMS, 0)) PARVIZRAKST%3")
                     .arg(galva, rindas)
                     .arg(n);
        s += QStringLiteral(" FROM ") + galva + QStringLiteral(" JOIN ") + rindas + QStringLiteral(" ON ") +
             saite + QStringLiteral(" JOIN N_KLPREC ON ") + rindas +
             QStringLiteral(".ISPRECE = N_KLPREC.ISN "
                            // goods without a supplier, or whose supplier has no client group, count too
                            "LEFT JOIN N_KLIENT ON N_KLPREC.ISPRKLIENT = N_KLIENT.ISN "
                            "LEFT JOIN N_KLGRUP ON N_KLIENT.ISKLGRUPA = N_KLGRUP.ISN WHERE ") +
             galva + QStringLiteral(".DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
             atlase.andSql(PietiekamibasKolonnas(galva), prefikss) +
             QStringLiteral(" GROUP BY N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MIN_PASUT");
        return s;
    };
    // The + 0 keeps an index on the header's ISN out of this join.
    const QString izr = dala(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
                             QStringLiteral("O_PAVOUT.ISN + 0 = O_PRCOUT.ISPAVOUT"), p.NodaluWhere,
                             QStringLiteral("AS"), false);
    const QString parv = dala(QStringLiteral("O_PARPAV"), QStringLiteral("O_PARPRC"),
                              QStringLiteral("O_PARPAV.ISN + 0 = O_PARPRC.ISPARVPAV"), p.NodaluNoWhere,
                              QStringLiteral("AP"), true);
    // a period of one day has no day count to divide by: its sufficiency is left empty
    const QString dienas =
        QStringLiteral("DATEDIFF(DAY FROM CAST(:DAT_NO AS TIMESTAMP) TO CAST(:DAT_LIDZ AS TIMESTAMP))");
    const QString izeja = QStringLiteral("(SUM(IZR_PARV.PARV_NO) + SUM(IZR_PARV.IZRAKSTITS))");
    // Stock 60 and an outflow of 90 over 30 days make 7 * 90 / 30 = 21 a week, so about 2.86
    // weeks. No net outflow gives 0. Grouping by ATLIKUMS doesn't split an item, as both halves
    // compute it by the same subquery.
    r.teksts =
        QStringLiteral(
            "SELECT IZR_PARV.ISPRECE, IZR_PARV.ARTIKULS, IZR_PARV.PRECE, IZR_PARV.ATLIKUMS, "
            "IZR_PARV.MIN_PASUT, SUM(IZR_PARV.PARV_NO) PARV_NO, SUM(IZR_PARV.IZRAKSTITS) IZRAKSTITS, "
            "IIF(%1 = 0, 0, IIF(%2 = 0, NULL, IZR_PARV.ATLIKUMS / (7 * %1 / %2))) PIETIEKAMIBA_NEDELAM, "
            "SUM(IZR_PARV.PARVIZRAKST3) PARVIZRAKST3, SUM(IZR_PARV.PARVIZRAKST2) PARVIZRAKST2, "
            "SUM(IZR_PARV.PARVIZRAKST1) PARVIZRAKST1 FROM (")
            .arg(izeja, dienas) +
        izr + QStringLiteral(" UNION ALL ") + parv + QStringLiteral(") IZR_PARV") +
        (p.TikaiArAtlikumiem ? QStringLiteral(" WHERE IZR_PARV.ATLIKUMS > 0") : QString()) +
        QStringLiteral(" GROUP BY IZR_PARV.ISPRECE, IZR_PARV.ARTIKULS, IZR_PARV.PRECE, IZR_PARV.ATLIKUMS, "
                       "IZR_PARV.MIN_PASUT");
    return r;
}
