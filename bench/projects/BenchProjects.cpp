// Project finance over a year of 100,000 payments and 100,000 orders of 100 clients with 50,000 of
// them attached to a tree of 2,000 projects (one root, 40 projects under it, 49 under each of those,
// every tenth an added-cost item): the candidate list of the year, and a totals refresh of the root
// (its whole subtree), each beside bare SQL giving the same documents and totals, checked equal before
// timing, the sides taken in turn.
// bench_projects [database]: a new database is built and filled each run; runs offscreen.
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "reports/projekti/KopsummasDati.h"
#include "reports/projekti/PiesaistesDati.h"
#include "reports/projekti/ProjektiDati.h"
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

// Each of the 25,000 steps attaches one payment and one order, which makes the 50,000 attachments.
// Steps take every fourth document, so the last offset is 24,999 * 4 = 99,996, still under the
// 100,000 filled. Raising piesaistes past a quarter of dokumenti would attach keys that no
// document has.
constexpr int dokumenti = 100000, piesaistes = 25000, reizes = 5;

// The later blocks work out keys as the lowest ISN plus an offset, so they count on rows getting
// consecutive keys in the order they are inserted. Of the 49 items under each project, those with
// J = 0, 10, 20, 30 and 40 are added-cost ones, 200 in all.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE R INTEGER; DECLARE P INTEGER;
BEGIN
  WHILE (I < 100) DO BEGIN
    INSERT INTO N_KLIENT (GNOS) VALUES ('Klients ' || :I);
    I = I + 1;
  END
  INSERT INTO N_PROJEKTS (GNOS, ISPARENT, ISAGENTS) VALUES ('Sakne', 0, 1) RETURNING ISN INTO :R;
  I = 0;
  WHILE (I < 40) DO BEGIN
    INSERT INTO N_PROJEKTS (GNOS, ISPARENT, ISAGENTS, UZCENOJUMS) VALUES ('Projekts ' || :I, :R, 1, 10)
      RETURNING ISN INTO :P;
    J = 0;
    WHILE (J < 49) DO BEGIN
      INSERT INTO N_PROJEKTS (GNOS, ISPARENT, ISAGENTS, PIESK_IZMAKSA)
        VALUES ('Darbs ' || :I || '-' || :J, :P, 1, IIF(MOD(:J, 10) = 0, 1, 0));
      J = J + 1;
    END
    I = I + 1;
  END
END)"));
    // MOD(:I, 365) spreads the documents over 1 January to 31 December 2023, so the year asked for
    // in main covers them all. One payment in three gets SANEM_IZR 2, which the totals count as
    // income, and the rest get 1, counted as an expense. Orders alternate between the two
    // directions.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE P INTEGER; DECLARE N INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K;
  SELECT MIN(ISN), COUNT(*) FROM N_PROJEKTS INTO :P, :N;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_APMAKS (APMAKS_DAT, ISKLIENT, SANEM_IZR, APMAKS_SUM, APMAKS_DOK)
      VALUES (DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2023' AS TIMESTAMP)), :K + MOD(:I, 100), IIF(MOD(:I, 3) = 0, 2, 1),
              10 + MOD(:I, 900), 'A-' || :I);
    INSERT INTO O_PASPAV (DATUMS, ISKLIENT, PIEGADPIRCEJS, KOPSUMMA, NR_PAVADZ)
      VALUES (DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2023' AS TIMESTAMP)), :K + MOD(:I, 100), IIF(MOD(:I, 2) = 0, 1, 2),
              20 + MOD(:I, 700), 'P-' || :I);
    I = I + 1;
  END
END)")
                    .arg(dokumenti));
    // every fourth document of each kind attached, by a percentage or by an amount
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE A INTEGER; DECLARE O INTEGER; DECLARE P INTEGER; DECLARE N INTEGER;
BEGIN
  SELECT MIN(ISN) FROM O_APMAKS INTO :A;
  SELECT MIN(ISN) FROM O_PASPAV INTO :O;
  SELECT MIN(ISN), COUNT(*) FROM N_PROJEKTS INTO :P, :N;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMA_FLAG, SUMMAS_DALA)
      VALUES (:P + MOD(:I * 7, :N), 'O_APMAKS', :A + :I * 4, MOD(:I, 2), IIF(MOD(:I, 2) = 0, 50, 5));
    INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMA_FLAG, SUMMAS_DALA)
      VALUES (:P + MOD(:I * 11, :N), 'O_PASPAV', :O + :I * 4, 0, 100);
    I = I + 1;
  END
