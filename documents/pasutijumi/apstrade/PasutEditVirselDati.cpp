/*
 * Loads order lines of a chosen period by goods or by department, totals their approved
 * quantities, and writes changed quantities back. One selection, VirselAtlase, runs through the
 * reads: vsNosacijumi turns it into SQL conditions and parameters, which are appended to the
 * shared joins in vsNo. The goods list comes first, and a goods picked from it is passed on to
 * read and save its department rows. Rows carry the key of their order line, and key 0 marks a row
 * with no line yet. The saving functions ask for the user's rights before they touch the database.
 */
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <map>

namespace {

// The supplier, group and (for the goods tab) department conditions; values as parameters, keys as
// parsed integers.
QString vsNosacijumi(const VirselAtlase& a, db::Params& p, bool piegadatajs, bool nodalas) {
    // The period is half-open, up to the day after Lidz, so orders with a time of day on the last
    // date still count. Each condition starts with AND and relies on the text before it already
    // having a WHERE.
    QString s = QStringLiteral(" AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ");
    p.set(QStringLiteral("NO"), a.No);
    p.set(QStringLiteral("LIDZ"), a.Lidz.addDays(1));
    if (piegadatajs) {
        // Mode 1 looks at whom the order was placed with, any other mode at the supplier on the
        // goods' card. The two can pick different lines of the same goods.
        s += a.PiegadatajuRezims == 1 ? QStringLiteral(" AND H.ISKLIENT = :PIEG")
                                      : QStringLiteral(" AND G.ISPRKLIENT = :PIEG");
        p.set(QStringLiteral("PIEG"), a.Piegadatajs);
    }
    if (!a.Grupa.isEmpty()) {
        // The bars on both sides make the key match whole: 12 is found in |3|12| but not in |112|.
        s += QStringLiteral(" AND D.GRUPA CONTAINING :GRUPA");
        p.set(QStringLiteral("GRUPA"), QLatin1Char('|') + a.Grupa + QLatin1Char('|'));
    }
    // An empty department list adds no condition and so means every department; IN () would not be
    // valid SQL.
    if (nodalas && !a.Nodalas.empty())
        s += QStringLiteral(" AND H.ISNODALA IN (%1)").arg(db::keyListSql(a.Nodalas));
    return s;
}

// WHERE 1 = 1 lets any number of AND conditions follow, even none. The joins are inner, so a line
// whose goods or department is missing drops out of the lists and the sums alike.
const char* const vsNo = " FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC G ON G.ISN = "
                         "L.ISPRECE JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE 1 = 1";
// COALESCE counts an order with a null flag as not a web order; a bare comparison with null would
// drop it.
const char* const vsNeWeb = " AND COALESCE(H.WEB_PASUTIJUMS, 'F') <> 'T'";

// The expression goes into the SQL as text, so it must come from the code; values from the user
// belong in p.
double vsSumma(db::Connection& c, const QString& izteiksme, const QString& nosacijumi, const db::Params& p) {
    return db::scalar<double>(
        c, QStringLiteral("SELECT SUM(%1)").arg(izteiksme) + QLatin1String(vsNo) + nosacijumi, p, 0.0);
}

// The supplier's total by the goods' supplier whatever the mode: the same for every goods.
double vsPiegadatajaSumma(db::Connection& c, const VirselAtlase& a) {
    // Works on a copy because only this sum ignores the mode; the caller's selection stays as it
    // was. The group condition still applies.
    VirselAtlase pec = a;
    pec.PiegadatajuRezims = 0;
    db::Params p;
    const QString n = vsNosacijumi(pec, p, true, false);
    // COALESCE keeps lines without a discount in the total, since SUM skips null terms. The
    // percentage is added to 1, so a price cut has to be a negative ATLAIDE.
    return vsSumma(c, QStringLiteral("L.APSTIPRIN_DAUDZ * L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100)"), n,
                   p);
}

// A department's approved quantity of a goods over the period, web orders left out or not; one
// prepared statement for all the rows of a list.
class vsApstiprinats {
public:
    // Only the period is taken from the selection: supplier, group and department list don't limit
    // this quantity.
    vsApstiprinats(db::Connection& c, const VirselAtlase& a, bool bezWeb)
        : m_q(c, QStringLiteral("SELECT SUM(L.APSTIPRIN_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                                "L.ISPASPAV WHERE L.ISPRECE = :PRECE AND H.ISNODALA = :N AND H.DATUMS >= :NO "
                                "AND H.DATUMS < :LIDZ") +
                     (bezWeb ? QLatin1String(vsNeWeb) : QLatin1String())),
          m_a(a) {}
    double operator()(int prece, int nodala) {
        m_q.setParam(u"PRECE", prece);
        m_q.setParam(u"N", nodala);
        m_q.setParam(u"NO", m_a.No);
        m_q.setParam(u"LIDZ", m_a.Lidz.addDays(1));
        m_q.open();
        // SUM without GROUP BY returns exactly one row even when no line matches, so the field is
        // read without an eof test.
        const double v = m_q.field(0).asDouble();
        m_q.close();
        return v;
    }

private:
    db::Query m_q;
    // Held by reference, so the selection must outlive this object.
    const VirselAtlase& m_a;
};

// Fills only the fields both row lists share, by column name, so a query passed here must return
// all six names. The caller sets the rest from the same record.
void vsLasitRindu(db::Query& q, VirselRinda& r) {
    r.ISN = q.field(u"ISN").asInt();
    r.ISPASPAV = q.field(u"ISPASPAV").asInt();
    r.ISNODALA = q.field(u"ISNODALA").asInt();
    r.ISPRECE = q.field(u"ISPRECE").asInt();
    r.DAUDZUMS = q.field(u"DAUDZUMS").asDouble();
    r.APSTIPRIN_DAUDZ = q.field(u"APSTIPRIN_DAUDZ").asDouble();
}

} // namespace

