-- The orders register's default and title-click orders read by an index, so a list of many orders
-- shows its first page at once instead of sorting the whole table first.
--
-- The list sorts by the order number as a number (left-padded with zeros), alone or after the date,
-- series or delivery date, and by the client's name, which lives in N_KLIENT: no index spans two
-- tables, so O_PASPAV keeps the padded number (NR_KARTOT) and a copy of its client's name (KL_GNOS),
-- written by its own trigger and followed when a client is renamed.

ALTER TABLE O_PASPAV ADD NR_KARTOT VARCHAR(20);
ALTER TABLE O_PASPAV ADD KL_GNOS VARCHAR(250);

SET TERM ^ ;

CREATE OR ALTER TRIGGER O_PASPAV_KARTOT FOR O_PASPAV ACTIVE BEFORE INSERT OR UPDATE POSITION 10 AS
BEGIN
  NEW.NR_KARTOT = LPAD(NEW.NR_PAVADZ, 20, '0');
  IF (INSERTING OR NEW.ISKLIENT IS DISTINCT FROM OLD.ISKLIENT) THEN
    NEW.KL_GNOS = (SELECT GNOS FROM N_KLIENT WHERE ISN = NEW.ISKLIENT);
END^

CREATE OR ALTER TRIGGER N_KLIENT_GNOS_PASPAV FOR N_KLIENT ACTIVE AFTER UPDATE POSITION 11 AS
BEGIN
  IF (NEW.GNOS IS DISTINCT FROM OLD.GNOS) THEN
    UPDATE O_PASPAV SET KL_GNOS = NEW.GNOS WHERE ISKLIENT = NEW.ISN;
END^

SET TERM ; ^
