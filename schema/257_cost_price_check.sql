-- Lines without a cost price (0 or NULL) are found through these before a purchase-price report:
-- only the first such line of a period is wanted, so reading the whole period's lines is avoided.
CREATE INDEX O_PRCOUT_IEP_CENA ON O_PRCOUT (IEP_CENA);
CREATE INDEX O_PARPRC_CENA ON O_PARPRC (CENA);
CREATE INDEX O_ATGPRC_IEP_CENA ON O_ATGPRC (IEP_CENA);
