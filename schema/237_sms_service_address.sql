-- The SMS service's base address (scheme and host, https://…), a setting of each deployment: the
-- send request goes to its /sms/send.
ALTER TABLE N_ISI2 ADD SMS_ADRESE VARCHAR(200);
