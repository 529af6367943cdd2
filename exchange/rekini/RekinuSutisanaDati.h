#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/epasts/RekinaNosutisana.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

// What the show step reads of one document.
struct RekinaAdresati {
    QStringList adreses; // the structural unit's five, the client's subscription and e-invoice address
    QString numurs;      // NR_PAVADZ
    int ftpTips = 0;
};
// The addresses in order E_MAIL1..5, SUBSCRIBE_MAIL, E_REKINI_MAIL; one that is empty or already
// occurs inside the text of those before it is left out.
RekinaAdresati LasitAdresatus(db::Connection& c, int veids, int dokuments);
// The order's unit phones TELEFONS1..5 and the client's MOBTELEFONS (blanks and line feeds taken
// out), with the same rule; a number made only of blanks gives an empty entry.
QStringList LasitTelefonus(db::Connection& c, int pasutijums);
// Adds `teksts` to the list when it is not empty and not already inside the list's text.
bool PievienotJaNav(QStringList& saraksts, const QString& teksts);

// "Rekins_" + the number trimmed with every "/" as "_", + `paplasinajums`.
QString RekinaFailaVards(const QString& numurs, const QString& paplasinajums);

// Renders the document into the PDF `pdf` (and, when `xlsx` is not empty, into that spreadsheet) in the
// chosen form: waybill 0 the invoice, 1 the invoice with its VAT rate; order 0 with the 1st, 3rd and 4th
// article, 1 the order invoice with the electronic-document notice. False for any other choice.
bool RenderetRekinu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int veids, int izvele,
                    int dokuments, const QString& pdf, const QString& xlsx, const QString& rinduKartiba = {});

// Hands the waybill's lines (the template statement in `kartiba`, the register's print order; empty:
// by goods group) with the layout to the report designer program, which writes `pdf` when it has
// rendered it. False (told) when it was not started.
bool DrukatNoSablona(db::Connection& c, const Lietotajs& l, int pavadzime, const QString& izkartojums,
                     const QString& pdf, const QStringList& kartiba = {});

// The letter: the template's lines, the free text after them, every [LINKS_UZ_REKINU] as the link.
QString RekinaVestule(const QString& sablons, const QString& brivaisTeksts, const QString& saite);

// What the messaging tool did with one message.
struct ZinasRezultats {
    bool palaists = false; // started
    bool beidzies = false; // ended within its time (else it was stopped)
    bool apturets = false; // stopped by the caller's stop
    int kods = -1;         // its exit code
    // Only the tool's own success (exit code 0) says the message went: a tool that ran and refused
    // the number is no sent message.
    bool pienemta() const { return palaists && beidzies && !apturets && kods == 0; }
};
// Runs the messaging tool by argument list, never through a shell, so a text reaches it as exactly
// one argument. `komanda` is the configured program and its first arguments (workstation setting
// "Whatsapp\\Komanda", default "npx --no-install mudslide"), split at blanks. A tool that does not end
// within `sekundes` (negative: no limit) is stopped, and so is one `stop` asks to end.
ZinasRezultats IzpilditKomandu(const QStringList& argumenti, int sekundes = -1,
                               const std::function<bool()>& stop = {});
QStringList ZinuKomanda();
