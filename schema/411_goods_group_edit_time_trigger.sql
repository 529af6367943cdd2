-- A goods group's time of day of its last change follows its edit stamp, so every path that stamps a
-- group (the group card, imports, synchronisation) gives the shop export a changed group's time; a
-- statement that writes the time itself keeps its own.

SET TERM ^ ;

CREATE OR ALTER TRIGGER N_PRGRUP_BIU_EDITLAIKS FOR N_PRGRUP ACTIVE BEFORE INSERT OR UPDATE POSITION 5 AS
BEGIN
  IF (NEW.EDITDAT IS NULL) THEN
    EXIT;
  IF ((INSERTING AND NEW.EDITLAIKS IS NULL) OR
      (UPDATING AND NEW.EDITDAT IS DISTINCT FROM OLD.EDITDAT AND NEW.EDITLAIKS IS NOT DISTINCT FROM OLD.EDITLAIKS)) THEN
    NEW.EDITLAIKS = LPAD(EXTRACT(HOUR FROM NEW.EDITDAT), 2, '0') || ':' ||
                    LPAD(EXTRACT(MINUTE FROM NEW.EDITDAT), 2, '0') || ':' ||
                    LPAD(CAST(FLOOR(EXTRACT(SECOND FROM NEW.EDITDAT)) AS INTEGER), 2, '0');
END^

SET TERM ; ^
