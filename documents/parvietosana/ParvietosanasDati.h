#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/PavadzimesXlsx.h"
#include "common/output/UzlimjuDati.h"
#include "platform/core/Clock.h"
#include "platform/db/DataSet.h"
#include "platform/db/Value.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

// ---- the list

// The register's filter window as the list query reads it.
struct ParvFiltrs {
    QDate DatumsNo = QDate(1900, 1, 1), DatumsLidz = QDate(3000, 1, 1);
    bool VisiDatumi = false;
    QString NrNo, NrLidz;
    int NodalaNo = 0, NodalaUz = 0;
    bool VisasNo = true, VisasUz = true;
    int Apstipr = 0; // 0 all, 1 approved only, 2 unapproved only
};

struct ParvVaicajums {
    QString Sql;
    db::Params Parametri;
};
// The list of transfers: filter values reach it as parameters; the sort only as the text a title
// click builds over the grid's own columns (anything else falls back to the default order).
ParvVaicajums ParvSarakstaSql(const ParvFiltrs& f, bool tikaiApstiprinatas, const QString& lietotajaNodalas,
                              const QString& kartiba);
// The lines of one transfer (parameter ISPAVADZ) in the line sort, or by key.
QString ParvRinduSql(const QString& kartiba);

// The sort text after a click on the list's or the line list's column title.
QString ParvGalvasKartiba(const QString& lauks, const QString& tagadeja);
QString ParvRinduKartiba(const QString& lauks, const QString& tagadeja);
// The ORDER BY items a sort text renders to; empty when it is not one a title click builds.
QString ParvGalvasOrderBy(const QString& kartiba);
QString ParvRinduOrderBy(const QString& kartiba);
// Whether the column's title is bold for the sort text.
bool ParvKolonnaKartiba(const QString& lauks, const QString& kartiba);

// ---- a new header

enum class ParvVeids { Parasta = 0, Kluda = 1, NaudasKorekcija = 2 };
struct ParvJaunaNumurs {
    QString Numurs, Serija, DarijumaVeids;
    int Skaititajs = 0; // the counter after the start
};
ParvJaunaNumurs ParvJaunaPavadzime(ParvVeids veids, int skaititajs, const QString& serija,
                                   const QString& darijumaVeids);
// The counter after a new transfer numbered `numurs` was saved.
int ParvSkaititajsPecSaglabasanas(const QString& numurs, int skaititajs);

// ---- header checks and save

// What the other-information window edits of a header; saved with it.
struct ParvCitasZinas {
    bool QuivoExport = false, AlkPz = false, PzBlok = false, D365Gatavs = false, Via3lGatavs = false;
    bool IzrakstitaVisa = false; // ISPAVOUT > 0: unticked, the save drops the link to the sale
    int RekvizitiFrom = 1;
    QString PasutNr, Komentars, NorakstKomis;
    QString PrecDeb, PrecKred, PrpvnDeb, PrpvnKred, IepD, IepK, IeppvnD, IeppvnK;
};
ParvCitasZinas ParvLasitCitasZinas(TMainFormDati& sesija, int isn);
// The write-off commissions of the setting text: one a line, "name|member|member|" and a line feed.
QStringList ParvKomisijas(const QString& teksts);
// The members of the named commission, one a line; none when it is not there or its line has no
// line feed.
QStringList ParvKomisijasLocekli(const QString& teksts, const QString& nosaukums);

struct ParvGalva {
    int Isn = 0; // 0: a new transfer
    QDate Datums, DatPiegade;
    QString Numurs, Serija, DarijumaVeids, Nelegaliz = QStringLiteral("F");
    int NodalaNo = 0, NodalaUz = 0, Masina = 0, RekvizitiFrom = 1;
    bool Blokets = false;
    std::optional<ParvCitasZinas> Citas; // written when set
};
// Reads a saved header; Isn 0 when there is none.
ParvGalva ParvLasitGalvu(db::Connection& c, int isn);

