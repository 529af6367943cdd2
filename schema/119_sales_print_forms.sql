-- The second line of a goods certificate (its validity or issuer), printed under the alcohol
-- waybill's lines. Added only when missing.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'N_SERTIF'
                  AND TRIM(RDB$FIELD_NAME) = 'GNOS2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE N_SERTIF ADD GNOS2 VARCHAR(200)';
END^
SET TERM ; ^
