-- The units of a data reduction that are done, per cut day: each unit writes its row in the
-- transaction of its work, so a run started again after a kill passes over exactly what was kept.
CREATE TABLE O_ATTIRISANAS_SOLI (
  DATUMS TIMESTAMP NOT NULL,
  SOLIS VARCHAR(40) NOT NULL,
  KOPS TIMESTAMP,
  CONSTRAINT O_ATTIRISANAS_SOLI_PK PRIMARY KEY (DATUMS, SOLIS)
);
