-- The data reduction removes the ledger of the days before its cut day by set: the deleted lines'
-- triggers stand aside (ZOVADE_KUSTIBAS_KOPA), their ledger rows go a department at a time and the sums
-- of those days are then made as their rebuild leaves them. A deleted line's trigger removing its row
-- and that row's trigger writing two sum rows, which the closing fold then had to take away again, was
-- most of a reduction's time.
SET TERM ^ ;

-- The ledger rows of department ISNODALA dated before DATUMS, without their sums (the sums' trigger
-- stands aside for the statement only): for a job that makes the sums of those days itself.
CREATE PROCEDURE ZV_KUSTIBAS_DZEST_PIRMS (ISNODALA INTEGER, DATUMS TIMESTAMP)
RETURNS (DZESTI INTEGER)
AS
DECLARE VARIABLE BIJA VARCHAR(255);
DECLARE VARIABLE X INTEGER;
BEGIN
  BIJA = RDB$GET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE');
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', '1');
  BEGIN
    DELETE FROM O_KUSTIBAS WHERE ISNODALA = :ISNODALA AND DATUMS < :DATUMS;
    DZESTI = ROW_COUNT;
    -- a refused statement leaves no trigger standing aside in the transaction that goes on
    WHEN ANY DO
    BEGIN
      X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', :BIJA);
      EXCEPTION;
    END
  END
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', :BIJA);
END^

-- The month and year sums once the ledger holds no row dated before DATUMS: the months and years wholly
-- before it hold nothing, a month or year it cuts is recounted from its ledger rows, and the balance rows
-- go (every year sum unmarked), to be made anew by the next fold from the year sums that are left. The
-- same sums as a rebuild of the ledger, whatever the rows the deleted lines had written.
CREATE PROCEDURE ZV_KUSTIBU_SUMMAS_PIRMS (DATUMS TIMESTAMP)
AS
DECLARE VARIABLE M TIMESTAMP;
DECLARE VARIABLE G SMALLINT;
BEGIN
  M = ZV_MENESIS(DATUMS);
  G = EXTRACT(YEAR FROM DATUMS);
  DELETE FROM O_KUSTIBU_MENESI WHERE MENESIS < :M;
  IF (DATUMS > M) THEN
  BEGIN
    DELETE FROM O_KUSTIBU_MENESI WHERE MENESIS = :M;
    INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA)
      SELECT ISPRECE, ISNODALA, :M, NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), SUM(IEP_SUMMA), SUM(PARD_SUMMA)
        FROM O_KUSTIBAS
       WHERE EXTRACT(YEAR FROM DATUMS) = :G AND DATUMS >= :M AND DATUMS < DATEADD(1 MONTH TO :M)
         AND VEIDS BETWEEN 1 AND 6
       GROUP BY ISPRECE, ISNODALA, NELEGALIZ, ISSERTIF;
  END
  DELETE FROM O_KUSTIBU_LIDZ;
  UPDATE O_KUSTIBU_GADI SET IEKLAUTS = NULL WHERE IEKLAUTS IS NOT NULL;
  DELETE FROM O_KUSTIBU_GADI WHERE GADS < :G;
  IF (EXTRACT(MONTH FROM DATUMS) > 1 OR DATUMS > M) THEN
  BEGIN
    DELETE FROM O_KUSTIBU_GADI WHERE GADS = :G;
    INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                                CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN)
      SELECT ISPRECE, :G, VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA), SUM(PARD_SUMMA),
             SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0))
        FROM O_KUSTIBAS
       WHERE EXTRACT(YEAR FROM DATUMS) = :G AND VEIDS BETWEEN 1 AND 6
       GROUP BY ISPRECE, VEIDS, NELEGALIZ;
  END
END^

SET TERM ; ^
