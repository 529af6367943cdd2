/*
 * Registers the Facepalm window with the program's registry as a menu entry, a translatable window
 * and the home of its jobs; each path goes through GetWWWFacepalm, so they all share one window.
 */
#include "common/data/LoguRegistrs.h"
#include "exchange/facepalm/WWWFacepalmForm.h"

// This library's windows, the Facepalm shop: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_facepalm, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto facepalmLogs = [s](QWidget* o) -> QWidget* { return GetWWWFacepalm(o, s()); };
    r.izvelne(QStringLiteral("FacepalmWWW"), QStringLiteral("TWWWFacepalm"), facepalmLogs, false);
    r.tulkojams(
        QStringLiteral("WWWFacepalm"), [] { return IrWWWFacepalm(); }, facepalmLogs);
    // the shop's two jobs
    const auto facepalm = [s](const DarbaVide& v) { return GetWWWFacepalm(v.owner, s()); };
    r.darbaLogs(QStringLiteral("WWWFacepalmDatuApmaina"),
                [facepalm](const DarbaVide& v) -> QWidget* { return facepalm(v); });
    // What SendAtlikumi returns is passed on as the job's result; running the job creates the
    // window when none exists yet.
    r.darbsArRezultatu(QStringLiteral("TWWWFacepalm::SendAtlikumi"),
                       [facepalm](const DarbaVide& v) { return facepalm(v)->SendAtlikumi(); });
    r.darbsArRezultatu(QStringLiteral("TWWWFacepalm::ReceivePasutijumi"),
                       [facepalm](const DarbaVide& v) { return facepalm(v)->ReceivePasutijumi(); });
});
