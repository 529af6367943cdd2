#pragma once
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// Fiscal receipts of a sales waybill for the CHD F-series and OPTIMA Fiscal registers: the command
// file s3010.txt, composed whole before anything is paid, and the payments taken for it.

// The first line of a text for lines of `platums` characters, broken at the last blank before the
// width (the blank dropped) or cut at the width; the rest (untrimmed) goes to `atlikums`.
QString AtdalitRindu(const QString& teksts, int platums, QString& atlikums);

struct S3010Rinda {
    double cena = 0;    // with VAT
    double atlaide = 0; // PIECENOJ, negative for a discount
    double atlaidesSum = 0;
    double daudzums = 0;
    double nodoklis = 0;
    QString prece, inos, precKoment;
    bool pakalpojums = false;
    int precPvnReverss = 0;
};

struct S3010Dati {
    int dialekts = 1; // 2: OPTIMA Fiscal
    int veids = 0;    // the department's register kind
    double kopsumma = 0;
    bool klientaRekviziti = true; // off: "Čekā nedrukāt klienta rekvizītus"
    bool komentars = false;       // "Čeka izdrukā uzrādīt komentāru, nevis zovade nosaukumu"
    QString regNr, klients, adrese;
    QString serija, numurs, komentarsPZ;
    QDate datums;
    int precNosGar = 0;
    bool pvnReverss = false;
    std::vector<S3010Rinda> rindas;
};
// A slot of the received-money dialog: amount, payment account and its BANKAKASECITS type.
struct CekaSlots {
    double summa = 0;
    int konts = 0;
    int tips = 1;
};

// The commands before the money is taken: client lines, the sale lines (or kind 15's one line).
QStringList S3010Rindas(const S3010Dati& d);
// The payment commands of the slots in order (a return stops after the first).
QStringList S3010Maksajumi(const S3010Dati& d, const std::array<CekaSlots, 3>& sloti);

// What the receipt routine needs from the register window.
struct CekaVide {
    std::function<bool(const QString&)> jautat; // Yes/No
    std::function<void(const QString&)> zina;   // a message
    // the received-money dialog: sum, department, preselected account; nullopt when not OK
    std::function<std::optional<std::array<CekaSlots, 3>>(double, int, int)> sanemtNaudu;
    // the same dialog for a point-of-sale file: only the first amount refilled, the other two kept
    // as last typed; the first slot with its amount as typed (the sum when it is no number)
    std::function<std::optional<CekaSlots>(double, int, int)> sanemtPirmo;
    bool klientaRekviziti = true;
    bool komentars = false;
    Lietotajs lietotajs;             // who the payments are written by
    TMainFormDati* sesija = nullptr; // whose log rows the payments get
};
// The waybill's header as the receipt routines read it, with its client and department.
struct CekaPavadzime {
    int nodala = 0, konts = 0;
    double kopsumma = 0, apmaksats = 0;
    QDate datums;
    QString numurs, serija, komentars, regNr, klients, pvnKods, adrese, nodalasKods;
    bool pvnReverss = false;
    int precNosGar = 0;
};
std::optional<CekaPavadzime> LasitCekaPavadzimi(db::Connection& c, qint64 pavadzime);
// The register folder of a waybill's department: KASE_DIR as it stands, or the folder part of
// N_ISI.OMRON2810COM1PATH (a drive root keeps its backslash); empty when neither.
QString CekaMape(db::Connection& c, int nodala);
// The folder part of the department's KASE_DIR (a drive root keeps its backslash), where point-of-sale
// programs meet this one; empty when KASE_DIR has none.
QString KaseDirMape(db::Connection& c, int nodala);
// Rings the waybill up: checks, s3010.txt written, then the payments recorded by slot and
// 3010s.bat run in the folder. Returns whether the receipt was made (false: stopped or refused).
bool CeksCHD3010(db::Connection& c, qint64 pavadzime, int dialekts, int veids, const CekaVide& v);

// The sum and return checks of a receipt: a total below a cent (when `nulle` checks it) is refused
// with its message; a negative one makes a return receipt only after the clerk's Yes (when `atgriesana`).
bool CekaSummaDer(double kopsumma, const CekaVide& v, bool nulle = true, bool atgriesana = true);
// Records the dialog's slots against the waybill: each pays the smaller of the rest (from `kopsumma`)
// and its amount when that is at least a cent and the amount is not 0; the rest then falls by the
// amount. A payment that fails is reported through `zina` and the next slot goes on.
void IerakstitSlotuMaksajumus(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                              double kopsumma, const std::array<CekaSlots, 3>& sloti,
                              const std::function<void(const QString&)>& zina);

// Fills the sales register's receipt table with the routines of this library.
void RegistretKasesCekus();
