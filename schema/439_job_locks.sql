-- The job lock: one row per kind of job that changes many documents at once or reads a peer's file
-- into the firm. A workstation running such a job holds its kind's row by an uncommitted update in a
-- transaction of its own, so the engine frees it whenever that connection ends (a finished job, a
-- kill, a crash, a lost network); a second workstation's update of the row is refused at once.
CREATE TABLE O_DARBU_SLEDZENES (
  VEIDS VARCHAR(40) NOT NULL,
  REIZES INTEGER DEFAULT 0,
  CONSTRAINT O_DARBU_SLEDZENES_PK PRIMARY KEY (VEIDS)
);
-- Who holds each kind now and since when, written committed beside the held row so a refused
-- workstation can name the holder; SAVIENOJUMS is the holder's attachment, NULL once released.
CREATE TABLE O_DARBU_TURETAJI (
  VEIDS VARCHAR(40) NOT NULL,
  DARBS VARCHAR(100),
  LIETOTAJS VARCHAR(80),
  DARBA_VIETA VARCHAR(100),
  SAVIENOJUMS INTEGER,
  KOPS TIMESTAMP,
  CONSTRAINT O_DARBU_TURETAJI_PK PRIMARY KEY (VEIDS)
);
