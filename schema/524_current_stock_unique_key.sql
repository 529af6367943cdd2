-- One current-stock row per goods item, department and approval. A stock row was found by a statement
-- through an index and written anew when none was found, with nothing to stop a second row of the same
-- key: a writer that missed the row it sought (an index a killed writer left short) added one, and
-- every reader summing the key counted the stock twice. The approval flag is 'T' or 'F' (anything else
-- has always been read as 'F'), so that a NULL never escapes the key.
UPDATE O_TEKATLIK SET NELEGALIZ = 'F' WHERE NELEGALIZ IS DISTINCT FROM 'T' AND NELEGALIZ IS DISTINCT FROM 'F';

SET TERM ^ ;

-- A firm that already holds a key twice keeps one row of it, its first, with the stock of that goods
-- item, department and approval recounted from the ledger by the rule of the current stock's rebuild
-- (the movements after the last stock-taking act day and that day's counts): the rows together held
-- the same stock more than once, so neither one of them nor their sum is to be trusted.
EXECUTE BLOCK AS
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE F VARCHAR(1);
DECLARE VARIABLE K INTEGER;
DECLARE VARIABLE NAK TIMESTAMP;
DECLARE VARIABLE Q DOUBLE PRECISION;
BEGIN
  FOR SELECT ISPRECE, ISNODALA, NELEGALIZ, MIN(ISN) FROM O_TEKATLIK
       WHERE ISPRECE IS NOT NULL AND ISNODALA IS NOT NULL
       GROUP BY ISPRECE, ISNODALA, NELEGALIZ HAVING COUNT(*) > 1
      INTO :P, :N, :F, :K
  DO
  BEGIN
    DELETE FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N AND NELEGALIZ = :F AND ISN <> :K;
    SELECT ZV_NAKAMA_DIENA(MAX(IIF(VEIDS = 7, DATUMS, NULL))) FROM O_KUSTIBAS
     WHERE ISPRECE = :P AND ISNODALA = :N AND VEIDS BETWEEN 1 AND 7
       AND IIF(NELEGALIZ = 'T', 'T', 'F') = :F
      INTO :NAK;
    SELECT COALESCE(SUM(DAUDZUMS), 0) FROM O_KUSTIBAS
     WHERE ISPRECE = :P AND ISNODALA = :N AND VEIDS BETWEEN 1 AND 7
       AND IIF(NELEGALIZ = 'T', 'T', 'F') = :F
       AND (:NAK IS NULL OR (VEIDS < 7 AND DATUMS >= :NAK)
            OR (VEIDS = 7 AND DATUMS >= DATEADD(-1 DAY TO :NAK) AND DATUMS < :NAK))
      INTO :Q;
    UPDATE O_TEKATLIK SET ATLIKUMS = :Q WHERE ISN = :K;
  END
END^

-- Every writer's flag as the readers take it.
CREATE TRIGGER O_TEKATLIK_PAZIME FOR O_TEKATLIK ACTIVE BEFORE INSERT OR UPDATE POSITION 5 AS
BEGIN
  IF (NEW.NELEGALIZ IS DISTINCT FROM 'T' AND NEW.NELEGALIZ IS DISTINCT FROM 'F') THEN NEW.NELEGALIZ = 'F';
END^

-- A document line's stock: the key's row updated, made only when it has none. Two workstations making
-- a key's first row at once: the second meets the first's hold on the goods item's row and is told of a
-- lock conflict, which its save's retry takes (the first's new row it could not see would be a second
-- row of the key, refused); a row made and committed just between the update and the insert takes the
-- quantity after all.
CREATE OR ALTER PROCEDURE UPDATETEKATLIK (
  ISPRECE INTEGER, ISNODALA INTEGER, DAUDZUMS DOUBLE PRECISION, NELEGALIZ VARCHAR(10), FLAG INTEGER)
AS
DECLARE VARIABLE F VARCHAR(1);
DECLARE VARIABLE G INTEGER;
BEGIN
  IF (ISPRECE IS NULL OR ISNODALA IS NULL OR DAUDZUMS IS NULL) THEN EXIT;
  F = 'F';
  IF (SUBSTRING(NELEGALIZ FROM 1 FOR 1) = 'T') THEN F = 'T';
  UPDATE O_TEKATLIK SET ATLIKUMS = COALESCE(ATLIKUMS, 0) + :DAUDZUMS
   WHERE ISPRECE = :ISPRECE AND ISNODALA = :ISNODALA AND NELEGALIZ = :F;
  IF (ROW_COUNT > 0) THEN EXIT;
  SELECT ISN FROM N_KLPREC WHERE ISN = :ISPRECE WITH LOCK INTO :G;
  BEGIN
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS)
    VALUES (:ISPRECE, :ISNODALA, :F, :DAUDZUMS);
    WHEN GDSCODE unique_key_violation DO
    BEGIN
      UPDATE O_TEKATLIK SET ATLIKUMS = COALESCE(ATLIKUMS, 0) + :DAUDZUMS
       WHERE ISPRECE = :ISPRECE AND ISNODALA = :ISNODALA AND NELEGALIZ = :F;
      IF (ROW_COUNT = 0) THEN EXCEPTION;
    END
  END
END^

-- A part's stock set to Q (the stock-taking acts): its row, made when it has none and Q is not 0, as a
-- document line's is.
CREATE OR ALTER PROCEDURE ZV_TEKATLIK_IESTATIT (ISPRECE INTEGER, ISNODALA INTEGER, F VARCHAR(1), Q DOUBLE PRECISION)
AS
DECLARE VARIABLE G INTEGER;
BEGIN
  UPDATE O_TEKATLIK SET ATLIKUMS = :Q
   WHERE ISPRECE = :ISPRECE AND ISNODALA = :ISNODALA AND NELEGALIZ = :F AND ATLIKUMS IS DISTINCT FROM :Q;
  IF (ROW_COUNT > 0 OR Q = 0 OR EXISTS (SELECT 1 FROM O_TEKATLIK WHERE ISPRECE = :ISPRECE AND
      ISNODALA = :ISNODALA AND NELEGALIZ = :F)) THEN EXIT;
  SELECT ISN FROM N_KLPREC WHERE ISN = :ISPRECE WITH LOCK INTO :G;
  BEGIN
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:ISPRECE, :ISNODALA, :F, :Q);
    WHEN GDSCODE unique_key_violation DO
    BEGIN
      UPDATE O_TEKATLIK SET ATLIKUMS = :Q WHERE ISPRECE = :ISPRECE AND ISNODALA = :ISNODALA AND NELEGALIZ = :F;
      IF (ROW_COUNT = 0) THEN EXCEPTION;
    END
  END
END^

SET TERM ; ^

ALTER TABLE O_TEKATLIK ADD CONSTRAINT O_TEKATLIK_ATSLEGA UNIQUE (ISPRECE, ISNODALA, NELEGALIZ);
