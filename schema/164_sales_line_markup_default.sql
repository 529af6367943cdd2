-- A sales line without a markup has markup 0. Lines written without the column (imports, the demo
-- firm) kept it empty, and every sum over CENA*(1+PIECENOJ/100) then came out empty: the VAT by
-- rate of a printed waybill read 0 and its caption "PVN 0%" above a VAT of 9.22.

ALTER TABLE O_PRCOUT ALTER COLUMN PIECENOJ SET DEFAULT 0;

UPDATE O_PRCOUT SET PIECENOJ = 0 WHERE PIECENOJ IS NULL;
