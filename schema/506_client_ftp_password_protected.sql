-- A client's FTP password (its EDI operator's or order FTP's) is kept protected with the
-- installation's key like the settings rows' secrets: the column is widened to hold the protected
-- form of a password of the length the client's card allows. The values stay as they are; an older
-- clear one reads as it is and is stored protected at its row's next save.

ALTER TABLE N_KLIENT ALTER COLUMN FTP_USERPASW TYPE VARCHAR(400);
