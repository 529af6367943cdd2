-- While a killed data reduction holds the firm, its rerun writes every client's opening balance anew and
-- reads the clients as they stand: a new client given an opening balance, or a client deleted, meanwhile
-- is as much a write over the run as an edit of a balance. So the clients' trigger holds an insert that
-- carries an opening balance (its sum, its paid part or its date) and every delete, as it held an update
-- of any of the three; a new client without a balance, and an edit of the rest of a card, go on.
--
-- The refusal's words name what the hold covers: the documents that move stock, orders, payments, the
-- clients' opening balances and the deletion of clients. The workstations say them in the session's
-- language from the run's name the words begin with; these are what the engine's own text shows.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE ZV_AIZTURES_PARBAUDE
AS
DECLARE VARIABLE D VARCHAR(100);
DECLARE VARIABLE N SMALLINT;
BEGIN
  SELECT DARBS, NEREDZ FROM ZV_AIZTURE INTO :D, :N;
  IF (D IS NOT NULL AND N = 1) THEN
    EXCEPTION ZV_FIRMA_AIZTURETA D || ' netika pabeigta vai vēl notiek: šis datu bāzes lietotājs neredz ' ||
      'citu lietotāju savienojumus, tāpēc līdz tās beigām netiek saglabāti, laboti vai dzēsti dokumenti, ' ||
      'kas maina preču atlikumus, pasūtījumi, apmaksas un klientu sākuma atlikumi, un netiek dzēsti klienti.';
  IF (D IS NOT NULL) THEN
    EXCEPTION ZV_FIRMA_AIZTURETA D || ' netika pabeigta: tās darba vieta beidza darbu tās vidū, tāpēc līdz ' ||
      'tās beigām netiek saglabāti, laboti vai dzēsti dokumenti, kas maina preču atlikumus, pasūtījumi, ' ||
      'apmaksas un klientu sākuma atlikumi, un netiek dzēsti klienti. To beidz administrators, palaižot ' ||
      'datu attīrīšanu vēlreiz uz to pašu datumu.';
END^

CREATE OR ALTER TRIGGER AIZTURE_N_KLIENT FOR N_KLIENT ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0 AS
BEGIN
  -- only the holder row's key is read while nothing holds the firm
  IF (EXISTS (SELECT 1 FROM O_DARBU_TURETAJI WHERE VEIDS = 'DATU_ATTIRISANA' AND AIZTURE = 1)) THEN
  BEGIN
    IF (DELETING) THEN
      EXECUTE PROCEDURE ZV_AIZTURES_PARBAUDE;
    ELSE IF (INSERTING) THEN
    BEGIN
      IF (COALESCE(NEW.SAKATLSUM, 0) <> 0 OR COALESCE(NEW.SAKATLAPM, 0) <> 0 OR NEW.SAKATLDAT IS NOT NULL) THEN
        EXECUTE PROCEDURE ZV_AIZTURES_PARBAUDE;
    END
    ELSE IF (NEW.SAKATLSUM IS DISTINCT FROM OLD.SAKATLSUM OR NEW.SAKATLDAT IS DISTINCT FROM OLD.SAKATLDAT OR
             NEW.SAKATLAPM IS DISTINCT FROM OLD.SAKATLAPM) THEN
      EXECUTE PROCEDURE ZV_AIZTURES_PARBAUDE;
  END
END^

SET TERM ; ^
