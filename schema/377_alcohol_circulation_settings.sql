-- The alcohol circulation report's rule for a firm whose receipts from two of its own client cards are
-- transfers into its departments: the firm's registration number the rule is for (empty: the rule is off)
-- and the keys of the two client cards (an existing settings row without them reads the defaults).
ALTER TABLE N_ISI2 ADD ALKOHOLS_REGNR VARCHAR(30);
ALTER TABLE N_ISI2 ADD ALKOHOLS_KLIENTS1 INTEGER DEFAULT 464;
ALTER TABLE N_ISI2 ADD ALKOHOLS_KLIENTS2 INTEGER DEFAULT 1669;