// Text that doesn't parse gives an empty list instead of an error. Used as a selection's Nodalas,
// an empty list means no restriction by department.
std::vector<qint64> VirselNodaluSaraksts(const QString& saraksts) {
    try {
        return db::parseKeyList(saraksts);
    } catch (const core::Error&) {
        return {};
    }
}

// Gives the exact number of cases and the quantity in whole cases. With 12 in a case, 50 gives
// 4.17 and 48; a half goes to the even number, so 30 is 2.5 cases and gives 24. A case size of 0
// returns the empty result instead of dividing by it.
VirselKastes VirselKastesNo(double daudzums, double skKaste) {
    if (skKaste == 0) return {};
    const double kastes = daudzums / skKaste;
    return {kastes, core::roundHalfEven(kastes, 0) * skKaste};
}

// In mode 1 the supplier condition picks which goods are listed, but their quantities still cover
// orders placed with anyone. That needs a second, wider query, merged in by goods key.
std::vector<VirselPrece> VirselPreces(db::Connection& c, const VirselAtlase& a) {
    db::Params p;
    const QString kolonnas = QStringLiteral(
        "G.ISN, G.ARTIKULS, G.GNOS, G.NEWIEPCENA, G.MERVIENIBA, G.SKKASTE, G.SKKASTELIELA, "
        "G.SKPALETE, G.MIN_PASUT, G.PIEGSK, G.NODOKLIS, G.ISDEPOZITATARA, G.DEPOZITATARADAUDZUMS");
    // by the goods' supplier the list's lines are the very lines every figure sums: one grouped pass
    const bool vienaReize = a.PiegadatajuRezims != 1;
    // ORDER BY 3, 1 means name, then key, by position. The sums follow the 13 shared columns as
    // fields 13 to 15, so a column added to kolonnas shifts them and the indexes below.
    const QString sql =
        vienaReize
            ? QStringLiteral("SELECT ") + kolonnas +
                  QStringLiteral(", SUM(L.APSTIPRIN_DAUDZ), SUM(L.APSTIPRIN_DAUDZ - L.DAUDZUMS), "
                                 "SUM(L.APSTIPRIN_DAUDZ * L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100))") +
                  QLatin1String(vsNo) + vsNosacijumi(a, p, true, false) + QStringLiteral(" GROUP BY ") +
                  kolonnas + QStringLiteral(" ORDER BY 3, 1")
            : QStringLiteral("SELECT DISTINCT ") + kolonnas + QLatin1String(vsNo) +
                  vsNosacijumi(a, p, true, false) + QStringLiteral(" ORDER BY 3, 1");
    std::vector<VirselPrece> r;
    // Approved quantity and correction by goods key, filled by either path and read in the last
    // loop.
    std::map<int, std::pair<double, double>> summas;
    std::optional<double> kopa;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        VirselPrece x;
        x.ISPRECE = q.field(0).asInt();
        x.ARTIKULS = q.field(1).asString().trimmed();
        x.PRECE = q.field(2).asString().trimmed();
        x.NEWIEPCENA = q.field(3).asDouble();
        x.MERVIENIBA = q.field(4).asString().trimmed();
        x.SKKASTE = q.field(5).asDouble();
        x.SKKASTELIELA = q.field(6).asDouble();
        x.SKPALETE = q.field(7).asDouble();
        x.MIN_PASUT = q.field(8).asDouble();
        x.PIEGSK = q.field(9).asDouble();
        x.NODOKLIS = q.field(10).asDouble();
        x.ISDEPOZITATARA = q.field(11).asInt();
        x.DEPOZITATARADAUDZUMS = q.field(12).asDouble();
        if (vienaReize) {
            summas[x.ISPRECE] = {q.field(13).asDouble(), q.field(14).asDouble()};
            // Adds up the value of every listed goods, which makes the supplier's total without
            // another query.
            kopa = kopa.value_or(0) + q.field(15).asDouble();
        }
        r.push_back(x);
    }
    q.close();
    // the header figures of every goods at once: one grouped sum instead of a query per goods
    std::optional<double> summa;
    // With Atrais set the total stays empty, which is different from a total of 0.
    if (!a.Atrais) summa = vienaReize ? kopa.value_or(0) : vsPiegadatajaSumma(c, a);
    if (!vienaReize) {
        db::Params gp;
        // Leaves the supplier out on purpose, so the result may hold goods that aren't listed; the
        // lookup below passes over them.
        const QString n = vsNosacijumi(a, gp, false, false);
        db::Query g(c, QStringLiteral(
                           "SELECT L.ISPRECE, SUM(L.APSTIPRIN_DAUDZ), SUM(L.APSTIPRIN_DAUDZ - L.DAUDZUMS)") +
                           QLatin1String(vsNo) + n + QStringLiteral(" GROUP BY L.ISPRECE"));
        g.setParams(gp);
        for (g.open(); !g.eof(); g.next())
            summas[g.field(0).asInt()] = {g.field(1).asDouble(), g.field(2).asDouble()};
    }
    for (VirselPrece& x : r) {
        x.SummaBezPVN = summa;
        if (!a.Atrais) x.IepCena = x.NEWIEPCENA;
        const auto s = summas.find(x.ISPRECE);
        x.PasutitsKopa = s == summas.end() ? 0 : s->second.first;
        // The correction is approved minus ordered: 10 ordered and 8 approved gives -2.
        x.Korigetais = s == summas.end() ? 0 : s->second.second;
        x.Iepakojumi = VirselKastesNo(x.PasutitsKopa, x.SKKASTE).Iepakojums;
    }
    return r;
}

