/*
 * Builds the list of goods to order and works out, good by good, how much to order. MinimumaSql
 * turns the chosen filters and mode into one statement and fills its parameters; the rows it
 * yields are meant to be passed as MinimumaPrece to MinimumaAprekins::rinda. The per-good totals
 * from MinimumaRealizets and MinimumaPircPasutijumi reach that class through MinimumaIevade, so
 * they have to be gathered before rows are calculated. The constructor of MinimumaAprekins sets up
 * its queries once, and rinda binds them again for each good.
 */
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaDati.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QSet>
#include <cmath>

namespace {

// A whole-number ceiling that a quotient landing a hair above a whole number does not push up.
double griesti(double x) {
    // The tolerance is absolute: 3.0000000001 gives 3, while 3.01 still gives 4.
    return std::ceil(x - 1e-9);
}

// Positions matter here: GROUP BY names columns 1 to 20 and ORDER BY uses ordinals such as 11
// (group name) and 3 (goods name). A column added or moved means changing both, and the UNION
// branches share this text so that their columns line up.
const QString kolonnas = QStringLiteral(
    "N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS AS PRECE, N_KLPREC.ARTIKULS2, N_KLPREC.PARDCENA1, "
    "N_KLPREC.SKKASTE, N_KLPREC.SKPALETE, N_KLPREC.ISSERTIF1, N_KLPREC.ISPRGRUPA, N_KLPREC.ISPRKLIENT, "
    "N_PRGRUP.GNOS AS PRECGRUP, N_KLPREC.MINIMUMS AS KLAS_MIMIM, N_KLPREC.ARTIKULS3, N_KLPREC.NODOKLIS, "
    "2 AS FLAG, N_KLPREC.PIEGSK, N_KLPREC.MIN_PASUT, N_KLPREC.GABALPRECE, N_KLPREC.AKCIJAS_VEIDS_1, "
    "N_KLPREC.SORTIM_KOMENT");

// The orders a stored text may name: the window's own ordinals only.
const char* const minKartibas[] = {" 3 ", " 5 ", " 6 ", " 2, 3 "};

} // namespace

// Returns the group itself first, then its descendants, so the list is never empty. With 2 and 3
// under group 1, and 5 under 2, the result is 1, 2, 5, 3.
std::vector<int> MinimumaApaksgrupas(db::Connection& c, int grupa) {
    std::vector<int> r{grupa};
    QSet<int> redzetas{grupa};
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE ISPARENT = :ISPARENT ORDER BY ISN"));
    // depth first, each child before its next sibling, as the condition lists them
    std::vector<std::vector<int>> steks;
    // Reads all children of one parent before returning, because the single query q is bound again
    // for the next level. The list is reversed since the caller takes from the back, which makes
    // the lowest ISN come out first.
    auto berni = [&](int vecaks) {
        std::vector<int> b;
        q.setParam(u"ISPARENT", vecaks);
        for (q.open(); !q.eof(); q.next())
            b.push_back(q.field(0).asInt());
        q.close();
        std::reverse(b.begin(), b.end());
        return b;
    };
    steks.push_back(berni(grupa));
    while (!steks.empty()) {
        if (steks.back().empty()) {
            steks.pop_back();
            continue;
        }
        const int b = steks.back().back();
        steks.back().pop_back();
        // A group already listed is not entered again; without this, groups that are each other's
        // parents would keep the loop running forever.
        if (redzetas.contains(b)) continue;
        redzetas.insert(b);
        r.push_back(b);
        steks.push_back(berni(b));
    }
    return r;
}

// Each text returned here is also in minKartibas, so MinimumaDrosaKartiba accepts it later. A new
// ordering has to be added in both places.
QString MinimumaKartibaPecLauka(const QString& lauks) {
    if (lauks == QLatin1String("PRECE")) return QStringLiteral(" 3 ");
    if (lauks == QLatin1String("Cena")) return QStringLiteral(" 5 ");
    if (lauks == QLatin1String("SKKASTE")) return QStringLiteral(" 6 ");
    return QStringLiteral(" 2, 3 ");
}

