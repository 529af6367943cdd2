// 200 ticked orders against 200 ticked sales waybills with 100,000 lines on each side, and the order
// editor's goods tab over 5,000 goods of one supplier with every figure, each beside a bare doing the
// same work: for the comparison both sides' lines read plainly and every waybill line paired with every
// order line of its goods in memory, for the goods tab one grouped statement. Every row and figure is
// checked equal to the bare's before timing; five rounds, the sides in turn, medians.
// bench_order_comparison [database]: the database is filled once and reused.
#include "../reportdata/ReportData.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaDati.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace {

// 200 documents of 500 lines make 100,000 lines a side. Over 5000 goods that is 20 lines for each
// of the goods on each side, hence 20 x 20 x 5000 = 2,000,000 pairs for the comparison.
constexpr int dokumenti = 200, rindasDokumenta = 500, preces = 5000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE S0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
DECLARE W INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T') RETURNING ISN INTO :K0;
  INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES ('Piegādātājs', 'T') RETURNING ISN INTO :S0;
  WHILE (I < %3) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, SKKASTE, NEWIEPCENA, MIN_PASUT)
      VALUES ('Prece ' || :I, 'A' || LPAD(:I, 5, '0'), 1, :S0, 12, 1.5, 24);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS)
      VALUES ('P' || :I, CAST('01.12.2026' AS DATE) + MOD(:I, 28), :K0, :N0, 1, 1, 2) RETURNING ISN INTO :H;
    INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, NELEGALIZ)
      VALUES ('W' || :I, CAST('01.12.2026' AS DATE) + MOD(:I, 28), :K0, :N0, 'F') RETURNING ISN INTO :W;
    J = 0;
    WHILE (J < %2) DO BEGIN
      INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS)
        VALUES (:H, :P0 + MOD(:I * %2 + :J, %3), 6, 6, 0, 2, 0, 21);
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ)
        VALUES (:W, :P0 + MOD(:I * %2 + :J + 7, %3), 6 + MOD(:J, 3), 2 + MOD(:J, 5) * 0.001, 0);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(dokumenti)
                    .arg(rindasDokumenta)
                    .arg(preces));
}

// The list goes straight into IN (...), so the table must hold at least one row: an empty list
// would not parse there.
QString atslegas(db::Connection& c, const QString& tabula) {
    QStringList k;
    db::Query q(c, QStringLiteral("SELECT ISN FROM %1").arg(tabula));
    for (q.open(); !q.eof(); q.next())
        k << QString::number(q.field(0).asInt());
    return k.join(QLatin1Char(','));
}

// A comparison row's shown fields, by which the two sides' rows are sorted and matched.
auto atslega(const SalidzinasanasRinda& x) {
    // std::tie holds references, not copies, so the result may be used only while x lives. The
    // four figures are left out because they are compared with a tolerance.
    return std::tie(x.ARTIKULS, x.PRECE, x.KLIENTS, x.ISPRECE, x.STATUSS, x.DATUMS, x.NR_PAVADZ, x.NODALA,
                    x.ISPAVADZ);
}

// Each arg call fills the lowest-numbered places still open, so the order of the chain is what
// ties the fields to %1 to %10.
QString apraksts(const SalidzinasanasRinda& x) {
    return QStringLiteral("%1 %2 status %3 waybill %4 %5 / %6: %7 / %8 ordered %9 / %10 on the waybill")
        .arg(x.ARTIKULS, x.KLIENTS)
        .arg(x.STATUSS)
        .arg(x.ISPAVADZ)
        .arg(x.NR_PAVADZ, x.NODALA)
        .arg(x.DAUDZUMS)
        .arg(x.SUMMA)
        .arg(x.PZ_DAUDZUMS)
        .arg(x.PZ_SUMMA);
}

// The tolerance is relative to a, with an absolute floor of 1e-6 for values below 1. At 20,000 a
// difference of 0.02 still passes. NaN never counts as equal.
bool vienads(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a));
}

