-- An order of a shop is "in already" by its record, or, taken before the record was kept, by a web
-- order of its number that no record names: that test looks the record up by the order it names.
CREATE INDEX O_WEB_IMPORTI_ISPASPAV ON O_WEB_IMPORTI (ISPASPAV);