// ORDER BY ordinals cannot be bound as parameters, so this text goes straight into the SQL. The
// stored text is only compared, ignoring outer spaces, and the constant from the list is what gets
// returned; anything else falls back to article, then name. Sorting by group overrides the stored
// order.
QString MinimumaDrosaKartiba(const MinimumaAtlase& a) {
    if (a.kartotPecGrupas) return QStringLiteral("11, 3");
    const QString t = a.kartiba.trimmed();
    for (const char* k : minKartibas)
        if (t == QLatin1String(k).trimmed()) return QString::fromLatin1(k);
    return QStringLiteral("2, 3");
}

QString MinimumaSql(db::Connection& c, const MinimumaAtlase& a, db::Params& p) {
    // NULL <> 'T' is not true in SQL, so without the IS NULL test goods with no mark would drop
    // out.
    QString filtri = QStringLiteral(" AND (N_KLPREC.NEAKTIVA IS NULL OR N_KLPREC.NEAKTIVA <> 'T')");
    if (a.prGrupa > 0) {
        if (a.apaksgrupas) {
            std::vector<qint64> grupas;
            for (int g : MinimumaApaksgrupas(c, a.prGrupa))
                grupas.push_back(g);
            // The keys are written into the text because the number of subgroups varies; GRUPA is
            // therefore bound only in the single-group branch.
            filtri +=
                QStringLiteral(" AND N_KLPREC.ISPRGRUPA IN (") + db::keyListSql(grupas) + QLatin1Char(')');
        } else {
            filtri += QStringLiteral(" AND N_KLPREC.ISPRGRUPA = :GRUPA");
            p.set(QStringLiteral("GRUPA"), a.prGrupa);
        }
    }
    if (a.piegadatajs > 0) {
        filtri += QStringLiteral(" AND N_KLPREC.ISPRKLIENT = :PIEG");
        p.set(QStringLiteral("PIEG"), a.piegadatajs);
    }
    if (a.filtrs && !a.atrais.trimmed().isEmpty()) {
        filtri +=
            QStringLiteral(" AND (N_KLPREC.ARTIKULS STARTING WITH :T OR N_KLPREC.GNOS STARTING WITH :T)");
        p.set(QStringLiteral("T"), a.atrais.trimmed());
    }
    // D is needed in every mode, as the stock join uses it; the other parameters are set only when
    // their condition is added.
    p.set(QStringLiteral("D"), a.nodala);
    const QString no =
        QStringLiteral(" FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA");
    // The inner join keeps only goods with a stock row in this department, and several such rows
    // are summed into one. Goods without stock rows can enter only through the UNION branches
    // below.
    QString sql =
        QStringLiteral("SELECT ") + kolonnas + QStringLiteral(", SUM(O_TEKATLIK.ATLIKUMS) AS ATLIKUMS") + no +
        QStringLiteral(" JOIN O_TEKATLIK ON O_TEKATLIK.ISPRECE = N_KLPREC.ISN AND O_TEKATLIK.ISNODALA = :D "
                       "WHERE 1=1") +
        filtri +
        QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20");
    const QString nulle = QStringLiteral(", CAST(0 AS DOUBLE PRECISION) AS ATLIKUMS");
    if (a.rezims == 4)
        sql += QStringLiteral(" UNION SELECT ") + kolonnas + nulle + no +
               QStringLiteral(
                   " WHERE EXISTS (SELECT 1 FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE "
                   "L.ISPRECE = N_KLPREC.ISN AND H.ISNODALA = :D AND L.ATKR_DAUDZ < L.APSTIPRIN_DAUDZ) "
                   "AND NOT EXISTS (SELECT 1 FROM O_TEKATLIK T WHERE T.ISPRECE = N_KLPREC.ISN)") +
               filtri;
    // Mode 1 adds goods that have a positive minimum but no stock row here. The NOT EXISTS test
    // matters because UNION drops only identical rows: a good with stock 5 would otherwise appear
    // again with stock 0.
    if (a.rezims == 1)
        sql +=
            QStringLiteral(" UNION SELECT ") + kolonnas + nulle + no +
            QStringLiteral(" WHERE EXISTS (SELECT 1 FROM O_MINIMUMI M WHERE M.ISPRECE = N_KLPREC.ISN AND "
                           "M.ISNODALA = :D AND M.DAUDZUMS > 0) AND NOT EXISTS (SELECT 1 FROM O_TEKATLIK T "
                           "WHERE T.ISPRECE = N_KLPREC.ISN AND T.ISNODALA = :D)") +
            filtri;
    return sql + QStringLiteral(" ORDER BY ") + MinimumaDrosaKartiba(a);
}

