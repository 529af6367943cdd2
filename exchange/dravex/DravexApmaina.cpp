#include "exchange/dravex/DravexApmaina.h"
#include "exchange/dravex/DravexKlients.h"

void TDravexApmaina::Nodot(int pavadzime, int veids, const QString&) {
    if (veids != 1) return;
    const SesijasVide v = m_vide();
    if (!v.c) return;
    // the account is read afresh: a change in the settings window holds at once
    SutitPavadzimiJson(*v.c, m_http, DravexKontsNoIestatijumiem(*v.c), pavadzime);
}
