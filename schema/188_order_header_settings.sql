-- The settings switch that lets orders be saved, edited and deleted on locked days; the order
-- header reads it with the switch of repeated order numbers.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'N_ISI2'
                  AND TRIM(RDB$FIELD_NAME) = 'LAUTPASUTBLOKDAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE N_ISI2 ADD LAUTPASUTBLOKDAT VARCHAR(1)';
END^

SET TERM ; ^
