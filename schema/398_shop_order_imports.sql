-- One row per order a shop sent that became an order from a buyer: written in the same save as the
-- order's header and lines, so an order is taken once even when a run stops halfway and the shop's
-- file is read again. The order id is kept whole (the order's own number holds 15 characters).
CREATE TABLE O_WEB_IMPORTI (
  PARTNERIS VARCHAR(30) NOT NULL,
  VEIKALS VARCHAR(200) NOT NULL,
  PASUTIJUMS VARCHAR(100) NOT NULL,
  ISPASPAV INTEGER,
  IEVDAT TIMESTAMP
);
CREATE UNIQUE INDEX O_WEB_IMPORTI_PASUTIJUMS ON O_WEB_IMPORTI (PARTNERIS, VEIKALS, PASUTIJUMS);