END)")
                    .arg(piesaistes));
    // Firebird does not refresh an index's selectivity as rows are added, so without this the
    // optimizer would plan both sides' queries from figures taken before the fill.
    for (const char* i : {"O_PROJ_IZM_ISPROJEKTS", "O_PROJ_IZM_TABULA", "N_PROJEKTS_ISPARENT"})
        izpildit(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
}

// The candidate list as bare SQL: the period's payments and orders, the attachments of the period's
// documents summed per document and kind in one grouped read a table, each document's attached amount
// worked out here; the unattached ones as (kind, key, unattached cents), sorted.
using Kandidatam = std::tuple<int, qint64, qint64>;
// Takes the attachments first, into a hash, then walks the documents once and looks each one up,
// so no query runs per document. The result is sorted the same way as the other side's list, which
// lets main compare the two vectors directly.
std::vector<Kandidatam> bareKandidati(db::Connection& c, const db::Params& p) {
    // The first half of the key packs kind and flag as kind * 2 + flag: payments use 2 for
    // percentages and 3 for amounts, orders 4 and 5. The two kinds may share ISN values, so the
    // key alone would mix them.
    QHash<QPair<int, qint64>, double> summas;
    for (const auto& [veids, tabula, datums] :
         std::initializer_list<std::tuple<int, const char*, const char*>>{{1, "O_APMAKS", "APMAKS_DAT"},
                                                                          {2, "O_PASPAV", "DATUMS"}}) {
        // Table and column names cannot be bound as parameters, so they are spliced in from the
        // constants above, while the period stays bound. Grouping by document and flag adds up
        // several attachments of one document but keeps percentages apart from amounts, which
        // cannot be summed together.
        db::Query q(c, QStringLiteral(
                           "SELECT I.ISTABULA, I.SUMMA_FLAG, SUM(I.SUMMAS_DALA) FROM O_PROJ_IZM I JOIN %1 D "
                           "ON D.ISN = I.ISTABULA WHERE I.TABULA = '%1' AND D.%2 BETWEEN :N AND :L GROUP "
                           "BY 1, 2")
                           .arg(QLatin1String(tabula), QLatin1String(datums)));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            summas[{veids * 2 + q.field(1).asInt(), q.field(0).asInt64()}] = q.field(2).asDouble();
    }
    std::vector<Kandidatam> r;
    // The seventh column is a constant kind, 1 for payments and 2 for orders, and it is what leads
    // back to the right hash entries. The order by date leaves ties open, so it is not relied on
    // for the comparison.
    db::Query q(c,
                QStringLiteral("SELECT K.GNOS, A.ISN, COALESCE(A.APMAKS_SUM, 0) + COALESCE(A.PARPALIKUM, 0), "
                               "CAST(A.APMAKS_DOK AS VARCHAR(15)), A.APMAKS_DAT, A.SANEM_IZR, 1, "
                               "K.ISPROJFIN_CONST, K.ISN FROM O_APMAKS A JOIN N_KLIENT K ON K.ISN = "
                               "A.ISKLIENT WHERE A.APMAKS_DAT BETWEEN :N AND :L UNION SELECT K.GNOS, "
                               "O.ISN, O.KOPSUMMA, O.NR_PAVADZ, O.DATUMS, O.PIEGADPIRCEJS, 2, "
                               "K.ISPROJFIN_CONST, K.ISN FROM O_PASPAV O JOIN N_KLIENT K ON K.ISN = "
                               "O.ISKLIENT WHERE O.DATUMS BETWEEN :N AND :L ORDER BY 5"));
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        const int veids = q.field(6).asInt();
        const qint64 isn = q.field(1).asInt64();
        // A document without attachments finds nothing in the hash and value() gives 0 for it, so
        // its whole total stays unattached. For the first payment, a total of 10 with 50 percent
        // attached gives 10 / 100 * 50 = 5, leaving 5.
        const double summa = q.field(2).asDouble();
        // a percentage (flag 0) of the document's total, or an amount
        const double dala = summa / 100 * summas.value({veids * 2, isn}) + summas.value({veids * 2 + 1, isn});
        // Half a cent is the limit because a fully attached document can leave a tiny remainder in
        // floating point. Orders attached at 100 percent drop out here, as would a document
        // attached beyond its total. The rest are kept in whole cents so that they can be compared
        // exactly.
        if (summa - dala > 0.005) r.emplace_back(veids, isn, core::moneyCents(summa - dala));
    }
    std::sort(r.begin(), r.end());
    return r;
}

