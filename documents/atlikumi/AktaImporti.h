#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "platform/ui/Busy.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// Counted lines brought into an act from outside: a bar-module count file, a spreadsheet and a goods
// list. Each reads and checks all its input first and then writes it as one unit.
namespace atlikumi {

// Why lines may not be added to the act now (no act, a locked date); nullopt when they may.
std::optional<AktaAtteikums> RinduPievienosanasAtteikums(TMainFormDati& sesija, const AktaInfo& a);
// The same refusal thrown as core::Error with its translated text.
void ParbauditRinduPievienosanu(TMainFormDati& sesija, const AktaInfo& a);

// The sale-price column of a department's price number; a number outside 1 to 16 takes the first.
QString CenasKolonna(int cenasNr);

struct ImportaRezultats {
    int rindas = 0;         // act lines written, packaging lines included
    int agenti = 0;         // agents added
    int neatrasti = 0;      // records whose article matched no goods
    QString neatrastoFails; // the file they were appended to, empty when none
    QString kopija;         // the copy of the imported file, empty when none was made
};

// One goods record of a count file as the act import reads it.
struct AktaMirdexIeraksts {
    int rinda = 0;    // line in the file, from 1
    QByteArray baiti; // the record as read, its line end included
    bool arOperatoru = false;
    QString operators; // operator code of an operator line
    QString artikuls;
    double daudzums = 0;
};

struct AktaMirdexFails {
    std::vector<AktaMirdexIeraksts> ieraksti;
};
// Reads a count file's bytes (code page 1257) as a scanner file (LasitSkeneraRindas): blank lines
// are skipped; a record too short for its layout, with an empty article or a quantity that is no
// number (point or comma) or an absurd one, or a file that ends inside a line (cut), throws
// core::Error naming the file and the line.
AktaMirdexFails LasitAktaMirdex(const QByteArray& baiti, const QString& fails);

// Imports the count file at `fails` into the act: checks it whole, copies it into Kopija, writes the
// lines, new agents, log rows and (with `parrekinat`) the act's current stock as one unit, then appends
// the records with unknown articles to NEIEGAJA.BAR beside it. Throws core::Error with nothing written.
// One progress step per record; stopped, it leaves nothing written and no copy.
ImportaRezultats ImportetMirdexAkta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                    const AktaInfo& a, const QString& fails, bool parrekinat,
                                    ui::IProgress& progress = ui::noProgress());

// One counted row of a spreadsheet.
struct AktaTabulasRinda {
    int rinda = 0; // sheet row, the header being row 1
    QString artikuls;
    double daudzums = 0;
    double iepCena = 0;
    double pardCena = 0;
    QString sertifikats;
};

// Reads the first sheet of an .xlsx or .xls workbook (column names in any case and order); a missing
// required column, a row without an article, or a quantity or price that is no number (a text cell
// with a point or a comma) or an absurd one throws core::Error naming the file and row. Empty rows
// are skipped; an empty number cell counts 0.
std::vector<AktaTabulasRinda> LasitAktaTabulu(const QString& fails);
// The same for a sheet already read; `fails` names it in messages.
std::vector<AktaTabulasRinda> AktaTabulasRindas(const office::SheetTable& lapa, const QString& fails);

// Imports the workbook at `fails` as one unit (lines, certificates, log rows, current stock) and
// appends the unknown articles to NEIEGAJA.TXT beside it. Throws core::Error with nothing written.
// One progress step per row; stopped, it leaves nothing written.
ImportaRezultats ImportetTabuluAkta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                    const FirmasIestatijumi& f, const AktaInfo& a, const QString& fails,
                                    bool parrekinat, ui::IProgress& progress = ui::noProgress());

// One entry of a goods-list picker.
struct SarakstaIeraksts {
    int prece = 0; // 0 ends the list
    double daudzums = 0;
    double cena = 0;
};
constexpr int kSarakstaGarums = 5000;

// Writes the list's entries with a quantity other than 0 as act lines priced by the purchase-price
// valuation, with their log rows, as one unit: `progress` ticks per entry and a stop (core::Cancelled)
// writes nothing; returns the number of lines.
int IevaditNoSaraksta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, const AktaInfo& a,
                      const std::vector<SarakstaIeraksts>& saraksts, bool parrekinat,
                      ui::IProgress& progress = ui::noProgress());

} // namespace atlikumi
