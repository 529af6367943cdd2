#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The partner's PASUT.DBF: one row per document line of the period, receipts and sales of the chosen
// departments (optionally only goods whose article starts with a text) and transfers into and out of
// them, each with its kind "1" in or "3" out, prices, partner and a running row number from 0.
struct BrenvoAtlase {
    QDate no, lidz;             // both days whole
    db::Condition nodalas;      // ISNODALA: receipts and sales
    db::Condition nodalasNo;    // ISNODALANO: transfers out
    db::Condition nodalasUz;    // ISNODALAUZ: transfers in
    QString artikuls;           // "*" or empty: every article
};

// Writes the file (a path without a folder goes to the output folder; an older file is replaced, and
// a period without rows leaves none); the rows written, a step a row. core::Error when the file cannot
// be made; a stopped export (core::Cancelled) leaves no file.
int BrenvoEksportet(db::Connection& c, const BrenvoAtlase& a, const QString& fails, ui::IProgress& p);
