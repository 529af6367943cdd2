-- The sums of the days before the data reduction's cut day made a run of goods keys at a time, each run a
-- unit of its own with the clerk's progress line and Stop between two: over every key at once the step
-- ran a minute at full size without a sign. A run deletes a key's years before the cut before it unmarks
-- the years left, so the rows that go are not rewritten first (a full size's two million year sums were
-- each updated and then deleted in one transaction, leaving index entries of both versions for the fold
-- after it to walk).
SET TERM ^ ;

-- The month and year sums of the goods keys PRECE_NO to PRECE_LIDZ once the ledger holds no row dated before DATUMS:
-- the months and years wholly before it hold nothing, a month or year it cuts is recounted from its ledger
-- rows, and the balance rows go (every year sum unmarked), to be made anew by the next fold from the year
-- sums that are left. The same sums as a rebuild of the ledger, whatever the rows the deleted lines had
-- written; run again over the same keys it changes nothing.
CREATE PROCEDURE ZV_KUSTIBU_SUMMAS_PIRMS_PRECEM (DATUMS TIMESTAMP, PRECE_NO INTEGER, PRECE_LIDZ INTEGER)
AS
DECLARE VARIABLE M TIMESTAMP;
DECLARE VARIABLE G SMALLINT;
DECLARE VARIABLE GS TIMESTAMP;
BEGIN
  M = ZV_MENESIS(DATUMS);
  G = EXTRACT(YEAR FROM DATUMS);
  -- the keys' own rows through the goods indexes ("+ 0" keeps the year indexes out of the plan): the year,
  -- day and mark indexes would read every key's rows of the period for each run
  DELETE FROM O_KUSTIBU_MENESI WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND MENESIS < :M;
  IF (DATUMS > M) THEN
  BEGIN
    DELETE FROM O_KUSTIBU_MENESI WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND MENESIS = :M;
    INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA)
      SELECT ISPRECE, ISNODALA, :M, NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), SUM(IEP_SUMMA), SUM(PARD_SUMMA)
        FROM O_KUSTIBAS
       WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND DATUMS >= :M AND DATUMS < DATEADD(1 MONTH TO :M)
         AND VEIDS BETWEEN 1 AND 6
       GROUP BY ISPRECE, ISNODALA, NELEGALIZ, ISSERTIF;
  END
  DELETE FROM O_KUSTIBU_GADI WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND GADS + 0 < :G;
  DELETE FROM O_KUSTIBU_LIDZ WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ;
  UPDATE O_KUSTIBU_GADI SET IEKLAUTS = NULL WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND IEKLAUTS IS NOT NULL;
  IF (EXTRACT(MONTH FROM DATUMS) > 1 OR DATUMS > M) THEN
  BEGIN
    GS = DATEADD(1 - EXTRACT(MONTH FROM M) MONTH TO M);
    DELETE FROM O_KUSTIBU_GADI WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND GADS + 0 = :G;
    INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                                CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN)
      SELECT ISPRECE, :G, VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA), SUM(PARD_SUMMA),
             SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0))
        FROM O_KUSTIBAS
       WHERE ISPRECE BETWEEN :PRECE_NO AND :PRECE_LIDZ AND DATUMS >= :GS AND DATUMS < DATEADD(1 YEAR TO :GS)
         AND VEIDS BETWEEN 1 AND 6
       GROUP BY ISPRECE, VEIDS, NELEGALIZ;
  END
END^

-- Every key at once, as before, for a caller that holds the whole step in one unit.
ALTER PROCEDURE ZV_KUSTIBU_SUMMAS_PIRMS (DATUMS TIMESTAMP)
AS
BEGIN
  EXECUTE PROCEDURE ZV_KUSTIBU_SUMMAS_PIRMS_PRECEM(:DATUMS, -2147483648, 2147483647);
END^

SET TERM ; ^
