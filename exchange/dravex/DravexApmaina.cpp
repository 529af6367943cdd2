#include "exchange/dravex/DravexApmaina.h"
#include "exchange/dravex/DravexKlients.h"
#include "exchange/dravex/DravexXml.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"

void TDravexApmaina::Nodot(int pavadzime, int veids, const QString&) {
    if (veids != 1) return;
    const SesijasVide v = m_vide();
    if (!v.c) return;
    // the account is read afresh: a change in the settings window holds at once
    SutitPavadzimiJson(*v.c, m_http, DravexKontsNoIestatijumiem(*v.c), pavadzime);
}

void TDravexSutitaji::Dravex(int pasutijums) {
    const SesijasVide v = m_vide();
    if (!v.c) return;
    try {
        SutitPasutijumuXML(*v.c, v.lietotajs, DravexKontsNoIestatijumiem(*v.c), 1, pasutijums, v.izvadesMape);
    } catch (const core::Error& e) {
        // the reason names the host and the file, never the password
        ui::msg().show(e.message(), {}, ui::Icon::Error);
    }
}
