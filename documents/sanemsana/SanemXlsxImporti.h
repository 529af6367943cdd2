#pragma once
#include "common/output/PavadzimesXlsx.h"
#include "documents/sanemsana/SanemImporti.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

class TMainFormDati;

namespace office {
struct SheetTable;
}

// ---- one waybill from a workbook: the first sheet, columns by position (title row first)

struct DarbaGramatasRinda {
    int rinda = 0; // row number in the sheet, the title row being 1
    QString artikuls;
    double daudzums = 0;
    double cena = 0;
    QString nosaukums;
    QString artikuls2;
    QString valuta;
    double atlaide = 0;
};
// Rows up to the first empty article. A sheet that cannot be read or a number cell that holds no
// number throws core::Error naming the file and row.
std::vector<DarbaGramatasRinda> LasitDarbaGramatu(const QString& cels);
// The same from a sheet already read (no database); `cels` names the file in messages.
std::vector<DarbaGramatasRinda> DarbaGramatasRindas(const office::SheetTable& lapa, const QString& cels);
// One line per row with a quantity into the waybill (its supplier; the price times the currency's
// rate on the receiving date). Articles that match no goods are told to `neatrasts` and skipped. The
// lines are written in the name of `l`, the articles found and the goods priced as `l` and `f` do.
int ImportetDarbaGramatu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                         const FirmasIestatijumi& f, int pavadzime,
                         const std::vector<DarbaGramatasRinda>& rindas,
                         const std::function<void(const QString& zina)>& neatrasts,
                         ui::IProgress& progress = ui::noProgress());

// ---- PAVADZIMES.XLSX: waybills of another installation (tables HEAD1/DETAIL1 or HEAD/DETAIL)

struct PavXlsxImports {
    int nodala = 0; // the current waybill's department (0: department 1)
    QString lietotajaNodalas;
};
// One receiving waybill per header not imported before (same receiving date, number and supplier),
// all from the supplier of the first header's registration number (created when missing). Returns
// the waybills written, in the name of `l`; a line without its VAT rate takes the firm's default of `f`.
int ImportetPavadzimesXlsx(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                           const FirmasIestatijumi& f, const std::vector<PavXlsxGalva>& galvas,
                           const PavXlsxImports& i, ui::IProgress& progress = ui::noProgress());
