#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include <QDate>
#include <QString>

struct Lietotajs;
namespace db {
class Connection;
class Transaction;
} // namespace db

// What a stock figure means, the same in every window and report:
// - stock at the close of a day: the goods' newest stock-taking count in the department on or before
//   that day (all counts of that day added up), plus every movement of the days after it. A count is
//   taken at the close of its day, after that day's receipts, sales, transfers and returns, and it
//   is the stock from then on whether or not it has been levelled (the levelling documents are dated
//   the day before). Without a count: every movement up to the day. ZovadeAtlikumsProc, and for a
//   whole department the balance list ATLIKUMUSARAKSTS.
// - current stock: the same at the close of the newest day (O_TEKATLIK; TekosaisAtlikums).
// - book stock of a count: what the count is compared with, the close of the day before plus that
//   day's movements (AktaGramatasAtlikums).
// Stock of one goods item in one department at the close of a day, from the documents, read on `c` in
// `tr` (a report's snapshot, so its balances agree with its rows) or, without one, the shared one.
double ZovadeAtlikumsProc(db::Connection& c, db::Transaction* tr, int prece, int nodala, const QDate& datums);
double ZovadeAtlikumsApstiprinatais(db::Connection& c, int prece, int nodala, const QDate& datums);
double ZovadeAtlikumsNeapstiprinatais(db::Connection& c, int prece, int nodala, const QDate& datums);
double ZovadeAtlikumsSertifProc(db::Connection& c, db::Transaction* tr, int prece, int nodala,
                                int sertifikats, const QDate& datums);
double ApgrozijumaDaudzums(db::Connection& c, int prece, int nodala, const QDate& datums);
// The book stock a count of the day is compared with: the close of the day before and the day's
// movements, the count itself left out.
double AktaGramatasAtlikums(db::Connection& c, db::Transaction* tr, int prece, int nodala,
                            const QDate& datums);
// The signed quantities (ISPRECE, DAUDZUMS) that receipts, returns both ways, sales and transfers both
// ways moved in a department within a day: parameters N, NO and LIDZ (the day's bounds).
QString DienasKustibuSql();
// Current stock from O_TEKATLIK; department 0 = all; filter "F", "T", or "K"/empty for both.
double TekosaisAtlikums(db::Connection& c, int prece, int nodala, const QString& apstiprinajums);

// Moves the current stock by a signed quantity in the caller's transaction. Mode 1 (document
// lines) does nothing when a stock-taking act of the goods in the department is dated on or
// after the date; mode 0 always moves; other modes never. `aktiIespejami` false: the caller knows
// the department has no act on or after the date (AktsPecDatuma), so the goods' check is skipped.
void ZovadeKustibaProc(db::Connection& c, int prece, int nodala, int rezims, double daudzums,
                       const QString& nelegaliz, const QDate& datums, bool aktiIespejami = true);
// Whether any stock-taking act of the department is dated on or after the date.
bool AktsPecDatuma(db::Connection& c, int nodala, const QDate& datums);
// The SQL condition under which a stock-taking act stops a line's movement: an act of the department
// on or after the date lists the goods. The arguments are SQL expressions (parameters or variables).
QString AktsApturKustibu(const QString& prece, const QString& nodala, const QString& datums);

// Quantities of one goods item; periods include both days.
double ParvietotaisDaudzums(db::Connection& c, int prece, int nodala, const QDate& datums);
double SanemtaisDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no, const QDate& lidz);
double AtgrieztaisDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                  const QDate& lidz);
double AtgrieztaisDaudzums(db::Connection& c, int prece, int nodala, const QDate& no, const QDate& lidz);
// veids 1: quantity; otherwise the sold amount with markup, VAT and early-payment discount.
double PardotaisDaudzumsPerioda(db::Connection& c, int prece, int nodala, int veids, const QDate& no,
                                const QDate& lidz);
double ParvietotsNoDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                   const QDate& lidz);
double ParvietotsUzDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                   const QDate& lidz);
double PasutitaisDaudzums(db::Connection& c, int prece, int nodala);
double PieejamaisDaudzums(db::Connection& c, int prece, int nodala, int pasutijumaRinda, const QDate& no,
                          const QDate& lidz);
double NepiegadatsPasutijums(db::Connection& c, int prece, int nodala, int pasutijumaVeids);
double NepiegadatsPasutijumsPerioda(db::Connection& c, int prece, int nodala, int pasutijumaVeids,
                                    const QDate& no, const QDate& lidz, QString& saraksts);
double SarazotaDala(db::Connection& c, int prece);

// After a document line is deleted: gives the order line made into it its quantity back.
void PasutijumaAtkrausana(db::Connection& c, int klientsVaiNodala, int prece, int dokumentaRinda,
                          double daudzums, bool pecNodalas);
// Marks (mode 1) or clears a stock-taking act as optimised, logs it in the user's name and commits. The
// mark goes with its caller's write to the act: it asks the stock-taking right of that action `d` (a
// fill adds lines, a deletion of lines deletes) and throws TiesibuAtteikums, nothing written.
void AtzimetOptimizetu(db::Connection& c, const Lietotajs& l, Darbiba d, int akts, int rezims);
