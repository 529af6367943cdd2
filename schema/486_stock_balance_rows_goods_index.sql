-- The fold of the balance rows finds a goods item's rows by the item: without an index it read the whole
-- table once per key it folded, which after a job that wrote sums for many goods (the data reduction)
-- took minutes.
CREATE INDEX O_KUSTIBU_LIDZ_PRECE ON O_KUSTIBU_LIDZ (ISPRECE);
