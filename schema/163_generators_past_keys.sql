-- Rows written with their own keys (the demonstration firm, imports that keep the keys of their
-- source) leave a table's generator behind its highest key, and the next ordinary insert would get
-- a key that is taken. This moves every generator named after its table (table name + "GEN") past
-- the highest ISN of that table; a generator already past it is left alone.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE GENERATORS_PAST_KEYS
AS
DECLARE VARIABLE T VARCHAR(63);
DECLARE VARIABLE G VARCHAR(63);
DECLARE VARIABLE M INTEGER;
DECLARE VARIABLE V INTEGER;
BEGIN
  FOR SELECT TRIM(R.RDB$RELATION_NAME), TRIM(S.RDB$GENERATOR_NAME)
        FROM RDB$GENERATORS S
        JOIN RDB$RELATION_FIELDS R ON TRIM(R.RDB$RELATION_NAME) || 'GEN' = TRIM(S.RDB$GENERATOR_NAME)
       WHERE COALESCE(S.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$FIELD_NAME = 'ISN'
        INTO :T, :G DO
  BEGIN
    -- the names come from the system tables, never from outside
    EXECUTE STATEMENT 'SELECT MAX(ISN) FROM ' || T INTO :M;
    EXECUTE STATEMENT 'SELECT GEN_ID(' || G || ', 0) FROM RDB$DATABASE' INTO :V;
    IF (M IS NOT NULL AND M > V) THEN
      EXECUTE STATEMENT 'SELECT GEN_ID(' || G || ', ' || (M - V) || ') FROM RDB$DATABASE' INTO :V;
  END
END^

SET TERM ; ^
