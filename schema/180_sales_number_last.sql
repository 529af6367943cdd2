-- A sales waybill whose next number is taken as the last step of its save: the lines, their stock
-- and log rows are written under a provisional empty number, then the range is locked, the number
-- read and written here in one call, and the save commits. The range stays locked for the few
-- milliseconds of this step instead of for the whole document. The number goes to the header and
-- to the document's operation-log rows, which were written before it was known.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PZ_NUMURS_IZRAKSTAM (ISPAVOUT INTEGER, NR_PAVADZ VARCHAR(15))
AS
DECLARE VARIABLE RINDA INTEGER;
BEGIN
  UPDATE O_PAVOUT SET NR_PAVADZ = :NR_PAVADZ WHERE ISN = :ISPAVOUT;
  UPDATE O_OPERACIJAS SET NUMURS = :NR_PAVADZ WHERE BAZE = 'O_PAVOUT' AND ISN_BAZE = :ISPAVOUT;
  FOR SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT = :ISPAVOUT INTO :RINDA DO
    UPDATE O_OPERACIJAS SET NUMURS = :NR_PAVADZ WHERE BAZE = 'O_PRCOUT' AND ISN_BAZE = :RINDA;
END^

SET TERM ; ^