struct ParvKontrole {
    int Vertiba = 1;  // 1 may be saved, negative: the check that failed
    QString Zinojums; // empty when the check has spoken itself (the number question)
    QString Fokuss;   // object name of the field to focus, may be empty
};
// The header checks in their order. The number may be replaced by the number question's answer.
ParvKontrole MakePavadzKontrole(db::Connection& c, ParvGalva& g, const QString& lietotajaNodalas,
                                const PZNumuraJautajums& jautat);

// Saves the header in one unit with its number check under the transfer range's lock. A saved
// transfer whose departments, approval or date changed moves its lines' stock from the old values to
// the new in the same unit. Log rows follow the commit. The key in g.Isn after an insert.
ParvKontrole ParvSaglabatGalvu(db::Connection& c, const Lietotajs& l, ParvGalva& g,
                               const QString& lietotajaNodalas, const PZNumuraJautajums& jautat);

// Deletes a transfer with its lines in one unit, reversing their stock and order links. The refusal
// message, or empty when deleted.
QString ParvDzestGalvu(db::Connection& c, const Lietotajs& l, int isn);

// ---- lines

struct ParvRindasGalva {
    int Isn = 0;
    QString Numurs, Nelegaliz = QStringLiteral("F");
    QDate Datums;
    int NodalaNo = 0, NodalaUz = 0;
    bool Blokets = false;
};
ParvRindasGalva ParvRinduGalva(TMainFormDati& sesija, int isn);

// The sale price without VAT from the price field's text (with VAT), the discount field and the
// rounding option; a new line remembers its discount text in `atceretaAtlaide`.
double ParvPardCena(const QString& cenasTeksts, const QString& atlaidesTeksts, bool jauna, bool apalot,
                    double nodoklis, QString* atceretaAtlaide = nullptr);

struct ParvRinda {
    int Isn = 0; // 0: a new line
    int Prece = 0, Sertifikats = 0;
    double Daudzums = 0, Cena = 0, PardCena = 0, Nodoklis = 0;
    QString Komentars;
    QDate DerigsLidz;
    int Vieta3DNo = 0, Vieta3DUz = 0; // 3D places of the sending and receiving department, below 2: none
    // an edited line's values when its edit began
    int SakPrece = 0;
    double SakDaudzums = 0;
};
struct ParvRindasIestatijumi {
    QString CenasTeksts, AtlaidesTeksts;
    bool Apalot = false;
    bool SertAtlikums = false; // ISISERTARATLIK
    QDate Sodien = core::today();
};
// The line checks; the price is computed between checks 4 and 5 into r.PardCena. `bridinajums` gets
// the line-count warning, after which the checks go on.
ParvKontrole ParbZovadeDatus(TMainFormDati& sesija, ParvRinda& r, const ParvRindasGalva& g,
                             const ParvRindasIestatijumi& s, QString* atceretaAtlaide,
                             const std::function<void(const QString&)>& bridinajums);

// The certificate the sending department received the goods with: the newest, or under FIFO the
// oldest one still holding stock; 0 when there is none (the line keeps its own).
int PieskirtSertifikatu(TMainFormDati& sesija, int prece, int nodala, const QString& nelegaliz,
                        double sakDaudzums, bool fifo);

// Saves a line with its two movements (and a deposit line with its own) as one unit: a failed post
// leaves neither. Three attempts; the last error is thrown. Log rows follow the commit. The key.
int ParvSaglabatRindu(TMainFormDati& sesija, ParvRinda& r, const ParvRindasGalva& g,
                      const QString& lietotajs);
// Deletes lines, each one unit with its movements and order link; stops at the first error, whose
// text (with its message) is returned, empty when all went. `izdzestas` counts those deleted.
QString ParvDzestRindas(TMainFormDati& sesija, const ParvRindasGalva& g, const std::vector<int>& rindas,
                        int* izdzestas = nullptr);

// One line of quantity 1 per certificate, each like `paraugs` (goods and prices) and each through the
// line checks and the line unit; a refused certificate's message goes to `zinojums` and the next one
// goes on. A line that cannot be written throws and ends the run. How many were saved.
int ParvSertifikatuRindas(TMainFormDati& sesija, const ParvRinda& paraugs, const ParvRindasGalva& g,
                          const QString& lietotajs, const ParvRindasIestatijumi& s,
                          const std::vector<qint64>& sertifikati,
                          const std::function<void(const QString&)>& zinojums);

