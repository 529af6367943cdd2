#pragma once
struct Lietotajs;
#include "common/numbering/PavadzimjuNumuri.h" // PZNumurs, PZNumursArSeriju
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <optional>

// The plain counter after the user leaves the number field: the tail from the first digit as a
// whole number, plus 1; nothing when there is no such tail (12A, no digit).
std::optional<int> TekPZNrNoNumura(const QString& numurs);

// Source 1: the plain counter `tekPZNr` (advanced) with `serija`; 2 and 4: the department's
// first counter; 3: its second. An empty counter (or no department) numbers as source 1. A
// department counter is taken and advanced at once in a short transaction of its own, retried
// while another workstation holds it, so no two workstations get one number; the number stays
// used even when the waybill is never saved. core::Error, with nothing written, for a counter
// that is not a whole number.
// The plain counter numbers as PZSkaititajaNumurs gives it, continuing the series of the newest
// waybill for a workstation without a series of its own (`savaSerija` false, or a counter never used)
// and an empty `serija`.
PZNumurs PieskirtPZNumuru(db::Connection& c, const Lietotajs& l, int avots, int nodala, int& tekPZNr,
                          const QString& serija, bool savaSerija = true);

// The text of the client-agent code window: the client's ID code before the first "-", the
// agent's code after it (the whole text when there is no "-").
struct KlientaAgentaKods {
    QString Klients, Agents;
};
KlientaAgentaKods DalitKlientaAgentaKodu(const QString& teksts);

// The client (0: none) and agent (1: none found) of that text; Blokets for a blocked agent.
struct KlientsUnAgents {
    QString KlientaKods;
    int Klients = 0;
    int Agents = 1;
    bool Blokets = false;
};
KlientsUnAgents AtrastKlientuAgentu(db::Connection& c, const QString& teksts);
extern const QString BloketsAgentsZina;

// A new waybill's date: today with the option, else the date of the last new waybill stored
// since the start, else today.
QDate JaunasPavadzimesDatums(bool tekosais, const QDate& pedejais, const QDate& sodien);

// The pay-by date after the waybill's date changes: a date already set is kept; an empty one is
// the date plus the client's payment term when there is one.
QDate ApmaksasTermins(const QDate& datums, const QDate& apmLidz, int konsign);
