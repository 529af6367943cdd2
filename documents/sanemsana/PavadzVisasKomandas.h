#pragma once

class To_pavadz;

// Connects the register's whole-waybill tools: the sums information and the price recalculations.
void SavienotPavadzVisasKomandas(To_pavadz* f);
