#pragma once
#include "platform/ui/Busy.h"
#include <QString>
#include <functional>

struct Lietotajs;

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// ---- the goods catalogue to a workbook and goods or groups back from one

// "Zovade.XLSX" in the folder of the file the user chose (the name typed only picks the folder).
QString PrecuEksportaFails(const QString& izveletais);
// Every goods item that has a group, with the group's name as PRECU_GRUPA: 136 columns, by key.
QString PrecuEksportaVaicajums();

// What the imports tell while they run: a refused row. Their progress ticks per row and shows
// "Rinda n".
struct ApmainasZinas {
    std::function<void(const QString& kluda, const QString& teksts)> kluda;
};
struct ApmainasRezultats {
    int rindas = 0;          // rows read
    int kludainas = 0;       // rows refused, each undone alone
    int saglabatas = 0;      // rows written and kept
    bool partraukts = false; // stopped by the user: the running batch undone, the batches before kept
};

// Goods groups by name: the header names the columns (only columns of the groups' table; any other
// makes its row fail), apostrophes become double quotes, empty cells are left out; every group of
// the row's name takes the row's values (its key excepted), a name not found is a new group. Reading
// ends at the first row whose first cell is empty; all is kept at the end, and a stop of `progress`
// (core::Cancelled) keeps nothing. Under the goods' edit right, as the goods imports that make groups
// (TiesibuAtteikums before anything is read).
ApmainasRezultats ImportetPrecuGrupas(db::Connection& c, const Lietotajs& l, const office::SheetTable& lapa,
                                      const ApmainasZinas& z, ui::IProgress& progress = ui::noProgress());

// Goods by key: ISN names the row to update (never its key), else a new goods item is inserted with
// the sheet's key if it has one, the key generator then moved past it; ISPRGRUPA is a group's name
// or code (made at the top level when missing; group 1 when the column is absent); SKKASTE and
// NODOKLIS below 0.00001 are 0; a "0" of ISPRECDEP and ISPAPILDGRUP1..7 leaves that column alone.
// Kept every 500 rows and at the end; a stop undoes the running 500 and is told in the result. Asks
// the goods' edit right before anything is read; a new goods item needs the new right too, and a group
// to be made `l`'s new goods right.
ApmainasRezultats ImportetPrecesPecISN(db::Connection& c, const Lietotajs& l, const office::SheetTable& lapa,
                                       const ApmainasZinas& z, ui::IProgress& progress = ui::noProgress());