// Where the two sides' rows first differ, in words; empty when alike.
std::string atskiriba(std::vector<SalidzinasanasRinda> musu, std::vector<SalidzinasanasRinda> bare) {
    // Both vectors are taken by value, so sorting leaves the caller's rows in their own order.
    // Rows are then matched by position, which relies on a key occurring once on a side, as the
    // figures have no part in the order.
    const auto pec = [](const auto& x, const auto& y) { return atslega(x) < atslega(y); };
    std::sort(musu.begin(), musu.end(), pec);
    std::sort(bare.begin(), bare.end(), pec);
    // Runs to the longer length so that surplus rows are noticed too. With 10 rows against 12, the
    // first ten are compared and i = 10 reports the bare's eleventh as left over.
    for (size_t i = 0; i < std::max(musu.size(), bare.size()); ++i) {
        if (i >= musu.size() || i >= bare.size())
            return QStringLiteral("%1 rows against the bare's %2; the first left over: %3")
                .arg(musu.size())
                .arg(bare.size())
                .arg(apraksts(i < musu.size() ? musu[i] : bare[i]))
                .toStdString();
        const auto &a = musu[i], &b = bare[i];
        // Keys must match exactly. The figures are sums that the two sides may add up in different
        // orders, so they need only agree within rounding.
        if (atslega(a) != atslega(b) || !vienads(a.DAUDZUMS, b.DAUDZUMS) ||
            !vienads(a.PZ_DAUDZUMS, b.PZ_DAUDZUMS) || !vienads(a.SUMMA, b.SUMMA) ||
            !vienads(a.PZ_SUMMA, b.PZ_SUMMA))
            return QStringLiteral("row %1: ours %2, bare %3")
                .arg(i)
                .arg(apraksts(a), apraksts(b))
                .toStdString();
    }
    return {};
}

