-- The order list selects a range of order dates for every department and sorts by date on a title
-- click; the only date index led with the department, so both read the whole order table.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = 'O_PASPAV_DATUMS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX O_PASPAV_DATUMS ON O_PASPAV (DATUMS)';
END^

SET TERM ; ^
