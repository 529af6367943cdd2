#include "exchange/rekini/RekinuSutitaji.h"
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "exchange/rekini/RekinuSutisanaDati.h"

void TRekinuSutitaji::Radit(Kanals k, int pasutijums, const QString& rinduKartiba) {
    if (k == Whatsapp) {
        TRekiniWhatsapp* w = GetRekiniWhatsapp(m_owner, m_vide());
        w->DokumentaIsn = pasutijums;
        w->PasutijumuKartiba = rinduKartiba;
        w->FormShow();
        w->showModal(m_owner);
        return;
    }
    SutitRekinusEpasta(m_owner, m_vide(), DokPasutijums, {pasutijums}, false, rinduKartiba);
}

QString TRekinuSutitaji::Sutit(Kanals k, int pasutijums, const QString& rinduKartiba) {
    if (k == Whatsapp) {
        TRekiniWhatsapp* w = GetRekiniWhatsapp(m_owner, m_vide());
        w->DokumentaIsn = pasutijums;
        w->PasutijumuKartiba = rinduKartiba;
        w->FormShow();
        return w->btSutitClick();
    }
    TRekiniE_Mail* w = GetRekiniE_Mail(m_owner, m_vide());
    w->DokumentaVeids = DokPasutijums;
    w->DokumentaIsn = pasutijums;
    w->PasutijumuKartiba = rinduKartiba;
    w->FormShow();
    return w->btSutitClick();
}
