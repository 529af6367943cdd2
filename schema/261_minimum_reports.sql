-- The minimum reports read the minimums of chosen departments: by department first.
CREATE INDEX O_MINIMUMI_NODALA ON O_MINIMUMI (ISNODALA, ISPRECE);
