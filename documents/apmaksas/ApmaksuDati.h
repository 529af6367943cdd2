#pragma once
#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// Payments (O_APMAKS) and their links (O_APMPAV) to the opening balance, waybills and orders.
// Every function here takes the connection and plain values and works in its shared transaction;
// a function that saves commits one unit through db::SaveScope and writes its operation-log rows
// after that commit. Failures are thrown (db::Error, core::Error); refusals are returned as text.

// Reads a payment by key; nullopt when there is none.
std::optional<Apmaksa> LasitApmaksu(db::Connection& c, int isn);

// ---- unpaid documents of a client

// Options of the unpaid-documents tab.
struct ParaduOpcijas {
    int apstiprinajums = 0; // 0 all, 1 approved only, 2 unapproved only
    bool visaGrupa = false; // the whole client group's documents
    bool pasutijumi = false;
    db::Condition nodalas; // department choice on ISNODALA; empty = every department
    QString kartiba;       // stored order text; anything not on the list gives the default order
};

// One row of the unpaid-documents list.
struct ParadaRinda {
    int isn = 0;
    int klients = 0;
    int flag = 1; // 1 waybill, 2 order
    QString klientaNos, nr, serija, nodala, valuta;
    QDate datums, apmLidz;
    double kopsumma = 0, apmaksats = 0, citas18 = 0, valutarPvnSum = 0, kurss = 0;
    double pzSumma() const;
    double paradSumma() const { return pzSumma() - apmaksats; }
};

struct SqlTeksts {
    QString sql;
    db::Params params;
};
// The list's statement for the client's documents of one side, in the list's order.
SqlTeksts ParaduSql(db::Connection& c, int puse, int klients, const ParaduOpcijas& o);
// The ORDER BY clause a stored order text stands for: only a column of the list (or the sort texts
// of its titles) with an optional direction reaches the statement.
QString ParaduKartiba(const QString& teksts);
std::vector<ParadaRinda> ParaduRindas(db::Connection& c, int puse, int klients, const ParaduOpcijas& o);

// Document amount and debt in the document's currency (the list's currency columns).
struct ValutasSummas {
    std::optional<double> summa, parads;
};
ValutasSummas ParadaValutasSummas(db::Connection& c, const ParadaRinda& r, int puse);

// Balance lines under the list.
struct ParaduBilance {
    QDate datums;
    double sakuma = 0, dokumenti = 0, apmaksats = 0;
    double atlikums() const { return sakuma + dokumenti - apmaksats; }
};
ParaduBilance AprekinatBilanci(db::Connection& c, int klients, const std::vector<ParadaRinda>& rindas);

// ---- allocation: each returns the amount it linked

// Walks the client's unpaid list in its order; returns the linked total rounded to cents.
double SadalitPaParadiem(db::Connection& c, const Maksajums& m, int klients, double kurss,
                         bool valutaUzPavadz, double summa, const ParaduOpcijas& o);
// Undoes every link of the payment (documents' paid columns, the opening balance) and deletes them.
void AtceltPiesaistes(db::Connection& c, int apmaksa);

// ---- checks and saves

struct Parbaude {
    int solis = 0;
    QString zina, logs, atslega, fokuss; // translated message, its window name and key, control to focus
};
struct ParbaudesVide {
    QString lietotajaNodalas; // the user's comma list of departments
    bool tikaiSodien = false; // the user may save today's date only
    QDate sodien = core::today();
    std::function<void(const QString&)> pazinot; // a notice
    std::function<bool(const QString&)> jautat;  // a Yes/No question
};
// The save's checks in order; the currency step converts the entered amount once and reports the
// answer to "Vai uz pavadzīmes likt valūtas summu ?" in valutaUzPavadz.
std::optional<Parbaude> ParbauditApmaksu(db::Connection& c, Apmaksa& a, const ParbaudesVide& v,
                                         bool& valutaUzPavadz);

enum class SaglabasRezims { VisiDokumenti, Iezimetie, Avanss };
// Each save and delete is refused, with nothing written, unless the user's rights allow that write.
// Saves a new payment with its links as one unit, in the user's name; returns the key of the
// (last) payment row.
int SaglabatJaunuApmaksu(db::Connection& c, const Lietotajs& l, Apmaksa& a, SaglabasRezims r,
                         const std::vector<ParadaRinda>& iezimetas, bool valutaUzPavadz,
                         const ParaduOpcijas& o);
// Saves an edited payment and the waybills that follow it as one unit. The amounts stay as stored (only
// the allocation changes them); a payment with links keeps its client and side (refused with core::Error).
// An entry equal to the stored row writes nothing at all.
void SaglabatLabotoApmaksu(db::Connection& c, const Lietotajs& l, Apmaksa& a, const Maksajums& vecais);
// Deletes one payment with its links as one unit, logged in the name of `lietotajs`.
void DzestApmaksu(db::Connection& c, const Lietotajs& l, int isn);

// Spends the payment's overpayment on the client's unpaid list, or on the marked rows only; one
// unit, in the name of `l`. Returns a refusal message (the first: unless `l` may edit payments),
// empty when it ran.
QString IzlietotParpalikumu(db::Connection& c, const Lietotajs& l, int apmaksa, bool tikaiIezimetas,
                            const std::vector<ParadaRinda>& iezimetas, const ParaduOpcijas& o);

// Waybills a link may move to: the client's every waybill of the side, oldest first.
struct PavadzimesIzvele {
    int isn = 0;
    QDate datums;
    QString nr;
    double kopsumma = 0;
    QString teksts() const;
};
std::vector<PavadzimesIzvele> KlientaPavadzimes(db::Connection& c, int klients, int puse);
// Moves a waybill link to another waybill of the payment's client with its amount; one unit, when `l`
// may edit payments. Returns a refusal message, empty when it moved.
QString PartvietotPiesaisti(db::Connection& c, const Lietotajs& l, int saite, int pavadzime);

// The payment key of a rights code and the date check shared by the windows.
inline constexpr char ApmaksuTiesibas[] = "12";