// The comparison by hand: both sides' lines read plainly with their names, every waybill line paired
// with every order line of its goods in memory, the one-sided goods summed per document.
std::vector<SalidzinasanasRinda> bareSalidzinajums(db::Connection& c, const QString& pasutijumi,
                                                   const QString& pavadzimes) {
    // The members are filled by position from a braced list below; a change in their order must be
    // made there as well.
    struct Pasut {
        int prece, klients, nodala;
        QString gnos, artikuls, kgnos, ngnos, nr;
        QDate datums;
        double daudz, cena;
    };
    // Unlike an order line it carries its document's key, because rows with a waybill show
    // ISPAVADZ while order-only rows show 0 there.
    struct Pz {
        int prece;
        qint64 isn;
        QString gnos, artikuls, kgnos, ngnos, nr;
        QDate datums;
        double daudz, cena, summa;
    };
    std::vector<Pasut> o;
    std::vector<Pz> w;
    QHash<int, QString> klienti, nodalas;
    // The left joins keep lines whose client or department is not found; an inner join would lose
    // their quantities.
    db::Query q(c,
                QStringLiteral("SELECT L.ISPRECE, G.GNOS, G.ARTIKULS, K.GNOS, N.GNOS, H.ISKLIENT, "
                               "H.ISNODALA, H.DATUMS, H.NR_PAVADZ, L.DAUDZUMS, L.CENA FROM O_PASPRC L JOIN "
                               "O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC G ON G.ISN = L.ISPRECE LEFT "
                               "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART N ON N.ISN = "
                               "H.ISNODALA WHERE L.ISPASPAV IN (%1)")
                    .arg(pasutijumi));
    for (q.open(); !q.eof(); q.next())
        o.push_back({q.field(0).asInt(), q.field(5).asInt(), q.field(6).asInt(),
                     q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                     q.field(3).asString().trimmed(), q.field(4).asString().trimmed(),
                     q.field(8).asString().trimmed(), q.field(7).asDate(), q.field(9).asDouble(),
                     q.field(10).asDouble()});
    db::Query p(c,
                QStringLiteral("SELECT W.ISPRECE, G.GNOS, G.ARTIKULS, K.GNOS, N.GNOS, WH.ISN, WH.DATUMS, "
                               "WH.NR_PAVADZ, W.DAUDZUMS, W.CENA, W.PIECENOJ, W.SKONTO_ATL FROM O_PRCOUT W "
                               "JOIN O_PAVOUT WH ON WH.ISN = W.ISPAVOUT JOIN N_KLPREC G ON G.ISN = "
                               "W.ISPRECE LEFT JOIN N_KLIENT K ON K.ISN = WH.ISKLIENT LEFT JOIN N_DEPART N "
                               "ON N.ISN = WH.ISNODALA WHERE W.ISPAVOUT IN (%1)")
                    .arg(pavadzimes));
    for (p.open(); !p.eof(); p.next()) {
        const double d = p.field(8).asDouble(), cena = p.field(9).asDouble();
        // The line's sum applies both percentages as additions: price 2, quantity 7, PIECENOJ 10
        // and SKONTO_ATL -5 give 2 x 1.10 x 7 x 0.95 = 14.63.
        w.push_back(
            {p.field(0).asInt(), p.field(5).asInt64(), p.field(1).asString().trimmed(),
             p.field(2).asString().trimmed(), p.field(3).asString().trimmed(),
             p.field(4).asString().trimmed(), p.field(7).asString().trimmed(), p.field(6).asDate(), d, cena,
             cena * (1 + p.field(10).asDouble() / 100) * d * (1.00 + p.field(11).asDouble() / 100.00)});
    }
    // The map points into o, so o must not grow or be reordered from here on. It is built only
    // after the reading has finished.
    std::multimap<int, const Pasut*> pecPreces;
    QSet<int> pzPreces;
    for (const Pasut& x : o)
        pecPreces.emplace(x.prece, &x);
    for (const Pz& x : w)
        pzPreces.insert(x.prece);
    // The key holds all the descriptive fields, with the waybill's key last and 0 for orders.
    // Order lines are therefore summed by date and number, not by the order's own key, while two
    // waybills with the same number stay apart.
    std::map<std::tuple<QDate, QString, int, QString, QString, QString, QString, qint64>, SalidzinasanasRinda>
        vienpusejas;
    for (const Pasut& x : o) {
        if (pzPreces.contains(x.prece)) continue;
        // A new entry starts with zero figures. The right-hand side is built from the old r before
        // the assignment, so the sums grow: two lines of 6 at price 2 leave 12 and 24. Status 1
        // marks goods found on the orders only.
        auto& r = vienpusejas[{x.datums, x.nr, x.prece, x.gnos, x.artikuls, x.kgnos, x.ngnos, 0}];
        r = {x.prece,
             x.gnos,
             x.artikuls,
             x.kgnos,
             r.DAUDZUMS + x.daudz,
             0,
             r.SUMMA + x.cena * x.daudz,
             0,
             x.datums,
             x.nr,
             1,
             x.ngnos,
             0};
    }
    for (const Pz& x : w) {
        // The mirror case, status 2: goods on the waybills only, with the order's quantity and sum
        // left at 0.
        if (pecPreces.count(x.prece)) continue;
        auto& r = vienpusejas[{x.datums, x.nr, x.prece, x.gnos, x.artikuls, x.kgnos, x.ngnos, x.isn}];
        r = {x.prece,  x.gnos, x.artikuls, x.kgnos, 0,    r.PZ_DAUDZUMS + x.daudz, 0, r.PZ_SUMMA + x.summa,
             x.datums, x.nr,   2,          x.ngnos, x.isn};
    }
    // the pairs, summed per waybill, goods, and the order's client and department
    std::map<std::tuple<qint64, int, int, int, int>, SalidzinasanasRinda> pari;
    // A line counts once for every partner it meets, so the sums are those of the pairs, not of
    // the documents. In the filled data a waybill line of 7 meets 20 order lines of 6 and gives
    // one row with 120 ordered against 140 on the waybill.
    for (const Pz& x : w) {
        const auto [no, lidz] = pecPreces.equal_range(x.prece);
        for (auto i = no; i != lidz; ++i) {
            const Pasut& y = *i->second;
            for (int statuss : {3, 4}) {
                // Status 3 collects pairs whose quantities differ, status 4 those whose prices
                // differ by more than 0.005; one pair may count in both. 6 at 2.000 against 7 at
                // 2.001 enters status 3 only.
                if (statuss == 3 ? y.daudz == x.daudz : std::abs(y.cena - x.cena) <= 0.005) continue;
                // The client and department are the order's, while the date and number shown come
                // from the waybill. One waybill can thus give several rows for the same goods.
                auto& r = pari[{x.isn, x.prece, y.klients, y.nodala, statuss}];
                r = {x.prece,
                     x.gnos,
                     x.artikuls,
                     y.kgnos,
                     r.DAUDZUMS + y.daudz,
                     r.PZ_DAUDZUMS + x.daudz,
                     r.SUMMA + y.cena * y.daudz,
                     r.PZ_SUMMA + x.summa,
                     x.datums,
                     x.nr,
                     statuss,
                     y.ngnos,
                     x.isn};
            }
        }
    }
    std::vector<SalidzinasanasRinda> r;
    for (const auto& [k, v] : vienpusejas)
        r.push_back(v);
    for (const auto& [k, v] : pari)
        r.push_back(v);
    // a row equal to another in every shown field is shown once
    const auto visi = [](const SalidzinasanasRinda& x) {
        // References again, to the key and the four figures together, so that only full equality
        // makes two rows the same.
        return std::tuple_cat(atslega(x), std::tie(x.DAUDZUMS, x.PZ_DAUDZUMS, x.SUMMA, x.PZ_SUMMA));
    };
    // std::unique drops only neighbouring repeats, so the sort has to come first. Repeats can
    // arise because the pairs are grouped by client and department numbers but shown by name: two
    // departments with one name may give identical rows.
    std::sort(r.begin(), r.end(), [&](const auto& x, const auto& y) { return visi(x) < visi(y); });
    r.erase(std::unique(r.begin(), r.end(), [&](const auto& x, const auto& y) { return visi(x) == visi(y); }),
            r.end());
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("order_comparison.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Both key lists are read once outside the timing and handed to both sides, so the two
        // compare the same documents.
        const QString pasutijumi = atslegas(c, QStringLiteral("O_PASPAV"));
        const QString pavadzimes = atslegas(c, QStringLiteral("O_PAVOUT"));

        constexpr int reizes = 5;
        // Each call replaces these in full, so after the untimed pass they hold the rows that are
        // compared.
        std::vector<SalidzinasanasRinda> musu, bare;
        const auto salidzinat = [&] {
            musu = PasutPZSalidzinat(c, pasutijumi, pavadzimes, true, SalidzinasanasAtlase::Visas);
        };
        const auto tiesi = [&] { bare = bareSalidzinajums(c, pasutijumi, pavadzimes); };
        // each side once, untimed: every row and its four figures against the bare's
        salidzinat();
        tiesi();
        // A difference throws here, so no timing is printed for results that do not agree.
        if (const std::string k = atskiriba(musu, bare); !k.empty())
            throw std::runtime_error("order-waybill comparison: " + k);
        std::printf(
            "comparison of %d orders and %d waybills, %d lines each side: %zu rows, each equal to the "
            "bare's\n",
            dokumenti, dokumenti, dokumenti * rindasDokumenta, musu.size());
        atskaisuDati::rinda("bench_order_comparison", "order-waybill comparison",
                            laiki(reizes, salidzinat, tiesi));

        VirselAtlase a;
        // The bare query has the same month written into its text as a half-open range, up to but
        // not including 1 January 2027. The two must be changed together.
        a.No = QDate(2026, 12, 1);
        a.Lidz = QDate(2026, 12, 31);
        a.Piegadatajs =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE GNOS = 'Piegādātājs'"));
        // Hides the constant of the same name from here to the end of the function body.
        std::vector<VirselPrece> preces;
        std::vector<std::tuple<int, double, double>> barePreces;
        double bareSumma = 0;
        const auto virsel = [&] { preces = VirselPreces(c, a); };
        const auto virselTiesi = [&] {
            // the supplier's goods of the period's orders with their ordered and corrected quantities, and
            // the whole order's sum without VAT
            db::Query q(c, QStringLiteral(
                               "SELECT G.ISN, G.ARTIKULS, G.GNOS, G.NEWIEPCENA, G.SKKASTE, "
                               "SUM(L.APSTIPRIN_DAUDZ), SUM(L.APSTIPRIN_DAUDZ - L.DAUDZUMS), "
                               "SUM(L.APSTIPRIN_DAUDZ * L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100)) FROM "
                               "O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC G ON G.ISN = "
                               "L.ISPRECE WHERE H.DATUMS >= '01.12.2026' AND H.DATUMS < '01.01.2027' AND "
                               "G.ISPRKLIENT = :S GROUP BY G.ISN, G.ARTIKULS, G.GNOS, G.NEWIEPCENA, "
                               "G.SKKASTE ORDER BY G.GNOS, G.ISN"));
            q.setParam(u"S", a.Piegadatajs);
            // The lambda runs once for the check and again in the timed rounds; without the reset
            // the rows and the sum would pile up from call to call.
            barePreces.clear();
            bareSumma = 0;
            for (q.open(); !q.eof(); q.next()) {
                barePreces.emplace_back(q.field(0).asInt(), q.field(5).asDouble(), q.field(6).asDouble());
                // The sum of the goods' sums is that of the whole selection. The filled data gives
                // 100,000 lines x 6 x 2 = 1,200,000, with 120 ordered and 0 corrected for each of
                // the goods.
                bareSumma += q.field(7).asDouble();
            }
        };
        virsel();
        virselTiesi();
        // The loop below indexes both vectors with one i, so their lengths have to agree first.
        if (preces.size() != barePreces.size())
            throw std::runtime_error("editor's goods tab: " + std::to_string(preces.size()) +
                                     " goods against the bare's " + std::to_string(barePreces.size()));
        for (size_t i = 0; i < preces.size(); ++i) {
            const auto& [prece, pasutits, korigets] = barePreces[i];
            const VirselPrece& x = preces[i];
            // Rows are matched by position, so VirselPreces must return them by name and then key,
            // as the bare query does. Each of its rows carries the sum of the whole selection, and
            // a row without one counts as a difference, shown as -1 in the message.
            if (x.ISPRECE != prece || !vienads(x.PasutitsKopa, pasutits) ||
                !vienads(x.Korigetais, korigets) || !x.SummaBezPVN || !vienads(*x.SummaBezPVN, bareSumma))
                throw std::runtime_error(
                    QStringLiteral("editor's goods tab, row %1: goods %2 ordered %3, corrected %4, sum %5; "
                                   "bare goods %6 ordered %7, corrected %8, sum %9")
                        .arg(i)
                        .arg(x.ISPRECE)
                        .arg(x.PasutitsKopa)
                        .arg(x.Korigetais)
                        .arg(x.SummaBezPVN.value_or(-1))
                        .arg(prece)
                        .arg(pasutits)
                        .arg(korigets)
                        .arg(bareSumma)
                        .toStdString());
        }
        std::printf(
            "editor's goods tab: %zu goods, their ordered and corrected quantities and the sum equal to "
            "the bare's\n",
            preces.size());
        atskaisuDati::rinda("bench_order_comparison", "editor's goods tab, 5,000 goods",
                            laiki(reizes, virsel, virselTiesi));
    });
}
