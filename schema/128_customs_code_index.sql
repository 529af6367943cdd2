-- The goods' customs code indexed: the packing list by customs code names each code by its first
-- goods. Only when missing.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = 'N_KLPREC_MUITASKODS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX N_KLPREC_MUITASKODS ON N_KLPREC (MUITASKODS)';
END^

SET TERM ; ^
