#pragma once

namespace db {
class Connection;
}
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QWidget;

// ---- the fields the dialogs writing a transfer waybill share: receiving department, vehicle and the
// sale-price number of the lines

// "Pārdošanas cenas Nr.": a radio button per price kind (the kinds' names, a nameless kind by its
// number), eight in a row, the first
// chosen; button k means price number k + 1. The names are read on `c`.
QButtonGroup* ParvCenuNrGrupa(QWidget* owner, db::Connection& c, QGroupBox*& grupa);
// The receiving departments (no 3D storage places) by name, an empty first entry; key as item data.
void ParvNodaluSaraksts(db::Connection& c, QComboBox* nodalas);
// The active vehicles by name, each shown with its driver, plate and carrier where given, an empty
// first entry; `izveleta` chosen when it is there.
void ParvMasinuSaraksts(db::Connection& c, QComboBox* masinas, int izveleta);
// A chosen receiving department sets its own price number (CENKODS above 0) and its usual vehicle (2
// or more).
void ParvNodalaIzveleta(db::Connection& c, int nodala, QComboBox* masinas, QButtonGroup* cenasNr);