// Recomputes for one goods the figures VirselPreces fills for the whole list, for use after a
// change. The two must keep the same conditions, or a figure would jump when its row is refreshed.
void VirselPrecesSkaitli(db::Connection& c, const VirselAtlase& a, VirselPrece& x) {
    if (!a.Atrais) {
        x.SummaBezPVN = vsPiegadatajaSumma(c, a);
        x.IepCena = x.NEWIEPCENA;
    } else {
        // Clears values left from an earlier load, so the row matches what the list shows when
        // Atrais is set.
        x.SummaBezPVN.reset();
        x.IepCena.reset();
    }
    // every department's lines of the goods, web orders too
    db::Params p;
    const QString n = vsNosacijumi(a, p, false, false) + QStringLiteral(" AND L.ISPRECE = :PRECE");
    p.set(QStringLiteral("PRECE"), x.ISPRECE);
    db::Query q(c, QStringLiteral("SELECT SUM(L.APSTIPRIN_DAUDZ), SUM(L.APSTIPRIN_DAUDZ - L.DAUDZUMS)") +
                       QLatin1String(vsNo) + n);
    q.setParams(p);
    q.open();
    x.PasutitsKopa = q.field(0).asDouble();
    x.Korigetais = q.field(1).asDouble();
    x.Iepakojumi = VirselKastesNo(x.PasutitsKopa, x.SKKASTE).Iepakojums;
}

