// The settlement of goods of the first department over June 2024 and over 2024 (all five document
// reports and the summary), the journal of accompanying documents over the same periods and the agents'
// bonuses by waybills over 2024, on the shared report data set (bench_reportdata), each prepared whole
// (queries, figures, pages) beside bare SQL reading the same rows in a read-only snapshot of its own. The
// data set names no agents: the run gives 2024's waybills one of twenty agents with a bonus percentage,
// committed for the run and taken away at its end (and at its start, after a run that did not finish).
// bench_report_settlement [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/waybills/PavPrNorekins.h"
#include "reports/waybills/PrAgentuAtskBonusiForm.h"
#include "reports/waybills/PrPrecSanDokForm.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int reizes = 3;
const char* const bench = "bench_report_settlement";
using atskaisuDati::izpilditSaglabajot;

void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = NULL, AGENTS_BONUSS = NULL WHERE ISAGENTS IN "
                          "(SELECT ISN FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-'"));
}

db::Params periods(const QDate& no, const QDate& lidz) {
    return {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
            {QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0))}};
}

// The settlement's rows by hand: each kind's documents of the period with their client and department,
// and the signed sums of those before it, for the departments of the list.
QStringList NorekinaSql(const QString& nodalas) {
    const QString n = nodalas;
    return {
        QStringLiteral(
            "SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, D.GNOS, H.DAT_SANEM, H.KOPSUMMA, H.BEZPVNSUMMA, "
            "H.PARDKOPSUMMA, H.PARDBEZPVNSUMMA FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
            "LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ AND "
            "H.ISNODALA IN (%1) ORDER BY H.DAT_SANEM, H.NR_PAVADZ")
            .arg(n),
        QStringLiteral(
            "SELECT SUM(H.BEZPVNSUMMA), SUM(H.KOPSUMMA), SUM(H.PARDBEZPVNSUMMA), SUM(H.PARDKOPSUMMA) FROM "
            "O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DAT_SANEM < :DATNO AND H.ISNODALA "
            "IN (%1)")
            .arg(n),
        QStringLiteral(
            "SELECT K.GNOS, H.NR_PAVADZ, D.GNOS, H.DATUMS, H.KOPSUMMA, H.BEZPVNSUMMA, H.IEPBEZPVNSUMMA, "
            "H.IEPPVNSUMMA FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON "
            "D.ISN = H.ISNODALA WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALA IN (%1) ORDER "
            "BY H.DATUMS, H.NR_PAVADZ")
            .arg(n),
        QStringLiteral(
            "SELECT SUM(H.IEPBEZPVNSUMMA), SUM(H.IEPPVNSUMMA), SUM(H.BEZPVNSUMMA), SUM(H.KOPSUMMA) FROM "
            "O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DATUMS < :DATNO AND H.ISNODALA IN "
            "(%1)")
            .arg(n),
        QStringLiteral(
            "SELECT A.GNOS, B.GNOS, H.DATUMS, H.NR_PAVADZ, -H.KOPSUMMA, -H.IEPBEZPVNSUMMA, H.ISN FROM "
            "O_PARPAV H LEFT JOIN N_DEPART A ON A.ISN = H.ISNODALANO LEFT JOIN N_DEPART B ON B.ISN = "
            "H.ISNODALAUZ WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALANO IN (%1) UNION "
            "SELECT A.GNOS, B.GNOS, H.DATUMS, H.NR_PAVADZ, H.KOPSUMMA, H.IEPBEZPVNSUMMA, H.ISN FROM "
            "O_PARPAV H LEFT JOIN N_DEPART A ON A.ISN = H.ISNODALANO LEFT JOIN N_DEPART B ON B.ISN = "
            "H.ISNODALAUZ WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALAUZ IN (%1) ORDER BY 3, "
            "4, 7")
            .arg(n),
        QStringLiteral(
            "SELECT SUM(IEPBEZPVNSUMMA), SUM(IEPPVNSUMMA), SUM(BEZPVNSUMMA), SUM(KOPSUMMA) FROM O_PARPAV "
            "WHERE DATUMS < :DATNO AND ISNODALANO IN (%1)")
            .arg(n),
        QStringLiteral(
            "SELECT SUM(IEPBEZPVNSUMMA), SUM(IEPPVNSUMMA), SUM(BEZPVNSUMMA), SUM(KOPSUMMA) FROM O_PARPAV "
            "WHERE DATUMS < :DATNO AND ISNODALAUZ IN (%1)")
            .arg(n),
        QStringLiteral(
            "SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, D.GNOS, H.DATUMS, H.FROM_WHAT, H.KOPSUMMA, "
            "H.BEZPVNSUMMA, H.IEPBEZPVNSUMMA, H.IEPPVNSUMMA FROM O_ATGPAV H JOIN N_KLIENT K ON K.ISN = "
            "H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DATUMS <= :DATLIDZ AND "
            "H.ISNODALA IN (%1) ORDER BY H.DATUMS, H.NR_PAVADZ")
            .arg(n),
        QStringLiteral(
            "SELECT H.NR_PAVADZ, D.GNOS, H.DATUMS, S.ARPVN, S.PVN FROM O_PARCPV H LEFT JOIN N_DEPART D ON "
            "D.ISN = H.ISNODALA LEFT JOIN PARCENPAVSUM(H.ISN) S ON 1 = 1 WHERE H.DATUMS <= :DATLIDZ AND "
            "COALESCE(H.PZ_VEIDS, 0) = 0 AND H.ISNODALA IN (%1) ORDER BY H.DATUMS, H.NR_PAVADZ")
            .arg(n),
    };
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        novakt(c);
        const atskaisuDati::RindasAtdot atdot([&c] { novakt(c); });
        izpilditSaglabajot(
            c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
                              "INSERT INTO N_AGENTS (GNOS) VALUES ('BENCH-' || :I); I = I + 1; END END"));
        const int agents = db::scalar<int>(
            c, QStringLiteral("SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-'"));
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1 + MOD(ISN, 20), AGENTS_BONUSS = 2 + "
                              "MOD(ISN, 3) WHERE DATUMS BETWEEN '01.01.2024' AND '31.12.2024'")
                   .arg(agents));
        atskaisuDati::indeksuStatistika(c);

        const QString nodalas = atskaisuDati::sarakstsNo(1);
        const auto keys = [&](const char* kolonna) {
            std::vector<db::Value> k{qint64(atskaisuDati::pirmaNodala)};
            return db::Condition().add(QString::fromLatin1(kolonna), db::Op::In, k);
        };
        const struct {
            const char* nosaukums;
            QDate no, lidz;
        } periodi[] = {{"month", QDate(2024, 6, 1), QDate(2024, 6, 30)},
                       {"year", QDate(2024, 1, 1), QDate(2024, 12, 31)}};

        if (ietvert("settlement")) {
            TPavPrNorekins k(c);
            for (const auto& p : periodi) {
                k.Izvele.No = p.no;
                k.Izvele.Lidz = p.lidz;
                k.Izvele.Nodalas = keys("ISNODALA");
                k.Izvele.NodalasNo = keys("ISNODALANO");
                k.Izvele.NodalasUz = keys("ISNODALAUZ");
                int lapas = 0;
                const db::Params par = periods(p.no, p.lidz);
                const QStringList sql = NorekinaSql(nodalas);
                const AbuLaiki l = laiki(
                    reizes, [&] { lapas = int(k.PavPrNorekins.prepare().pages.size()); },
                    [&] {
                        const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                        for (const QString& s : sql) {
                            // each statement with the period ends it names
                            db::Params sava;
                            for (const auto& [n, v] : par.items())
                                if (s.contains(QLatin1Char(':') + n)) sava.set(n, v);
                            lasitVisas(c, s, sava, tr.get());
                        }
                    });
                std::printf("settlement of goods, %s: %d pages\n", p.nosaukums, lapas);
                atskaisuDati::rinda(bench,
                                    p.no.month() == p.lidz.month() ? "settlement of goods, June 2024"
                                                                   : "settlement of goods, 2024",
                                    l);
            }
        }
        if (ietvert("journal")) {
            TPrPrecSanDok f(c);
            for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "NodaluAtlaseUZ"})
                f.UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
            f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), keys("ISNODALA"));
            // the department's receipts, sales and returns to suppliers and every transfer of the period,
            // each with its sums without VAT split into the part of goods free of VAT (its lines' sum,
            // to cents) and the rest, the VAT, the total, the discount and the natural resource and
            // excise duties; the sales' and returns' split sends a cent or two of rounding to one side
            struct Dala {
                const char* sql;
                int veids;
            };
            const Dala dalas[] = {
                {"SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, H.INTERPAVNR, K.REGNR, H.KOPSUMMA, H.BEZPVNSUMMA, "
                 "H.PVNSUMMA, COALESCE(H.DABAS_RES, 0) + COALESCE(H.AKCIZ_NOD, 0), (SELECT "
                 "COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.ATLAIDE, 0) / 100)), 0) FROM O_PRECE R "
                 "WHERE R.ISPAVADZ = H.ISN AND R.NODOKLIS = 0), (SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * "
                 "COALESCE(R.ATLAIDE, 0) / 100), 0) FROM O_PRECE R WHERE R.ISPAVADZ = H.ISN) FROM O_PAVADZ H "
                 "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ AND "
                 "H.ISNODALA IN (%1)",
                 1},
                {"SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, H.ISN, K.REGNR, H.KOPSUMMA, H.BEZPVNSUMMA, "
                 "H.PVNSUMMA, 0, (SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / "
                 "100)), 0) FROM O_PRCOUT R WHERE R.ISPAVOUT = H.ISN AND R.NODOKLIS = 0), (SELECT "
                 "COALESCE(SUM(R.CENA * R.DAUDZUMS * COALESCE(R.PIECENOJ, 0) / 100), 0) FROM O_PRCOUT R "
                 "WHERE "
                 "R.ISPAVOUT = H.ISN) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DATUMS "
                 "BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALA IN (%1)",
                 2},
                {"SELECT D.GNOS, H.NR_PAVADZ, NULL, H.ISN, NULL, H.KOPSUMMA, H.BEZPVNSUMMA, H.PVNSUMMA, 0, "
                 "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS), 0) FROM O_PARPRC R WHERE R.ISPARVPAV = H.ISN "
                 "AND "
                 "R.NODOKLIS = 0), 0 FROM O_PARPAV H JOIN N_DEPART D ON D.ISN = H.ISNODALAUZ WHERE H.DATUMS "
                 "BETWEEN :DATNO AND :DATLIDZ",
                 3},
                {"SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, H.ISN, K.REGNR, H.KOPSUMMA, H.BEZPVNSUMMA, "
                 "H.PVNSUMMA, 0, (SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / "
                 "100)), 0) FROM O_ATGPRC R WHERE R.ISATGPAV = H.ISN AND R.NODOKLIS = 0), 0 FROM O_ATGPAV H "
                 "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.FROM_WHAT = 1 AND H.DATUMS BETWEEN :DATNO "
                 "AND "
                 ":DATLIDZ AND H.ISNODALA IN (%1)",
                 4}};
            for (const auto& p : periodi) {
                f.UzstaditPeriodu(p.no, p.lidz);
                const db::Params par = periods(p.no, p.lidz);
                atskaisuDati::salidzinat(
                    bench, reizes, c, f,
                    p.no.month() == p.lidz.month() ? "journal, June 2024" : "journal, 2024",
                    {"ShKlients", "NrSerija", "INTERPAVNR", "PVNNeapliek", "PVNApliekami", "shBezPVN",
                     "shPvnSumma", "shKopSumma", "AtlaidesSumma", "DabasAkciz"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        QStringList out;
                        for (const Dala& d : dalas)
                            for (const auto& r : atskaisuDati::lasitRindas(
                                     c, QString::fromLatin1(d.sql).replace(QStringLiteral("%1"), nodalas),
                                     par, &tr)) {
                                const double bez = r[6].toDouble();
                                double neapl = core::roundMoney(r[9].toDouble()), apl = bez - neapl;
                                if (d.veids == 2 || d.veids == 4) {
                                    if (std::abs(neapl) < 0.02) apl = bez, neapl = 0;
                                    if (std::abs(apl) < 0.02) neapl = bez, apl = 0;
                                }
                                out << atskaisuDati::drukasRinda(
                                    maskas,
                                    {d.veids == 3 ? r[0].toString()
                                                  : r[0].toString() + QStringLiteral(" / ") + r[4].toString(),
                                     r[1].toString() + u' ' + r[2].toString(), r[3].toString(), neapl, apl,
                                     core::roundMoney(bez), core::roundMoney(r[7].toDouble()),
                                     core::roundMoney(r[5].toDouble()), r[10].toDouble(), r[8].toDouble()});
                            }
                        return out;
                    });
            }
        }
        if (ietvert("bonuses")) {
            TPrAgentuAtskBonusi f(c);
            for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "AgentuAtlase"})
                f.UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
            f.UzstaditPeriodu(QDate(2024, 1, 1), QDate(2024, 12, 31));
            const QString sql = QStringLiteral(
                "SELECT H.ISN, H.DATUMS, H.NR_PAVADZ, K.GNOS, H.KOPSUMMA, A.GNOS, H.AGENTS_BONUSS, "
                "(COALESCE(H.BEZPVNSUMMA, 0) - COALESCE(H.CITAS_IZM, 0)) / 100 * COALESCE(H.AGENTS_BONUSS, "
                "0), B.GNOS, H.AGENTS2_BONUSS, (COALESCE(H.BEZPVNSUMMA, 0) - COALESCE(H.CITAS_IZM, 0)) / 100 "
                "* "
                "COALESCE(H.AGENTS2_BONUSS, 0), H.ISAGENTS, H.ISAGENTS2 FROM O_PAVOUT H JOIN N_KLIENT K ON "
                "K.ISN = H.ISKLIENT JOIN N_AGENTS A ON A.ISN = H.ISAGENTS LEFT JOIN N_AGENTS B ON B.ISN = "
                "H.ISAGENTS2 WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ ORDER BY H.DATUMS, H.NR_PAVADZ, "
                "H.ISN");
            const db::Params par = periods(QDate(2024, 1, 1), QDate(2024, 12, 31));
            // each waybill with its agents' percentages and bonuses, and the summary's list of every
            // agent's bonus in the order the waybills first name them, with their total
            atskaisuDati::salidzinat(
                bench, reizes, c, f, "agents' bonuses by waybills, 2024",
                {"KLIENTS", "NR_PAVADZ", "KOPSUMMA", "AGENTS1", "AGENTS_BONUSS", "BONUSS_SUM", "AGENTS2",
                 "AGENTS2_BONUSS", "BONUSS_SUM2", "memAgentuSummas"},
                [&](db::Transaction& tr, const QStringList& maskas) {
                    QStringList out;
                    std::vector<std::pair<qint64, std::pair<QString, double>>> agenti;
                    const auto pievienot = [&agenti](const db::Value& k, const db::Value& vards,
                                                     double bonuss) {
                        if (k.isNull() || k.toInt64() == 0) return;
                        for (auto& [a, v] : agenti)
                            if (a == k.toInt64()) {
                                v = {vards.toString(), v.second + bonuss};
                                return;
                            }
                        agenti.push_back({k.toInt64(), {vards.toString(), bonuss}});
                    };
                    for (const auto& r : atskaisuDati::lasitRindas(c, sql, par, &tr)) {
                        out << atskaisuDati::drukasRinda(
                            maskas, {r[3].toString(), r[2].toString(), r[4].isNull() ? 0.0 : r[4].toDouble(),
                                     r[5].toString(), atskaisuDati::drukasVertiba(r[6]), r[7].toDouble(),
                                     r[8].toString(), atskaisuDati::drukasVertiba(r[9]), r[10].toDouble(),
                                     QString()});
                        pievienot(r[11], r[5], r[7].toDouble());
                        pievienot(r[12], r[8], r[10].toDouble());
                    }
                    QStringList saraksts;
                    double kopa = 0;
                    for (const auto& [a, v] : agenti) {
                        saraksts << v.first.left(42).leftJustified(42) +
                                        QString::asprintf("=%9.2f", v.second);
                        kopa += v.second;
                    }
                    saraksts << QString(52, u'-')
                             << QStringLiteral("Kopā").leftJustified(42) + QString::asprintf("=%9.2f", kopa);
                    out << QStringLiteral("|||||||||") + saraksts.join(u'\n').trimmed();
                    return out;
                },
                {rep::BandKind::Detail, rep::BandKind::Summary});
        }
    });
}
