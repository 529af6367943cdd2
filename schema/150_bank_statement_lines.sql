-- The bank statement lines booked as payments, one row per line, keyed by what names the line at
-- the bank (side, date, reference, counterparty account, amount and its place among equal lines).
-- A line is booked in the same unit as its row, so when two workstations book one statement at
-- once the key lets one of them through and the other skips the line as booked already. A new
-- table, empty at the upgrade: the key meets no duplicates of the past.

CREATE TABLE O_BANKAS_RINDAS (
  RINDAS_KODS VARCHAR(120) NOT NULL,
  DATUMS TIMESTAMP,
  NUMURS VARCHAR(20),
  KONTS VARCHAR(30),
  SUMMA DOUBLE PRECISION,
  ISAPMAKS INTEGER,
  IEVDAT TIMESTAMP,
  IEVKODS VARCHAR(80),
  CONSTRAINT O_BANKAS_RINDAS_PK PRIMARY KEY (RINDAS_KODS)
);
