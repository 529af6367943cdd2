#pragma once
#include "platform/db/Connection.h"
#include "platform/office/SheetReader.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace schema {

// The columns of a translation workbook, as the localisation window writes them.
const QStringList& ValoduFailaKolonnas();

// Writes the rows of a translation workbook into N_VALODAS: mode 1 updates the translations of existing
// rows, mode 2 also adds rows and sets the Latvian texts, matching by program, form and key. An empty
// cell never clears a text. Commits after every 500th line counted from 1 (and at the end), telling
// `pecKomita` the line number; a line the engine refuses goes to `kluda` and is passed over. A sheet
// that lacks a column throws core::Error naming `fails`.
int IerakstitValodas(db::Connection& c, const office::SheetTable& lapa, const QString& fails, int rezims,
                     const std::function<void(int rinda)>& pecKomita,
                     const std::function<void(const QString& sql, const QString& kluda)>& kluda);

// Loads the translation workbooks kept with the demonstration data (mode 2).
void IeladetDemoValodas(db::Connection& c);

} // namespace schema
