/*
 * Marks a waybill or an order as sent, once the user's edit right is confirmed. The document kind
 * picks both the table and the register whose right is asked, so RekinaTabula and registrs must
 * branch alike: DokPasutijums is an order, any other value a waybill.
 */
#include "common/epasts/RekinaNosutisana.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

QString RekinaTabula(int veids) {
    return veids == DokPasutijums ? QStringLiteral("O_PASPAV") : QStringLiteral("O_PAVOUT");
}

namespace {
RakstitajaVeids registrs(int veids) {
    return veids == DokPasutijums ? RakstitajaVeids::Pasutijumi : RakstitajaVeids::Izrakstisana;
}
} // namespace

bool VarAtzimetNosutitu(const Lietotajs& l, int veids) {
    return VarRakstit(l, registrs(veids), Darbiba::Labot);
}

void PrasitAtzimetNosutitu(const Lietotajs& l, int veids) {
    PrasitTiesibas(l, registrs(veids), Darbiba::Labot);
}

void AtzimetNosutitu(db::Connection& c, const Lietotajs& l, int veids, int dokuments) {
    // Asked before the save scope opens, so a refusal leaves nothing begun.
    PrasitTiesibas(l, registrs(veids), Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c,
                QStringLiteral("UPDATE %1 SET FTP_STATUSS = 1, FTP_DATUMS = :T WHERE ISN = :ISN")
                    .arg(RekinaTabula(veids)),
                &c.shared());
    q.setParam(u"T", core::now()).setParam(u"ISN", dokuments);
    q.exec();
    save.commit();
}
