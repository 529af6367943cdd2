-- The cash-register files booked into sales waybills, one row per booking: the register (its
-- department and kind), the file's name, size and content digest (SHA-256), its first and last
-- receipt, the waybill and who booked it when. The same content booked again is told by the
-- digest; REIZE counts its bookings. The row is written in the same unit as the booked lines, so
-- when two workstations book one file at once the key lets one of them through and the other
-- finds the file booked. A new table, empty at the upgrade: files booked before are not known.

CREATE TABLE O_KASES_FAILI (
  ISNODALA INTEGER NOT NULL,
  KASES_VEIDS INTEGER NOT NULL,
  DIGESTS VARCHAR(64) NOT NULL,
  REIZE INTEGER NOT NULL,
  FAILS VARCHAR(120),
  IZMERS INTEGER,
  PIRMAIS_CEKS VARCHAR(60),
  PEDEJAIS_CEKS VARCHAR(60),
  ISPAVOUT INTEGER,
  IEVDAT TIMESTAMP,
  IEVKODS VARCHAR(80),
  CONSTRAINT O_KASES_FAILI_PK PRIMARY KEY (ISNODALA, KASES_VEIDS, DIGESTS, REIZE)
);
