-- A job that can be run again after a kill marks here, committed, that a run of it began and has not
-- yet ended (1), so any workstation can tell a run whose holder died (the lock free, the mark still
-- set) from one still running or one ended; a run that ends clears it.
ALTER TABLE O_DARBU_TURETAJI ADD NEPABEIGTS SMALLINT DEFAULT 0;
