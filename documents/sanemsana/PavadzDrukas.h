#pragma once

class To_pavadz;

// Connects the register's print commands: the button "Drukāt" and the print items of "Atskaites".
void SavienotPavadzDrukas(To_pavadz* f);
// The key of the register's current waybill; 0 when the list is empty.
int PavadzDrukasIsn(const To_pavadz* f);
