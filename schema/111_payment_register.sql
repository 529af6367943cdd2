-- The payment register lists its pages newest first: a descending index lets the first pages
-- be read without sorting every payment.
CREATE DESCENDING INDEX O_APMAKS_APMAKS_DAT_DESC ON O_APMAKS (APMAKS_DAT);
