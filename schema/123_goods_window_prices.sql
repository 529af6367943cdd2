-- Goods window: the colour a special price added on the goods card carries.
-- Added only when missing: other windows of the special prices may add it too.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'O_SPECCENAS'
                  AND TRIM(RDB$FIELD_NAME) = 'COLOR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE O_SPECCENAS ADD COLOR INTEGER';
END^
SET TERM ; ^
