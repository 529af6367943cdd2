-- The ledger's rows of one day over all departments, through an index of the day alone: a period of
-- whole years reads their year sums and takes away only what its last day holds after midnight, which
-- through the year's index meant walking every row of that year. The index is on an expression no
-- other read of the ledger names, so none of them is steered to it.
CREATE INDEX O_KUSTIBAS_DIENA ON O_KUSTIBAS COMPUTED BY (EXTRACT(YEAR FROM DATUMS) * 1000 + EXTRACT(YEARDAY FROM DATUMS));
