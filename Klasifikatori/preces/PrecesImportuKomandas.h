#pragma once

class QMenu;
class Tn_klprec;

// The goods window's imports of minimum stock, special prices for clients, web comments, pictures
// from a folder and goods or groups by a sheet's own columns, and the catalogue's export, added to its
// menu "Datu imports/eksports"; each enabled for the rights it needs.
void PievienotPrecuImportus(Tn_klprec* w, QMenu* imports);
