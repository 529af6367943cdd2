-- The second goods forecast reads the sales and the transfers out of a department as one list: one row
-- per sales line with the waybill's issuing department (FLAG 1) and per transfer line with its source
-- department (FLAG 11). Orders are read by their date, which the department index alone cannot serve.

CREATE VIEW V_PROGNOZ2 (ISPRECE, DATUMS, DAUDZUMS, FLAG, ISNODALA) AS
  SELECT O_PRCOUT.ISPRECE, O_PAVOUT.DATUMS, O_PRCOUT.DAUDZUMS, 1, O_PAVOUT.ISNODALA
    FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN
  UNION ALL
  SELECT O_PARPRC.ISPRECE, O_PARPAV.DATUMS, O_PARPRC.DAUDZUMS, 11, O_PARPAV.ISNODALANO
    FROM O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN;

CREATE INDEX O_PASPAV_DATUMS ON O_PASPAV (DATUMS);