// The two lists must run parallel, since an index from either is returned as the row. All articles
// are tried for a full match before any name is tried by its beginning, so article "10" in row 7
// wins over a name starting with "10" in row 2. No match gives -1.
int MinimumaAtrastRindu(const QStringList& artikuli, const QStringList& nosaukumi, const QString& teksts) {
    for (int i = 0; i < artikuli.size(); ++i)
        if (artikuli[i].compare(teksts, Qt::CaseInsensitive) == 0) return i;
    for (int i = 0; i < nosaukumi.size(); ++i)
        if (nosaukumi[i].startsWith(teksts, Qt::CaseInsensitive)) return i;
    return -1;
}

namespace {
// Expects the goods key in column 0 and the quantity in column 1. It adds to what s already holds,
// so several statements can be run into one map.
void pieskaitit(db::Connection& c, const QString& sql, const db::Params& p, PrecuSummas& s) {
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        s[q.field(0).asInt()] += q.field(1).asDouble();
}
} // namespace

// The upper bound is exclusive: for 1 to 31 March, D2 is 1 April, and a document of 31 March 18:00
// still counts.
PrecuSummas MinimumaRealizets(db::Connection& c, int nodala, const QDate& no, const QDate& lidz) {
    PrecuSummas s;
    // the date columns may hold a time: the last day counts whole
    const db::Params p{{"D", nodala}, {"D1", no}, {"D2", lidz.addDays(1)}};
    pieskaitit(c,
               QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                              "L.ISPAVOUT WHERE H.ISNODALA = :D AND H.DATUMS >= :D1 AND H.DATUMS < :D2 "
                              "GROUP BY L.ISPRECE"),
               p, s);
    // Adds the O_PARPRC lines whose ISNODALANO is this department onto the same totals, so a good
    // found in both sources gets the sum.
    pieskaitit(c,
               QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                              "L.ISPARVPAV WHERE H.ISNODALANO = :D AND H.DATUMS >= :D1 AND H.DATUMS < :D2 "
                              "GROUP BY L.ISPRECE"),
               p, s);
    return s;
}

// Sums what remains of the lines on orders with PIEGADPIRCEJS 2, with no date limit. A line where
// ATKR_DAUDZ exceeds DAUDZUMS lowers the total.
PrecuSummas MinimumaPircPasutijumi(db::Connection& c, int nodala) {
    PrecuSummas s;
    pieskaitit(
        c,
        QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS - L.ATKR_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H "
                       "ON H.ISN = L.ISPASPAV WHERE H.PIEGADPIRCEJS = 2 AND H.ISNODALA = :D GROUP BY "
                       "L.ISPRECE"),
        {{"D", nodala}}, s);
    return s;
}

