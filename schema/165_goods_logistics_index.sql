-- The goods filter lists the logistics providers that goods name (N_KLPREC.ISPRLOGISTIKA); without an
-- index the goods window, which fills that list when it is made, read every goods item once per
-- client: minutes on a firm of 100,000 goods and 50,000 clients.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = 'N_KLPREC_ISPRLOGISTIKA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX N_KLPREC_ISPRLOGISTIKA ON N_KLPREC (ISPRLOGISTIKA)';
END^

SET TERM ; ^
