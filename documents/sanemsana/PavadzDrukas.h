#pragma once
#include <functional>

class To_pavadz;

// Connects the register's print commands: the button "Drukāt" and the print items of "Atskaites".
void SavienotPavadzDrukas(To_pavadz* f);
// Connects one menu command of the register by its name and marks it as connected (switched on).
void SavienotPavadzKomandu(To_pavadz* f, const char* vards, std::function<void()> darbs);
// The key of the register's current waybill; 0 when the list is empty.
int PavadzDrukasIsn(const To_pavadz* f);
