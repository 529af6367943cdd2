-- The registers' default and title-click orders read by an index, so a list of a million waybills
-- shows its first rows at once instead of sorting the whole table first.
--
-- The receiving register orders by the waybill date and then the supplier's name, which lives in
-- N_KLIENT: no index spans two tables, so O_PAVADZ keeps a copy of its client's name (KL_GNOS),
-- written by its own trigger and followed when a client is renamed. The list sorts by the copy.
-- The sales register orders by the date or series and then the number as a number (padded with
-- zeros): O_PAVOUT keeps that padded number (NR_KARTOT) so the pair has an index.

ALTER TABLE O_PAVADZ ADD KL_GNOS VARCHAR(250);
ALTER TABLE O_PAVOUT ADD NR_KARTOT VARCHAR(20);

SET TERM ^ ;

CREATE OR ALTER TRIGGER O_PAVADZ_KL_GNOS FOR O_PAVADZ ACTIVE BEFORE INSERT OR UPDATE POSITION 10 AS
BEGIN
  IF (INSERTING OR NEW.ISKLIENT IS DISTINCT FROM OLD.ISKLIENT) THEN
    NEW.KL_GNOS = (SELECT GNOS FROM N_KLIENT WHERE ISN = NEW.ISKLIENT);
END^

CREATE OR ALTER TRIGGER N_KLIENT_GNOS_PAVADZ FOR N_KLIENT ACTIVE AFTER UPDATE POSITION 10 AS
BEGIN
  IF (NEW.GNOS IS DISTINCT FROM OLD.GNOS) THEN
    UPDATE O_PAVADZ SET KL_GNOS = NEW.GNOS WHERE ISKLIENT = NEW.ISN;
END^

CREATE OR ALTER TRIGGER O_PAVOUT_NR_KARTOT FOR O_PAVOUT ACTIVE BEFORE INSERT OR UPDATE POSITION 10 AS
BEGIN
  NEW.NR_KARTOT = LPAD(NEW.NR_PAVADZ, 20, '0');
END^

SET TERM ; ^
