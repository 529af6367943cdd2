-- The greatest whole number of the orders and of the stock-taking acts, read as their numbering
-- indexes hold it (see 090_numbering_indexes.sql): a workstation that never numbered one of these
-- documents proposes the next number after it, reading one index entry.

CREATE DESCENDING INDEX O_PASPAV_NR_SKAITLIS ON O_PASPAV COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN LPAD(NR_PAVADZ, 20, '0') END);
CREATE DESCENDING INDEX O_PASPAV_SER_NR_SKAITLIS ON O_PASPAV COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN RPAD(PZ_SERIJA, 30) || LPAD(NR_PAVADZ, 20, '0') END);

CREATE DESCENDING INDEX O_PRATL_PAV_NR_SKAITLIS ON O_PRATL_PAV COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN LPAD(NR_PAVADZ, 20, '0') END);
