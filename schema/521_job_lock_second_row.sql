-- The job lock's second row per kind. A holder keeps its hold on one of the two rows (this table's or
-- O_DARBU_SLEDZENES's) and every second or so takes the other one in a new transaction before it ends
-- the old: an open transaction keeps the engine's oldest snapshot where it began, and the engine
-- collects no row version any workstation replaced since, so a hold in one transaction for a whole
-- job let every busy table grow for as long as the job ran. A workstation taking the lock takes both
-- rows (keeping the first), so it is refused whichever row the holder holds at that moment.
CREATE TABLE O_DARBU_SLEDZENES_OTRA (
  VEIDS VARCHAR(40) NOT NULL,
  REIZES INTEGER DEFAULT 0,
  CONSTRAINT O_DARBU_SLEDZENES_OTRA_PK PRIMARY KEY (VEIDS)
);
