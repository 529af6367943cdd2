-- The warehouse system's files that were taken into documents: one row per file, written in the same
-- save as the file's documents and lines, so a file whose deletion did not happen (the program
-- stopped between the two) is known at the next run and only deleted. A file is known by where it
-- came from (the VISION folder or the exchange server's results), its name and its content digest
-- (SHA-256): a new file under an old name is new work.
CREATE TABLE O_NOLIKTAVAS_FAILI (
  AVOTS VARCHAR(20) NOT NULL,
  FAILS VARCHAR(255) NOT NULL,
  DIGESTS VARCHAR(64) NOT NULL,
  IZMERS INTEGER,
  IEVDAT TIMESTAMP,
  IEVKODS VARCHAR(80),
  CONSTRAINT O_NOLIKTAVAS_FAILI_PK PRIMARY KEY (AVOTS, FAILS, DIGESTS)
);
