-- The opening waybill's ledger rows written over the older rows of its department a span of days at a
-- time, just before the reduction's unit deletes the rest of that span: the rows taken are on the pages the
-- deletion reads and writes right after, where each opening row over an older row of its own goods item
-- (anywhere in the ledger) cost a page of its own that the deletion then read and wrote again, the ledger
-- step 2.8 times the deletion and insertion before it at full size. A row is still inserted only where
-- none is there to take. The month and year sums keep their own procedure, now without the ledger rows.
SET TERM ^ ;

-- Called with the sums' trigger standing aside, as ZV_KUSTIBAS_SANEMTAS is. Takes the lines of receiving
-- waybill ISPAVADZ after line PEDEJA in the order of their keys, each over the next row of department
-- ISNODALA dated from NO_DIENA up to LIDZ_DIENA (in the order of their records), until the lines or the
-- rows run out; without NO_DIENA the lines left are inserted. RAKSTITA: the last line written, BEIGAS 1
-- once every line is.
CREATE PROCEDURE ZV_KUSTIBAS_SANEMTAS_DIENAS (ISPAVADZ INTEGER, ISNODALA INTEGER, NO_DIENA TIMESTAMP,
                                              LIDZ_DIENA TIMESTAMP, PEDEJA INTEGER)
RETURNS (RAKSTITA INTEGER, BEIGAS SMALLINT)
AS
DECLARE VARIABLE L INTEGER;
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
DECLARE VARIABLE K CHAR(8) CHARACTER SET OCTETS;
DECLARE VARIABLE X INTEGER;
-- the waybill's lines by their key from the last one written ("+ 0": not through the waybill index, which
-- would read and sort every line of the waybill at each span)
DECLARE RINDAS CURSOR FOR (SELECT ISN FROM O_PRECE WHERE ISN > :PEDEJA AND ISPAVADZ + 0 = :ISPAVADZ
                            ORDER BY ISN);
DECLARE VECAS CURSOR FOR (SELECT RDB$DB_KEY AS K FROM O_KUSTIBAS WHERE ISNODALA = :ISNODALA
                           AND DATUMS >= :NO_DIENA AND DATUMS < :LIDZ_DIENA);
BEGIN
  RAKSTITA = PEDEJA;
  BEIGAS = 0;
  OPEN RINDAS;
  IF (NO_DIENA IS NOT NULL) THEN OPEN VECAS;
  WHILE (1 = 1) DO
  BEGIN
    FETCH RINDAS INTO :L;
    IF (ROW_COUNT = 0) THEN
    BEGIN
      BEIGAS = 1;
      LEAVE;
    END
    -- the line as the ledger has it; a line the ledger does not hold (no goods or quantity) is passed by
    P = NULL;
    SELECT ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, NELEGALIZ,
           ISSERTIF, NODOKLIS, CENAS_SUMMA
      FROM ZV_KUST_SANEMTS WHERE ISRINDA = :L
      INTO :P, :N, :D, :V, :DOK, :R, :Q, :IEP, :PARD, :F, :S, :NOD, :CEN;
    IF (P IS NOT NULL) THEN
    BEGIN
      IF (NO_DIENA IS NULL) THEN
        INSERT INTO O_KUSTIBAS (ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA,
                                PARD_SUMMA, NELEGALIZ, ISSERTIF, NODOKLIS, CENAS_SUMMA)
          VALUES (:P, :N, :D, :V, :DOK, :R, :Q, :IEP, :PARD, :F, :S, :NOD, :CEN);
      ELSE
      BEGIN
        FETCH VECAS INTO :K;
        IF (ROW_COUNT = 0) THEN LEAVE;
        UPDATE O_KUSTIBAS SET ISPRECE = :P, ISNODALA = :N, DATUMS = :D, VEIDS = :V, ISDOK = :DOK,
                              ISRINDA = :R, DAUDZUMS = :Q, IEP_SUMMA = :IEP, PARD_SUMMA = :PARD,
                              NELEGALIZ = :F, ISSERTIF = :S, NODOKLIS = :NOD, CENAS_SUMMA = :CEN
         WHERE RDB$DB_KEY = :K;
      END
    END
    RAKSTITA = L;
  END
  CLOSE RINDAS;
  IF (NO_DIENA IS NOT NULL) THEN CLOSE VECAS;
  -- the job's fold then has something to do
  X = RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1');
END^

-- The month and year sums of the opening waybill's lines of goods keys NO_PRECE to LIDZ_PRECE, written in
-- rows that are there as before; its ledger rows now go through ZV_KUSTIBAS_SANEMTAS_DIENAS.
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
BEGIN
  -- the same sums as the rows' trigger writes, one row a key
  FOR SELECT ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), SUM(IEP_SUMMA),
             SUM(PARD_SUMMA)
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ AND ISPRECE BETWEEN :NO_PRECE AND :LIDZ_PRECE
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
        FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ AND ISPRECE BETWEEN :NO_PRECE AND :LIDZ_PRECE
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