MinimumaAprekins::MinimumaAprekins(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                   const MinimumaIevade& ievade)
    : m_c(c), m_l(l), m_f(f), m_iv(ievade) {
    // Text that is not a number leaves m_koefIr unset, and rinda then works with 1; an entered 0
    // is a real coefficient and is used.
    if (const std::optional<double> k = core::parseNumber(m_iv.koeficients.trimmed())) {
        m_koef = *k;
        m_koefIr = true;
    }
    m_minimums = std::make_unique<db::Query>(
        c, QStringLiteral("SELECT FIRST 1 ISN, DAUDZUMS FROM O_MINIMUMI WHERE ISPRECE = :P AND ISNODALA = :D "
                          "ORDER BY ISN"));
    // The :K parameter exists in the statements only when a supplier is chosen, which is why
    // parametri looks for it before binding.
    const QString pasutPieg = m_iv.piegadatajs ? QStringLiteral(" AND O_PASPAV.ISKLIENT = :K") : QString();
    const QString sanemPieg = m_iv.piegadatajs ? QStringLiteral(" AND O_PAVADZ.ISKLIENT = :K") : QString();
    // columns: price, rate, article number, flag, date, price from the goods, key
    const QString pasutRindas =
        QStringLiteral(
            "SELECT O_PASPRC.CENA*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100)*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) "
            "AS CENA, "
            "O_PASPRC.VAL_KURSS, O_PASPRC.ARTIKULA_NR, 2 AS FLAG, O_PASPAV.DATUMS AS DATUMS, "
            "N_KLPREC.NEWIEPCENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) AS NEWIEPCENA, O_PASPRC.ISN FROM "
            "O_PASPRC "
            "JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = "
            "O_PASPRC.ISPRECE WHERE O_PASPRC.ISPRECE = :P AND O_PASPAV.ISNODALA = :D") +
        pasutPieg;
    // Must keep the column count and order of pasutRindas, as the two are joined by UNION ALL and
    // read by position. The constants 1, 1 fill the article number and flag places.
    const QString sanemRindas =
        QStringLiteral(
            "SELECT O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(N_KLPREC.NODOKLIS,0)/100), "
            "O_PRECE.VAL_KURSS, "
            "1, 1, O_PAVADZ.DAT_SANEM, N_KLPREC.NEWIEPCENA*(1+COALESCE(N_KLPREC.NODOKLIS,0)/100), "
            "O_PRECE.ISN FROM "
            "O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON N_KLPREC.ISN = "
            "O_PRECE.ISPRECE WHERE O_PRECE.ISPRECE = :P AND O_PAVADZ.ISNODALA = :D") +
        sanemPieg;
    const QString vesture = pasutRindas + QStringLiteral(" UNION ALL ") + sanemRindas;
    // of one date the highest key first
    m_jaunaka = std::make_unique<db::Query>(c, QStringLiteral("SELECT FIRST 1 * FROM (") + vesture +
                                                   QStringLiteral(") ORDER BY 5 DESCENDING, 7 DESCENDING"));
    m_pasutijumaRinda =
        std::make_unique<db::Query>(c, QStringLiteral("SELECT FIRST 1 * FROM (") + pasutRindas +
                                           QStringLiteral(") ORDER BY 5 DESCENDING, 7 DESCENDING"));
    m_vecaka = std::make_unique<db::Query>(c, QStringLiteral("SELECT FIRST 1 * FROM (") + vesture +
                                                  QStringLiteral(") ORDER BY 5, 7"));
    // Both sums come from one pass: column 0 holds the open quantity of orders with PIEGADPIRCEJS
    // 1, column 1 that of all the others.
    m_atverti = std::make_unique<db::Query>(
        c, QStringLiteral(
               "SELECT SUM(CASE WHEN H.PIEGADPIRCEJS = 1 THEN COALESCE(L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ, 0) "
               "ELSE 0 END), SUM(CASE WHEN H.PIEGADPIRCEJS = 1 THEN 0 ELSE COALESCE(L.APSTIPRIN_DAUDZ - "
               "L.ATKR_DAUDZ, 0) END) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE "
               "L.ISPRECE = :P AND H.ISNODALA = :D"));
}

