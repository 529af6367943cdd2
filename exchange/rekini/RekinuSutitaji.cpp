#include "exchange/rekini/RekinuSutitaji.h"
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "common/epasts/RekinaNosutisana.h"
#include "platform/core/Error.h"

namespace {

TRekiniWhatsapp* ParaditWhatsapp(QWidget* owner, const SesijasVide& vide, int pasutijums,
                                 const QString& rinduKartiba) {
    TRekiniWhatsapp* w = GetRekiniWhatsapp(owner, vide);
    w->DokumentaIsn = pasutijums;
    w->PasutijumuKartiba = rinduKartiba;
    w->FormShow();
    return w;
}

} // namespace

void TRekinuSutitaji::Radit(Kanals k, int pasutijums, const QString& rinduKartiba) {
    if (k == Whatsapp) {
        ParaditWhatsapp(m_owner, m_vide(), pasutijums, rinduKartiba)->showModal(m_owner);
        return;
    }
    SutitRekinusEpasta(m_owner, m_vide(), DokPasutijums, {pasutijums}, false, rinduKartiba);
}

QString TRekinuSutitaji::Atteikums() const {
    try {
        PrasitAtzimetNosutitu(m_vide().lietotajs, DokPasutijums);
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

QString TRekinuSutitaji::Sutit(Kanals k, int pasutijums, const QString& rinduKartiba) {
    if (k == Whatsapp) return ParaditWhatsapp(m_owner, m_vide(), pasutijums, rinduKartiba)->btSutitClick();
    TRekiniE_Mail* w = GetRekiniE_Mail(m_owner, m_vide());
    w->DokumentaVeids = DokPasutijums;
    w->DokumentaIsn = pasutijums;
    w->PasutijumuKartiba = rinduKartiba;
    w->FormShow();
    return w->btSutitClick();
}