// A project's totals as bare SQL: its subtree, its attachments in the period signed, the added-cost
// projects' subtrees, and the root tree's expenses and the added costs in the period and the one before.
struct BareKopsummas {
    // Counts attachment rows, not documents: a document attached twice within the subtree counts
    // twice.
    int rindas = 0;
    // Expenses are held as negative sums and income as positive ones. Both ratios are plain
    // fractions, not percentages.
    double ienakumiFakts = 0, ienakumiProj = 0, izdevumiFakts = 0, izdevumiProj = 0, attiecibaTek = 0,
           attiecibaIepr = 0;
};
BareKopsummas bareKopsummas(db::Connection& c, qint64 sakne, const QDate& no, const QDate& lidz) {
    // The %1 takes the condition that picks the starting projects. UNION ALL keeps repeats, so a
    // project reached from two starting points comes out twice. A single root cannot cause that,
    // but the added-cost start can when one such project lies under another.
    const QString koks =
        QStringLiteral("WITH RECURSIVE T (ISN) AS (SELECT ISN FROM N_PROJEKTS WHERE %1 UNION ALL "
                       "SELECT P.ISN FROM N_PROJEKTS P JOIN T ON P.ISPARENT = T.ISN) ");
    const QString apmaksa = QStringLiteral("IIF(I.SUMMA_FLAG = 0, (COALESCE(A.APMAKS_SUM, 0) + "
                                           "COALESCE(A.PARPALIKUM, 0)) / 100 * I.SUMMAS_DALA, "
                                           "I.SUMMAS_DALA) * IIF(A.SANEM_IZR = 1, -1, 1)");
    // BETWEEN compares timestamps, so the end is the last millisecond of the last day. With
    // midnight there, documents entered later that day would be left out.
    const auto periods = [](const QDate& a, const QDate& b) {
        return db::Params{{QStringLiteral("N"), QDateTime(a, QTime(0, 0))},
                          {QStringLiteral("L"), QDateTime(b, QTime(23, 59, 59, 999))}};
    };
    BareKopsummas k;
    db::Params p = periods(no, lidz);
    p.set("S", sakne);
    db::Query q(c, koks.arg(QStringLiteral("ISN = :S")) + QStringLiteral("SELECT 1, ") + apmaksa +
                       QStringLiteral(
                           ", K.GNOS, A.APMAKS_DAT, CAST(A.APMAKS_DOK AS VARCHAR(15)), I.ISN, "
                           "K.ISPROJFIN_CONST, K.ISN, I.ISPROJEKTS, I.GNOS FROM T JOIN O_PROJ_IZM I ON "
                           "I.ISPROJEKTS = T.ISN JOIN O_APMAKS A ON A.ISN = I.ISTABULA JOIN N_KLIENT K ON "
                           "K.ISN = A.ISKLIENT WHERE I.TABULA = 'O_APMAKS' AND A.APMAKS_DAT BETWEEN :N AND "
                           ":L UNION ALL SELECT 2, IIF(I.SUMMA_FLAG = 0, A.KOPSUMMA / 100 * I.SUMMAS_DALA, "
                           "I.SUMMAS_DALA) * IIF(A.PIEGADPIRCEJS = 1, -1, 1), K.GNOS, A.DATUMS, "
                           "A.NR_PAVADZ, I.ISN, K.ISPROJFIN_CONST, K.ISN, I.ISPROJEKTS, I.GNOS FROM T JOIN "
                           "O_PROJ_IZM I ON "
                           "I.ISPROJEKTS = T.ISN JOIN O_PASPAV A ON A.ISN = I.ISTABULA JOIN N_KLIENT K ON "
                           "K.ISN = A.ISKLIENT WHERE I.TABULA = 'O_PASPAV' AND A.DATUMS BETWEEN :N AND :L"));
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        const double s = q.field(1).asDouble();
        // The kind picks actual figures (1, payments) or projected ones (2, orders), and the sign
        // picks income or expenses. The nested conditionals below yield the field itself, so the
        // += adds straight into it. A zero amount lands in expenses and changes nothing, but its
        // row is still counted.
        const bool apm = q.field(0).asInt() == 1;
        (s > 0 ? (apm ? k.ienakumiFakts : k.ienakumiProj) : (apm ? k.izdevumiFakts : k.izdevumiProj)) += s;
        ++k.rindas;
    }
    // the root's expenses and the added-cost trees' payments, each period in one read
    const auto summa = [&](const QString& kas, bool izdevumi, const QDate& a, const QDate& b) {
        db::Params pp = periods(a, b);
        // Only the root's condition names :S; the added-cost one starts from a flag and has no
        // such parameter to fill.
        if (kas.contains(QLatin1String(":S"))) pp.set("S", sakne);
        // DISTINCT drops the projects that the recursion reached more than once, so that no
        // attachment is summed twice. SUM over no rows is NULL in SQL, which the 0.0 passed last
        // is there to cover.
        return db::scalar<double>(
            c,
            koks.arg(kas) + QStringLiteral("SELECT SUM(") + apmaksa +
                QStringLiteral(") FROM (SELECT DISTINCT ISN FROM T) T JOIN O_PROJ_IZM I ON "
                               "I.ISPROJEKTS = T.ISN JOIN O_APMAKS A ON A.ISN = I.ISTABULA "
                               "WHERE I.TABULA = 'O_APMAKS' AND A.APMAKS_DAT BETWEEN :N AND :L") +
                (izdevumi ? QStringLiteral(" AND A.SANEM_IZR = 1") : QString()),
            pp, 0.0);
    };
    // Divides the added-cost trees' net payments, incoming ones included, by the root tree's
    // expenses alone. Both are signed, so -200 over -1,000 gives 0.2. A period without expenses
    // gives 0 instead of a division by zero, and the second query is then not run.
    const auto attieciba = [&](const QDate& a, const QDate& b) {
        const double izd = summa(QStringLiteral("ISN = :S"), true, a, b);
        return izd != 0 ? summa(QStringLiteral("PIESK_IZMAKSA = 1"), false, a, b) / izd : 0.0;
    };
    const auto [ieprNo, ieprLidz] = IeprieksejaisPeriods(no, lidz);
    k.attiecibaTek = attieciba(no, lidz);
    k.attiecibaIepr = attieciba(ieprNo, ieprLidz);
    return k;
}

