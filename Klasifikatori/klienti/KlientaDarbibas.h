#pragma once
#include "platform/db/DataSet.h"
#include <QDateTime>
#include <QString>
#include <vector>

struct Lietotajs;

// The card's own actions that write at once or move the client's data as text.

// Gives every client of the group (this client's stored row included) the allowed users
// `lietotaji`, with its log row in the name of `l`, whole or not at all.
void KopetLietotajusGrupai(db::Connection& c, const Lietotajs& l, int grupa, const QString& lietotaji);

// The client's data as a mailto: link: one tag per column of the row, FTP_USERPASW and PINKODS
// left out; each value XML-escaped, then percent-encoded, so any text survives the mail.
QString KlientaEpastaSaite(db::DataSet& klients, const QDateTime& laiks);

// Fills the new row on the card from such a message's text (as the mail program shows it).
// Returns the message to show when nothing may be read; empty when read. Takes only columns the
// link writes, never ISN, FTP_USERPASW, PINKODS or the save stamps; a value a column cannot take
// is skipped.
QString KlientsNoEpastaTeksta(db::DataSet& klients, const QString& teksts);

// Deletes the schedule with its log row in the name of `l`, whole or not at all.
void DzestGrafiku(db::Connection& c, const Lietotajs& l, int isn);

// Marks an automatic-invoice line deleted (it stays in the table).
void DzestAutoRekinu(db::Connection& c, const Lietotajs& l, int isn);
// The client's lines in use counted per contract number (the unit's, else the client's), in order.
struct LigumaSkaits {
    QString ligums;
    int skaits = 0;
};
std::vector<LigumaSkaits> AutoRekinuSkaits(db::Connection& c, int klients);
