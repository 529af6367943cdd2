#pragma once
#include "platform/core/Clock.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <array>
#include <vector>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
}

// One invoice template of O_AUTOREKINI as the list shows it.
struct AutoSagatave {
    int isn = 0, klients = 0, prece = 0, strukturvieniba = 0, periodsFlag = 0, seciba = 0;
    double cena = 0, daudzums = 0;
    QDate datNo;
    std::array<bool, 13> menesi{}; // [1] January .. [12] December
    QString ligumaNr, klientaNosaukums, precesNosaukums;
};

// The ticked month boxes, [1] January .. [12] December.
using AutoMenesi = std::array<bool, 13>;
// The run's reference month: the highest ticked month, January when none is.
int AtsaucesMenesis(const AutoMenesi& atzimeti);

// Templates in use with a quantity, in force on the first day of the invoice date's month and, when
// months are ticked, flagged for one of them. Ordered by client name and key (numbering 0) or by client
// name, contract number, SECIBA and key (numbering 1).
std::vector<AutoSagatave> AtlasitSagataves(db::Connection& c, const QDate& rekinaDatums,
                                           const AutoMenesi& atzimeti, int numeracija);

// The period text a template adds to its invoice's comment; `aizstat` says whether it replaces the
// texts before it (the contract periods) or joins them. A start day the month lacks becomes the month's
// last day; a template without month flags is billed for one month.
struct AutoPeriods {
    QString teksts;
    bool aizstat = false;
};
AutoPeriods SagatavesPeriods(const AutoSagatave& s, int atsaucesMenesis, const QDate& rekinaDatums,
                             int numeracija, const QDate& sodien = core::today());

struct AutoNoSarIestatijumi {
    QDate datums;
    QString nemainigaDala, komentars, precesD, precesK, pvnD, pvnK;
    int numeracija = 0; // 0 fixed part + counter, 1 contract number + year and month
    int atsaucesMenesis = 1;
    int nodala = 0, agents = 1, masina = 1;
};

struct AutoNoSarRezultats {
    std::vector<int> rekini;
    QString kluda, fokuss;   // a refused run: nothing written
    bool partraukts = false; // stopped by the user before an invoice; those before it stay
};

// One invoice per run of marked templates of one client (and, numbering 1, one contract), a line per
// template at its own price; each invoice one save with its stock. Refuses no template, a locked date
// and no department. `progress` steps per template; a stop ends the run before the next invoice,
// those before it kept.
AutoNoSarRezultats VeidotRekinusNoSagatavem(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                            const AutoNoSarIestatijumi& i,
                                            const std::vector<AutoSagatave>& atzimetas,
                                            ui::IProgress& progress = ui::noProgress());
