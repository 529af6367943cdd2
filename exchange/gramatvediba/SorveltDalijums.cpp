// The Sorvelt steps that post a waybill per group of its lines: split by goods accounts (receiving,
// transfers, issued, returned) and the reverse-VAT waybills through the posting kinds.
#include "exchange/gramatvediba/QuivoKontesana.h"
#include "exchange/gramatvediba/SorveltKopejie.h"
#include "exchange/gramatvediba/SorveltSoli.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"

#include <QHash>
#include <optional>

using namespace sorvelt;

namespace {

// One line group of a grouped document query, kept while its waybill is read ahead.
class DalGrupa {
public:
    // Keeps a pointer to the column map and takes over the row's values. The map belongs to
    // DalPaPavadzimem and must outlive the group, so a group must not be kept after that function
    // returns.
    DalGrupa(const QHash<QString, int>& kolonnas, std::vector<db::Value> v) : m_k(&kolonnas), m_v(std::move(v)) {}
    // A column the query did not select gives an empty value instead of an error. QuivoRevEksports
    // depends on this: it reads TRANSP_IZM for every document kind, although only the receiving
    // query selects it. The keys are stored in upper case, so names must be asked for in upper
    // case; a mistyped name goes unnoticed as an empty value.
    const db::Value& vertiba(const QString& n) const {
        static const db::Value tuksa;
        const auto i = m_k->constFind(n);
        return i == m_k->constEnd() ? tuksa : m_v[size_t(*i)];
    }
    QString s(const QString& n) const { return vertiba(n).toString(); }
    QString s(const char* n) const { return s(QLatin1String(n)); }
    double d(const char* n) const { return vertiba(QLatin1String(n)).toDouble(); }
    int i(const char* n) const { return vertiba(QLatin1String(n)).toInt(); }
    bool nulle(const char* n) const { return vertiba(QLatin1String(n)).isNull(); }

private:
    const QHash<QString, int>* m_k;
    std::vector<db::Value> m_v;
};

// Walks a grouped query ordered by the waybill key one waybill at a time: `rakstit(kop, grupas)` gets
// the waybill's common columns and all its groups and says whether it wrote; a waybill that wrote is
// marked once. Returns the number of waybills marked.
template <class F>
int DalPaPavadzimem(SorveltKonteksts& k, db::Query& q, const char* tabula, bool arSeriju, F&& rakstit) {
    // The query must be ordered by ISN. If rows of one waybill were apart, it would be handled as
    // several waybills, each with its own first group and its own adjustment to the header totals.
    Atzime atzime(k.c, tabula);
    QHash<QString, int> kolonnas;
    std::vector<DalGrupa> grupas;
    std::optional<QuivoKopejie> kop;
    int isn = 0, skaits = 0;
    // Finishes the waybill collected so far: hands its groups to rakstit, marks it if rows were
    // written and empties the list. It does nothing while no group is held, which covers the very
    // first row and a query without rows. Progress ticks once per waybill, written or not.
    const auto beigt = [&] {
        if (grupas.empty()) return;
        if (rakstit(*kop, static_cast<const std::vector<DalGrupa>&>(grupas))) {
            atzime(isn);
            ++skaits;
        }
        grupas.clear();
        k.p.tick();
    };
    for (q.open(); !q.eof(); q.next()) {
        // The column places are the same for the whole query, so the map is built once, at the
        // first row.
        if (kolonnas.isEmpty())
            for (int i = 0; i < q.fieldCount(); ++i)
                kolonnas.insert(q.fieldName(i).toUpper(), i);
        const int x = q.field(u"ISN").asInt();
        if (grupas.empty() || x != isn) {
            // The previous waybill is finished before isn and kop change, because beigt still uses
            // both.
            beigt();
            isn = x;
            // The common columns are taken at the waybill's first row. By the time beigt runs
            // inside the loop, the cursor already stands on the next waybill.
            kop.emplace(q, arSeriju);
        }
        grupas.emplace_back(kolonnas, q.rowValues());
    }
    // No further row announces the end of the last waybill, so it is finished here.
    beigt();
    atzime.pabeigt();
    return skaits;
}

// A grouped statement: the grouping columns first (grouped by their places), then the constants and
// the sums.
QString DalGrupets(const QStringList& grupe, const QStringList& citas, const QString& no, const QString& kur,
                const char* tabula) {
    // an item may name several columns (the client's): each comma outside brackets starts one more
    int skaits = 0;
    // "T.A, T.B" counts as two columns, while "COALESCE(T.A, -1) AS A" counts as one, because its
    // comma lies inside brackets. A wrong count would group by too few columns or by one of the
    // sums.
    for (const QString& g : grupe) {
        int dzilums = 0;
        ++skaits;
        for (const QChar ch : g) {
            if (ch == QLatin1Char('(')) ++dzilums;
            if (ch == QLatin1Char(')')) --dzilums;
            if (ch == QLatin1Char(',') && dzilums == 0) ++skaits;
        }
    }
    QStringList vietas;
    for (int i = 1; i <= skaits; ++i)
        vietas << QString::number(i);
    // The grouping columns must come first, since GROUP BY names them by place: three of them give
    // "GROUP BY 1,2,3". Ordering by the waybill key is what DalPaPavadzimem needs to keep the
    // groups of a waybill together.
    return QStringLiteral("SELECT ") + (grupe + citas).join(QStringLiteral(", ")) + no + kur +
           QStringLiteral(" GROUP BY ") + vietas.join(QLatin1Char(',')) +
           QStringLiteral(" ORDER BY %1.ISN").arg(QLatin1String(tabula));
}

// The goods card's and the goods group's columns of each account (the group's with _GR before the
// family's ending), for every family given.
QStringList DalPrecuKonti(const QStringList& bazes, const QStringList& gimenes) {
    // For the base SANEM_D and the family _PERS this gives N_KLPREC.SANEM_D_PERS, and
    // N_PRGRUP.SANEM_D_PERS under the alias SANEM_D_GR_PERS. DalKonti builds the same names when
    // it reads the accounts, so the two must change together.
    QStringList out;
    for (const QString& b : bazes)
        for (const QString& g : gimenes)
            out << QStringLiteral("N_KLPREC.") + b + g
                << QStringLiteral("N_PRGRUP.") + b + g + QStringLiteral(" AS ") + b + QStringLiteral("_GR") + g;
    return out;
}

bool DalIrAbi(const QString& d, const QString& k) {
    return !d.isEmpty() && !k.isEmpty();
}

// The account pair of a row: the line's own when both are there, else the goods card's when both are
// there, else the goods group's as it stands.
std::pair<QString, QString> DalKonti(const DalGrupa& g, const QString& d, const QString& k, const QString& gimene) {
    // Accounts are taken as whole pairs and not mixed between sources. If the line has only a
    // debit and the goods card has both, the card's pair is used and the line's debit is ignored.
    // The goods group's pair is the last resort and may be incomplete or empty. The family must be
    // one that DalPrecuKonti selected for this base, or the names are not found and give empty
    // accounts.
    const QString ld = g.s("DEBETS"), lk = g.s("KREDITS");
    if (DalIrAbi(ld, lk)) return {ld, lk};
    const QString pd = g.s(d + gimene), pk = g.s(k + gimene);
    if (DalIrAbi(pd, pk)) return {pd, pk};
    return {g.s(d + QStringLiteral("_GR") + gimene), g.s(k + QStringLiteral("_GR") + gimene)};
}

// The family of a client's accounts: a private person, else a foreign partner, else the plain ones.
QString DalGimene(const DalGrupa& g) {
    // The person flag is tested first, so a client with both flags set gets the _PERS accounts.
    if (g.s("PERSONA") == QLatin1String("T")) return QStringLiteral("_PERS");
    if (g.s("ARZEMPIEG") == QLatin1String("T")) return QStringLiteral("_ARZ");
    return QString();
}

// %1 is the document table and %2 its date column. A null QUIVO_EXPORT counts as not exported. The
// parameters DAT_NO and DAT_LIDZ are both part of the period.
const QString kDalNeeksportets = QStringLiteral("(%1.QUIVO_EXPORT <> 'T' OR %1.QUIVO_EXPORT IS NULL) AND "
                                             "%1.NELEGALIZ <> 'T' AND %1.%2 BETWEEN :DAT_NO AND :DAT_LIDZ");

// The rounded amounts of a waybill's groups summed, for the first group's adjustment.
double DalSumma(const std::vector<DalGrupa>& grupas, const char* kolonna) {
    // Each group is rounded before adding, exactly as the callers round it for its own row.
    // Summing first and rounding once could differ by a cent, and the first group's adjustment
    // would then miss the header total.
    double s = 0;
    for (const DalGrupa& g : grupas)
        s += r2(g.d(kolonna));
    return s;
}

// The kind is written only when the waybill itself is reverse-charged and the line group has a
// kind above 0. The value goes to the sheet directly, so the call belongs between creating the
// Ieraksts and its ievietot().
void DalRVeids(SorveltLapa& l, const DalGrupa& g) {
    if (g.s("PVN_REVERSS") == QLatin1String("T") && g.i("PREC_PVN_REVERSS") > 0)
        l.Skaitlis("R_VEIDS", g.i("PREC_PVN_REVERSS"));
}

} // namespace

