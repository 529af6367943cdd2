#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/helpers/Mirdex.h"
#include "common/rakstitaji/SummasVelak.h"
#include "platform/ui/Busy.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}
class TO_preceTable;
namespace rakstitaji {
struct PrecuRindas;
}

// Imports into receiving waybills. The readers take a file's bytes and return its rows, or throw
// core::Error naming the file and line. The imports check everything first and then write each file
// whole or not at all: a failing check or write throws and leaves nothing written.

// Each import takes one progress step per row and can be stopped between rows: stopped, it throws
// core::Cancelled with nothing written.

// The current waybill may take new or repriced lines: throws the line entry's message when its
// receiving date is locked or the waybill is locked.
void PavadzimeDrikstPapildinat(TMainFormDati& sesija, db::Connection& c, int pavadzime);
// The checks a header coming from a file must pass (locked receiving date, a buyer or a blocked
// supplier, the user's departments; `lietotajaNodalas` shorter than two characters: all).
void FailaGalvaDerigs(TMainFormDati& sesija, db::Connection& c, int klients, int nodala, const QDate& sanem,
                      const QString& lietotajaNodalas);

// Inserts the writer's line and keeps it in the import's transaction; a refused line throws its message.
void IerakstitImportaRindu(TO_preceTable& w);

// Goods keys of a file's articles (0: none), each distinct article looked up once: by the equal
// article columns first, which are indexed, and by `citadi` (a lookup that reads every goods item's
// further articles) only for the articles that no column holds. `rindas`, when given, takes the goods
// rows read on the way.
std::vector<int> ImportaPreces(db::Connection& c, const QStringList& artikuli,
                               const std::function<int(const QString& artikuls)>& citadi,
                               rakstitaji::PrecuRindas* rindas = nullptr);

// Header totals during a bulk import: the receiving waybills' totals once, as every document save
// makes them (rakstitaji::SummasVelak).
class ImportaSummas : public rakstitaji::SummasVelak {
public:
    using SummasVelak::SummasVelak;
    void Pievienot(int pavadzime) { SummasVelak::Pievienot(QStringLiteral("O_PRECE"), pavadzime); }
};

// ---- Mirdex files

struct MirdexImports {
    QString faila;     // the file's path: names it in messages; its folder holds the not-found log
    int pavadzime = 0; // the waybill current in the register: takes lines before the first header
    int nodala = 0;    // the register's last department and agent, for new headers
    int agents = 0;
    QDate sodien; // receiving and document date of new headers, and the not-found log's day
    QString lietotajaNodalas;
};
struct MirdexRezultats {
    std::vector<int> pavadzimes; // waybills that got headers or lines, in file order
    int rindas = 0;              // lines written
    QString neatrastoZurnals;    // the not-found log when this import appended to it, else empty
};
// Writes the records: each header a new waybill, each goods record a line of the waybill above it
// (or of the current one), its price from the file or the goods' last purchase price. Articles that
// match no goods are appended to the day's not-found log after the write.
MirdexRezultats ImportetMirdex(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                               const FirmasIestatijumi& f, const std::vector<MirdexIeraksts>& ieraksti,
                               const MirdexImports& i, ui::IProgress& progress = ui::noProgress());
// The goods found by a Mirdex article (0: none).
int MirdexPrece(db::Connection& c, const QString& artikuls);

// ---- Mirdex files by group: field 3 the item code, 4 the quantity, 5 the bar module's goods group

struct MirdexGrupasIeraksts {
    int rinda = 0;
    QString kods, grupa;
    double daudzums = 0;
};
// Every non-empty line; one with fewer than five fields or a quantity that is no number throws
// core::Error naming the file and line.
std::vector<MirdexGrupasIeraksts> LasitMirdexGrupas(const QByteArray& baiti, const QString& faila);
// The groups in the order they first appear, each once whatever its case.
QStringList MirdexGrupuSaraksts(const std::vector<MirdexGrupasIeraksts>& ieraksti);

struct MirdexGrupa {
    QString grupa;
    int prece = 0; // the base goods of the group; 0: its records are skipped
    double cena = 0;
};
// One line of the waybill per record whose group (any case) is mapped: the group's goods at its
// price (in `valuta` when given, times its rate on the receiving date), the item code as its
// certificate (found or created) and appended on a line of its own to the goods' further articles.
// The whole file is one unit; a locked waybill or receiving date is refused. Returns the lines written.
int ImportetMirdexPecGrupam(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                            const FirmasIestatijumi& f, int pavadzime,
                            const std::vector<MirdexGrupasIeraksts>& ieraksti,
                            const std::vector<MirdexGrupa>& grupas, const QString& valuta,
                            ui::IProgress& progress = ui::noProgress());

// ---- IMEI text (tab-separated: -, -, article, quantity, sum, IMEI, currency)

struct ImeiRinda {
    int rinda = 0;
    QString artikuls;
    double daudzums = 0;
    double summa = 0;
    QString imei;
    QString valuta;
};
std::vector<ImeiRinda> LasitImeiTekstu(const QByteArray& baiti, const QString& faila);
// One line per row into the waybill, each with its IMEI as certificate (created without a validity
// date when new; an empty IMEI gives certificate 1). Articles that match no goods are told to
// `neatrasts` and skipped. Returns the lines written. Articles are found as the goods card of `l` and
// `f` finds them, here and in ImportetCsvPapildcenas.
int ImportetImei(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                 int pavadzime, const std::vector<ImeiRinda>& rindas,
                 const std::function<void(const QString& zina)>& neatrasts,
                 ui::IProgress& progress = ui::noProgress());

// ---- CSV files (";"-separated)

struct CsvPapildcenuRinda {
    int rinda = 0;
    QString artikuls;
    double daudzums = 0;
    double cena = 0;
    double papildcena = 0;
};
// Article, quantity, price, additional price; ends at an empty line or article.
std::vector<CsvPapildcenuRinda> LasitCsvPapildcenas(const QByteArray& baiti, const QString& faila);
// Lines with their second and third additional prices; quantity 0 adds nothing; an article that
// matches no goods is told to `neatrasts` and skipped. Returns the lines written.
int ImportetCsvPapildcenas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                           const FirmasIestatijumi& f, int pavadzime,
                           const std::vector<CsvPapildcenuRinda>& rindas,
                           const std::function<void(const QString& zina)>& neatrasts,
                           ui::IProgress& progress = ui::noProgress());

struct CsvCenasRinda {
    int rinda = 0;
    QString artikuls;
    double cena = 0;
};
// Article and purchase price; empty lines are passed over.
std::vector<CsvCenasRinda> LasitCsvIepirkumaCenas(const QByteArray& baiti, const QString& faila);
// Sets the price on the waybill's unpriced lines of each goods found by its exact article, one "L"
// log row per found article, for a user who may edit receiving waybills. Returns the articles found.
int ImportetIepirkumaCenas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, int pavadzime,
                           const std::vector<CsvCenasRinda>& rindas,
                           ui::IProgress& progress = ui::noProgress());
