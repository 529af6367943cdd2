#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// Merging one master-data row into another: every row that refers to the source is made to refer to
// the target, so the source's whole history moves, and the source is deleted on request. The schema
// keeps no foreign keys, so what refers to a row is this catalogue's to say; it also decides which
// rows nothing refers to.

enum class ApvienosanasVeids { Prece, Klients, Nodala, Banka };

// One column that holds a key of the kind, with the fixed condition under which it does (a special
// price holds a client or a department by its flag). An optional table is one that only some
// databases have: it is looked up in the schema and left out where it is missing.
struct Atsauce {
    const char* tabula;
    const char* kolonna;
    const char* nosacijums; // SQL text of our own, or nullptr
    bool neobligata;
    // A table the database derives from the documents (current stock, the stock ledger): moved by a
    // merge, but no reason to keep a row, and its rows go with a deleted one.
    bool atvasinata = false;
};
const std::vector<Atsauce>& Atsauces(ApvienosanasVeids v);
// Columns that look like keys of a kind but are not references to be moved, with the reason.
struct NavAtsauce {
    const char* tabula;
    const char* kolonna;
    const char* iemesls;
};
const std::vector<NavAtsauce>& NavAtsauces();
// The master table of the kind (N_KLPREC, N_KLIENT, N_DEPART, N_BANKA).
QString MetaTabula(ApvienosanasVeids v);

// Whether the schema of `c` has the column (both names in upper case).
bool IrKolonna(db::Connection& c, const QString& tabula, const QString& kolonna);

struct ApvienosanasIestatijumi {
    bool dzestAvotu = false;        // delete the source after the merge
    bool apvienotArtikulus = false; // goods: the source's codes join the target's extra codes
};

// Merges `no` into `uz` in one transaction of `c` (the document totals computed once, at the end),
// under the whole-firm job lock (core::Error naming who holds it when another workstation runs such a
// job). The ledger follows the moved lines through their triggers; the current stock is added onto
// the target's rows (one per goods item and department); a client's opening balance joins the
// target's. The merge is
// undone whole when a statement fails, the failure passed on. The operation-log row goes on `zurnals`
// first, in a transaction of its own, so it stays whether the merge does or not. The system row (key
// 1) is never a source; neither key may be 0 and they may not be equal (core::Error with the message).
void Apvienot(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, ApvienosanasVeids v, int no,
              int uz, const ApvienosanasIestatijumi& i);

// A client's opening balance (SAKATLSUM), for the question before a merge.
double SakumaAtlikums(db::Connection& c, int klients);
// A goods item's current stock over every department, approved or not: what a merge moves to the
// target, for the question before it.
double PrecesAtlikums(db::Connection& c, int prece);

// The extra codes after a goods merge: the target's |A||B| text with each of the source's seven codes
// that is not empty and not there yet appended between bars, the source's own extra codes in front.
QString ApvienotiArtikuli(const QString& merkaArtikuliN, const QStringList& avotaArtikuli,
                          const QString& avotaArtikuliN);

// A bulk goods merge: each goods item of `preces` (the target and the system row passed over) merged
// into `uz` in a transaction of its own, so a stopped or killed run keeps the items merged before and a
// rerun goes on with the rest (a merged item refers to nothing). Returns how many were merged.
int ApvienotPreces(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                   const std::vector<int>& preces, int uz, const ApvienosanasIestatijumi& i,
                   ui::IProgress& progress);
// Goods groups by the same second article: each group with more than one goods item, its items with the
// highest sale price 1 first (the group's target).
std::vector<std::vector<int>> VienadiOtrieArtikuli(db::Connection& c);

// Rows of the kind that no catalogued column refers to (the system row never): candidates to delete.
// Clients with an opening balance are never candidates; `ariSpecCenas`: special prices of the client
// kind do not keep a client (they go with it).
std::vector<int> Neatsauktie(db::Connection& c, ApvienosanasVeids v, bool ariSpecCenas = false);
// Deletes those rows (and with `ariSpecCenas` the client kind's special prices of the clients) in one
// transaction; the rows found referred to by then stay. Returns how many went.
int DzestNeatsauktos(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, ApvienosanasVeids v,
                     bool ariSpecCenas, ui::IProgress& progress);
// Inactive goods: those on a zero line of an 'AUTO' receiving waybill or a zero stock-taking line, and on
// no return, transfer or sales line and no receiving line of another waybill. Each goes with its
// leftovers (current-stock rows, minimums, zero stock-taking lines, receiving and order lines) as one
// unit, undone when something else still refers to the item. Returns how many went.
int DzestNeaktivasPreces(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                         ui::IProgress& progress);
// Orders dated before the day, with their lines, in one transaction; returns how many went.
int DzestVecosPasutijumus(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, const QDate& lidz);

// Goods items with no stock in sum (below 0.005 by absolute value) and no receipt, transfer, return or
// sale in the period (both days counted); items without a current-stock row are left out.
struct PreceBezKustibas {
    int isn = 0;
    QString artikuls, nosaukums;
    double atlikums = 0;
};
std::vector<PreceBezKustibas> PrecesBezKustibas(db::Connection& c, const QDate& no, const QDate& lidz);

class TAtlasesRezultati;
// The goods a selection dialog chose: those of its goods, goods-group and extra-group conditions (the
// system goods left out). `ir` is false when the selection holds no condition at all.
std::vector<int> AtlasitasPreces(db::Connection& c, const TAtlasesRezultati& a, bool* ir = nullptr);
