/*
 * Shows or directly sends one order's documents through the e-mail or WhatsApp window, and tells
 * the register the order's number and whether sending would be refused. The session is asked for
 * through m_vide on each call, so none of it is kept between calls. When sending directly, a
 * window gets its fields first, then FormShow(), then the send click.
 */
#include "exchange/rekini/RekinuSutitaji.h"
#include "common/epasts/RekinaNosutisana.h"
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"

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

// The check refuses by throwing; here that becomes its message, and empty text means it did not
// refuse.
QString TRekinuSutitaji::Atteikums() const {
    try {
        PrasitAtzimetNosutitu(m_vide().lietotajs, DokPasutijums);
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

QString TRekinuSutitaji::Numurs(int pasutijums) const {
    const SesijasVide v = m_vide();
    return db::scalar<QString>(*v.c, QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"),
                               {{"ISN", pasutijums}}, {}, &v.c->shared())
        .trimmed();
}

// showModal() is not called on this route; the result is whatever the window's own send handler
// returns.
QString TRekinuSutitaji::Sutit(Kanals k, int pasutijums, const QString& rinduKartiba) {
    if (k == Whatsapp) return ParaditWhatsapp(m_owner, m_vide(), pasutijums, rinduKartiba)->btSutitClick();
    TRekiniE_Mail* w = GetRekiniE_Mail(m_owner, m_vide());
    w->DokumentaVeids = DokPasutijums;
    w->DokumentaIsn = pasutijums;
    w->PasutijumuKartiba = rinduKartiba;
    w->FormShow();
    return w->btSutitClick();
}
