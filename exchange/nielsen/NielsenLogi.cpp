#include "common/data/LoguRegistrs.h"
#include "exchange/nielsen/ExpNielsenForm.h"

// This library's windows, the weekly sales files: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_nielsen, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto nielsenLogs = [s](QWidget* o) -> QWidget* { return GetExpNielsen(o, s); };
    r.izvelne(QStringLiteral("UzNielsenFTP1"), QStringLiteral("TExpNielsen"), nielsenLogs);
    r.tulkojams(
        QStringLiteral("ExpNielsen"), [] { return ExpNielsen != nullptr; }, nielsenLogs);
    // the weekly sales files: the window opens, exports and closes again, saving the dates it moved on
    r.darbs(QStringLiteral("MakeNielsenFiles"), [s](const DarbaVide& v) {
        TExpNielsen* w = GetExpNielsen(v.owner, s);
        w->show();
        w->MakeNielsenFiles();
        w->Aizvert();
    });
});