// The transfer's totals for the goods page, each rounded to cents.
struct ParvSummas {
    double IepBez = 0, IepPvn = 0, IepKopa = 0, PardBez = 0, PardAr = 0;
};
ParvSummas ParvLasitSummas(TMainFormDati& sesija, int isn);

// ---- article entry

struct ParvArtikulaTeksts {
    QString Teksts;
    std::optional<double> Daudzums; // a "3*CODE" prefix
};
// The quantity prefix: the part before the first "*" when it is a number.
ParvArtikulaTeksts ParvIzjauktArtikulu(const QString& teksts);
struct ParvArtikulaAtrasts {
    std::vector<int> Preces;
    QString KastesKods;  // the typed text when a box, large-box or pallet barcode found the goods
    int Sertifikats = 0; // a certificate name found them
};
// Certificate name, then articles (one-article option, "*" patterns), then pack barcodes.
ParvArtikulaAtrasts ParvMekletArtikulu(TMainFormDati& sesija, const QString& teksts, bool tikai1Artikuls);

// Why a transfer or lines of it may not be deleted now (nothing selected, a locked day, a locked
// transfer); empty when they may.
QString ParvGalvuDzestNedrikst(db::Connection& c, int isn);
QString ParvRindasDzestNedrikst(TMainFormDati& sesija, const ParvRindasGalva& g);
// Why lines may not be entered or changed now (a locked day, a locked transfer); empty when they may.
QString ParvRindasIevadeNedrikst(TMainFormDati& sesija, const ParvRindasGalva& g);

// ---- search in the list

enum class ParvMeklesana { Datums = 0, Numurs = 1, NodalaNo = 2, NodalaUz = 3 };
// Moves the register's list (opened when closed) to its first row, in the list's order, that has the
// date (text dd.mm.yyyy), a number beginning with the text in any letter case, or the department.
// False and no move when none has; a text that is no date throws.
bool ParvMekletSaraksta(db::DataSet& saraksts, ParvMeklesana veids, const QString& teksts, int nodala);

// ---- selling a whole transfer

struct ParvPardosana {
    int Parvietosana = 0, Klients = 0;
    // 0 the typed number (Numurs1), 1 the transfer's number, 2 the sales register's number (Numurs2),
    // 3 and 4 the receiving department's first or second counter
    int NumuraAvots = 0;
    QString Numurs1, Numurs2, Serija;
    // 0 the transfer's sale price, 1 its purchase price, 2.. the price numbers from 1 (in the
    // special-price mode 2 is the special price)
    int CenasIzvele = 0;
    bool SpecCenuRezims = false; // N_ISI2.PARDCENASAR = 1
    bool SertAtlikums = false;   // N_ISI2.ISISERTARATLIK
    QDate Sodien = core::today();
};
struct ParvPardosanasIznakums {
    int Pavadzime = 0; // the sales waybill, 0 when nothing was written
    QString Zinojums;  // why not; empty after a failure the writer has reported itself
    QStringList Mazak; // lines sold short of their quantity or skipped for stock
};
// Sells what the transfer brought into its receiving department to the client on one sales waybill
// dated today, and links and locks the transfer: one unit with the department counter and stock, so
// a failure leaves transfer, counter and stock as they were. Written in the name of `l`; the price
// numbers as the goods card of `l` and `f` gives them.
ParvPardosanasIznakums ParvIzrakstitVisu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                         const ParvPardosana& p);
// The sales waybill the transfer was sold on, 0 when not sold.
int ParvLasitPavout(TMainFormDati& sesija, int isn);

// ---- price mismatch check

struct ParvCenuNesakritiba {
    int Prece = 0;
    QString Artikuls, Nosaukums;
    double Daudzums = 0, Cena = 0, PardCena1 = 0; // Cena: the line's price with its own VAT
};
// The transfer's lines whose price with VAT differs in cents from the goods' first sale price.
std::vector<ParvCenuNesakritiba> ParvCenuNesakritibas(TMainFormDati& sesija, int parvietosana);
// The repricing act of the department and date, numbered as the next automatic act when there is
// none; the caller holds the department's lock.
int GetParcenAkts(TMainFormDati& sesija, int nodala, const QDate& datums, const QString& lietotajs,
                  QString* zinojums = nullptr);
