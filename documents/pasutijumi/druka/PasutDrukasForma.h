#pragma once
#include "common/data/Lietotajs.h"
#include "common/output/DrukasForma.h"
#include "platform/db/Condition.h"
#include "platform/db/Value.h"
#include "platform/report/Columns.h"
#include "platform/report/Rows.h"

#include <QDate>
#include <QStringList>
#include <functional>

// The frame of the order print forms: the caller sets PasutijumaIsn and the form's own members, hands
// the user and firm settings (UzstaditSesiju), then previews, prints or exports QuickRep1. A form that
// prints settings reads their rows anew in every run; one that prints none reads none. A form that
// locks (Bloket) locks the order after a run to a printer only, in a short transaction of its own on
// the form's connection, and not for a user exempt from locking or one who may not change orders.
class TPasutDrukasForma : public TDrukasForma {
public:
    TPasutDrukasForma(db::Connection& db, const QString& name, const QString& caption);

    int PasutijumaIsn = 0;
    bool Bloket = false;

    // A column of the settings row N_ISI or, without one there, of N_ISI2; NULL when neither has it.
    db::Value Isi(const QString& column) const;
    db::Value Isi2(const QString& column) const;

protected:
    // The unit-price mask: "#0." and as many zeros as the settings' price decimals, else "#0.000".
    QString cenasMaska() const;
    // A column of the current line; NULL without lines.
    db::Value rinda(const char* field) const;
    // A column summed over all lines; the lines stand on the first again.
    double rinduSumma(const char* field);
    // An element of the report; core::Error when the layout lacks it.
    rep::Element* el(const char* name) const;
    rep::Band* josla(const char* name) const;
    // Reads the settings rows anew; forms that print settings (Isi, cenasMaska, the party blocks) call
    // it first in every run.
    void SaktIzdruku();
    // Opens the lines of the order with the order clause; when that fails (a grid column this query
    // lacks), in entry order. Fetches every row and stands on the first.
    void AtvertRinduSql(const QString& sql, const QString& kartiba);
    // Fills the party blocks of PasutPusuBloki: the firm from the settings, the client of the first line
    // with its bank's name and code.
    void AizpilditPusuBlokus();
    // Opens a list's statement: `sql` (its WHERE already begun), the condition over the order list's
    // columns with its values bound, then `beigas`; fetches every row and stands on the first.
    void AtvertSarakstu(const QString& sql, const db::Condition& nosacijumi, const QString& beigas);

private:
    db::DataSet N_ISI, N_ISI2;
};

// Locks a printed order in a transaction of its own, so nothing pending in the shared one is committed
// with it; a user exempt from the lock after printing, or without the right to change orders, locks
// nothing.
void BloketPasutijumu(db::Connection& c, const Lietotajs& l, int pasutijums);

// The ORDER BY clause of an order's lines: a text the orders register's check of line orders lets
// through, else by goods name; entry order breaks ties so the first row is always the same.
QString PasutRinduKartiba(const QString& rinduKartiba);

// The printed number: the series, "-" and the number, both trimmed ("A-17"; without a series "17").
QString PasutijumaNumurs(const QString& serija, const QString& numurs);

// One payment term of the order's terms text ("date|amount|percent|comment") turned into its printed
// line; the amount is capped at what the terms leave of the total. A term of 0 gives an empty line
// and counts nothing.
// An amount that is empty or not a number counts as 0.
struct ApmaksasTermini {
    double kopsumma = 0;
    QString valuta = QStringLiteral("EUR "); // the currency word before each amount
    int skaits = 0;
    double samaksats = 0;
    QString Rinda(const QString& termins);
};
// All lines of the terms text with the final payment line when the terms leave part of the total; the
// currency words of the term lines and of the final line.
QStringList ApmaksasNosacijumuRindas(const QString& teksts, double kopsumma, const QDate& apmLidz,
                                     const QString& valuta = QStringLiteral("EUR "),
                                     const QString& galaValuta = QStringLiteral("EUR "));

