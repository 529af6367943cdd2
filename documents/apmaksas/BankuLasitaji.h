#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Bank statement readers: each turns the bytes of one statement file into statement lines.
// They open no window and touch no database, so a bad file costs nothing but a message.

// One line of a bank statement, as the import window lists it.
struct IzrakstaRinda {
    QDate datums;
    QString numurs;  // the bank's reference; its first 15 characters become the document number
    QString konts;   // the counterparty's account
    QString klients; // the counterparty's name as the bank gives it
    QString regNr;
    QString pamats; // payment details
    double summa = 0;
    QString piegadat;    // "T" paid out to a supplier, "F" received, empty when the file does not say
    QString tips;        // the bank's transaction type (Swedbank LV)
    QString quivoExport; // "T" for factoring lines
    // Filled by the window and by matching.
    QString klientuRinda; // candidate client keys, each followed by "|"
    QString rekini;       // documents to pay: waybill key or "P-" order key, each followed by "|"
    int apmaksasVeids = 1;
    QString debets, kredits, debetsPvn, kreditsPvn;
};

// The window's choices the readers follow.
struct IzrakstaIzvele {
    // 0 received, 1 paid out, 2 both, 3 both with bank commissions.
    int atlase = 0;
    bool bezKartem = false; // the ISO reader leaves out lines of the card-settlement account
    QString kartesKonts;
    // Text of the payment-detail codes (Swedbank LV) and the client name for a key.
    QString kodejumi;
    std::function<QString(int)> klientaNosaukums;
};

// One statement of a file: what the bank says it holds beside what was read of it.
struct IzrakstaKopsavilkums {
    QString izraksts, konts; // the statement's identification and its account
    // The bank's own summary of the statement; without one, counted from the statement's entries.
    bool bankasKopsavilkums = false;
    int ieraksti = 0, kreditIeraksti = 0, debetIeraksti = 0;
    double kredits = 0, debets = 0;
    // What was read: lines (a batch gives one a transaction), the entries they came from, their sums,
    // and the entries or transactions left out.
    int rindas = 0, nolasitiIeraksti = 0, izlaisti = 0;
    double rinduKredits = 0, rinduDebets = 0;
};

struct IzrakstaNolasijums {
    QList<IzrakstaRinda> rindas;
    QString kluda; // one message; the list is then empty
    // Lines of the file left out for their data, each naming its file line and the reason; the other
    // lines are read.
    QStringList atteiktas;
    // Entries left out by the window's choices (the other side, the card account), named the same way.
    QStringList neizveletas;
    // Statements that state their entries (camt), in file order.
    QList<IzrakstaKopsavilkums> izraksti;
};

// "Izraksts 1, konts LV..: bankā 4 ieraksti, kredīts 440.50 (3), debets 40.00 (1); nolasīts ..."
QString IzrakstaKopsavilkumaTeksts(const IzrakstaKopsavilkums& k);

// The message that tells which lines of the file were left out and why; empty when none were.
QString IzrakstaAtteikumi(const IzrakstaNolasijums& n, const QString& fails);

enum class IzrakstaFormats { SwedLV, FidaVista, RIB, DNBIgaunija, ISO, SwedFaktorings };

// Whether "Apmaksu atlase" takes a credit (or debit) entry: 0 received, 1 paid out, 2 and 3 both.
bool IzrakstaPuseIzveleta(int atlase, bool kredits);

// Cuts the texts of a line to the widths of the statement list.
void ApgrieztIzrakstaRindu(IzrakstaRinda& r);

// A message when the format cannot run with these choices (asked before the file dialog).
QString IzrakstaIzvelesKluda(IzrakstaFormats f, const IzrakstaIzvele& iz);

// Reads the bytes of a statement file; `fails` names the file in messages.
IzrakstaNolasijums LasitIzrakstu(IzrakstaFormats f, const QByteArray& dati, const IzrakstaIzvele& iz,
                                 const QString& fails);
// Reads the file from disk first; a file that cannot be read gives its message.
IzrakstaNolasijums LasitIzrakstaFailu(IzrakstaFormats f, const QString& cels, const IzrakstaIzvele& iz);

// The file's lines: by its byte-order mark, else one character per byte of code page 1257.
// `arZimi` tells whether a mark decided the encoding.
QStringList IzrakstaRindas(const QByteArray& dati, bool* arZimi = nullptr);