// Offers the line's price p (with VAT) to every department that still holds the goods at the old first
// price: each Yes writes its act line (when stock is left) and the goods' new first price as one unit.
void ParcenotPreci(TMainFormDati& sesija, int prece, int nodalaUz, double daudzums, double p,
                   const QDate& datums, const QString& lietotajs,
                   const std::function<bool(const QString&)>& jautat);
// After the preview: every differing line of the transfer offered in turn.
void ParvParcenotNesakritibas(TMainFormDati& sesija, int parvietosana, const QString& lietotajs,
                              const std::function<bool(const QString&)>& jautat);

// ---- printing

// Why the user may not change the transfer now (none chosen, no edit right, a locked day, locked,
// sent); empty when they may.
QString ParvLabosanasAizliegums(TMainFormDati& sesija, int isn);
bool ParvDrikstLabot(TMainFormDati& sesija, int isn);
// Whether any line's goods carry an alcohol strength.
bool ParvIrAlkohols(TMainFormDati& sesija, int isn);
// Merges repeated goods lines of a transfer that may be changed now into the first line of each,
// where their prices and VAT are equal, as one unit (stock stays, since the quantity of each goods
// item does); a transfer that may not be changed is left as it is. How many lines went.
int ApvienotAtkartotosArtikulus(TMainFormDati& sesija, int isn);

// ---- copying

// The copy's number: the source's without blanks and "-KOPIJA", cut to 15 characters.
QString ParvKopijasNumurs(const QString& numurs);
struct ParvKopija {
    int Isn = 0;           // the copy, 0 when nothing was written
    QString Zinojums;      // why not (a header check), empty when copied
    QStringList Izlaistas; // lines left out for want of stock, "<article>: <quantity>"
};
// Copies a transfer that passes the header checks: same date and departments, approved, every line
// whose sending department keeps at least 0.001 more stock than its quantity (services always),
// moving stock as typed lines do; one unit. Log rows follow the commit.
ParvKopija ParvKopet(TMainFormDati& sesija, int avots, const QString& lietotajaNodalas,
                     const QString& lietotajs, db::Connection& zurnals);
// The "J" rows of every line of a saved transfer, in one statement on the log connection.
// `zurnals` is the self-committing connection of the operation log.
void ParvRinduZurnals(db::Connection& zurnals, const QString& lietotajs, const QString& numurs,
                      const QDate& datums, int parvietosana);

// ---- operations on marked transfers

class TVidSvPasizm;
// Merges the marked transfers into the target as one unit: receiving-waybill links and lines move to
// it and the merged headers go; lines of another date are re-booked at the target's. Every transfer
// must be one the user may change, with the target's departments and approval; else nothing is
// merged and the message names the transfer. Empty when merged.
QString ParvApvienot(TMainFormDati& sesija, int merkis, const std::vector<int>& iezimetas);
// Sale prices (pardCenas) or purchase prices of every line from the purchase costs: FIFO when
// N_ISI.ISIFIFO is 1, else the weighted average of the receiving (sale) or sending (purchase)
// department on the day before the transfer. One unit; the refusal, or empty.
QString ParvCenasNoIepirkuma(TMainFormDati& sesija, int isn, bool pardCenas, TVidSvPasizm& vid);
// Every sale price of the transfer changed by `procenti` (a discount is negative), one unit.
QString ParvAtlaide(TMainFormDati& sesija, int isn, double procenti);
// The transfer's vehicle; a transfer that may not be changed is refused with its reason.
QString ParvMainitMasinu(TMainFormDati& sesija, int isn, int masina);
// The counted quantity of every line of the transfers cleared, one unit.
QString ParvAttiritParbaudi(TMainFormDati& sesija, const std::vector<int>& parvietosanas);

// ---- 3D places

