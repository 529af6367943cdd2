#pragma once
#include "common/output/DrukasForma.h"
#include "platform/report/Columns.h"
#include <vector>

// What both act print forms share.

// The article column printed for number n (1: ARTIKULS, 2 to 6: ARTIKULS2 …); others give 1.
QString ParcenArtikulaKolonna(int n);
// The computed purchase price `IepCena`: the latest receipt's price after its discount at the act
// date in the act's department (fields ISPRECE, ISNODALA, DATUMS).
void ParcenIepCenasLauks(db::DataSet& ds);
// The flags of the user the opener hands over (UzstaditSesiju) on the purchase-price column
// (`labIepCena`, `dtIepCena`): hidden, or "---" for the goods marked so (field NERIEPCENUUSER).
void ParcenIepCenasKarodzini(TDrukasForma& f);
// The firm's name element `shISIORGNOS` at the right of a page header of the given width.
void ParcenFirmasNosaukums(rep::Band* galva, double platums);
// Before each run: the element shows the name of the firm the opener hands over (UzstaditSesiju).
void ParcenIestatitFirmu(TDrukasForma& f);
// The title band: the centred title `TitleTXT` and the department line (`labNodala`, `dtNodala`).
rep::Band* ParcenVirsrakstaJosla(rep::Report& r, double platums, double augstums);
// Sets the title to `sakums` + "Nr. " + the act's number + "-" + its date, and the comment label
// `labKomentars` to its comment; a missing act leaves `sakums` alone and no comment.
void ParcenAktaVirsraksts(TDrukasForma& f, const QString& sakums, int akts);
// The first columns of both: article, goods name and purchase price (`dtIepCena`, `labIepCena`).
std::vector<rep::Column> ParcenPrecesKolonnas(double artikuls, double nosaukums);
// The act's goods table over `kolonnas`: header and summary framed, the summary led by "Kopā".
rep::Table ParcenAktaTabula(rep::Report& r, const std::vector<rep::Column>& kolonnas);
