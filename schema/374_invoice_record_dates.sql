-- The issued invoices of a period are read by their flag and date.

CREATE INDEX O_MAKSDOK_FLAG_DATUMS ON O_MAKSDOK (FLAG, DATUMS);
