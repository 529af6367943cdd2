-- The annex to the VAT return on money paid finds the earlier payments' allocations to the period's
-- waybills by the waybill date the allocation keeps.
CREATE INDEX O_APMPAV_DAT_PAVADZ ON O_APMPAV (DAT_PAVADZ);
