-- The month and year sums of the stock ledger are folded as they grow by the trigger that writes them,
-- unless the connection runs a job that folds them once at its end (ZOVADE_SALOKT_VELAK set for the
-- session): a merge, reduction or synchronisation writes hundreds of ledger rows of one goods item in
-- one unit, and a fold there deletes again the unit's own new rows, so a kill could leave their index
-- without entries for rows still on the data pages.
SET TERM ^ ;

ALTER PROCEDURE ZV_KUSTIBU_SUMMAS (ISPRECE INTEGER, ISNODALA INTEGER, DATUMS TIMESTAMP, VEIDS SMALLINT,
                                    NELEGALIZ VARCHAR(1), ISSERTIF INTEGER, Z SMALLINT,
                                    DAUDZUMS DOUBLE PRECISION, IEP_SUMMA DOUBLE PRECISION,
                                    PARD_SUMMA DOUBLE PRECISION, CENAS_SUMMA DOUBLE PRECISION,
                                    NODOKLIS DOUBLE PRECISION)
AS
DECLARE VARIABLE RINDAS INTEGER = 32;
DECLARE VARIABLE M TIMESTAMP;
DECLARE VARIABLE G SMALLINT;
DECLARE VARIABLE R DOUBLE PRECISION;
DECLARE VARIABLE X DOUBLE PRECISION;
DECLARE VARIABLE N INTEGER;
BEGIN
  IF (VEIDS NOT BETWEEN 1 AND 6) THEN EXIT;
  M = ZV_MENESIS(DATUMS);
  G = EXTRACT(YEAR FROM DATUMS);
  R = 1 + COALESCE(NODOKLIS, 0) / 100.0;
  INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA)
  VALUES (:ISPRECE, :ISNODALA, :M, :NELEGALIZ, :ISSERTIF, :Z * :DAUDZUMS, :Z * :IEP_SUMMA, :Z * :PARD_SUMMA);
  INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                              CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN)
  VALUES (:ISPRECE, :G, :VEIDS, :NELEGALIZ, :Z, :Z * :DAUDZUMS, :Z * :IEP_SUMMA, :Z * :PARD_SUMMA,
          :Z * :CENAS_SUMMA, :Z * :IEP_SUMMA * :R, :Z * :PARD_SUMMA * :R, :Z * :CENAS_SUMMA * :R);

  -- a job that writes very many ledger rows of one goods item in one unit folds the sums once it is
  -- done: folding here would remove again, inside the unit, the rows the unit itself just wrote
  IF (RDB$GET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_VELAK') IS NOT NULL) THEN
  BEGIN
    -- the job's fold then has something to do
    N = RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1');
    EXIT;
  END

  -- the fractional part of n times the golden ratio falls below 1/16 for one n in sixteen, never
  -- more than 21 apart over consecutive n, and one in sixteen along any stride of n
  X = GEN_ID(ZV_KUSTIBU_SKAITITAJS, 1) * 0.6180339887498949;
  IF (X - FLOOR(X) >= 0.0625) THEN EXIT;

  SELECT COUNT(*) FROM O_KUSTIBU_MENESI
   WHERE ISPRECE = :ISPRECE AND ISNODALA = :ISNODALA AND MENESIS = :M AND NELEGALIZ = :NELEGALIZ
     AND ISSERTIF = :ISSERTIF
    INTO :N;
  IF (N > RINDAS) THEN
  BEGIN
    -- a fold stopped half-way is undone whole with its call
    EXECUTE PROCEDURE ZV_KUSTIBU_MENESI_SALOKT :ISPRECE, :ISNODALA, :M, :NELEGALIZ, :ISSERTIF RETURNING_VALUES :N;
    WHEN EXCEPTION ZV_KUSTIBA_PAREMTA, GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
      N = 0;
  END
  SELECT COUNT(*) FROM O_KUSTIBU_GADI
   WHERE ISPRECE = :ISPRECE AND GADS = :G AND VEIDS = :VEIDS AND NELEGALIZ = :NELEGALIZ
    INTO :N;
  IF (N > RINDAS) THEN
  BEGIN
    EXECUTE PROCEDURE ZV_KUSTIBU_GADI_SALOKT :ISPRECE, :G, :VEIDS, :NELEGALIZ RETURNING_VALUES :N;
    WHEN EXCEPTION ZV_KUSTIBA_PAREMTA, GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
      N = 0;
  END
END^

SET TERM ; ^