// The first figure two sides give differently, named; empty when all are equal to the cent.
std::string atskiriba(const std::vector<std::pair<const char*, std::pair<double, double>>>& skaitli) {
    // Rounding to cents hides differences that come only from the order of floating-point
    // additions. Anything finer than a cent must be scaled up by the caller.
    for (const auto& [nosaukums, v] : skaitli)
        if (core::moneyCents(v.first) != core::moneyCents(v.second))
            return QStringLiteral("%1: ours %2, bare %3")
                .arg(QLatin1String(nosaukums))
                .arg(v.first, 0, 'f', 4)
                .arg(v.second, 0, 'f', 4)
                .toStdString();
    return {};
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // The fill looks up its keys by offset and main looks up the root by name, so both need a
        // database that was filled exactly once.
        BenchDataModule b(argc, argv, QStringLiteral("projects.fdb"), piepildit, BenchDb::Fresh, true);
        db::Connection& c = b.c();
        const QDate no(2023, 1, 1), lidz(2023, 12, 31);

        // the candidate list: both kinds, unattached, the whole year
        KandidatuAtlase a;
        a.no = no;
        a.lidz = lidz;
        std::vector<Kandidatam> musu, bare;
        const db::Params p{{QStringLiteral("N"), QDateTime(no, QTime(0, 0))},
                           {QStringLiteral("L"), QDateTime(lidz, QTime(23, 59, 59, 999))}};
        // The timing runs this repeatedly, so the list is emptied first. Turning the rows into
        // tuples and sorting them is part of the timed work, as it is inside bareKandidati.
        const auto kandidati = [&] {
            musu.clear();
            for (const Kandidats& k : Kandidati(c, a))
                musu.emplace_back(k.tabula == DokTabula::Apmaksa ? 1 : 2, k.isn,
                                  core::moneyCents(k.nepiesaistits()));
            std::sort(musu.begin(), musu.end());
        };
        const auto bareK = [&] { bare = bareKandidati(c, p); };
        kandidati();
        bareK();
        // Compares kind, key and cents of every entry. The message gives only the two counts,
        // which can be equal when the lists differ in an amount.
        if (musu != bare)
            throw std::runtime_error(
                QStringLiteral("the candidate lists differ: %1 documents against %2 bare")
                    .arg(musu.size())
                    .arg(bare.size())
                    .toStdString());
        std::printf("candidates listed: %zu, each document's unattached amount equal to the bare's\n",
                    musu.size());
        atskaisuDati::rinda("bench_projects", "candidate list, a year", laiki(reizes, kandidati, bareK));

        // a totals refresh of the root: its subtree, the attached list, added costs and ratios
        const qint64 sakne =
            db::scalar<qint64>(c, QStringLiteral("SELECT ISN FROM N_PROJEKTS WHERE GNOS = 'Sakne'"));
        ProjektaKopsummas k;
        size_t piesaistitie = 0;
        BareKopsummas bk;
        // The steps feed each other: the subtree's keys select the attached documents, and those
        // rows go into the totals. The row count is kept because the check below needs it after
        // the local list is gone.
        const auto kopsummas = [&] {
            const QList<qint64> saraksts = ProjektaApakskoks(c, sakne, {0});
            const auto rindas = PiesaistitieDokumenti(c, saraksts, no, lidz, PiesaistuKartiba::Noklusejums);
            k = Kopsummas(c, sakne, no, lidz, true, rindas, 10);
            piesaistitie = rindas.size();
        };
        const auto bareT = [&] { bk = bareKopsummas(c, sakne, no, lidz); };
        kopsummas();
        bareT();
        // The counts are compared first, since a missing attachment would otherwise show up only
        // as an unexplained difference in a sum. The ratios are multiplied by 10,000 because
        // atskiriba compares to the cent: 0.123456 becomes 1234.56, so differences from about a
        // millionth are seen.
        const std::string d =
            piesaistitie != size_t(bk.rindas)
                ? QStringLiteral("%1 attachments against %2 bare")
                      .arg(piesaistitie)
                      .arg(bk.rindas)
                      .toStdString()
                : atskiriba({{"actual income", {k.ienakumiFakts, bk.ienakumiFakts}},
                             {"projected income", {k.ienakumiProj, bk.ienakumiProj}},
                             {"actual expenses", {k.izdevumiFakts, bk.izdevumiFakts}},
                             {"projected expenses", {k.izdevumiProj, bk.izdevumiProj}},
                             {"added costs' ratio x 10,000", {k.attiecibaTek * 1e4, bk.attiecibaTek * 1e4}},
                             {"previous ratio x 10,000", {k.attiecibaIepr * 1e4, bk.attiecibaIepr * 1e4}}});
        if (!d.empty()) throw std::runtime_error("the root's totals differ: " + d);
        std::printf("attachments listed: %zu, the totals and added costs' ratios equal to the bare's\n",
                    piesaistitie);
        atskaisuDati::rinda("bench_projects", "totals refresh, 2,000 projects",
                            laiki(reizes, kopsummas, bareT));
    });
}
