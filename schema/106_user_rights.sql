-- The users' flag for changing production recipes in a locked period; only the rights window
-- stores it, the session does not load it. Added only when missing.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'O_USERS'
                  AND TRIM(RDB$FIELD_NAME) = 'LAUTRECEPTBLOKPER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE O_USERS ADD LAUTRECEPTBLOKPER VARCHAR(1)';
END^

SET TERM ; ^
