-- A current-stock row whose approval flag is neither 'T' nor 'F' (NULL, empty, 'X') is read by the goods
-- window and the stock forms as no approval at all, and by the rebuild not at all: the ledger's rows of
-- its goods item and department count as 'F' or 'T', and the rebuild makes the key's row from them. The
-- unique stock key that follows takes every flag to 'T' or 'F'; a row so changed would become approved
-- stock of the amount it held, which the ledger does not give (a lone (5, 4, 'X', 7) approved 7 where the
-- rebuild gives 0). So each such key is made one row with its flag as the readers take it and its stock
-- recounted from the ledger by the rule of the current stock's rebuild, as a doubled key's is.
--
-- It stands before the key's file so that a database not yet upgraded meets it first; one upgraded
-- already holds no such flag any more (the key's trigger writes 'T' or 'F'), and there it finds nothing.
SET TERM ^ ;

EXECUTE BLOCK AS
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE F VARCHAR(1);
DECLARE VARIABLE K INTEGER;
DECLARE VARIABLE NAK TIMESTAMP;
DECLARE VARIABLE Q DOUBLE PRECISION;
BEGIN
  FOR SELECT ISPRECE, ISNODALA, IIF(NELEGALIZ = 'T', 'T', 'F') FROM O_TEKATLIK
       WHERE ISPRECE IS NOT NULL AND ISNODALA IS NOT NULL
         AND NELEGALIZ IS DISTINCT FROM 'T' AND NELEGALIZ IS DISTINCT FROM 'F'
       GROUP BY ISPRECE, ISNODALA, IIF(NELEGALIZ = 'T', 'T', 'F')
      INTO :P, :N, :F
  DO
  BEGIN
    -- the key's row of the right flag where there is one, else its first
    K = NULL;
    SELECT MIN(ISN) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N AND NELEGALIZ = :F INTO :K;
    IF (K IS NULL) THEN
      SELECT MIN(ISN) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N
         AND IIF(NELEGALIZ = 'T', 'T', 'F') = :F INTO :K;
    DELETE FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N AND IIF(NELEGALIZ = 'T', 'T', 'F') = :F
       AND ISN <> :K;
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
    UPDATE O_TEKATLIK SET NELEGALIZ = :F, ATLIKUMS = :Q WHERE ISN = :K;
  END
END^

SET TERM ; ^