struct ParvSadalijums {
    int Sadalitas = 0, JaunasRindas = 0;
    QString Zinojums; // why nothing was split, empty when it ran
};
// Splits the marked lines (in grid order) of a transfer that may be changed over the sending
// department's 3D places by the stock each holds, each part to the receiving place the allocator
// offers first; a line that has its sending place, or whose quantity gives no parts, stays. One unit;
// stock does not move; log rows follow the commit.
ParvSadalijums ParvSadalit3D(TMainFormDati& sesija, int isn, const std::vector<int>& rindas);
// Why the sending (no) or receiving placement report cannot be made: a line without its place.
QString Parv3DAtskaitesAizliegums(TMainFormDati& sesija, int isn, bool no);

// ---- labels

// The label rows of the marked lines of a transfer (one a line; the count is the caller's).
UzlimjuVaicajums ParvUzlimjuDati(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& rindas);
// Every line of the transfer for a template, in the line grid's sort where its column is a plain
// table column, then in entry order.
UzlimjuVaicajums ParvSablonaDati(db::Connection& c, const Lietotajs& l, int isn, const QString& kartiba);

// ---- imports

struct ParvSarakstaIeraksts {
    int Prece = 0, Sertifikats = 0;
    double Daudzums = 0, Cena = 0; // the price with VAT
};
// Entries of the goods-list window as lines of the transfer (up to 5,000, to the first without goods;
// quantity 0 skipped), each through the line unit with its stock movement. An entry the sending
// department lacks the stock for is left out and listed in `izlaistas`; services always go. The
// refusal (a locked day or transfer), or empty.
QString ParvNoSaraksta(TMainFormDati& sesija, const ParvRindasGalva& g, const QString& lietotajs,
                       const std::vector<ParvSarakstaIeraksts>& ieraksti, QStringList* izlaistas);

// A line of a scanner's .BAR file: the article is field 2 (field 3 when the 7th character is "A" or
// "B"), the quantity the field after it, written with a point or a comma; a line over 249 characters
// is read in pieces of 249.
struct ParvBarRinda {
    int Rinda = 0;    // line in the file, from 1
    QByteArray Baiti; // as read, line end included
    QString Teksts, Artikuls;
    double Daudzums = 0;
};
struct ParvBarFails {
    std::vector<ParvBarRinda> Rindas;
    // The file ends inside a line (cut, or its last line end lost): that line is not read, and this
    // says so with the file, the line and the count read; empty otherwise.
    QString Bridinajums;
};
// Reads a .BAR file's bytes; `fails` names it in messages. A file that is not text, a line without
// an article or quantity, or a quantity that is no number or an absurd one throws core::Error naming
// the file and the line: nothing of such a file is taken.
ParvBarFails ParvLasitBar(const QByteArray& baiti, const QString& fails);
// The file at `fails` read within a scanner file's size and checked as ParvLasitBar does.
ParvBarFails ParvLasitBarFailu(const QString& fails);
// The goods of a scanned article: any of the first six articles (25 characters) or the seventh (50)
// through their indexes, else the article list (50); 0 when none.
int ParvAtrastBarPreci(TMainFormDati& sesija, const QString& artikuls);
struct ParvBarIznakums {
    int Ievietotas = 0, Neatrastas = 0;
    QString Zinojums; // why it stopped or what the clerk must check, empty when it ran through
};
// Lines of the transfer from a .BAR file, each through the line unit with its stock movement and log
// row; lines of unknown goods are appended to NEIEGAJA.BAR beside the file. A file refused by
// ParvLasitBar writes nothing.
ParvBarIznakums ParvImportetBar(TMainFormDati& sesija, const ParvRindasGalva& g, const QString& lietotajs,
                                const QString& fails);

struct ParvXlsxIznakums {
    int Ievietotas = 0;
    QStringList Atteiktas; // lines of goods not found that the user may not create
};
// One transfer per head row whose date and number are not there yet (department 1 to department 1,
// no stock movement), each whole with its lines; goods not found are created through the goods
// object for a user with the right to create goods, else the line is listed.
ParvXlsxIznakums ParvImportetXlsx(TMainFormDati& sesija, const Lietotajs& l,
                                  const std::vector<PavXlsxGalva>& galvas);
