-- The transfer register opens newest first: a descending date index serves that order without
-- sorting the whole table.
CREATE DESCENDING INDEX O_PARPAV_DATUMS_DESC ON O_PARPAV (DATUMS);
