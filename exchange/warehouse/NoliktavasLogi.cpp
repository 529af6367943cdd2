#include "common/data/LoguRegistrs.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "exchange/warehouse/RubexAutoProcessForm.h"

// This library's windows, the warehouse system's exchange and the customer's process window: each made on the
// session the registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_warehouse, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto equinoxLogs = [s](QWidget* o) -> QWidget* { return GetExpEquinox(o, s); };
    r.izvelne(QStringLiteral("Equinoxdatuapmaia1"), QStringLiteral("TExpEquinox"), equinoxLogs);
    r.tulkojams(
        QStringLiteral("ExpEquinox"), [] { return ExpEquinox != nullptr; }, equinoxLogs);
    const auto rubexLogs = [s](QWidget* o) -> QWidget* { return GetRubexAutoProcess(o, s); };
    r.izvelne(QStringLiteral("Rubexautomtiskieprocesi1"), QStringLiteral("TRubexAutoProcess"), rubexLogs);
    r.tulkojams(
        QStringLiteral("RubexAutoProcess"), [] { return RubexAutoProcess != nullptr; }, rubexLogs);
    // the warehouse's reports from the VISION folder and the files sent to it, from the process window
    // made hidden on first use; a file that fails stays and its error goes to the timer's error report
    r.darbs(QStringLiteral("TRubexAutoProcess::ReceiveVision"),
            [s](const DarbaVide& v) { GetRubexAutoProcess(v.owner, s)->ReceiveVision(); });
    r.darbs(QStringLiteral("TRubexAutoProcess::SendLTXml"), [s](const DarbaVide& v) {
        GetRubexAutoProcess(v.owner, s)->SendLTXml(TRubexAutoProcess::Automatiski);
    });
    // the marketplace's daily stock file
    r.darbs(QStringLiteral("TRubexAutoProcess::SendTirgavaXml"), [s](const DarbaVide& v) {
        GetRubexAutoProcess(v.owner, s)->SendTirgavaXml(TRubexAutoProcess::Automatiski);
    });
    // the warehouse system's partners, goods and orders: the window made hidden on the first tick, its
    // status list kept
    r.darbs(QStringLiteral("TExpEquinox::ExportPartners"),
            [s](const DarbaVide& v) { GetExpEquinox(v.owner, s)->ExportPartners(); });
    r.darbs(QStringLiteral("TExpEquinox::ExportArticles"),
            [s](const DarbaVide& v) { GetExpEquinox(v.owner, s)->ExportArticles(); });
    r.darbs(QStringLiteral("TExpEquinox::ExportOrders"),
            [s](const DarbaVide& v) { GetExpEquinox(v.owner, s)->ExportOrders(); });
    r.darbs(QStringLiteral("TExpEquinox::ImportResults"),
            [s](const DarbaVide& v) { GetExpEquinox(v.owner, s)->ImportResults(); });
});
