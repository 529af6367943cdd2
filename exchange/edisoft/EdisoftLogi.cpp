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
});
