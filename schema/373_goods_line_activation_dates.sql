-- The agents' bonuses from goods can read a period by the day a line was put to use.

CREATE INDEX O_PRCOUT_AKTIVIZ_DAT ON O_PRCOUT (AKTIVIZ_DAT);
