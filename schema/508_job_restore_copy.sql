-- The archive copy a job made of the whole database before its writes, as the job named it: a
-- workstation that finds the run unfinished names it, so the firm knows what to return to should the
-- database be damaged.
ALTER TABLE O_DARBU_TURETAJI ADD KOPIJA VARCHAR(1000);
