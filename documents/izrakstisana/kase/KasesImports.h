#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// The reception of a department's register sales into the open waybill: the register folder from
// the cash-register export's settings, the vendor's tool run there, its output read and booked,
// the unknown sales listed and shown. The program's own working folder never changes: tools run
// with the register folder as their working folder and files are named by full path.

// What the run needs from the window; every member may be left empty.
struct KasesVide {
    std::function<void(const QString&)> statuss;               // progress and unknown articles
    std::function<bool(const QString&)> jautat;                // a Yes/No question
    std::function<QString()> izveletiesTabulu;                 // kind 5 without the register
    std::function<void(const QString&)> zina;                  // a message to the user
    std::function<void(const QString&, const QString&)> kluda; // tag and text for the error log
    std::function<bool()> turpinat;                            // polled while the tool works; false cancels
    std::function<void(const QList<int>&)> piedavatApmaksu;    // the waybills a run made, to pay at once
    std::function<int(int)> piegadatajs;                       // a supplier picked, the given one preselected
    bool nedalit = false;                                      // "Nedalīt pa klientiem"
    QDate sodien = core::today();
    // who books, the firm's settings and the reports folder (the unknown-sales lists): the session's
    Lietotajs lietotajs;
    FirmasIestatijumi firma;
    QString atskaisuKatalogs;
};

// The window caption for the register kind; empty: the window's own caption.
QString KasesVirsraksts(int veids);
// Whether the kind's buttons run a reader here.
bool KasesLasitajsIr(int veids);
// Opens the day's unknown-sales list of the folder in the configured viewer and waits for it.
void RaditNeiegajusoSarakstu(const QString& mape, const QDate& diena);
// Runs the kind's reader in mode 1 (X) or 2 (Z) for the waybill; reports through `v`.
void NolasitKasi(db::Connection& c, qint64 pavadzime, int veids, int rezims, const KasesVide& v);
