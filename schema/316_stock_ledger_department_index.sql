-- One department's stock ledger rows up to a date, for the balance list and the turnover of a
-- department, without reading the other departments' rows.
CREATE INDEX O_KUSTIBAS_NODALA ON O_KUSTIBAS (ISNODALA, DATUMS);
