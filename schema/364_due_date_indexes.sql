-- The planned payments can read a period by the due date instead of the document's date: waybills of
-- both directions and orders, each by its own due date.

CREATE INDEX O_PAVOUT_APM_LIDZ ON O_PAVOUT (APM_LIDZ);
CREATE INDEX O_PAVADZ_APM_LIDZ ON O_PAVADZ (APM_LIDZ);
CREATE INDEX O_PASPAV_APM_LIDZ ON O_PASPAV (APM_LIDZ);
