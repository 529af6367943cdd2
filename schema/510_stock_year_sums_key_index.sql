-- The year sums of one key (goods item, year, kind, approval) through an index of the whole key. With
-- the goods item's index alone the engine, whose figures of an index are the ones it had when the index
-- was made (none for a new firm's empty table), also took the year index and walked every year sum of
-- that year for each key: the fold of every key and the save's look at its key grew with the square of
-- the rows. The whole key's index serves the goods item's reads as its first column did.
DROP INDEX O_KUSTIBU_GADI_PRECE;
CREATE INDEX O_KUSTIBU_GADI_ATSLEGA ON O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ);
