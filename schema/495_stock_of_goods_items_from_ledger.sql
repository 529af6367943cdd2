-- The current stock of a list of goods items is recounted from their ledger rows through the ledger's
-- goods index, so the list of one item's stock from its document lines has no caller left.
DROP PROCEDURE ZV_PRECES_ATLIKUMU_RINDAS;
