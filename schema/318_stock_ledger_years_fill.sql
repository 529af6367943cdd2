-- The year sums counted once from the stock ledger as it stands, and the ledger's rows of the
-- period's years reached through an index of their year (the part of the period's year before it,
-- and the period itself, over all departments). The index is on the year alone so that no other read
-- of the ledger, which goes by goods or department and date, is steered to it.
INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA,
                            IEP_PVN, PARD_PVN, CENAS_PVN)
SELECT ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA),
       SUM(PARD_SUMMA), SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
       SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)), SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0))
  FROM O_KUSTIBAS WHERE VEIDS BETWEEN 1 AND 6
 GROUP BY ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ;

CREATE INDEX O_KUSTIBAS_GADS ON O_KUSTIBAS COMPUTED BY (EXTRACT(YEAR FROM DATUMS));
