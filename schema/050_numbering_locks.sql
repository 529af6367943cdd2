-- Columns the shared library reads that the settings and department tables lacked.
ALTER TABLE N_ISI2 ADD APMSHOWNODALA VARCHAR(1);
ALTER TABLE N_DEPART ADD KASESAPAR INTEGER;

-- One row per numbering range and series. Taking the next document number
-- updates (locks) its row inside the saving transaction, so two workstations
-- never compute the same number; the lock ends with that transaction.
-- VEIDS 1: sales waybills and returns (one range), 2: transfers.
CREATE TABLE O_PZ_NUMURI (
  ISN INTEGER NOT NULL PRIMARY KEY,
  VEIDS SMALLINT NOT NULL,
  SERIJA VARCHAR(30) NOT NULL,
  PEDEJAIS VARCHAR(20),
  EDITDAT TIMESTAMP
);
CREATE UNIQUE INDEX O_PZ_NUMURI_VS ON O_PZ_NUMURI (VEIDS, SERIJA);

CREATE GENERATOR O_PZ_NUMURIGEN;
SET GENERATOR O_PZ_NUMURIGEN TO 10;

SET TERM ^ ;

CREATE TRIGGER O_PZ_NUMURI_BI FOR O_PZ_NUMURI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ISN IS NULL) THEN NEW.ISN = GEN_ID(O_PZ_NUMURIGEN, 1);
END^

SET TERM ; ^
