/*
 * Divides chosen sales waybill lines among 3D storage places and counts the lines still lacking
 * one. Both jobs go to the shared ramis routines, which learn from Izrakst3DTabula which table and
 * columns to work on. Locks and the empty list are refused first, then the split runs in one save
 * scope, and the operation log follows.
 */
#include "documents/izrakstisana/rindas/Izrakst3DVietas.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/ramis/Vietas3D.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "sesija/Operacijas.h"

int Sadalit3DVietas(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime,
                    const std::vector<qint64>& rindas) {
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    if (rindas.empty())
        throw core::Error(
            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ZovadeSadal2"),
                          QStringLiteral("Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!")));
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    ramis::Sadalisana3D s;
    s.t = Izrakst3DTabula;
    s.nodala = g.Nodala;
    s.nonemt = true;
    s.kopet = {QStringLiteral("ISPAVOUT"), QStringLiteral("ISPRECE"), QStringLiteral("ISSERTIF"),
               QStringLiteral("NODOKLIS"), QStringLiteral("CENA"),    QStringLiteral("PIECENOJ")};
    std::vector<ramis::Rinda3D> sadalitas;
    {
        // The scope closes before the log loop: a split that throws leaves the function here, so
        // no log row reports a split that was not committed.
        db::SaveScope save(c);
        sadalitas =
            ramis::Sadalit3D(c, sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, s, pavadzime, rindas);
        save.commit();
    }
    for (const ramis::Rinda3D& r : sadalitas)
        InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PRCOUT"), g.Datums,
                        int(r.isn), QStringLiteral("3D PIEŠĶIR"), {}, r.prece);
    return int(sadalitas.size());
}

int RindasBez3DVietas(db::Connection& c, qint64 pavadzime) {
    return ramis::RindasBez3DVietas(c, Izrakst3DTabula, pavadzime);
}
