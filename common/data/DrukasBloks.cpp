/*
 * Sets PZ_BLOK on one document's header row after two gates, the user's exemption and then the
 * right to edit. Either gate can end the call quietly with nothing written; otherwise the update
 * runs on its own transaction or the shared one, as the caller chose.
 */
#include "common/data/DrukasBloks.h"

#include "common/data/Lietotajs.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <optional>
#include <utility>

namespace {

// The statement's table comes from this list only.
QLatin1String bloketaGalva(RakstitajaVeids v) {
    static const std::pair<RakstitajaVeids, const char*> galvas[] = {
        {RakstitajaVeids::Sanemsana, "O_PAVADZ"},
        {RakstitajaVeids::Izrakstisana, "O_PAVOUT"},
        {RakstitajaVeids::Parvietosana, "O_PARPAV"},
        {RakstitajaVeids::Pasutijumi, "O_PASPAV"},
    };
    for (const auto& [veids, galva] : galvas)
        if (veids == v) return QLatin1String(galva);
    throw core::Error(QStringLiteral("Šī reģistra dokumenti pēc izdrukas netiek bloķēti."));
}

bool neblokPecIzdrukas(db::Connection& c, const Lietotajs& l, DrukasIznemums i) {
    if (i == DrukasIznemums::Neviens) return false;
    if (i == DrukasIznemums::AdminUnAtbrivotie && l.LietotajaVards == QLatin1String("ADMIN")) return true;
    // With AdminUnAtbrivotie, a user not named ADMIN still falls through to his flag here.
    return LietotajaInfo(c, l.LietotajaVards, 2) == QLatin1String("T");
}

} // namespace

void BloketIzdrukato(db::Connection& c, const Lietotajs& l, int isn, const DrukasBloksana& b) {
    // Resolved first, so a register without a print lock throws even for an exempt user.
    const QLatin1String galva = bloketaGalva(b.veids);
    if (neblokPecIzdrukas(c, l, b.iznemums)) return;
    // the lock closes the document to change, so it takes the right to change it
    if (b.atteiktBezTiesibam)
        PrasitTiesibas(l, b.veids, Darbiba::Labot);
    else if (!VarRakstit(l, b.veids, Darbiba::Labot))
        return;
    // Declared before the save scope and the query, which refer to it, so it is destroyed after
    // them.
    std::optional<db::Transaction> sava;
    if (b.savaTransakcija) {
        sava.emplace(c);
        sava->start();
    }
    db::SaveScope save(sava ? *sava : c.shared());
    db::Query u(c, QStringLiteral("UPDATE %1 SET PZ_BLOK = 'T' WHERE ISN = :ISN").arg(galva),
                sava ? &*sava : nullptr);
    u.setParam(u"ISN", isn);
    u.exec();
    save.commit();
}
