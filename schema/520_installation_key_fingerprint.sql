-- The installation's key the firm's secrets are stored under, named by a fingerprint (a hash of the
-- key, never the key). The first workstation that makes the key records it here in a row of its own
-- (ID 1), so a second one that made a key of its own at the same moment finds the row taken and is
-- refused, instead of storing secrets no other workstation can read.
CREATE TABLE O_INSTALACIJAS_ATSLEGA (
  ID SMALLINT NOT NULL,
  NOSPIEDUMS VARCHAR(64) NOT NULL,
  CONSTRAINT O_INSTALACIJAS_ATSLEGA_PK PRIMARY KEY (ID)
);
