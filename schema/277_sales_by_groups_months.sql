-- Sales rows of the sales-by-goods-groups-and-months report: sales lines and buyers' returns,
-- one row per document date, goods item, department, client and agent, with five value columns and
-- each value's total over the goods item's rows (the order by the period total keeps a goods
-- item's rows together on it). Every document counts, approved or not, as in the other sales
-- reports of the family; returns from buyers (FROM_WHAT 2) carry FLAG 2 and negative values, so
-- summing every row nets them off the sales.
-- Amounts: without VAT the price raised by the line's mark-up and its further percent (NULL = 0),
-- with VAT also by its VAT percent; purchase amounts the cost price times the quantity; litres the
-- goods item's LITRAZA times the quantity.

SET TERM ^ ;

-- One department's rows; a department key 0 or NULL gives none. The key is an integer, so callers
-- bind it instead of writing it into their text.
CREATE PROCEDURE REALIZPRECGRUP (DATNO TIMESTAMP, DATLIDZ TIMESTAMP, NODALA INTEGER)
RETURNS (DATUMS TIMESTAMP, ISPRECE INTEGER, ISNODALA INTEGER, ISKLIENT INTEGER, ISAGENTS INTEGER,
         FLAG INTEGER, DAUDZUMS DOUBLE PRECISION, IEP_SUMMA DOUBLE PRECISION,
         PARDAR_SUMMA DOUBLE PRECISION, LITRAZA_SUMMA DOUBLE PRECISION, PARDBEZ_SUMMA DOUBLE PRECISION,
         KOP_DAUDZ DOUBLE PRECISION, KOP_IEP DOUBLE PRECISION, KOP_PARDAR DOUBLE PRECISION,
         KOP_LITRAZA DOUBLE PRECISION, KOP_PARDBEZ DOUBLE PRECISION)
AS
BEGIN
  IF (COALESCE(NODALA, 0) = 0) THEN EXIT;
  FOR SELECT R.DATUMS, R.ISPRECE, R.ISNODALA, R.ISKLIENT, R.ISAGENTS, R.FLAG,
             SUM(R.D), SUM(R.I), SUM(R.PA), SUM(R.L), SUM(R.PB),
             SUM(SUM(R.D)) OVER (PARTITION BY R.ISPRECE), SUM(SUM(R.I)) OVER (PARTITION BY R.ISPRECE),
             SUM(SUM(R.PA)) OVER (PARTITION BY R.ISPRECE), SUM(SUM(R.L)) OVER (PARTITION BY R.ISPRECE),
             SUM(SUM(R.PB)) OVER (PARTITION BY R.ISPRECE)
        FROM (SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, H.ISKLIENT, H.ISAGENTS, 1 FLAG, L.DAUDZUMS D,
                     L.IEP_CENA * L.DAUDZUMS I,
                     L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                       * (1 + COALESCE(L.SKONTO_ATL, 0) / 100) * (1 + COALESCE(L.NODOKLIS, 0) / 100) PA,
                     COALESCE(P.LITRAZA, 0) * L.DAUDZUMS L,
                     L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                       * (1 + COALESCE(L.SKONTO_ATL, 0) / 100) PB
                FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0
                JOIN N_KLPREC P ON P.ISN = L.ISPRECE
               WHERE H.ISNODALA = :NODALA AND H.DATUMS BETWEEN :DATNO AND :DATLIDZ
              UNION ALL
              SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, H.ISKLIENT, H.ISAGENTS, 2, -L.DAUDZUMS,
                     -L.IEP_CENA * L.DAUDZUMS,
                     -L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                       * (1 + COALESCE(L.NODOKLIS, 0) / 100),
                     -COALESCE(P.LITRAZA, 0) * L.DAUDZUMS,
                     -L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0
                JOIN N_KLPREC P ON P.ISN = L.ISPRECE
               WHERE H.FROM_WHAT = 2 AND H.ISNODALA = :NODALA AND H.DATUMS BETWEEN :DATNO AND :DATLIDZ) R
       GROUP BY R.DATUMS, R.ISPRECE, R.ISNODALA, R.ISKLIENT, R.ISAGENTS, R.FLAG
        INTO :DATUMS, :ISPRECE, :ISNODALA, :ISKLIENT, :ISAGENTS, :FLAG,
             :DAUDZUMS, :IEP_SUMMA, :PARDAR_SUMMA, :LITRAZA_SUMMA, :PARDBEZ_SUMMA,
             :KOP_DAUDZ, :KOP_IEP, :KOP_PARDAR, :KOP_LITRAZA, :KOP_PARDBEZ
  DO SUSPEND;
END^

-- Every department's rows; the totals are the goods item's over all departments.
CREATE PROCEDURE REALIZPRECGRUPBEZSUM (DATNO TIMESTAMP, DATLIDZ TIMESTAMP)
RETURNS (DATUMS TIMESTAMP, ISPRECE INTEGER, ISNODALA INTEGER, ISKLIENT INTEGER, ISAGENTS INTEGER,
         FLAG INTEGER, DAUDZUMS DOUBLE PRECISION, IEP_SUMMA DOUBLE PRECISION,
         PARDAR_SUMMA DOUBLE PRECISION, LITRAZA_SUMMA DOUBLE PRECISION, PARDBEZ_SUMMA DOUBLE PRECISION,
         KOP_DAUDZ DOUBLE PRECISION, KOP_IEP DOUBLE PRECISION, KOP_PARDAR DOUBLE PRECISION,
         KOP_LITRAZA DOUBLE PRECISION, KOP_PARDBEZ DOUBLE PRECISION)
AS
BEGIN
  FOR SELECT R.DATUMS, R.ISPRECE, R.ISNODALA, R.ISKLIENT, R.ISAGENTS, R.FLAG,
             SUM(R.D), SUM(R.I), SUM(R.PA), SUM(R.L), SUM(R.PB),
             SUM(SUM(R.D)) OVER (PARTITION BY R.ISPRECE), SUM(SUM(R.I)) OVER (PARTITION BY R.ISPRECE),
             SUM(SUM(R.PA)) OVER (PARTITION BY R.ISPRECE), SUM(SUM(R.L)) OVER (PARTITION BY R.ISPRECE),
             SUM(SUM(R.PB)) OVER (PARTITION BY R.ISPRECE)
        FROM (SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, H.ISKLIENT, H.ISAGENTS, 1 FLAG, L.DAUDZUMS D,
                     L.IEP_CENA * L.DAUDZUMS I,
                     L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                       * (1 + COALESCE(L.SKONTO_ATL, 0) / 100) * (1 + COALESCE(L.NODOKLIS, 0) / 100) PA,
                     COALESCE(P.LITRAZA, 0) * L.DAUDZUMS L,
                     L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                       * (1 + COALESCE(L.SKONTO_ATL, 0) / 100) PB
                FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0
                JOIN N_KLPREC P ON P.ISN = L.ISPRECE
               WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ
              UNION ALL
              SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, H.ISKLIENT, H.ISAGENTS, 2, -L.DAUDZUMS,
                     -L.IEP_CENA * L.DAUDZUMS,
                     -L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                       * (1 + COALESCE(L.NODOKLIS, 0) / 100),
                     -COALESCE(P.LITRAZA, 0) * L.DAUDZUMS,
                     -L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS
                FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0
                JOIN N_KLPREC P ON P.ISN = L.ISPRECE
               WHERE H.FROM_WHAT = 2 AND H.DATUMS BETWEEN :DATNO AND :DATLIDZ) R
       GROUP BY R.DATUMS, R.ISPRECE, R.ISNODALA, R.ISKLIENT, R.ISAGENTS, R.FLAG
        INTO :DATUMS, :ISPRECE, :ISNODALA, :ISKLIENT, :ISAGENTS, :FLAG,
             :DAUDZUMS, :IEP_SUMMA, :PARDAR_SUMMA, :LITRAZA_SUMMA, :PARDBEZ_SUMMA,
             :KOP_DAUDZ, :KOP_IEP, :KOP_PARDAR, :KOP_LITRAZA, :KOP_PARDBEZ
  DO SUSPEND;
END^

SET TERM ; ^
