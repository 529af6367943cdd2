-- The transfer register opens newest first and sorts by a click on the date or series title, each
-- with the number as the second key in the same direction: these indexes serve those orders
-- without sorting the whole table.
CREATE DESCENDING INDEX O_PARPAV_DAT_NR_DESC ON O_PARPAV (DATUMS, NR_PAVADZ);
CREATE INDEX O_PARPAV_DAT_NR ON O_PARPAV (DATUMS, NR_PAVADZ);
CREATE DESCENDING INDEX O_PARPAV_SER_NR_DESC ON O_PARPAV (PZ_SERIJA, NR_PAVADZ);
CREATE INDEX O_PARPAV_SER_NR ON O_PARPAV (PZ_SERIJA, NR_PAVADZ);
