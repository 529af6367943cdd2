-- One row per date of the day calendar: two workstations filling it at once could each add a date's
-- row. Where a date has several, the lowest key stays, locked when any of them was locked.
UPDATE O_DIENAS D SET FLAG = 'T'
 WHERE COALESCE(D.FLAG, '') <> 'T'
   AND EXISTS (SELECT 1 FROM O_DIENAS X WHERE X.DATUMS = D.DATUMS AND X.ISN <> D.ISN AND X.FLAG = 'T');
DELETE FROM O_DIENAS D WHERE EXISTS (SELECT 1 FROM O_DIENAS X WHERE X.DATUMS = D.DATUMS AND X.ISN < D.ISN);
DROP INDEX O_DIENAS_DATUMS;
CREATE UNIQUE INDEX O_DIENAS_DATUMS ON O_DIENAS (DATUMS);
