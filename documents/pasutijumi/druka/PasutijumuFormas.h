#pragma once

// Registers the openers of the order print forms with the orders register's print items.
void RegistretPasutijumuFormas();
