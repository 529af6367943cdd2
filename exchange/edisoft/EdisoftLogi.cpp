#include "common/data/LoguRegistrs.h"
#include "exchange/edisoft/EdisoftReceiveForm.h"

// This library's windows, the EDI operator's receiving window: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_edisoft, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto edisoftLogs = [s](QWidget* o) -> QWidget* { return GetEdisoftReceive(o, s()); };
    r.izvelne(QStringLiteral("PastjumusaemananoEdisoft1"), QStringLiteral("TEdisoftReceive"), edisoftLogs);
    r.tulkojams(
        QStringLiteral("EdisoftReceive"), [] { return EdisoftReceive != nullptr; }, edisoftLogs);
    // the operator's pass shows the window while it runs; a window the user had open stays open
    r.darbs(QStringLiteral("ProcessEdisoft"), [s](const DarbaVide& v) {
        TEdisoftReceive* w = GetEdisoftReceive(v.owner, s());
        const bool redzams = w->isVisible();
        w->show();
        w->ProcessEdisoft(TEdisoftReceive::Automatiski);
        if (!redzams) w->hide();
    });
});
