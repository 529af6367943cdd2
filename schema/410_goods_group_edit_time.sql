-- The time of day of a goods group's last change, as HH:MM:SS text: the OpenCart 2.0 catalogue export sends a group
-- again only when it changed after the last run's moment, date and time together.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'N_PRGRUP'
                  AND TRIM(RDB$FIELD_NAME) = 'EDITLAIKS')) THEN
    EXECUTE STATEMENT 'ALTER TABLE N_PRGRUP ADD EDITLAIKS VARCHAR(8)';
END^

SET TERM ; ^
