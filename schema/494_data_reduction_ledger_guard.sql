-- The ledger rows of the days before the data reduction's cut day go with the sums' trigger standing
-- aside, set and cleared by the one guard every by-set write of the ledger holds (KustibasKopa), which
-- also clears it when a statement between its two halves is refused: the procedure kept a copy of its own.
SET TERM ^ ;

-- The ledger rows of department ISNODALA dated before DATUMS, without their sums: for a job that makes
-- the sums of those days itself. Called with the sums' trigger standing aside (ZOVADE_KUSTIBAS_PARBUVE).
ALTER PROCEDURE ZV_KUSTIBAS_DZEST_PIRMS (ISNODALA INTEGER, DATUMS TIMESTAMP)
RETURNS (DZESTI INTEGER)
AS
BEGIN
  DELETE FROM O_KUSTIBAS WHERE ISNODALA = :ISNODALA AND DATUMS < :DATUMS;
  DZESTI = ROW_COUNT;
END^

SET TERM ; ^