std::vector<VirselRinda> VirselNodalasRindas(db::Connection& c, const VirselAtlase& a,
                                             const VirselPrece& pr) {
    db::Params p;
    // No supplier condition here: the goods is already chosen, and its lines from orders to any
    // supplier are shown. The line key ends the sort, so several lines of one department keep a
    // steady order.
    const QString sql = QStringLiteral("SELECT D.KARTIBA, D.GNOS AS NODALA, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, "
                                       "H.ISNODALA, L.ISN, L.ISPASPAV, L.ISPRECE") +
                        QLatin1String(vsNo) + vsNosacijumi(a, p, false, true) + QLatin1String(vsNeWeb) +
                        QStringLiteral(" AND L.ISPRECE = :PRECE ORDER BY D.KARTIBA, D.GNOS, L.ISN");
    p.set(QStringLiteral("PRECE"), pr.ISPRECE);
    std::vector<VirselRinda> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        VirselRinda x;
        vsLasitRindu(q, x);
        x.KARTIBA = q.field(u"KARTIBA").asInt();
        x.NODALA = q.field(u"NODALA").asString().trimmed();
        x.SKKASTE = pr.SKKASTE;
        x.MIN_PASUT = pr.MIN_PASUT;
        r.push_back(x);
    }
    q.close();
    // the department's whole approved quantity of the goods in the period, web orders and other
    // lists' departments alike
    vsApstiprinats b(c, a, false);
    for (VirselRinda& x : r) {
        // The figure belongs to the department, not the line: two lines of one department with 10
        // and 14 approved both show the cases for 24.
        x.Kastes = VirselKastesNo(b(pr.ISPRECE, x.ISNODALA), pr.SKKASTE);
        if (!a.Atrais) {
            x.Minimums = pr.MIN_PASUT;
            // Stock is looked up once per row, a cost that Atrais avoids.
            x.Atlikums = TekosaisAtlikums(c, pr.ISPRECE, x.ISNODALA, QStringLiteral("K"));
        }
    }
    return r;
}

std::vector<VirselNodala> VirselNodalas(db::Connection& c, const VirselAtlase& a) {
    db::Params p;
    // The key is part of DISTINCT, so two departments with the same name and order number stay
    // separate. The selection's own department list isn't applied.
    const QString sql = QStringLiteral("SELECT DISTINCT D.KARTIBA, D.GNOS, D.ISN") + QLatin1String(vsNo) +
                        vsNosacijumi(a, p, true, false) + QLatin1String(vsNeWeb) +
                        QStringLiteral(" ORDER BY 1, 2");
    std::vector<VirselNodala> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(2).asInt(), q.field(0).asInt(), q.field(1).asString().trimmed()});
    return r;
}

