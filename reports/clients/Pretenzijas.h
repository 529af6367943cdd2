#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The folder of the claim-letter templates and their results, one for the whole run of the
// program: the program's start folder until the claim texts window loads a file from elsewhere.
QString PretenzijuMape();
void IestatitPretenzijuMapi(const QString& mape);
// The template and the result of a kind, in the claim-texts folder.
QString PretenzijasSagatave(bool atkartota);
QString PretenzijasRezultats(bool atkartota);

// What one debtor's letter is filled with.
struct PretenzijasKlients {
    QString nosaukums, regNr, ligumaNr, tirdznAdrese;
    QDate ligumaDatums;
    int konsignacija = 0;
    double parads = 0, sods = 0;
    QStringList pavadzimes; // "number no date", each once
    QStringList termini;    // due dates, each once
};

// A value as it stands in RTF text: "\", "{" and "}" escaped, other characters beyond ASCII as
// their code page 1257 byte ("\'xx"), so a name can neither break the document nor lose letters.
QString RtfTeksts(const QString& teksts);

// The template line with each "<NAME>" replaced by the debtor's value and an unknown one dropped;
// a "<" without a closing ">" stays as text.
QString AizpilditPretenzijasRindu(const QString& rinda, const PretenzijasKlients& k, const QDate& sodien);

struct PretenzijuIevade {
    QDate lidz;             // waybills and payments up to the end of this day
    bool atkartota = false; // the repeated claim
    int apstiprinasana = 0; // 0 all, 1 approved only, 2 unapproved only
    QDate sodien;           // overdue days count to it
    db::Condition nodalas;  // on ISNODALA
    db::Condition klienti;  // on ISKLIENT
    db::Condition grupas;   // on ISKLGRUPA
    db::Condition agenti;   // on N_KLIENT.ISKLAGENTS
};

struct PretenzijuRezultats {
    QString fails; // empty when no buyer owes anything (nothing written)
    int vestules = 0;
};

// One letter per buyer (by its key) whose sales waybills up to the day are past due by more than a
// cent after their linked payments, all in one RTF document made of the kind's template (its first
// line opens the document, its last line closes it). Receiving waybills are the firm's own debt and
// are never claimed. The result appears whole; with no debtor nothing is written. core::Error with
// a Latvian message when the template cannot be read or the result written.
PretenzijuRezultats VeidotPretenzijas(db::Connection& c, const PretenzijuIevade& ievade);
