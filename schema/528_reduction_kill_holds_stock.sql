-- A data reduction whose workstation died in the middle of it (killed, a power cut, its computer gone)
-- leaves units whose old row versions the engine collects only as the next reader meets them, and a
-- sweep has left indexes reaching rows that the tables' pages no longer hold: a document saved over such
-- a file turns those rows into rows of the table (the current stock of a key twice), and the file can no
-- longer be restored from its own backup. So such a run holds every movement of stock, on every
-- workstation and by whatever path, until a run of it reaches its end.
--
-- AIZTURE is 1 from a run's start until its end; a run stopped by its Stop, or refused, leaves it as it
-- found it, so only a run that never let go of its lock (SAVIENOJUMS still naming its attachment) holds
-- the firm, once its attachment is gone. DB_LIETOTAJS is the database user the holder attached as: a
-- workstation that may see only its own user's attachments cannot tell a live holder of another user
-- from a dead one, and then holds nothing rather than refuse the clerks while the run goes on.
ALTER TABLE O_DARBU_TURETAJI ADD AIZTURE SMALLINT DEFAULT 0;
ALTER TABLE O_DARBU_TURETAJI ADD DB_LIETOTAJS VARCHAR(63);

CREATE EXCEPTION ZV_FIRMA_AIZTURETA 'Datu attīrīšana netika pabeigta';

SET TERM ^ ;

-- The run holding the firm, or nothing: its name with its day while the reduction that never let go is
-- dead, never for the reduction's own rerun (its attachment now holds the lock) nor while it runs.
CREATE OR ALTER PROCEDURE ZV_AIZTURETA_FIRMA RETURNS (DARBS VARCHAR(100))
AS
DECLARE VARIABLE S INTEGER;
DECLARE VARIABLE L VARCHAR(63);
DECLARE VARIABLE A SMALLINT;
BEGIN
  DARBS = NULL;
  A = 0;
  SELECT DARBS, SAVIENOJUMS, DB_LIETOTAJS, COALESCE(AIZTURE, 0) FROM O_DARBU_TURETAJI
   WHERE VEIDS = 'DATU_ATTIRISANA' INTO :DARBS, :S, :L, :A;
  IF (A <> 1) THEN DARBS = NULL;
  ELSE IF (DARBS IS NULL) THEN DARBS = 'Datu attīrīšana';
  IF (DARBS IS NOT NULL AND S IS NOT NULL) THEN
  BEGIN
    IF (S = CURRENT_CONNECTION) THEN DARBS = NULL;
    ELSE IF (EXISTS (SELECT 1 FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :S)) THEN DARBS = NULL;
    ELSE IF (NOT (CURRENT_USER = 'SYSDBA' OR CURRENT_USER IS NOT DISTINCT FROM L OR
                  CURRENT_ROLE = 'RDB$ADMIN' OR
                  CURRENT_USER = (SELECT TRIM(MON$OWNER) FROM MON$DATABASE))) THEN DARBS = NULL;
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ZV_AIZTURES_PARBAUDE
AS
DECLARE VARIABLE D VARCHAR(100);
BEGIN
  SELECT DARBS FROM ZV_AIZTURETA_FIRMA INTO :D;
  IF (D IS NOT NULL) THEN
    EXCEPTION ZV_FIRMA_AIZTURETA D || ' netika pabeigta: tās darba vieta beidza darbu tās vidū, tāpēc līdz ' ||
      'tās beigām neviens dokuments, kas maina preču atlikumus, netiek saglabāts. Administrators lai ' ||
      'palaiž datu attīrīšanu vēlreiz uz to pašu datumu.';
END^

-- A document line's stock, as before, held while a killed reduction is unfinished.
CREATE OR ALTER PROCEDURE UPDATETEKATLIK (
  ISPRECE INTEGER, ISNODALA INTEGER, DAUDZUMS DOUBLE PRECISION, NELEGALIZ VARCHAR(10), FLAG INTEGER)
AS
DECLARE VARIABLE F VARCHAR(1);
DECLARE VARIABLE G INTEGER;
BEGIN
  IF (ISPRECE IS NULL OR ISNODALA IS NULL OR DAUDZUMS IS NULL) THEN EXIT;
  -- the key's row alone is read while nothing holds the firm: a line's save pays no more
  IF (EXISTS (SELECT 1 FROM O_DARBU_TURETAJI WHERE VEIDS = 'DATU_ATTIRISANA' AND AIZTURE = 1)) THEN
    EXECUTE PROCEDURE ZV_AIZTURES_PARBAUDE;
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

-- A stock-taking act's stock, held the same way.
CREATE OR ALTER PROCEDURE ZV_TEKATLIK_IESTATIT (ISPRECE INTEGER, ISNODALA INTEGER, F VARCHAR(1), Q DOUBLE PRECISION)
AS
DECLARE VARIABLE G INTEGER;
BEGIN
  -- the key's row alone is read while nothing holds the firm: a line's save pays no more
  IF (EXISTS (SELECT 1 FROM O_DARBU_TURETAJI WHERE VEIDS = 'DATU_ATTIRISANA' AND AIZTURE = 1)) THEN
    EXECUTE PROCEDURE ZV_AIZTURES_PARBAUDE;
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