std::vector<VirselRinda> VirselNodalasPreces(db::Connection& c, const VirselAtlase& a, int nodala) {
    // The department is given directly, so the group filter is dropped; otherwise a department
    // outside the group would come back empty.
    VirselAtlase bezGrupas = a;
    bezGrupas.Grupa.clear();
    db::Params p;
    const QString sql =
        QStringLiteral("SELECT G.ARTIKULS, G.GNOS AS PRECE, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, "
                       "L.ISPRECE, L.ISN, L.ISPASPAV, H.ISNODALA, G.SKKASTE, G.MIN_PASUT") +
        QLatin1String(vsNo) + vsNosacijumi(bezGrupas, p, true, false) + QLatin1String(vsNeWeb) +
        QStringLiteral(" AND H.PIEGADPIRCEJS = 1 AND H.ISNODALA = :N ORDER BY G.ARTIKULS, G.GNOS, L.ISN");
    p.set(QStringLiteral("N"), nodala);
    std::vector<VirselRinda> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        VirselRinda x;
        vsLasitRindu(q, x);
        x.ARTIKULS = q.field(u"ARTIKULS").asString().trimmed();
        x.PRECE = q.field(u"PRECE").asString().trimmed();
        x.SKKASTE = q.field(u"SKKASTE").asDouble();
        x.MIN_PASUT = q.field(u"MIN_PASUT").asDouble();
        r.push_back(x);
    }
    q.close();
    // Web orders are left out of the case figure here, while VirselNodalasRindas counts them, so
    // the two lists can differ for the same goods and department.
    vsApstiprinats b(c, a, true);
    for (VirselRinda& x : r) {
        x.Kastes = VirselKastesNo(b(x.ISPRECE, nodala), x.SKKASTE);
    }
    return r;
}

// Updates the row's line, or adds one to an existing order when the row has none. It never creates
// an order; false means there was none to take the line and nothing was written.
bool VirselSaglabatRindu(db::Connection& c, const Lietotajs& l, const VirselAtlase& a, const VirselPrece& pr,
                         const VirselRinda& r, double apstiprinats) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    if (r.ISN != 0) {
        VirselSaglabatDaudzumus(c, l, r.ISN, r.DAUDZUMS, apstiprinats);
        return true;
    }
    // only an order to the chosen supplier of the row's department takes a new line; not a web order,
    // whose lines the rows leave out, so the line typed would vanish from the list
    const int galva =
        r.ISNODALA == 0
            ? 0
            : db::scalar<int>(
                  c,
                  QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV H WHERE ISNODALA = :N AND "
                                 "PIEGADPIRCEJS = 1 AND ISKLIENT = :K AND DATUMS >= :NO AND "
                                 "DATUMS < :LIDZ") +
                      QLatin1String(vsNeWeb) + QStringLiteral(" ORDER BY DATUMS DESC, ISN DESC"),
                  {{"N", r.ISNODALA}, {"K", a.Piegadatajs}, {"NO", a.No}, {"LIDZ", a.Lidz.addDays(1)}}, 0);
    // The search takes the latest order of the period, the higher key winning on equal dates. A
    // row without a department ends here too.
    if (galva == 0) return false;
    db::SaveScope s(c);
    // The ordered quantity is 0 because nobody ordered this line, so all of it counts as
    // correction: 6 approved shows as +6.
    db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS, NODOKLIS, ATLAIDE, "
                       "ATKR_DAUDZ, APSTIPRIN_DAUDZ) VALUES (:H, :P, :C, 0, :N, 0, 0, :A) RETURNING ISN"),
        {{"H", galva},
         {"P", pr.ISPRECE},
         {"C", pr.IepCena.value_or(0)},
         {"N", pr.NODOKLIS},
         {"A", apstiprinats}});
    s.commit();
    return true;
}

void VirselSaglabatDaudzumus(db::Connection& c, const Lietotajs& l, int rinda, double daudzums,
                             double apstiprinats) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    db::SaveScope s(c);
    // Both quantities are overwritten, so a caller changing only the approved one must pass the
    // ordered one back, as VirselSaglabatRindu does.
    db::Query q(c,
                QStringLiteral("UPDATE O_PASPRC SET DAUDZUMS = :D, APSTIPRIN_DAUDZ = :A WHERE ISN = :ISN"));
    q.setParam(u"D", daudzums);
    q.setParam(u"A", apstiprinats);
    q.setParam(u"ISN", rinda);
    q.exec();
    s.commit();
}

