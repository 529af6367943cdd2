-- The sales waybills' copies of their client's names, filled for the waybills saved before they were
-- kept (a column is written only after the file that adds it commits), and the indexes of the client
-- order both ways, built once after the fill.
UPDATE O_PAVOUT SET KL_GNOS = (SELECT GNOS FROM N_KLIENT WHERE N_KLIENT.ISN = O_PAVOUT.ISKLIENT);

CREATE INDEX O_PAVOUT_KL_GNOS ON O_PAVOUT (KL_GNOS);
CREATE DESCENDING INDEX O_PAVOUT_KL_GNOS_DESC ON O_PAVOUT (KL_GNOS);
