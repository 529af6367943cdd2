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
});
