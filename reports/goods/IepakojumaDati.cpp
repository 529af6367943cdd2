/*
 * Builds the SQL that adds up packaging materials and their tax over waybills, and runs it for the
 * grand totals. A small record of table and column names stands for each waybill kind, and two
 * builders turn it into a SELECT, one multiplying line quantities by the goods items' material
 * figures, the other reading the figures on the waybill headers. The totals function runs one
 * statement per kind and adds the results in memory, while the per-goods function only returns the
 * text and fills the parameters for its caller to run. Both give the selection's parameters a
 * prefix per kind.
 */
#include "reports/goods/IepakojumaDati.h"

#include "platform/db/Query.h"

#include <QDateTime>

namespace {

// Translates the names used in the selection conditions into real columns. The department comes
// from the header table and the goods key from the line table, so the map has to be built anew for
// each kind.
db::ColumnList AtlasesKolonnas(const QString& galva, const QString& rindas) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"));
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

struct Veids {
    const char* galva;  // header table
    const char* rindas; // line table
    const char* saite;  // line's header key
    const char* datums; // the date the period selects by
};
// NoPrecem tells the kinds apart by comparing addresses with this object, so pass these constants
// by reference and never a copy of one.
const Veids Sanemsana{"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_PAVADZ"};
const Veids Izrakstisana{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS"};

// The parameter names L_ plus suffix must stay equal to those Summas writes into the statement.
void Parametri(const IepakojumaAtlase& a, db::Params& p) {
    p.set(QStringLiteral("DAT_NO"), QDateTime(a.no, QTime(0, 0)));
    p.set(QStringLiteral("DAT_LIDZ"), QDateTime(a.lidz, QTime(0, 0)));
    for (int m = 0; m < IepakojumaMaterialuSkaits; ++m)
        p.set(QStringLiteral("L_") + QLatin1String(IepakojumaMaterialuSufiksi[m]), a.likmes[size_t(m)]);
}

// The twelve sums over quantity expression `q` of material m ("%1" the suffix): tax sums first.
QString Summas(const QString& q) {
    QStringList s, d;
    for (const char* m : IepakojumaMaterialuSufiksi) {
        const QString suf = QLatin1String(m);
        const QString x = q.arg(suf);
        // The cast states the rate's type outright, so it is not inferred from the expression it
        // is multiplied with.
        s << QStringLiteral("SUM(%1 * CAST(:L_%2 AS DOUBLE PRECISION)) IEPAK_SUMMA_%2").arg(x, suf);
        d << QStringLiteral("SUM(%1) IEPAK_%2").arg(x, suf);
    }
    // Readers by position rely on this order: six tax sums, then six quantities, each in suffix
    // order.
    return (s + d).join(QStringLiteral(", "));
}

db::Condition PrecuAtlase(const IepakojumaAtlase& a) {
    db::Condition c;
    for (const db::Condition* n : {&a.nodalas, &a.grupas, &a.preces, &a.papild1, &a.papild2, &a.papild3})
        c.add(*n);
    return c;
}

// One kind's statement from the goods items; `grupet`: per goods item, with its name and article.
QString NoPrecem(const Veids& v, const IepakojumaAtlase& a, bool grupet, const QString& prefikss,
                 db::Params& p) {
    const QString g = QLatin1String(v.galva), r = QLatin1String(v.rindas);
    const db::Condition c = PrecuAtlase(a);
    QString sql = QStringLiteral("SELECT ");
    if (grupet)
        sql += QStringLiteral("%1 VEIDS, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, SUM(%2.DAUDZUMS) DAUDZUMS, ")
                   .arg(&v == &Sanemsana ? 1 : 2)
                   .arg(r);
    // A line of 200 pieces with 0.05 of a material per piece adds 10 to the quantity and, at a
    // rate of 0.3, 3 to the tax. COALESCE makes goods items with no figure count as 0 instead of
    // turning their sums into NULL.
    sql += Summas(r + QStringLiteral(".DAUDZUMS * COALESCE(N_KLPREC.IEPAK_%1, 0)"));
    // "+ 0": the waybills through their date index, their lines by waybill, never the other way round
    sql += QStringLiteral(" FROM %1 JOIN %2 ON %2.%3 = %1.ISN + 0 JOIN N_KLPREC ON N_KLPREC.ISN = %2.ISPRECE "
                          "WHERE %1.%4 BETWEEN :DAT_NO AND :DAT_LIDZ")
               .arg(g, r, QLatin1String(v.saite), QLatin1String(v.datums));
    sql += c.andSql(AtlasesKolonnas(g, r), prefikss);
    // The prefix must be the one given to andSql just above, or the values would not match the
    // names in the text.
    const db::Params cp = c.params(prefikss);
    for (const auto& [n, x] : cp.items())
        p.set(n, x);
    if (grupet) sql += QStringLiteral(" GROUP BY N_KLPREC.GNOS, N_KLPREC.ARTIKULS");
    return sql;
}

// One kind's totals from the waybills' headers, each waybill once; only the departments apply.
QString NoPavadzimem(const Veids& v, const IepakojumaAtlase& a, const QString& prefikss, db::Params& p) {
    const QString g = QLatin1String(v.galva);
    QString sql =
        QStringLiteral("SELECT ") + Summas(g + QStringLiteral(".IEPAK_%1")) +
        QStringLiteral(" FROM %1 WHERE %1.%2 BETWEEN :DAT_NO AND :DAT_LIDZ").arg(g, QLatin1String(v.datums));
    // Neither lines nor goods items are joined here, so the department is the only name a
    // condition could resolve to.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), g + QStringLiteral(".ISNODALA"));
    sql += a.nodalas.andSql(k, prefikss);
    const db::Params np = a.nodalas.params(prefikss);
    for (const auto& [n, x] : np.items())
        p.set(n, x);
    return sql;
}

// Any value other than 0 and 1 selects both kinds, receipts first.
std::vector<const Veids*> Veidi(int veids) {
    if (veids == 0) return {&Sanemsana};
    if (veids == 1) return {&Izrakstisana};
    return {&Sanemsana, &Izrakstisana};
}

} // namespace

std::array<double, IepakojumaMaterialuSkaits> SaglabatasIepakojumaLikmes(db::Connection& c,
                                                                         db::Transaction* tr) {
    QStringList k;
    for (const char* m : IepakojumaMaterialuSufiksi)
        k << QStringLiteral("LIKME_") + QLatin1String(m);
    db::Query q(c, QStringLiteral("SELECT ") + k.join(QStringLiteral(", ")) + QStringLiteral(" FROM N_ISI2"),
                tr);
    q.open();
    // Zero-filled, so an empty N_ISI2 gives six rates of 0.
    std::array<double, IepakojumaMaterialuSkaits> l{};
    if (!q.eof())
        for (int m = 0; m < IepakojumaMaterialuSkaits; ++m)
            l[size_t(m)] = q.field(m).asDouble();
    return l;
}

IepakojumaSummas IepakojumaKopsummas(db::Connection& c, const IepakojumaAtlase& a, db::Transaction* tr) {
    IepakojumaSummas s;
    int n = 0;
    for (const Veids* v : Veidi(a.veids)) {
        // A fresh set for each kind, so that the second statement is not handed the first one's
        // ATL1_ parameters.
        db::Params p;
        Parametri(a, p);
        const QString prefikss = QStringLiteral("ATL%1_").arg(++n);
        db::Query q(
            c, a.noPavadzimes ? NoPavadzimem(*v, a, prefikss, p) : NoPrecem(*v, a, false, prefikss, p), tr);
        for (const auto& [nosaukums, x] : p.items())
            q.setParam(nosaukums, x);
        q.open();
        // an empty period gives one row of NULLs: 0
        for (int m = 0; m < IepakojumaMaterialuSkaits; ++m) {
            // For PET, m is 2, so its tax is read from field 2 and its quantity from field 8.
            s.summa[size_t(m)] += q.field(m).asDouble();
            s.daudzums[size_t(m)] += q.field(IepakojumaMaterialuSkaits + m).asDouble();
        }
    }
    return s;
}

QString IepakojumaPrecuSql(const IepakojumaAtlase& a, db::Params& params) {
    // Dates and rates are set once, because both halves of the union use the same names for them;
    // only the selection's parameters differ, as ATL1_ and ATL2_.
    Parametri(a, params);
    QStringList dalas;
    int n = 0;
    for (const Veids* v : Veidi(a.veids))
        dalas << NoPrecem(*v, a, true, QStringLiteral("ATL%1_").arg(++n), params);
    return dalas.join(QStringLiteral(" UNION ALL "));
}
