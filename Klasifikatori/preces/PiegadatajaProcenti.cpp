#include "Klasifikatori/preces/PiegadatajaProcenti.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <vector>

int MainitPiegadatajaPrecem(db::Connection& c, db::Connection* zurnals, const Lietotajs& lietotajs,
                            qint64 piegadatajs, PiegadatajaProcents veids, double procents,
                            ui::IProgress& progress) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Preces, Darbiba::Labot);
    const bool logistika = veids == PiegadatajaProcents::Logistika;
    struct Prece {
        qint64 isn;
        QString gnos;
    };
    std::vector<Prece> preces;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRKLIENT = :K ORDER BY ISN"));
        q.setParam(u"K", piegadatajs);
        for (q.open(); !q.eof(); q.next())
            preces.push_back({q.field(0).asInt64(), q.field(1).asString()});
    }
    if (preces.empty()) return 0;

    db::SaveScope save(c);
    // the changed percentage is the new one, every other value the item's stored one; set
    // statements over the supplier's goods, each row's formulas in between: a goods row is
    // written three times at most, not once a statement a goods item
    db::Query net(c,
                  QStringLiteral("UPDATE N_KLPREC SET %1 = :P, NET_CENA = COALESCE(NEWIEPCENA, 0) * (1 + "
                                 "(COALESCE(DRN_PROCENTS, 0) - %2 - %3) / 100) + COALESCE(TRANSPORTS, 0) + "
                                 "COALESCE(AKCIZNOD, 0) + COALESCE(APLIMESANA, 0) WHERE ISPRKLIENT = :K")
                      .arg(logistika ? QStringLiteral("LOGISTIKA") : QStringLiteral("BONUSS"),
                           logistika ? QStringLiteral(":P") : QStringLiteral("COALESCE(LOGISTIKA, 0)"),
                           logistika ? QStringLiteral("COALESCE(BONUSS, 0)") : QStringLiteral(":P")));
    net.setParam(u"P", procents).setParam(u"K", piegadatajs);
    net.exec();
    TCenuAlgoritmuAprekins algoritmi(c, lietotajs, RakstitajaVeids::Preces, Darbiba::Labot);
    progress.setRange(int(preces.size()));
    for (const Prece& p : preces) {
        progress.tick();
        algoritmi.ParrekinatCenasPecAlgoritma(int(p.isn), {{1, 1}, {12, 14}, {2, 2}}, false);
    }
    // a price 2 of 0 gives no markup over it: the item keeps its markups; a price without a
    // value counts as 0
    QStringList uzcenojumi;
    for (int k = 3; k <= 7; ++k)
        uzcenojumi << QStringLiteral("PIECEN%1 = COALESCE(PARDCENA%1, 0) / PARDCENA2 * 100 - 100").arg(k);
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISPRKLIENT = :K AND NEWIEPCENA <> 0 AND "
                                  "PARDCENA2 <> 0")
                       .arg(uzcenojumi.join(QStringLiteral(", "))));
    u.setParam(u"K", piegadatajs);
    u.exec();
    save.commit();
    // the log connection commits every statement: a row a goods item cost more than the change
    // itself, so the rows go in blocks, each one statement; the key column holds ten characters
    if (zurnals) {
        const QString piezime =
            QStringLiteral("Mainot 1. jauno iep.cenu pārrēķināt 1. un 2. pārdošanas cenu, NET "
                           "cenu un piecenojumus 3.,4.,5.,6.,7 cenām");
        for (size_t no = 0; no < preces.size(); no += 1000) {
            std::vector<qint64> bloks;
            for (size_t i = no; i < std::min(preces.size(), no + 1000); ++i)
                bloks.push_back(preces[i].isn);
            db::Query z(*zurnals,
                        QStringLiteral(
                            "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                            "ISN_BAZE, PIEZIMES, ISPRECE) SELECT :T, :U, :TAGAD, :D, SUBSTRING(GNOS FROM 1 "
                            "FOR 15), 'N_KLPREC', ISN, :P, ISN FROM N_KLPREC WHERE ISN IN (%1)")
                            .arg(db::keyListSql(bloks)));
            z.setParam(u"T", QStringLiteral("MAINA AUTO"));
            z.setParam(u"U", lietotajs.LietotajaVards.left(20));
            z.setParam(u"TAGAD", core::now());
            z.setParam(u"D", core::today());
            z.setParam(u"P", piezime.left(100));
            z.exec();
        }
    }
    return int(preces.size());
}
