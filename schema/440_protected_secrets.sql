-- The secrets of the settings rows are kept protected with the installation's key, a form some 4/3 of
-- the plain text's length and 60 characters more: the text columns that held them in the clear are
-- widened to hold a protected password or key of the length the settings windows allow. The values
-- stay as they are; an older clear one is stored protected at its next save.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE VARIABLE TABULA VARCHAR(63);
  DECLARE VARIABLE KOLONNA VARCHAR(63);
BEGIN
  FOR SELECT TRIM(R.RDB$RELATION_NAME), TRIM(R.RDB$FIELD_NAME)
        FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE
       WHERE F.RDB$FIELD_TYPE = 37 AND F.RDB$CHARACTER_LENGTH < 400
         AND ((TRIM(R.RDB$RELATION_NAME) = 'N_ISI' AND TRIM(R.RDB$FIELD_NAME) = 'USER_MAIL_PASWORD')
           OR (TRIM(R.RDB$RELATION_NAME) = 'N_ISI2' AND TRIM(R.RDB$FIELD_NAME) IN
                 ('TIKITAKAPASSWORD', 'PASTS_SECRET_KEY', 'DRAVEX_USERPASW', 'SORTIM_DB_PASW')))
      INTO :TABULA, :KOLONNA
  DO
    EXECUTE STATEMENT 'ALTER TABLE ' || TABULA || ' ALTER COLUMN ' || KOLONNA || ' TYPE VARCHAR(400)';
END^

SET TERM ; ^
