#pragma once
#include "exchange/gramatvediba/ExpQuivoDati.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SorveltLapa;
class TExcelExport;
struct IServisaEpasts;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// One Sorvelt export: the period, the selection, the ticked kinds and what to do with the file.
struct QuivoDarbs {
    QDate no, lidz;
    QuivoAtlase atlase;
    QuivoVeidi veidi;
    bool xml = false, epasts = false;
    double defPvn = 0;
    // The folder of the file; empty: the user's report folder.
    QString katalogs;
    // The rows' writer over the workbook; empty: the plain one (tests put one that refuses a row).
    std::function<std::unique_ptr<SorveltLapa>(TExcelExport&)> lapa;
};

struct QuivoRezultats {
    QString fails;     // the workbook
    int dokumenti = 0; // documents written and marked
    int rindas = 0;    // data rows
    int epastaAtbilde = 0;
    QStringList bezRindam; // reverse-VAT waybills that gave no row, left unmarked
};

// Writes the workbook of the ticked kinds and marks their documents, all as one unit: the marks are
// committed only once the workbook is whole (and its XML written when asked); any failure or a stop
// undoes every mark and removes what was written, and throws (core::Error with the message, or
// core::Cancelled). The mail, when asked, goes once the file is complete and the marks kept.
// A run of a ticked document kind asks the finance export's right before anything is written.
QuivoRezultats EksportetUzSorvelt(db::Connection& c, const Lietotajs& l, const QuivoDarbs& d,
                                  ui::IProgress& p, IServisaEpasts& pasts);
