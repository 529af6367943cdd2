#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct IServisaEpasts;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// What an e-invoice brings: the buyer's identifier, the invoice, the supplier, the lines.
struct ERekinaRinda {
    double daudzums = 0, cena = 0, likme = 0;
    QString mervieniba, nosaukums, artikuls, kategorija;
};
struct ERekinaSaturs {
    QString pircejs, numurs, piegadatajs, pvnNr, nosaukums, adrese, konts, bankasKods;
    QDate datums, apmLidz;
    std::vector<ERekinaRinda> rindas;
    bool reverss = false;
};
// Reads a UBL invoice by the paths of its elements (qualified names, prefix included); nothing for
// another root (a credit note, an order, an envelope). core::Error naming the file and line when it is
// not XML or a date or number of it does not read.
std::optional<ERekinaSaturs> LasitERekinu(const QByteArray& dati, const QString& cels);

// A progress line of a run ("Saņemšana no …"), for the window's process list.
using PeppolZurnals = std::function<void(const QString& rinda)>;

// How one received file ended.
enum class ERekinaIznakums {
    Ierakstits,  // a receiving waybill was written; the file went to OK
    NavRekins,   // not an invoice (a credit note, an order, another root); moved to OK
    CitsKlients, // addressed to another firm; moved to OK
    JauIr,       // this supplier's waybill of that number exists; moved to OK
    Kluda,       // not readable or not written: nothing of it was kept, the file stays for the next run
};

// Reads one received e-invoice into a receiving waybill of department `nodala`: the supplier is
// found by its registration number or added, the lines' goods by article or name (added when
// missing), the stock raised. The file is one unit: header, lines and stock are written together or
// not at all. Every file that was looked at, unless it failed, is moved into the subfolder OK.
ERekinaIznakums ImportetERekinaFailu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                     const QString& cels, int nodala, const PeppolZurnals& zurnals);

// Every *.XML file (any letter case) of `mape`, not its subfolders, in name order. A stop between
// two files keeps the ones before it.
void SanemsanasImports(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const QString& mape,
                       int nodala, const PeppolZurnals& zurnals, ui::IProgress& gaita);

// Mails every not yet sent sales waybill of the clients that take e-invoices (exchange format 6
// with an e-invoice address) as its e-invoice written into `izvadesMape`, with the letter of
// RekinsSablons.txt, and marks it sent. A waybill whose e-invoice is not written, or whose mail is
// refused, stays unsent for the next run. False when the letter is missing (nothing sent). Refused
// (TiesibuAtteikums) before anything is sent for a user who may not mark a sales waybill sent.
bool SutitERekinus(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                   const QString& izvadesMape, IServisaEpasts& pasts, const PeppolZurnals& zurnals,
                   ui::IProgress& gaita);
