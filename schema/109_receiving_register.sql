-- The receiving register: its settings columns, the indexes its list and save read by, and the
-- department counter of internal receiving numbers taken and advanced in one statement.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE PROCEDURE PIEVIENOT (KOLONNA VARCHAR(31), TIPS VARCHAR(60), TABULA VARCHAR(31)) AS
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = :TABULA
                    AND TRIM(RDB$FIELD_NAME) = :KOLONNA)) THEN
      EXECUTE STATEMENT 'ALTER TABLE ' || TABULA || ' ADD ' || KOLONNA || ' ' || TIPS;
  END
BEGIN
  -- 'T': a receipt may change the goods' supplier and price
  EXECUTE PROCEDURE PIEVIENOT ('MAINPIEGUNCENU', 'VARCHAR(1)', 'N_ISI2');
  -- the firm registration number under which two price-copy commands carry a customer's captions;
  -- empty: the ordinary captions
  EXECUTE PROCEDURE PIEVIENOT ('SAN_KLIENTA_REGNR', 'VARCHAR(30)', 'N_ISI2');
END^

-- The department's counter: returns the number it held and leaves the next one, in one
-- statement, so two workstations never take the same number. 0: the department keeps no
-- counter (empty, 0 or not a number).
CREATE OR ALTER PROCEDURE SAN_INTERNR_NAKAMAIS (ISNODALA INTEGER)
RETURNS (NUMURS INTEGER)
AS
DECLARE VARIABLE VECAIS VARCHAR(30);
BEGIN
  NUMURS = 0;
  BEGIN
    -- dialect 1 sums in double precision: the stored text is kept a whole number
    UPDATE N_DEPART
       SET SANPZ_INTERNR = CAST(CAST(CAST(TRIM(SANPZ_INTERNR) AS DOUBLE PRECISION) AS INTEGER) + 1 AS INTEGER)
     WHERE ISN = :ISNODALA AND COALESCE(TRIM(SANPZ_INTERNR), '') <> ''
       AND CAST(TRIM(SANPZ_INTERNR) AS DOUBLE PRECISION) <> 0
    RETURNING OLD.SANPZ_INTERNR INTO :VECAIS;
    IF (VECAIS IS NOT NULL) THEN NUMURS = CAST(CAST(TRIM(VECAIS) AS DOUBLE PRECISION) AS INTEGER);
    WHEN GDSCODE convert_error, GDSCODE arith_except DO NUMURS = 0;
  END
END^

SET TERM ; ^

CREATE INDEX O_PAVADZ_INTERPAVNR ON O_PAVADZ (INTERPAVNR);
CREATE INDEX O_PAVADZ_DAT_PAVADZ ON O_PAVADZ (DAT_PAVADZ);