// The payment-documents line: the order's prepayments (or its own paid sum when it has none) and the
// balance left.
struct ApmaksasMaksajums {
    QString dokuments;
    double summa = 0;
};
QString ApmaksasDokumentuTeksts(const std::vector<ApmaksasMaksajums>& maksajumi, const QString& apmaksDok,
                                double apmaksSum, double kopsumma);
std::vector<ApmaksasMaksajums> PasutijumaPriekssamaksas(db::Connection& c, int pasutijums);

// The VAT captions and amounts of an invoice: the reduced rates (5 % and 12 %) beside the standard one.
struct PvnSadalijums {
    bool sadalits = false;      // the breakdown labels are shown
    QString samazinataParaksts; // "PVN 5,12 %", "PVN 5 %", "PVN 12 %"
    QString samazinata;         // their VAT, "0.00"
    QString standartaParaksts;  // "PVN 21 %"
    QString standarta;          // the rest of the VAT, "0.00"
    QString kopaParaksts;       // the caption of the VAT total
};
PvnSadalijums PvnSadalit(double pvn5, double pvn12, double pvnKopa, double defPvn);
// The VAT of an order's lines at one rate, unrounded.
double PasutijumaLikmesPvn(db::Connection& c, int pasutijums, double likme);

// The closing text of a reverse-charge order by its goods' reverse-charge kind; empty for others.
QString ReversaTeksts(int veids);

// A caption and, 1 mm right of it, its value label (italic), both 9 pt.
rep::Element* PasutRekvizits(rep::Band* b, const char* parakstaNos, const char* paraksts, const char* nos,
                             double x, double y, double parakstaPlatums, double platums);
// The sender's (Nosut…) and receiver's (San…) blocks of the fixed order forms: name, addresses,
// registration and tax numbers, bank, bank code, account and a licence caption; the receiver's second
// address under `sanAdrese2`, its block from `ySan`.
void PasutPusuBloki(rep::Band* t, double ySan, const char* sanAdrese2);
// The totals rows of the order forms from `y`: goods sum, discount, after discount, the VAT caption with
// its amount and, in the same row, the split labels (reduced and standard rate), then "Kopējā summa".
void PasutKopsummuRindas(rep::Band* kb, double y);
// A stored total as printed: "0.00", empty for none.
QString PasutSumma(const db::Value& v);

// The calculated price fields of the order forms over CENA, DAUDZUMS and ATLAIDE: BezPVN, SumAtlaide,
// ShCena and ShSumma (those two after the line discount while `arAtlaidi` says so).
void PasutCenuLauki(db::DataSet& ds, std::function<bool()> arAtlaidi = {});
// The page header of the order lists: the firm's name (shISIORGNOS, set by the form), the report's title
// `virsrakstaPlatums` wide, "Drukāts: " with date and time and "Lappuse: " with the page at the right edge
// of a page `platums` wide.
rep::Band* PasutSarakstaGalva(rep::Report& r, double virsrakstaPlatums, double platums = 190);
// The page header of the supplier-ordering reports: the firm's name (shISIORGNOS, set by the form) on the
// left, "Drukāts : " with date and time and "Lappuse : " with the page at the right edge of a page
// `platums` wide.
rep::Band* PasutAtskaitesGalva(rep::Report& r, double platums = 190);
// A window's rows into `rindas`, read by index from the first so its cursor and data stay as they are:
// the fields `lauki` (a field the data set lacks stays empty), then what `papildus` appends for the row.
// A closed or missing data set gives no rows.
void PasutLogaRindas(const db::DataSet* ds, const QStringList& lauki, rep::MemRows& rindas,
                     const std::function<void(int rinda, QVariantList& r)>& papildus = {});
// The page footer of three centred sales conditions of the customer forms.
void PasutNosacijumuKajene(rep::Report& r, const QString& prefikss);
// The order invoice's columns: article, goods, unit, quantity, price with VAT, discount, then the price
// and the amount whose captions each run sets (named `cenasNos` and `summasNos`); `precesPlatums` for
// the goods.
std::vector<rep::Column> PasutRekinaKolonnas(const char* mervCaption, double precesPlatums,
                                             const char* cenasNos, const char* summasNos,
                                             const char* precesNos = nullptr);
