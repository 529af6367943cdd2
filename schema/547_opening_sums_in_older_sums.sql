-- The opening waybill's month and year sums written over the older sums of the run's goods keys in the
-- order of their records, whatever goods item or department they were of: the sums step takes every one
-- of them away. Each opening sum over an older sum of its own goods item and department cost a page of
-- its own, every department's run reaching nearly every page of the sums again (at full size 75 s of the
-- ledger step's 134 s). A row is still inserted only where none is there to take.
SET TERM ^ ;

ALTER PROCEDURE ZV_KUSTIBAS_SANEMTAS_VIETA (ISPAVADZ INTEGER, NO_PRECE INTEGER, LIDZ_PRECE INTEGER)
AS
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE V SMALLINT;
DECLARE VARIABLE Q DOUBLE PRECISION;
DECLARE VARIABLE IEP DOUBLE PRECISION;
DECLARE VARIABLE PARD DOUBLE PRECISION;
DECLARE VARIABLE CEN DOUBLE PRECISION;
DECLARE VARIABLE F VARCHAR(1);
DECLARE VARIABLE S INTEGER;
DECLARE VARIABLE M TIMESTAMP;
DECLARE VARIABLE G SMALLINT;
DECLARE VARIABLE C INTEGER;
DECLARE VARIABLE IEPP DOUBLE PRECISION;
DECLARE VARIABLE PARDP DOUBLE PRECISION;
DECLARE VARIABLE CENP DOUBLE PRECISION;
DECLARE VARIABLE K CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE X INTEGER;
DECLARE VARIABLE M0 TIMESTAMP;
DECLARE VARIABLE G0 SMALLINT;
DECLARE VARIABLE BEIGAS SMALLINT = 0;
-- the older sums of the run's goods keys in the order of their records, which the sums step takes away
-- whatever they hold ("+ 0": not through the years' indexes, which would read every older year)
DECLARE MENESI CURSOR FOR (SELECT RDB$DB_KEY AS K FROM O_KUSTIBU_MENESI WHERE ISPRECE BETWEEN :NO_PRECE
                            AND :LIDZ_PRECE AND MENESIS < :M0);
DECLARE GADI CURSOR FOR (SELECT RDB$DB_KEY AS K FROM O_KUSTIBU_GADI WHERE ISPRECE BETWEEN :NO_PRECE
                          AND :LIDZ_PRECE AND GADS + 0 < :G0);
BEGIN
  SELECT ZV_MENESIS(DAT_SANEM), EXTRACT(YEAR FROM DAT_SANEM) FROM O_PAVADZ WHERE ISN = :ISPAVADZ
    INTO :M0, :G0;
  OPEN MENESI;
  -- the same sums as the rows' trigger writes, one row a key
  FOR SELECT ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), SUM(IEP_SUMMA),
             SUM(PARD_SUMMA)
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ AND ISPRECE BETWEEN :NO_PRECE AND :LIDZ_PRECE
       GROUP BY ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF
        INTO :P, :N, :M, :F, :S, :Q, :IEP, :PARD
  DO
  BEGIN
    K = NULL;
    IF (BEIGAS = 0) THEN
    BEGIN
      FETCH MENESI INTO :K;
      IF (ROW_COUNT = 0) THEN BEIGAS = 1;
    END
    IF (K IS NULL) THEN
      INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA,
                                    PARD_SUMMA)
        VALUES (:P, :N, :M, :F, :S, :Q, :IEP, :PARD);
    ELSE
      UPDATE O_KUSTIBU_MENESI SET ISPRECE = :P, ISNODALA = :N, MENESIS = :M, NELEGALIZ = :F, ISSERTIF = :S,
                                  DAUDZUMS = :Q, IEP_SUMMA = :IEP, PARD_SUMMA = :PARD
       WHERE RDB$DB_KEY = :K;
  END

  CLOSE MENESI;
  OPEN GADI;
  BEIGAS = 0;
  -- a year sum over a sum of the goods item of a year before the opening one, which the sums step takes away
  -- (its department's and the others' history, which the balance rows hold until then as they did), else
  -- added to the row of its key that the balance rows do not hold yet, whose year the sums step counts again
  -- from the ledger unless the opening day is a year's first
  FOR SELECT ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA),
             SUM(PARD_SUMMA), SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0))
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ AND ISPRECE BETWEEN :NO_PRECE AND :LIDZ_PRECE
       GROUP BY ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ
        INTO :P, :G, :V, :F, :C, :Q, :IEP, :PARD, :CEN, :IEPP, :PARDP, :CENP
  DO
  BEGIN
    K = NULL;
    IF (BEIGAS = 0) THEN
    BEGIN
      FETCH GADI INTO :K;
      IF (ROW_COUNT = 0) THEN BEIGAS = 1;
    END
    IF (K IS NOT NULL) THEN
      UPDATE O_KUSTIBU_GADI SET ISPRECE = :P, GADS = :G, VEIDS = :V, NELEGALIZ = :F, SKAITS = :C, DAUDZUMS = :Q,
                                IEP_SUMMA = :IEP, PARD_SUMMA = :PARD, CENAS_SUMMA = :CEN, IEP_PVN = :IEPP,
                                PARD_PVN = :PARDP, CENAS_PVN = :CENP, IEKLAUTS = NULL
       WHERE RDB$DB_KEY = :K;
    ELSE
    BEGIN
      SELECT FIRST 1 RDB$DB_KEY FROM O_KUSTIBU_GADI WHERE ISPRECE = :P AND GADS = :G AND VEIDS = :V
         AND NELEGALIZ = :F AND IEKLAUTS IS NULL
        INTO :K;
      IF (K IS NULL) THEN
        INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                                    CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN)
          VALUES (:P, :G, :V, :F, :C, :Q, :IEP, :PARD, :CEN, :IEPP, :PARDP, :CENP);
      ELSE
        UPDATE O_KUSTIBU_GADI SET SKAITS = SKAITS + :C, DAUDZUMS = COALESCE(DAUDZUMS, 0) + COALESCE(:Q, 0),
                                  IEP_SUMMA = COALESCE(IEP_SUMMA, 0) + COALESCE(:IEP, 0),
                                  PARD_SUMMA = COALESCE(PARD_SUMMA, 0) + COALESCE(:PARD, 0),
                                  CENAS_SUMMA = COALESCE(CENAS_SUMMA, 0) + COALESCE(:CEN, 0),
                                  IEP_PVN = COALESCE(IEP_PVN, 0) + COALESCE(:IEPP, 0),
                                  PARD_PVN = COALESCE(PARD_PVN, 0) + COALESCE(:PARDP, 0),
                                  CENAS_PVN = COALESCE(CENAS_PVN, 0) + COALESCE(:CENP, 0)
         WHERE RDB$DB_KEY = :K;
    END
  END
  CLOSE GADI;
  -- the job's fold then has something to do
  X = RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1');
END^

SET TERM ; ^
