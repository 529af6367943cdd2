-- The greatest whole number of the repricing acts, read as the other numbering indexes hold it (see
-- 090_numbering_indexes.sql): an act's number is stored right-aligned in blanks, so the index holds
-- the trimmed number. A workstation that never numbered an act proposes the next one after it.

CREATE DESCENDING INDEX O_PARCPV_NR_SKAITLIS ON O_PARCPV COMPUTED BY
  (CASE WHEN TRIM(NR_PAVADZ) SIMILAR TO '[0-9]+' THEN LPAD(TRIM(NR_PAVADZ), 20, '0') END);
