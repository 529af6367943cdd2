// Project finance over a year of 100,000 payments and 100,000 orders of 100 clients with 50,000 of
// them attached to a tree of 2,000 projects (one root, 40 projects under it, 49 under each of those,
// every tenth an added-cost item): the candidate list of the year, and a totals refresh of the root
// (its whole subtree), each beside the bare SQL that reads the same rows, the sides taken in turn.
// bench_projects [database]: a new database is built and filled each run; runs offscreen.
#include "../BenchDataModule.h"
#include "platform/db/Query.h"
#include "reports/projekti/KopsummasDati.h"
#include "reports/projekti/PiesaistesDati.h"
#include "reports/projekti/ProjektiDati.h"
#include <cstdio>

namespace {

constexpr int dokumenti = 100000, piesaistes = 25000, reizes = 5;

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
    for (const char* i : {"O_PROJ_IZM_ISPROJEKTS", "O_PROJ_IZM_TABULA", "N_PROJEKTS_ISPARENT"})
        izpildit(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
}

void rinda(const char* nosaukums, int rindas, const AbuLaiki& l) {
    std::printf("bench_projects: %-34s %7d rows  ours %8.1f / %8.1f ms  bare %8.1f / %8.1f ms (min / median)  "
                "ratio of medians %.2fx\n",
                nosaukums, rindas, l.minA, l.medA, l.minB, l.medB, l.medB > 0 ? l.medA / l.medB : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule b(argc, argv, QStringLiteral("projects.fdb"), piepildit, BenchDb::Fresh, true);
        db::Connection& c = b.c();
        const QDate no(2023, 1, 1), lidz(2023, 12, 31);

        // the candidate list: both kinds, unattached, the whole year
        KandidatuAtlase a;
        a.no = no;
        a.lidz = lidz;
        size_t kandidati = 0;
        int bare = 0;
        const db::Params p{{QStringLiteral("N"), QDateTime(no, QTime(0, 0))},
                           {QStringLiteral("L"), QDateTime(lidz, QTime(23, 59, 59))}};
        const AbuLaiki k = laiki(
            reizes, [&] { kandidati = Kandidati(c, a).size(); },
            [&] {
                bare = lasitVisas(c,
                                  QStringLiteral("SELECT K.GNOS, A.ISN, COALESCE(A.APMAKS_SUM, 0) + COALESCE(A.PARPALIKUM, 0), "
                                                 "CAST(A.APMAKS_DOK AS VARCHAR(15)), A.APMAKS_DAT, A.SANEM_IZR, 1, "
                                                 "K.ISPROJFIN_CONST, K.ISN FROM O_APMAKS A JOIN N_KLIENT K ON K.ISN = "
                                                 "A.ISKLIENT WHERE A.APMAKS_DAT BETWEEN :N AND :L UNION SELECT K.GNOS, "
                                                 "O.ISN, O.KOPSUMMA, O.NR_PAVADZ, O.DATUMS, O.PIEGADPIRCEJS, 2, "
                                                 "K.ISPROJFIN_CONST, K.ISN FROM O_PASPAV O JOIN N_KLIENT K ON K.ISN = "
                                                 "O.ISKLIENT WHERE O.DATUMS BETWEEN :N AND :L ORDER BY 5"),
                                  p);
                for (const char* t : {"O_APMAKS", "O_PASPAV"})
                    bare += lasitVisas(c,
                                       QStringLiteral("SELECT I.ISTABULA, SUM(I.SUMMAS_DALA), I.SUMMA_FLAG, P.GNOS FROM "
                                                      "O_PROJ_IZM I JOIN N_PROJEKTS P ON P.ISN = I.ISPROJEKTS WHERE "
                                                      "I.TABULA = '%1' GROUP BY I.ISTABULA, I.SUMMA_FLAG, P.GNOS")
                                           .arg(QLatin1String(t)));
            });
        std::printf("candidates listed: %zu\n", kandidati);
        rinda("candidate list, a year", bare, k);

        // a totals refresh of the root: its subtree, the attached list, added costs and ratios
        const qint64 sakne = db::scalar<qint64>(c, QStringLiteral("SELECT ISN FROM N_PROJEKTS WHERE GNOS = 'Sakne'"));
        size_t piesaistitie = 0;
        const AbuLaiki t = laiki(
            reizes,
            [&] {
                const QList<qint64> saraksts = ProjektaApakskoks(c, sakne, {0});
                const auto rindas = PiesaistitieDokumenti(c, saraksts, no, lidz, PiesaistuKartiba::Noklusejums);
                Kopsummas(c, sakne, no, lidz, true, rindas, 10);
                piesaistitie = rindas.size();
            },
            [&] {
                bare = lasitVisas(c, QStringLiteral("WITH RECURSIVE T (ISN) AS (SELECT ISN FROM N_PROJEKTS WHERE ISN = "
                                                    ":S UNION ALL SELECT P.ISN FROM N_PROJEKTS P JOIN T ON P.ISPARENT = "
                                                    "T.ISN) SELECT ISN FROM T"),
                                  {{QStringLiteral("S"), sakne}});
                bare += lasitVisas(c,
                                   QStringLiteral("SELECT K.GNOS, A.APMAKS_DAT, A.APMAKS_DOK, I.SUMMAS_DALA, I.ISN FROM "
                                                  "O_PROJ_IZM I JOIN O_APMAKS A ON A.ISN = I.ISTABULA JOIN N_KLIENT K ON "
                                                  "K.ISN = A.ISKLIENT WHERE I.TABULA = 'O_APMAKS' AND A.APMAKS_DAT "
                                                  "BETWEEN :N AND :L UNION ALL SELECT K.GNOS, O.DATUMS, O.NR_PAVADZ, "
                                                  "I.SUMMAS_DALA, I.ISN FROM O_PROJ_IZM I JOIN O_PASPAV O ON O.ISN = "
                                                  "I.ISTABULA JOIN N_KLIENT K ON K.ISN = O.ISKLIENT WHERE I.TABULA = "
                                                  "'O_PASPAV' AND O.DATUMS BETWEEN :N AND :L"),
                                   p);
            });
        std::printf("attachments listed: %zu\n", piesaistitie);
        rinda("totals refresh, 2,000 projects", bare, t);
    });
}
