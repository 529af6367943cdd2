-- The supplier feeds' save finds a feed's goods by the supplier's article and the supplier, for each of
-- up to a hundred thousand articles. (A balances waybill's line is found through the goods item's own
-- index: an index on waybill and goods together turned the goods card's period reads into date scans.)

CREATE INDEX N_KLPREC_ARTIKULS5_KLIENT ON N_KLPREC (ARTIKULS5, ISPRKLIENT);
