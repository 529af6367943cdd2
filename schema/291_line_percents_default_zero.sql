-- A line without a discount or markup has 0 there, as a line entered in a window stores. Lines
-- written without the column (older imports, the demo firm) kept it empty, and every price formed
-- as CENA*(1+ATLAIDE/100) came out empty and then 0: receipts, transfers and stock-taking acts
-- valued at purchase price 0 and gross profit equal to revenue. The stored procedures already read
-- an empty percent as 0; the queries of the program do so too.

ALTER TABLE O_PRECE ALTER COLUMN ATLAIDE SET DEFAULT 0;
ALTER TABLE O_PASPRC ALTER COLUMN ATLAIDE SET DEFAULT 0;
ALTER TABLE O_ATGPRC ALTER COLUMN PIECENOJ SET DEFAULT 0;

UPDATE O_PRECE SET ATLAIDE = 0 WHERE ATLAIDE IS NULL;
UPDATE O_PASPRC SET ATLAIDE = 0 WHERE ATLAIDE IS NULL;
UPDATE O_ATGPRC SET PIECENOJ = 0 WHERE PIECENOJ IS NULL;
