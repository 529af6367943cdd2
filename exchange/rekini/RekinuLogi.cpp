#include "common/data/LoguRegistrs.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include "exchange/rekini/RekiniWhatsappForm.h"

// This library's windows, the invoice senders, whose texts the localisation editor collects: each made on the
// session the registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_rekini, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    r.tulkojams(
        QStringLiteral("RekiniE_Mail"), [] { return RekiniE_Mail != nullptr; },
        [s](QWidget* o) -> QWidget* { return GetRekiniE_Mail(o, s()); });
    r.tulkojams(
        QStringLiteral("RekiniWhatsapp"), [] { return RekiniWhatsapp != nullptr; },
        [s](QWidget* o) -> QWidget* { return GetRekiniWhatsapp(o, s()); });
});
