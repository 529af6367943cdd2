-- The promotions report selects promotion acts by the promotion's first day or by the act's date
-- over all departments: both through an index rather than a read of every repricing act.
CREATE INDEX O_PARCPV_AKCIJA_NO ON O_PARCPV (AKCIJA_NO);
CREATE INDEX O_PARCPV_DATUMS ON O_PARCPV (DATUMS);
