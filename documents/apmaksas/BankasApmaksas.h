#pragma once
#include "documents/apmaksas/BankuLasitaji.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

// Matching bank statement lines to clients and documents, and booking them as payments.
// Data side only: questions and the waybill picker come as callbacks of the window.

// ---- line defaults

// The line's payment kind (a kind below 2 becomes 1) and, when asked, the kind's four posting
// accounts of the line's side: received side for a supplier's line, issued side otherwise.
void IestatitNoklusejumus(db::Connection& c, IzrakstaRinda& r, int veids, bool gramatojumi);

// ---- matching

// The cut pieces of payment details: order numbers and waybill numbers are cut differently.
QStringList PasutijumuTokeni(const QString& teksts);
QStringList PavadzimjuTokeni(const QString& teksts);

// What the waybill picker hands back: the chosen references ("key|", "P-key|") and client.
struct PavadzimjuIzvele {
    QString rekini;
    int klients = 0;
};

struct SaskanosanasVide {
    int klientuPazit = 0; // 0 account and registration number, 1 registration number only, 2 order numbers
    // Opens the picker for the line when it can show documents; nullopt when its list was empty.
    std::function<std::optional<PavadzimjuIzvele>(const IzrakstaRinda&)> pavadzimes;
};

// The eligible clients (no payer of their own) with further accounts, read on the first lookup and
// kept for one matching run: the further accounts are free text no index reaches, so a line tests
// them here instead of reading every client.
class PapildkontuKlienti {
public:
    explicit PapildkontuKlienti(db::Connection& c);
    // The clients of the side whose further accounts hold `konts`, letter case aside, in key order.
    QList<int> ar(const QString& konts, bool piegadatajs);

private:
    struct Klients {
        int isn = 0;
        bool pircejs = false, piegadatajs = false;
        QString konti; // upper case
    };
    db::Connection& m_c;
    bool m_nolasits = false;
    std::vector<Klients> m_klienti; // key order
};

// Candidate clients of one line by the first deciding step, in key order; `papildkonti` belongs to
// the run matching the whole statement.
QList<int> KlientuKandidati(db::Connection& c, const IzrakstaRinda& r, int klientuPazit,
                            PapildkontuKlienti& papildkonti);
// Matches every line; returns the total of the list.
double SaskanotIzrakstu(db::Connection& c, QList<IzrakstaRinda>& rindas, const SaskanosanasVide& v);

// The keys of a "|"-terminated list; the last element may lack its "|".
QStringList AtslegasNoSaraksta(const QString& saraksts);
// The line's documents as a clerk knows them: series and number of each waybill or order of
// `ISREKINI` ("ZV-2, ZV-3"); a key whose document is gone shows as it is.
QString RindasDokumentuNumuri(db::Connection& c, const IzrakstaRinda& r);

// ---- the waybill picker's lists

struct IzvelesKlients {
    int isn = 0;
    QString nosaukums;
};
// Buyers (or suppliers) by name: the candidates, or every one of the side.
QList<IzvelesKlients> IzvelesKlienti(db::Connection& c, const QList<int>& kandidati, bool pircejs, bool visi);

struct IzvelesDokuments {
    int isn = 0;
    int veids = 1; // 1 waybill, 2 order
    QDate datums;
    QString nr;
    double kopsumma = 0;
    // The list row: date, number and total in view, the key and kind far to the right.
    QString teksts() const;
    QString atsauce() const; // "key|" or "P-key|"
};
// The client's unpaid documents of the side (and orders when asked), newest first;
// apstiprinajums 0 all, 1 approved only, 2 unapproved only.
QList<IzvelesDokuments> IzvelesDokumenti(db::Connection& c, int klients, bool pircejs, int apstiprinajums,
                                         bool pasutijumi);

// ---- booking

struct GramatosanasVide {
    int nodala = 0; // the register's payment department, for documents without one
    std::function<bool(const QString&)> jautat;  // Yes/No
    std::function<void(const QString&)> pazinot; // a notice
    QString lietotajs;                           // the audit columns' name of what is booked
};

struct GramatosanasRezultats {
    int gramatotas = 0, dublikati = 0, atteiktas = 0, kludas = 0;
    QList<int> apmaksas; // keys of the payments made
    QString atteikums;   // why nothing was booked at all (the user may not add payments), else empty
};

// What names a statement line at the bank: side, date, reference, counterparty account, amount and
// `reize`, the line's place among equal lines of its statement (from 1).
QString IzrakstaRindasKods(const IzrakstaRinda& r, int reize);
// Books one line as one unit; returns the keys of the payments made (none for a line without a
// client). With `rindasKods` the unit also keeps the line's row under that code, so the line is
// booked once: a row stored first by another workstation refuses the unit (a duplicate key or, while
// the other one's unit is open, a lock conflict). Throws on a database error; the unit is then undone.
QList<int> GramatotRindu(db::Connection& c, const IzrakstaRinda& r, int nodala, const QString& lietotajs,
                         const QString& rindasKods = {});
// Books the list line by line; a failing line is reported and the next one booked. A line booked
// before, on this or another workstation, is skipped and counted as a duplicate; while another
// workstation books it, this one waits. A line with no positive amount, or that pays no client, is
// refused. A user without the payments' right to add books nothing and gets `atteikums`.
GramatosanasRezultats GramatotIzrakstu(db::Connection& c, TMainFormDati& sesija,
                                       const QList<IzrakstaRinda>& rindas, const GramatosanasVide& v);