// Sets the approved quantity of the given rows to 0 and takes the matching packaging off the same
// orders. Without pr only the goods lines change. All rows share one commit, so goods and
// packaging are saved together.
void VirselDzestApstiprinato(db::Connection& c, const Lietotajs& l, const std::vector<VirselRinda>& rindas,
                             const VirselPrece* pr) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    db::SaveScope s(c);
    db::Query nulle(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = 0 WHERE ISN = :ISN"));
    for (const VirselRinda& r : rindas) {
        // Rows already at 0 have no packaging left to take off, and key 0 has no line to update.
        // The quantity is the one loaded into the row, not reread.
        if (r.APSTIPRIN_DAUDZ == 0 || r.ISN == 0) continue;
        nulle.setParam(u"ISN", r.ISN);
        nulle.exec();
        if (!pr || pr->ISDEPOZITATARA <= 0) continue;
        // the packaging that went with the goods on the same order shrinks with it
        double q = r.APSTIPRIN_DAUDZ * (pr->DEPOZITATARADAUDZUMS < 1 ? 1 : pr->DEPOZITATARADAUDZUMS);
        // The packaging lines are read in full and the query closed before any is changed, so the
        // updates can't disturb the reading.
        std::vector<std::pair<int, double>> tara;
        db::Query t(c, QStringLiteral(
                           "SELECT ISN, APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISPASPAV = :H AND ISPRECE = :P "
                           "AND APSTIPRIN_DAUDZ > 0 ORDER BY ISN"));
        t.setParam(u"H", r.ISPASPAV);
        t.setParam(u"P", pr->ISDEPOZITATARA);
        for (t.open(); !t.eof(); t.next())
            tara.emplace_back(t.field(0).asInt(), t.field(1).asDouble());
        t.close();
        for (const auto& [isn, apst] : tara) {
            if (q <= 0) break;
            // Takes the amount off line by line, never below 0. For 12 pieces and lines of 5 and
            // 10, the first becomes 0 and leaves 7, the second becomes 3. Anything still left
            // after the last line is dropped.
            const double jauns = apst >= q ? apst - q : 0;
            q = apst >= q ? 0 : q - apst;
            db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = :A WHERE ISN = :ISN"));
            u.setParam(u"A", jauns);
            u.setParam(u"ISN", isn);
            u.exec();
        }
    }
    s.commit();
}

// Changes the goods' card, so it asks for rights to goods rather than orders, and the new size
// applies to every order. Case figures are worked out on loading, so rows already loaded keep the
// old ones until read again.
void VirselSaglabatKasti(db::Connection& c, const Lietotajs& l, int prece, double skKaste) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    db::SaveScope s(c);
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET SKKASTE = :S WHERE ISN = :ISN"));
    q.setParam(u"S", skKaste);
    q.setParam(u"ISN", prece);
    q.exec();
    s.commit();
}

namespace {
// Expects the key in the first column and the text in the second.
std::vector<std::pair<int, QString>> vsSaraksts(db::Connection& c, const QString& sql, const db::Params& p) {
    std::vector<std::pair<int, QString>> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
    return r;
}
} // namespace

std::vector<std::pair<int, QString>> VirselKlientuGrupas(db::Connection& c) {
    // The key as second sort term keeps groups with equal names in a fixed order.
    return vsSaraksts(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLGRUP ORDER BY GNOS, ISN"), {});
}

// The group must match exactly: no value stands for all groups, and a supplier whose group is null
// is never listed.
std::vector<std::pair<int, QString>> VirselPiegadataji(db::Connection& c, int grupa) {
    return vsSaraksts(
        c,
        QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' AND ISKLGRUPA = :G ORDER "
                       "BY GNOS, ISN"),
        {{"G", grupa}});
}
