-- The supplier feeds' save finds a balances waybill's line by waybill and goods item for each of up to
-- a hundred thousand articles, and a feed's goods by the supplier's article and the supplier.

CREATE INDEX O_PRECE_PAVADZ_PRECE ON O_PRECE (ISPAVADZ, ISPRECE);
CREATE INDEX N_KLPREC_ARTIKULS5_KLIENT ON N_KLPREC (ARTIKULS5, ISPRKLIENT);
