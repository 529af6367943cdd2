-- Reminders as text messages go as e-mail to the mobile operators' e-mail-to-SMS gateways: the mail
-- domain of the gateway for numbers beginning with 95 to 98, and of the one for all other numbers.
-- Empty: no message goes to that operator's numbers.
ALTER TABLE N_ISI2 ADD SMS_VARTEJA1 VARCHAR(100);
ALTER TABLE N_ISI2 ADD SMS_VARTEJA2 VARCHAR(100);
