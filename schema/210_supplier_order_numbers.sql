-- The numbering range of the orders that the supplier ordering windows write (VEIDS 4): taking a
-- number locks this row inside the order's save, so two workstations never write the same number.
INSERT INTO O_PZ_NUMURI (VEIDS, SERIJA) VALUES (4, '');
