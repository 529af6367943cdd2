-- The ledger rows of a receiving waybill's lines written while their triggers stood aside, and their
-- month and year sums, a few statements for the whole waybill: the data reduction's opening waybills
-- hold up to 10,000 lines each, and the sums' trigger writing two rows per ledger row was most of
-- carrying the stock forward.
SET TERM ^ ;

-- Called with the sums' trigger standing aside (ZOVADE_KUSTIBAS_PARBUVE, set and cleared by its caller
-- KustibasKopa): the trigger would write the same sums again, a row per ledger row.
CREATE PROCEDURE ZV_KUSTIBAS_SANEMTAS (ISPAVADZ INTEGER)
AS
DECLARE VARIABLE X INTEGER;
BEGIN
  INSERT INTO O_KUSTIBAS (ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                          NELEGALIZ, ISSERTIF, NODOKLIS, CENAS_SUMMA)
    SELECT ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, NELEGALIZ,
           ISSERTIF, NODOKLIS, CENAS_SUMMA FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ;
  -- the same sums as the rows' trigger writes, one row a key
  INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA)
    SELECT ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), SUM(IEP_SUMMA),
           SUM(PARD_SUMMA)
      FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ
     GROUP BY ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), NELEGALIZ, ISSERTIF;
  INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA,
                              CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN)
    SELECT ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA),
           SUM(PARD_SUMMA), SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
           SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)),
           SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0))
      FROM ZV_KUST_SANEMTS WHERE ISDOK = :ISPAVADZ
     GROUP BY ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ;
  -- the job's fold then has something to do
  X = RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1');
END^

SET TERM ; ^
