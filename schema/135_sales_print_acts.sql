-- Sales print forms: the articles a handheld terminal reported but no line of the waybill holds,
-- one per line (written by the terminal's software, read by the check comparison).
-- Other files may add the same column, so it is added only when missing.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'O_PAVOUT' AND RDB$FIELD_NAME = 'DROVIK_NEATRASTIE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE O_PAVOUT ADD DROVIK_NEATRASTIE BLOB SUB_TYPE TEXT';
END^

SET TERM ; ^
