-- The ledger rows of a data reduction's opening waybill and their month and year sums, written in rows that
-- are there: a ledger row over a row of the same goods item and department dated before the opening day,
-- which the reduction's unit deletes anyway; a month sum over the goods item's sum of a month before the
-- opening one in the department, and a year sum over its sum of a year before the opening one, which the
-- reduction's sums step takes away. A unit that inserted a department's opening rows put them on new pages;
-- killed there, it left some on pages the table's pointer pages did not list yet, which the sweep never
-- undid and every index then reached as committed rows. A row is inserted only where none is there to take.
SET TERM ^ ;

-- Called with the sums' trigger standing aside (ZOVADE_KUSTIBAS_PARBUVE, set and cleared by its caller
-- KustibasKopa), as ZV_KUSTIBAS_SANEMTAS is.
CREATE PROCEDURE ZV_KUSTIBAS_SANEMTAS_VIETA (ISPAVADZ INTEGER)
AS
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE D TIMESTAMP;
DECLARE VARIABLE V SMALLINT;
DECLARE VARIABLE DOK INTEGER;
DECLARE VARIABLE R INTEGER;
DECLARE VARIABLE Q DOUBLE PRECISION;
DECLARE VARIABLE IEP DOUBLE PRECISION;
DECLARE VARIABLE PARD DOUBLE PRECISION;
DECLARE VARIABLE CEN DOUBLE PRECISION;
DECLARE VARIABLE NOD DOUBLE PRECISION;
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
BEGIN
  FOR SELECT ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, NELEGALIZ,
             ISSERTIF, NODOKLIS, CENAS_SUMMA
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ
        INTO :P, :N, :D, :V, :DOK, :R, :Q, :IEP, :PARD, :F, :S, :NOD, :CEN
  DO
  BEGIN
    K = NULL;
    SELECT FIRST 1 RDB$DB_KEY FROM O_KUSTIBAS WHERE ISPRECE = :P AND ISNODALA = :N AND DATUMS < :D INTO :K;
    IF (K IS NULL) THEN
      INSERT INTO O_KUSTIBAS (ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                              NELEGALIZ, ISSERTIF, NODOKLIS, CENAS_SUMMA)
        VALUES (:P, :N, :D, :V, :DOK, :R, :Q, :IEP, :PARD, :F, :S, :NOD, :CEN);
    ELSE
      UPDATE O_KUSTIBAS SET DATUMS = :D, VEIDS = :V, ISDOK = :DOK, ISRINDA = :R, DAUDZUMS = :Q, IEP_SUMMA = :IEP,
                            PARD_SUMMA = :PARD, NELEGALIZ = :F, ISSERTIF = :S, NODOKLIS = :NOD,
                            CENAS_SUMMA = :CEN
       WHERE RDB$DB_KEY = :K;
  END

  -- the same sums as the rows' trigger writes, one row a key
  FOR SELECT ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), SUM(IEP_SUMMA),
             SUM(PARD_SUMMA)
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ
       GROUP BY ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF
        INTO :P, :N, :M, :F, :S, :Q, :IEP, :PARD
  DO
  BEGIN
    K = NULL;
    SELECT FIRST 1 RDB$DB_KEY FROM O_KUSTIBU_MENESI WHERE ISPRECE = :P AND ISNODALA = :N AND MENESIS < :M
      INTO :K;
    IF (K IS NULL) THEN
      INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA,
                                    PARD_SUMMA)
        VALUES (:P, :N, :M, :F, :S, :Q, :IEP, :PARD);
    ELSE
      UPDATE O_KUSTIBU_MENESI SET MENESIS = :M, NELEGALIZ = :F, ISSERTIF = :S, DAUDZUMS = :Q, IEP_SUMMA = :IEP,
                                  PARD_SUMMA = :PARD
       WHERE RDB$DB_KEY = :K;
  END

  -- a year sum over a sum of the goods item of a year before the opening one, which the sums step takes away
  -- (its department's and the others' history, which the balance rows hold until then as they did), else
  -- added to the row of its key that the balance rows do not hold yet, whose year the sums step counts again
  -- from the ledger unless the opening day is a year's first
  FOR SELECT ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA),
             SUM(PARD_SUMMA), SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
             SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0))
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ
       GROUP BY ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ
        INTO :P, :G, :V, :F, :C, :Q, :IEP, :PARD, :CEN, :IEPP, :PARDP, :CENP
  DO
  BEGIN
    K = NULL;
    SELECT FIRST 1 RDB$DB_KEY FROM O_KUSTIBU_GADI WHERE ISPRECE = :P AND GADS < :G INTO :K;
    IF (K IS NOT NULL) THEN
      UPDATE O_KUSTIBU_GADI SET GADS = :G, VEIDS = :V, NELEGALIZ = :F, SKAITS = :C, DAUDZUMS = :Q,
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
  -- the job's fold then has something to do
  X = RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1');
END^

SET TERM ; ^
