#pragma once
#include "platform/ui/Busy.h"
#include <QString>

namespace db {
class Condition;
class Connection;
} // namespace db

// The order list in the Fimkor customer's workbook form: a row per line of every order that the list's
// condition selects (all its pages), with the order's date, number, department, client, agent, status,
// vehicle, second client, transport kind and number beside the line's article, price, quantity and sum.
// An order whose vehicle or second client is missing still gives its rows, with those names empty.
// Writes "PasutijumuSarakstsFimkor.XLSX" (a bare name goes into the user output folder) and returns its
// path; empty when it could not be written (the writer said why). `progress` ticks per row; a stop
// (core::Cancelled) leaves no file.
QString PasutijumuSarakstsFimkor(db::Connection& c, const db::Condition& nosacijums,
                                 const QString& fails = QStringLiteral("PasutijumuSarakstsFimkor.XLSX"),
                                 ui::IProgress& progress = ui::noProgress());
