-- The Dynamics 365 imports find an earlier import of a document or schedule by its record key, and a
-- category by its code, once for every record of an answer: without an index each lookup read the
-- whole table, so a day of store sales took a time that grew with the square of its size.

CREATE INDEX O_PAVOUT_D365_ID ON O_PAVOUT (D365_ID);
CREATE INDEX O_PAVADZ_D365_ID ON O_PAVADZ (D365_ID);
CREATE INDEX O_PARPAV_D365_ID ON O_PARPAV (D365_ID);
CREATE INDEX O_ATGPAV_D365_ID ON O_ATGPAV (D365_ID);
CREATE INDEX N_KLPASGRAF_D365_ID ON N_KLPASGRAF (D365_ID);
CREATE INDEX N_PRGRUP_GRUPKOD ON N_PRGRUP (GRUPKOD);
