-- The balance rows made once from the year sums as they stand.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE N INTEGER;
BEGIN
  SELECT IEKLAUTI FROM ZV_KUSTIBU_KUMULET INTO :N;
END^
SET TERM ; ^
