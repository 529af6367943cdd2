-- The second WooCommerce shop keeps a group's category id in KODS: the shop numbers its categories
-- past four digits, as wide as the first shop's GRUPKOD.
ALTER TABLE N_PRGRUP ALTER COLUMN KODS TYPE VARCHAR(30);
