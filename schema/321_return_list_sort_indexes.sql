-- The returns' copies of their client's names, filled for the returns saved before they were kept,
-- and the indexes of the register's title orders: the client's name, and the date with the number
-- within a day as one key (an index spans one expression, so the order is written as that key: the
-- date as its seconds since 1900, as a dialect-1 date's text does not sort).
UPDATE O_ATGPAV SET KL_GNOS = (SELECT GNOS FROM N_KLIENT WHERE N_KLIENT.ISN = O_ATGPAV.ISKLIENT);

CREATE INDEX O_ATGPAV_KL_GNOS ON O_ATGPAV (KL_GNOS);
CREATE DESCENDING INDEX O_ATGPAV_KL_GNOS_DESC ON O_ATGPAV (KL_GNOS);
CREATE DESCENDING INDEX O_ATGPAV_DAT_NR_DESC ON O_ATGPAV
  COMPUTED BY (LPAD(DATEDIFF(SECOND FROM CAST('01.01.1900' AS TIMESTAMP) TO DATUMS), 12, '0') || LPAD(NR_PAVADZ, 20, '0'));
