#pragma once

class TPrPasutPasizmDRNAkcize;

// Registers the order print forms by name and their openers with the orders register's print items
// and the supplier-ordering windows.
void RegistretPasutijumuFormas();

// After the preview of the cost calculation in mode 2: asks, then rewrites the goods' third sale price
// and the line prices whole or not at all; a failure is told. Mode 1 asks nothing.
void PiedavatPasizmaksasCenas(TPrPasutPasizmDRNAkcize& f);