// Posts a received waybill as a net row and a VAT row for each group of lines with the same
// accounts, rate and currency, plus a swapped VAT row when the waybill is reverse-charged. The
// first group also absorbs the header's extra costs and the rounding differences. Every waybill
// read is reported as written.
int QuivoSanemsanaDal(SorveltKonteksts& k) {
    // only the departments and clients narrow the split steps
    Atlase a;
    a.nos.add(k.atlase.nodalas).add(k.atlase.klienti);
    a.kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVADZ.ISKLIENT"));
    a.kur = QStringLiteral(" WHERE ") +
            kDalNeeksportets.arg(QStringLiteral("O_PAVADZ"), QStringLiteral("DAT_SANEM")) + a.nos.andSql(a.kolonnas);
    // All three families are selected because the client's family is known only when the row is
    // read; DalGimene then picks one.
    const QStringList gimenes{QString(), QStringLiteral("_PERS"), QStringLiteral("_ARZ")};
    // The header columns are equal in all lines of a waybill, so they do not split it; the line
    // and goods columns do. Goods themselves are not grouped by, so different goods with the same
    // accounts, rate and currency share one row.
    const QStringList grupe =
        QStringList{"O_PAVADZ.ISN", "O_PAVADZ.DAT_PAVADZ", "O_PAVADZ.DAT_SANEM AS DATUMS", "O_PAVADZ.NR_PAVADZ",
                    "O_PAVADZ.PZ_SERIJA", "O_PAVADZ.APM_LIDZ", "O_PAVADZ.ISNODALA", "O_PAVADZ.PVN_REVERSS",
                    "O_PAVADZ.TRANSP_IZM", "O_PAVADZ.TRANSP_18", "O_PAVADZ.CITAS_IZM", "O_PAVADZ.CITAS_18",
                    "O_PAVADZ.TARA_IZM", "O_PAVADZ.TARAS_18", "O_PAVADZ.CITAS_2", "O_PAVADZ.CITAS_2_PVN",
                    "O_PAVADZ.CITAS_3", "O_PAVADZ.CITAS_3_PVN", "O_PAVADZ.VALUTBEZPVNSUM",
                    "O_PAVADZ.BEZPVNSUMMA AS KOPBEZPVNSUMMA", "O_PAVADZ.PVNSUMMA AS KOPPVNSUMMA",
                    QLatin1String(KlientaKolonnas), "N_KLIENT.PERSONA", "N_KLIENT.ARZEMPIEG", "L.VAL_KURSS",
                    "L.VALUTA", "L.DEBETS", "L.KREDITS", "L.PVN_REVERSS AS PREC_PVN_REVERSS", "L.NODOKLIS"} +
        DalPrecuKonti({"SANEM_D", "SANEM_K", "SANEM_PVN"}, gimenes);
    // ATLAIDE is a percentage added to the price: 2 pieces at 5.00 with -10 give 9.00.
    const QString neto = QStringLiteral("L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)");
    db::Query q(k.c, DalGrupets(grupe,
                             {QStringLiteral("SUM(%1) AS BEZPVNSUMMA").arg(neto),
                              QStringLiteral("SUM(%1*L.NODOKLIS/100) AS PVNSUMMA").arg(neto)},
                             DokumentaNo("O_PAVADZ") +
                                 QStringLiteral(" JOIN O_PRECE L ON L.ISPAVADZ = O_PAVADZ.ISN JOIN N_KLPREC ON "
                                                "N_KLPREC.ISN = L.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = "
                                                "N_KLPREC.ISPRGRUPA"),
                             a.kur, "O_PAVADZ"));
    a.bind(q, k);
    const KontuTabula konti(k.c, QStringLiteral("O_PAVADZKONTI"));
    db::Query valuta(k.c, QStringLiteral("SELECT FIRST 1 VALUTA FROM O_PRECE WHERE ISPAVADZ = :ISN ORDER BY ISN"));
    return DalPaPavadzimem(k, q, "O_PAVADZ", true, [&](const QuivoKopejie& kop, const std::vector<DalGrupa>& grupas) {
        const DalGrupa& p = grupas.front();
        const KontuRinda& kr = konti.Rinda(p.i("ISNODALA"));
        // S and T0 are the totals of the rounded groups. Set against the header's totals they give
        // the rounding difference that the first group takes.
        const double S = DalSumma(grupas, "BEZPVNSUMMA"), T0 = DalSumma(grupas, "PVNSUMMA");
        const double izmaksas =
            p.d("TRANSP_IZM") + p.d("CITAS_IZM") + p.d("TARA_IZM") + p.d("CITAS_2") + p.d("CITAS_3");
        const double E = p.d("TRANSP_18") + p.d("CITAS_18") + p.d("TARAS_18") + p.d("CITAS_2_PVN") +
                         p.d("CITAS_3_PVN");
        // a waybill with a line in a currency of its own: every row in that currency at the totals' rate
        bool arKursu = false;
        for (const DalGrupa& g : grupas)
            if (!g.nulle("VAL_KURSS") && g.d("VAL_KURSS") != 0 && g.d("VAL_KURSS") != 1) arKursu = true;
        double kurss = 0;
        QString kods;
        if (arKursu && p.d("VALUTBEZPVNSUM") != 0) {
            // The rate is taken from the waybill's totals: 150 in the base currency against 300 in
            // the foreign one gives 0.5. The check before it avoids a division by zero; a rate
            // left at 0 means that the amounts stay unconverted.
            kurss = p.d("KOPBEZPVNSUMMA") / p.d("VALUTBEZPVNSUM");
            // The currency code comes from the waybill's line with the lowest key and is used for
            // all its rows. The query is prepared once outside and closed after each use, ready
            // for the next waybill.
            valuta.setParam(u"ISN", p.i("ISN"));
            valuta.open();
            kods = valuta.eof() ? QString() : valuta.field(0).asString();
            valuta.close();
        }
        const bool reverss = p.s("PVN_REVERSS") == QLatin1String("T");
        const bool persona = p.s("PERSONA") == QLatin1String("T");
        bool pirma = true;
        for (const DalGrupa& g : grupas) {
            const QString gim = DalGimene(g);
            double A = r2(g.d("BEZPVNSUMMA")), V = r2(g.d("PVNSUMMA"));
            if (pirma) {
                // With groups of 100 and 50, costs of 10 and a header net of 150.01, S is 150 and
                // the first row becomes 150.01 + 110 - 150 = 110.01. Together with the second
                // group's 50 that is 160.01, the header's net plus the costs.
                A = p.d("KOPBEZPVNSUMMA") + r2(A + izmaksas) - S;
                // Here the extra VAT is both added and taken off, so the rows add up to the
                // header's VAT alone. Groups of 21 and 10.50 with E of 2.10 and a header VAT of
                // 33.60 give 33.60 + 23.10 - 33.60 = 23.10, and with 10.50 that makes 33.60.
                V = p.d("KOPPVNSUMMA") + r2(V + E) - (r2(E) + T0);
            }
            pirma = false;
            // The conversion comes after the adjustment, because the header totals and the costs
            // used there are in the base currency. At a rate of 0.5 an amount of 110 becomes 220.
            if (kurss != 0) {
                A /= kurss;
                V /= kurss;
            }
            const double likme = persona ? 0 : g.d("NODOKLIS");
            const auto [d, kr2] = DalKonti(g, QStringLiteral("SANEM_D"), QStringLiteral("SANEM_K"), gim);
            // The VAT row shares the credit account of the net row and has a debit of its own.
            // When the line carries a complete pair, DalKonti returns that pair for both rows.
            const auto [dp, kp] = DalKonti(g, QStringLiteral("SANEM_PVN"), QStringLiteral("SANEM_K"), gim);
            const auto rinda = [&](double summa, const QString& deb, const QString& kred, double l, bool rv) {
                Ieraksts r(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
                r.konti(deb, kred).summa(summa).likme(l);
                if (kurss != 0) r.valuta(kods, kurss);
                if (rv) DalRVeids(k.lapa, g);
                r.ievietot();
            };
            rinda(A, d, kr2, likme, true);
            rinda(V, dp, kp, likme, true);
            // The reverse charge posts the same VAT once more with debit and credit exchanged, so
            // the two rows offset each other on the accounts.
            if (reverss) rinda(V, kp, dp, persona ? 0 : k.defPvn, true);
        }
        return true;
    });
}

// Posts one row per account group of a transfer, with no VAT and no adjustment to a header total.
// The department that counts, for the selection, the posting map and the name shown, is the
// receiving one, ISNODALANO.
int QuivoParvietosanaDal(SorveltKonteksts& k) {
    Atlase a;
    a.nos.add(k.atlase.nodalasNo);
    a.kolonnas.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"));
    // This step has a condition of its own instead of kDalNeeksportets, because here a transfer
    // with a null NELEGALIZ is exported as well.
    a.kur = QStringLiteral(" WHERE (O_PARPAV.QUIVO_EXPORT <> 'T' OR O_PARPAV.QUIVO_EXPORT IS NULL) "
                           "AND (O_PARPAV.NELEGALIZ <> 'T' OR O_PARPAV.NELEGALIZ IS NULL) "
                           "AND O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
            a.nos.andSql(a.kolonnas);
    // A transfer has no client, so the department's name stands for both client and payer. The
    // blank constants added below supply the remaining client columns under their usual names.
    const QStringList grupe =
        QStringList{"O_PARPAV.ISN", "O_PARPAV.DATUMS", "O_PARPAV.DATUMS AS DAT_PAVADZ",
                    "O_PARPAV.DATUMS AS APM_LIDZ", "O_PARPAV.NR_PAVADZ", "O_PARPAV.PZ_SERIJA",
                    "N_DEPART.GNOS AS KLIENTS", "N_DEPART.GNOS AS MAKSATAJS", "N_DEPART.KODS AS NODKODS",
                    "O_PARPAV.ISNODALANO AS ISNODALA", "L.DEBETS", "L.KREDITS"} +
        DalPrecuKonti({"PARV_D", "PARV_K"}, {QString()});
    db::Query q(k.c, DalGrupets(grupe,
                             {"CAST(' ' AS VARCHAR(30)) AS KONTS", "CAST(' ' AS VARCHAR(30)) AS KODS",
                              "CAST(' ' AS VARCHAR(30)) AS ADRESE", "CAST(' ' AS VARCHAR(15)) AS REGNR",
                              "CAST(' ' AS VARCHAR(15)) AS PVNKODS", "SUM(L.CENA*L.DAUDZUMS) AS BEZPVNSUMMA"},
                             QStringLiteral(" FROM O_PARPAV JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALANO "
                                            "JOIN O_PARPRC L ON L.ISPARVPAV = O_PARPAV.ISN JOIN N_KLPREC ON "
                                            "N_KLPREC.ISN = L.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = "
                                            "N_KLPREC.ISPRGRUPA"),
                             a.kur, "O_PARPAV"));
    a.bind(q, k);
    const KontuTabula konti(k.c, QStringLiteral("O_PARVKONTI"));
    return DalPaPavadzimem(k, q, "O_PARPAV", true, [&](const QuivoKopejie& kop, const std::vector<DalGrupa>& grupas) {
        const KontuRinda& kr = konti.Rinda(grupas.front().i("ISNODALA"));
        for (const DalGrupa& g : grupas) {
            const auto [d, kr2] = DalKonti(g, QStringLiteral("PARV_D"), QStringLiteral("PARV_K"), QString());
            Ieraksts(k.lapa, kop, &kr, QuivoVeids::Parvietosana)
                .konti(d, kr2)
                .summa(r2(g.d("BEZPVNSUMMA")))
                .ievietot();
        }
        return true;
    });
}

// Works like the receiving step with the sales accounts, and adds a cost row for each group from
// the purchase prices. There is no currency handling here, and the rate written is k.defPvn, since
// the lines' own rate is not among the grouping columns.
int QuivoIzrakstisanaDal(SorveltKonteksts& k) {
    Atlase a;
    a.nos.add(k.atlase.nodalas).add(k.atlase.klienti);
    a.kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"));
    a.kur = QStringLiteral(" WHERE ") + kDalNeeksportets.arg(QStringLiteral("O_PAVOUT"), QStringLiteral("DATUMS")) +
            a.nos.andSql(a.kolonnas);
    const QStringList gimenes{QString(), QStringLiteral("_PERS"), QStringLiteral("_ARZ")};
    const QStringList grupe =
        QStringList{"O_PAVOUT.ISN", "O_PAVOUT.DATUMS", "O_PAVOUT.DATUMS AS DAT_PAVADZ", "O_PAVOUT.NR_PAVADZ",
                    "O_PAVOUT.PZ_SERIJA", "O_PAVOUT.APM_LIDZ", "O_PAVOUT.ISNODALA", "O_PAVOUT.PVN_REVERSS",
                    "O_PAVOUT.CITAS2_IZM", "O_PAVOUT.CITAS2_18", "O_PAVOUT.BEZPVNSUMMA AS KOPBEZPVNSUMMA",
                    "O_PAVOUT.PVNSUMMA AS KOPPVNSUMMA", QLatin1String(KlientaKolonnas), "N_KLIENT.PERSONA",
                    "N_KLIENT.ARZEMPIEG", "L.DEBETS", "L.KREDITS", "L.PVN_REVERSS AS PREC_PVN_REVERSS"} +
        DalPrecuKonti({"IZR_PARD_D", "IZR_PARD_K", "IZR_PARD_PVN"}, gimenes) +
        DalPrecuKonti({"IZR_IEP_D", "IZR_IEP_K"}, {QString()});
    const QString neto = QStringLiteral("L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100)");
    // An additional percentage applied to net and VAT alike, with null meaning 0: a net of 100
    // with SKONTO_ATL at -2 gives 98. The decimals in the constants keep SQL from dividing whole
    // numbers.
    const QString skonto = QStringLiteral("(1.00+COALESCE(L.SKONTO_ATL,0)/100.00)");
    db::Query q(k.c, DalGrupets(grupe,
                             {QStringLiteral("SUM((%1)*%2) AS BEZPVNSUMMA").arg(neto, skonto),
                              QStringLiteral("SUM((%1*L.NODOKLIS/100)*%2) AS PVNSUMMA").arg(neto, skonto),
                              QStringLiteral("SUM(L.DAUDZUMS*L.IEP_CENA) AS IEPSUMMA")},
                             DokumentaNo("O_PAVOUT") +
                                 QStringLiteral(" JOIN O_PRCOUT L ON L.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON "
                                                "N_KLPREC.ISN = L.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = "
                                                "N_KLPREC.ISPRGRUPA"),
                             a.kur, "O_PAVOUT"));
    a.bind(q, k);
    const KontuTabula konti(k.c, QStringLiteral("O_IZRKONTI"));
    return DalPaPavadzimem(k, q, "O_PAVOUT", true, [&](const QuivoKopejie& kop, const std::vector<DalGrupa>& grupas) {
        const DalGrupa& p = grupas.front();
        const KontuRinda& kr = konti.Rinda(p.i("ISNODALA"));
        const double S = DalSumma(grupas, "BEZPVNSUMMA"), T0 = DalSumma(grupas, "PVNSUMMA");
        const bool reverss = p.s("PVN_REVERSS") == QLatin1String("T");
        bool pirma = true;
        for (const DalGrupa& g : grupas) {
            const QString gim = DalGimene(g);
            double A = r2(g.d("BEZPVNSUMMA")), V = r2(g.d("PVNSUMMA"));
            if (pirma) {
                // The first group takes CITAS2_IZM and the rounding difference. The net rows then
                // add up to the header's net plus CITAS2_IZM, and the VAT rows to the header's
                // VAT.
                A = p.d("KOPBEZPVNSUMMA") + r2(A + p.d("CITAS2_IZM")) - S;
                V = p.d("KOPPVNSUMMA") + r2(V + p.d("CITAS2_18")) - (r2(p.d("CITAS2_18")) + T0);
            }
            pirma = false;
            const auto [d, kr2] = DalKonti(g, QStringLiteral("IZR_PARD_D"), QStringLiteral("IZR_PARD_K"), gim);
            // On a sale the debit account is shared by net and VAT and the credit differs, the
            // opposite of the receiving step.
            const auto [dp, kp] = DalKonti(g, QStringLiteral("IZR_PARD_D"), QStringLiteral("IZR_PARD_PVN"), gim);
            const auto rinda = [&](double summa, const QString& deb, const QString& kred, bool arLikmi) {
                Ieraksts r(k.lapa, kop, &kr, QuivoVeids::Izrakstisana);
                r.konti(deb, kred).summa(summa);
                if (arLikmi) {
                    r.likme(k.defPvn);
                    DalRVeids(k.lapa, g);
                }
                r.ievietot();
            };
            rinda(A, d, kr2, true);
            rinda(V, dp, kp, true);
            // The reverse row and the cost row carry neither a rate nor a reverse kind, so arLikmi
            // is false for both.
            if (reverss) rinda(V, kp, dp, false);
            // The cost accounts are read without a family even for persons and foreign clients,
            // because the query selects only the plain IZR_IEP columns. Passing gim here would
            // find no card or group accounts.
            const auto [id, ik] = DalKonti(g, QStringLiteral("IZR_IEP_D"), QStringLiteral("IZR_IEP_K"), QString());
            rinda(r2(g.d("IEPSUMMA")), id, ik, false);
        }
        return true;
    });
}

// Posts returns with one of two account sets, chosen by FROM_WHAT for the whole waybill. Client
// families play no part, so only the plain account columns are selected.
int QuivoAtgriesanaDal(SorveltKonteksts& k) {
    Atlase a;
    a.nos.add(k.atlase.nodalas).add(k.atlase.klienti);
    a.kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_ATGPAV.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_ATGPAV.ISKLIENT"));
    a.kur = QStringLiteral(" WHERE ") + kDalNeeksportets.arg(QStringLiteral("O_ATGPAV"), QStringLiteral("DATUMS")) +
            a.nos.andSql(a.kolonnas);
    const QStringList grupe =
        QStringList{"O_ATGPAV.ISN", "O_ATGPAV.DATUMS", "O_ATGPAV.DATUMS AS DAT_PAVADZ", "O_ATGPAV.NR_PAVADZ",
                    "O_ATGPAV.PZ_SERIJA", "O_ATGPAV.ISNODALA", "O_ATGPAV.FROM_WHAT", "O_ATGPAV.PVN_REVERSS",
                    "O_ATGPAV.BEZPVNSUMMA AS KOPBEZPVNSUMMA", "O_ATGPAV.PVNSUMMA AS KOPPVNSUMMA",
                    QLatin1String(KlientaKolonnas), "L.DEBETS", "L.KREDITS", "L.PVN_REVERSS AS PREC_PVN_REVERSS"} +
        DalPrecuKonti({"ATGR_PIEG_D", "ATGR_PIEG_K", "ATGR_PIEG_PVN", "ATGR_IZR_D", "ATGR_IZR_K", "ATGR_IZR_PVN",
                    "ATGR_IEP_D", "ATGR_IEP_K"},
                   {QString()});
    const QString neto = QStringLiteral("L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100)");
    // A return has no due date; the empty constant keeps the APM_LIDZ column in the result as in
    // the other steps.
    db::Query q(k.c, DalGrupets(grupe,
                             {QStringLiteral("CAST('' AS VARCHAR(10)) AS APM_LIDZ"),
                              QStringLiteral("SUM(%1) AS BEZPVNSUMMA").arg(neto),
                              QStringLiteral("SUM(%1*L.NODOKLIS/100) AS PVNSUMMA").arg(neto),
                              QStringLiteral("SUM(L.DAUDZUMS*L.IEP_CENA) AS IEPSUMMA")},
                             DokumentaNo("O_ATGPAV") +
                                 QStringLiteral(" JOIN O_ATGPRC L ON L.ISATGPAV = O_ATGPAV.ISN JOIN N_KLPREC ON "
                                                "N_KLPREC.ISN = L.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = "
                                                "N_KLPREC.ISPRGRUPA"),
                             a.kur, "O_ATGPAV"));
    a.bind(q, k);
    const KontuTabula konti(k.c, QStringLiteral("O_ATGRKONTI"));
    return DalPaPavadzimem(k, q, "O_ATGPAV", false, [&](const QuivoKopejie& kop, const std::vector<DalGrupa>& grupas) {
        const DalGrupa& p = grupas.front();
        const KontuRinda& kr = konti.Rinda(p.i("ISNODALA"));
        const double S = DalSumma(grupas, "BEZPVNSUMMA"), T = DalSumma(grupas, "PVNSUMMA");
        const bool piegadatajam = p.i("FROM_WHAT") == 1;
        bool pirma = true;
        for (const DalGrupa& g : grupas) {
            double A = r2(g.d("BEZPVNSUMMA")), V = r2(g.d("PVNSUMMA"));
            if (pirma) {
                // No extra costs are involved, so the rows add up to the header exactly. Groups of
                // 10.01 and 20.00 against a header net of 30.00 give a first row of 30.00 + 10.01
                // - 30.01 = 10.00.
                A = p.d("KOPBEZPVNSUMMA") + A - S;
                V = p.d("KOPPVNSUMMA") + V - T;
            }
            pirma = false;
            const auto [d, kr2] = piegadatajam
                                      ? DalKonti(g, QStringLiteral("ATGR_PIEG_D"), QStringLiteral("ATGR_PIEG_K"), {})
                                      : DalKonti(g, QStringLiteral("ATGR_IZR_D"), QStringLiteral("ATGR_IZR_K"), {});
            // For goods returned to a supplier the VAT has its own credit account and shares the
            // debit; for goods returned by a customer it has its own debit and shares the credit.
            const auto [dp, kp] = piegadatajam
                                      ? DalKonti(g, QStringLiteral("ATGR_PIEG_D"), QStringLiteral("ATGR_PIEG_PVN"), {})
                                      : DalKonti(g, QStringLiteral("ATGR_IZR_PVN"), QStringLiteral("ATGR_IZR_K"), {});
            const auto rinda = [&](double summa, const QString& deb, const QString& kred, bool arLikmi) {
                Ieraksts r(k.lapa, kop, &kr, QuivoVeids::Atgriesana);
                r.konti(deb, kred).summa(summa);
                if (arLikmi) {
                    r.likme(k.defPvn);
                    DalRVeids(k.lapa, g);
                }
                r.ievietot();
            };
            rinda(A, d, kr2, true);
            rinda(V, dp, kp, true);
            if (!piegadatajam) {
                // the goods come back into stock: the stored cost pair is posted the other way round
                const auto [id, ik] = DalKonti(g, QStringLiteral("ATGR_IEP_D"), QStringLiteral("ATGR_IEP_K"), {});
                rinda(r2(g.d("IEPSUMMA")), ik, id, false);
            }
        }
        return true;
    });
}

// Exports the reverse-charged waybills of one kind, 1, 3 or 4, where any value other than 1 and 3
// is treated as 4. Accounts and amounts come from the posting kinds read by LasitRevKontus: each
// group of lines is offered to each of them, and one group can give several rows or none.
int QuivoRevEksports(SorveltKonteksts& k, int veids) {
    const char* tabula = veids == 1 ? "O_PAVADZ" : veids == 3 ? "O_PAVOUT" : "O_ATGPAV";
    const char* rindas = veids == 1 ? "O_PRECE" : veids == 3 ? "O_PRCOUT" : "O_ATGPRC";
    const char* saite = veids == 1 ? "ISPAVADZ" : veids == 3 ? "ISPAVOUT" : "ISATGPAV";
    const QString t = QString::fromLatin1(tabula);
    const db::Condition& agenti =
        veids == 1 ? k.atlase.agentiSanem : veids == 3 ? k.atlase.agentiIzrakst : k.atlase.agentiAtgr;
    Atlase a = DokumentuAtlase(
        tabula,
        kDalNeeksportets.arg(t, veids == 1 ? QStringLiteral("DAT_SANEM") : QStringLiteral("DATUMS")) +
            QStringLiteral(" AND %1.PVN_REVERSS = 'T'").arg(t),
        agenti, k);
    const auto H = [&t](const char* kol) { return t + QLatin1Char('.') + QLatin1String(kol); };
    // The list holds what every document kind has. The lines' accounts get the aliases L_DEBETS
    // and L_KREDITS, and the branches below add the columns that differ between kinds.
    QStringList grupe{H("ISN"),
                      veids == 1 ? H("DAT_PAVADZ") : H("DATUMS") + QStringLiteral(" AS DAT_PAVADZ"),
                      veids == 1 ? H("DAT_SANEM") + QStringLiteral(" AS DATUMS") : H("DATUMS"),
                      H("NR_PAVADZ"),
                      H("PZ_SERIJA"),
                      H("BEZPVNSUMMA") + QStringLiteral(" AS KOPBEZPVNSUMMA"),
                      H("PVNSUMMA") + QStringLiteral(" AS KOPPVNSUMMA"),
                      H("PVN_REVERSS"),
                      H("ES_PAVADZIME"),
                      H("ISNODALA"),
                      QLatin1String(KlientaKolonnas),
                      QStringLiteral("L.NODOKLIS"),
                      QStringLiteral("L.PVN_REVERSS AS PREC_PVN_REVERSS"),
                      QStringLiteral("COALESCE(N_KLPREC.DEPOZITATARA, 'F') AS DEPOZITATARA"),
                      QStringLiteral("L.DEBETS AS L_DEBETS"),
                      QStringLiteral("L.KREDITS AS L_KREDITS")};
    QStringList citas;
    QString neto;
    if (veids == 1) {
        // A missing payment kind becomes -1, the same value that RevGrupa uses for none and that
        // returns get as a constant.
        grupe << H("APM_LIDZ") << QStringLiteral("COALESCE(O_PAVADZ.ISAPMAKSVEIDS, -1) AS ISAPMAKSVEIDS");
        for (const char* c : {"TRANSP_IZM", "TRANSP_18", "CITAS_IZM", "CITAS_18", "TARA_IZM", "TARAS_18", "CITAS_2",
                              "CITAS_2_PVN", "CITAS_3", "CITAS_3_PVN"})
            grupe << H(c);
        grupe << QStringLiteral("L.VAL_KURSS") << QStringLiteral("L.VALUTA");
        neto = QStringLiteral("L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)");
        // Constants stand in the second list, behind the grouping columns, so they do not enter
        // GROUP BY. They let the code below read the same names whatever the kind.
        citas << QStringLiteral("0 AS FROM_WHAT") << QStringLiteral("0 AS IEPSUMMA");
    } else {
        if (veids == 3) {
            grupe << H("APM_LIDZ") << QStringLiteral("COALESCE(O_PAVOUT.ISAPMAKSVEIDS, -1) AS ISAPMAKSVEIDS");
            citas << QStringLiteral("0 AS FROM_WHAT");
        } else {
            // a return has no due date and no payment kind
            grupe << H("FROM_WHAT");
            citas << QStringLiteral("CAST('' AS VARCHAR(10)) AS APM_LIDZ") << QStringLiteral("-1 AS ISAPMAKSVEIDS");
        }
        neto = QStringLiteral("L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100)");
        citas << QStringLiteral("SUM(L.DAUDZUMS*L.IEP_CENA) AS IEPSUMMA");
    }
    // The VAT is summed twice, at the rate stored in the line and at the rate of the goods card.
    // For a net of 100 with a line rate of 0 and a card rate of 21 that gives 0 and 21.
    citas << QStringLiteral("SUM(%1) AS BEZPVNSUMMA").arg(neto)
          << QStringLiteral("SUM(%1*L.NODOKLIS/100) AS PVNSUMMA").arg(neto)
          << QStringLiteral("SUM(%1*N_KLPREC.NODOKLIS/100) AS PVNSUMMA_KLASIF").arg(neto);
    db::Query q(k.c, DalGrupets(grupe, citas,
                             DokumentaNo(tabula) +
                                 QStringLiteral(" JOIN %1 L ON L.%2 = %3.ISN JOIN N_KLPREC ON N_KLPREC.ISN = "
                                                "L.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA")
                                     .arg(QLatin1String(rindas), QLatin1String(saite), t),
                             a.kur, tabula));
    a.bind(q, k);
    // Read once for all waybills. The order of this list decides the order of the rows and which
    // posting kind is first to take the pending amounts.
    const std::vector<RevKonts> kontiVeidi = LasitRevKontus(k.c, veids, k.atlase.nodalas);
    // The document kind is cast straight to the enum, so the values of QuivoVeids must keep
    // matching 1, 3 and 4.
    const QuivoVeids rVeids = QuivoVeids(veids);
    return DalPaPavadzimem(k, q, tabula, false, [&](const QuivoKopejie& kop, const std::vector<DalGrupa>& grupas) {
        const DalGrupa& p = grupas.front();
        std::vector<RevGrupa> rg;
        // All groups are converted before the first is posted, because RevGaidosas needs the whole
        // waybill to work out the differences.
        rg.reserve(grupas.size());
        for (const DalGrupa& g : grupas) {
            RevGrupa x;
            x.nodoklis = g.i("NODOKLIS");
            x.reverss = g.i("PREC_PVN_REVERSS");
            x.es = g.s("ES_PAVADZIME");
            x.depozits = g.s("DEPOZITATARA") == QLatin1String("T");
            x.noKa = g.i("FROM_WHAT");
            x.nodala = g.i("ISNODALA");
            x.apmVeids = g.i("ISAPMAKSVEIDS");
            x.bezPvn = g.d("BEZPVNSUMMA");
            x.pvn = g.d("PVNSUMMA");
            x.pvnKlasif = g.d("PVNSUMMA_KLASIF");
            x.iep = g.d("IEPSUMMA");
            // Only a receiving waybill has these columns in its query. For the other kinds vertiba
            // finds nothing and the amounts stay zero.
            x.transp = g.d("TRANSP_IZM");
            x.transp18 = g.d("TRANSP_18");
            x.tara = g.d("TARA_IZM");
            x.tara18 = g.d("TARAS_18");
            // the lines' own accounts post a receiving or issued group; a return's only split its groups
            if (veids != 4) {
                x.debets = g.s("L_DEBETS");
                x.kredits = g.s("L_KREDITS");
            }
            rg.push_back(std::move(x));
        }
        // Transport and packaging are left out of the other costs because the groups carry them in
        // fields of their own; adding them here would count them twice.
        RevGaida gaida = RevGaidosas(rg, p.d("KOPBEZPVNSUMMA"), p.d("KOPPVNSUMMA"),
                                     p.d("CITAS_IZM") + p.d("CITAS_2") + p.d("CITAS_3"),
                                     p.d("CITAS_18") + p.d("CITAS_2_PVN") + p.d("CITAS_3_PVN"));
        int rindu = 0;
        // gaida is shared by all groups and posting kinds of the waybill, and RevSummas clears
        // what it has used. The loops therefore have to run in order: once a posting kind has
        // taken pending costs of 10, the later ones find 0.
        for (size_t i = 0; i < rg.size(); ++i)
            for (const RevKonts& r : kontiVeidi) {
                if (!RevAttiecas(r, rg[i])) continue;
                for (const RevSumma& s : RevSummas(r, rg[i], gaida, i == 0)) {
                    Ieraksts x(k.lapa, kop, &r.teksti, rVeids);
                    x.konti(s.d, s.k).summa(s.summa).likme(rg[i].nodoklis);
                    // The query admits only waybills marked as reverse-charged, so the group's own
                    // kind is the one thing left to test here.
                    if (rg[i].reverss > 0) k.lapa.Skaitlis("R_VEIDS", rg[i].reverss);
                    x.ievietot();
                    ++rindu;
                }
            }
        // When no posting kind gives a row, the waybill's number is kept in k.bezRindam and the
        // false result leaves it unmarked, so it is not counted as exported.
        if (rindu == 0) k.bezRindam << kop.numurs;
        return rindu > 0;
    });
}
