-- The next document number is the greatest number that is a whole number, compared
-- as text left-padded with '0' to 20 characters. These descending expression indexes
-- hold exactly that value (NULL for numbers that are not whole numbers), so taking a
-- number reads one index entry instead of sorting the table under the range lock.
-- The queries that take numbers repeat each expression word for word: only then does
-- the engine use the index.
-- Without a series: every waybill of the table (returns: only those to suppliers).
-- With a series: the series padded to its column width in front of the number, so a
-- range over one series' keys stays inside that series.

CREATE DESCENDING INDEX O_PAVOUT_NR_SKAITLIS ON O_PAVOUT COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN LPAD(NR_PAVADZ, 20, '0') END);
CREATE DESCENDING INDEX O_PAVOUT_SER_NR_SKAITLIS ON O_PAVOUT COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN RPAD(PZ_SERIJA, 30) || LPAD(NR_PAVADZ, 20, '0') END);

CREATE DESCENDING INDEX O_ATGPAV_NR_SKAITLIS ON O_ATGPAV COMPUTED BY
  (CASE WHEN FROM_WHAT = 1 AND NR_PAVADZ SIMILAR TO '[0-9]+' THEN LPAD(NR_PAVADZ, 20, '0') END);
CREATE DESCENDING INDEX O_ATGPAV_SER_NR_SKAITLIS ON O_ATGPAV COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN RPAD(PZ_SERIJA, 30) || LPAD(NR_PAVADZ, 20, '0') END);

CREATE DESCENDING INDEX O_PARPAV_NR_SKAITLIS ON O_PARPAV COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN LPAD(NR_PAVADZ, 20, '0') END);
CREATE DESCENDING INDEX O_PARPAV_SER_NR_SKAITLIS ON O_PARPAV COMPUTED BY
  (CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN RPAD(PZ_SERIJA, 30) || LPAD(NR_PAVADZ, 20, '0') END);
