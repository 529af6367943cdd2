-- The host of the statistics office's e-survey service, as the office publishes it with its Survey schema:
-- the Intrastat survey files name their namespace on it. Empty: no survey file is written.
ALTER TABLE N_ISI2 ADD INTRASTAT_HOSTS VARCHAR(200);