MinimumaAprekins::~MinimumaAprekins() = default;

namespace {
void parametri(db::Query& q, int prece, int nodala, int piegadatajs) {
    q.setParam(u"P", prece);
    q.setParam(u"D", nodala);
    if (q.paramNames().contains(QStringLiteral("K"))) q.setParam(u"K", piegadatajs);
}
} // namespace

// Calculates one good in steps that build on each other: minimum, price, open orders, then the
// quantity by mode. Each query is closed after reading, so it can be bound again for the next
// good.
PasutMinimumaRinda MinimumaAprekins::rinda(const MinimumaPrece& p) {
    PasutMinimumaRinda r;
    const MinimumaIevade& iv = m_iv;
    auto teksts = [](const std::optional<double>& v) { return v ? core::shortestText(*v) : QString(); };
    r.PaleteKaste = teksts(p.SKPALETE) + QLatin1Char('/') + teksts(p.SKKASTE);
    r.AtlikumsShow = p.ATLIKUMS;

    db::Query& m = *m_minimums;
    parametri(m, p.ISN, iv.nodala, 0);
    m.open();
    // A minimum stored for the department wins even when it is 0; the good's own KLAS_MIMIM
    // applies only when there is no such row.
    r.Minimums = !m.eof() && m.field(0).asInt() != 0 ? m.field(1).asDouble() : p.KLAS_MIMIM;
    m.close();

    if (iv.rezims != 3) {
        db::Query& j = *m_jaunaka;
        parametri(j, p.ISN, iv.nodala, iv.piegadatajs);
        j.open();
        if (!j.eof()) {
            const double jauna = j.field(5).asDouble();
            // The price kept with the good goes first, and the price of the newest line is used
            // only when that one is zero.
            r.Cena = jauna != 0 ? jauna : j.field(0).asDouble();
        }
        // The end-of-data state is taken before the query is closed, since it decides below
        // whether a rate is looked up.
        const bool irVesture = !j.eof();
        j.close();
        if (irVesture) {
            double kurss = 0;
            db::Query& pr = *m_pasutijumaRinda;
            parametri(pr, p.ISN, iv.nodala, iv.piegadatajs);
            pr.open();
            if (!pr.eof()) {
                r.ArtikulaNr = pr.field(2).asInt();
                kurss = pr.field(1).asDouble();
                pr.close();
            } else {
                pr.close();
                // no order line: the scan ends on the oldest row
                db::Query& v = *m_vecaka;
                parametri(v, p.ISN, iv.nodala, iv.piegadatajs);
                v.open();
                kurss = v.eof() ? 0.0 : v.field(1).asDouble();
                v.close();
            }
            // A zero rate would divide by zero, so the price is then left as it is. A price of
            // 12.10 at rate 1.21 gives 10.
            r.CenaValuta = kurss != 0 ? r.Cena / kurss : r.Cena;
        } else {
            r.CenaValuta = r.Cena;
        }
    } else {
        TN_KlprecInfo info(m_c, m_l, m_f, p.ISN);
        // These fields set the context of the price, so they have to be filled before Cena() is
        // called.
        info.KLIENTNODALAFLAG = 2;
        info.ISNODALA = iv.nodalaUz;
        info.DATUMS = QDateTime(iv.sodien, QTime(0, 0));
        r.Cena = info.Cena();
    }

    db::Query& a = *m_atverti;
    parametri(a, p.ISN, iv.nodala, 0);
    a.open();
    const double piegadatajiem = a.eof() ? 0.0 : a.field(0).asDouble();
    // With 8 open on other orders and 3 on those with PIEGADPIRCEJS 1, the net is 5 still to be
    // covered. Only mode 1 uses this net figure.
    const double openNet = a.eof() ? 0.0 : a.field(1).asDouble() - piegadatajiem;
    a.close();

    double koef = 1;
    // A good with exactly zero stock gets the coefficient doubled, 1.5 becoming 3. Without a valid
    // coefficient the factor stays 1, whatever the stock.
    if (m_koefIr) koef = r.AtlikumsShow == 0 ? m_koef * 2 : m_koef;

    const double vieniba = iv.apalosana == 1   ? p.SKKASTE.value_or(0)
                           : iv.apalosana == 2 ? p.SKPALETE.value_or(0)
                                               : p.MIN_PASUT;
    // Rounds up to whole units: 25 with a unit of 12 gives 36. A zero or missing unit turns
    // rounding off and also avoids dividing by zero.
    auto noapalot = [&](double d) { return vieniba != 0 ? griesti(d / vieniba) * vieniba : d; };
    const int n = int(iv.no.daysTo(iv.lidz));

    double d = 0;
    if (iv.rezims == 1) {
        // A minimum of 20, stock of 8 and net open quantity of 5 give 17, which a unit of 12
        // raises to 24.
        d = noapalot(r.Minimums - r.AtlikumsShow + openNet);
    } else if (iv.rezims == 2 || iv.rezims == 4) {
        r.Realizets = iv.realizets ? iv.realizets->value(p.ISN, 0.0) : 0.0;
        r.PasutNoPirc = iv.rezims == 4 && iv.pircPasutijumi ? iv.pircPasutijumi->value(p.ISN, 0.0) : 0.0;
        d = *r.Realizets + *r.PasutNoPirc;
        // The period entered for the whole list overrides the good's own. If both are zero, the
        // total is used without scaling.
        const int periods = iv.pasPiegSk != 0 ? iv.pasPiegSk : int(p.PIEGSK);
        if (periods != 0) {
            // 60 sold over 30 days and a period of 14 give 28. Equal or reversed dates make n less
            // than 1, and the result is 0 instead of a division by zero.
            r.RealizetsPasutPerioda = n < 1 ? 0.0 : d / n * periods;
            d = *r.RealizetsPasutPerioda;
        }
        // Negative stock counts as zero here, so it does not raise the order.
        d = d * koef - (r.AtlikumsShow > 0 ? r.AtlikumsShow : 0.0);
        if (iv.nemtNostJauPasutito) d -= piegadatajiem;
        if (d <= 0)
            d = 0;
        else
            d = noapalot(d < p.MIN_PASUT ? p.MIN_PASUT : d);
    } else {
        r.Realizets = iv.realizets ? iv.realizets->value(p.ISN, 0.0) : 0.0;
        // This branch covers a single day's average, not a period, and applies no minimum order.
        r.RealizetsPasutPerioda = n < 1 ? 0.0 : *r.Realizets / n;
        d = *r.RealizetsPasutPerioda * koef - r.AtlikumsShow;
        d = d <= 0 ? 0.0 : noapalot(d);
    }

    // Stock of 30 against 60 sold, with PIEGSK 14, gives 1.0. Mode 1 never fills Realizets and so
    // shows NA, as does a good with no sales, which would otherwise divide by zero.
    r.NedeluSkaits = !r.Realizets || *r.Realizets == 0
                         ? QStringLiteral("NA")
                         : core::formatFloat(u"0.0", r.AtlikumsShow / *r.Realizets * p.PIEGSK / 7);
    // Mode 1 can arrive here below zero when stock exceeds the minimum.
    if (d < 0) d = 0;
    // Done after unit rounding, because a fractional unit or none at all can leave a part of a
    // piece: 7.5 becomes 8.
    if (p.GABALPRECE.trimmed() == QLatin1String("T")) d = griesti(d);
    r.Daudzums = d;
    r.JauPasutits = piegadatajiem;
    // Uses the final quantity, so 36 on pallets of 48 shows 0.75; without a pallet size the field
    // is left unset.
    if (p.SKPALETE && *p.SKPALETE != 0) r.DaudzumsPeletes = d / *p.SKPALETE;
    return r;
}
