#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The bank's factoring workbook: one row per sales waybill of the period paid through one payment kind.
struct FaktoringaPieprasijums {
    QDate no, lidz;
    int apmaksasVeids = 0;
    int apstiprinasana = 0; // 0 all, 1 approved only, 2 unapproved only
};

inline const QString FaktoringaFails = QStringLiteral("SwedFaktorings.XLSX");

// The query of the rows, with :DAT_NO, :DAT_LIDZ and :ISAPMAKSVEIDS.
QString FaktoringaSql(int apstiprinasana);

// Writes the workbook into the report folder, replacing an older one; a run without rows leaves none.
// A stop (core::Cancelled) leaves no file either. Returns the number of rows written.
int RakstitFaktoringaFailu(db::Connection& c, const FaktoringaPieprasijums& p, ui::IProgress& progress);
