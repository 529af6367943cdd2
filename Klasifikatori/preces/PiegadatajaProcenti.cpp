#include "Klasifikatori/preces/PiegadatajaProcenti.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <vector>

int MainitPiegadatajaPrecem(db::Connection& c, qint64 piegadatajs, PiegadatajaProcents veids,
                            double procents) {
    if (!IrTiesibas(QStringLiteral("00"), 1))
        throw core::Error(QStringLiteral("Jums nav tiesību labot preces !!!"));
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
    TCenuAlgoritmuAprekins algoritmi(c);
    // the changed percentage is the new one, every other value the item's stored one
    db::Query net(c,
                  QStringLiteral("UPDATE N_KLPREC SET %1 = :P, NET_CENA = COALESCE(NEWIEPCENA, 0) * (1 + "
                                 "(COALESCE(DRN_PROCENTS, 0) - %2 - %3) / 100) + COALESCE(TRANSPORTS, 0) + "
                                 "COALESCE(AKCIZNOD, 0) + COALESCE(APLIMESANA, 0) WHERE ISN = :ISN")
                      .arg(logistika ? QStringLiteral("LOGISTIKA") : QStringLiteral("BONUSS"),
                           logistika ? QStringLiteral(":P") : QStringLiteral("COALESCE(LOGISTIKA, 0)"),
                           logistika ? QStringLiteral("COALESCE(BONUSS, 0)") : QStringLiteral(":P")));
    // prepared once for all the supplier's goods
    db::Query q(c, QStringLiteral("SELECT NEWIEPCENA, PARDCENA2, PARDCENA3, PARDCENA4, PARDCENA5, PARDCENA6, "
                                  "PARDCENA7 FROM N_KLPREC WHERE ISN = :ISN"));
    db::Query u(c,
                QStringLiteral("UPDATE N_KLPREC SET PIECEN3 = :M3, PIECEN4 = :M4, PIECEN5 = :M5, PIECEN6 = "
                               ":M6, PIECEN7 = :M7 WHERE ISN = :ISN"));
    for (const Prece& p : preces) {
        net.setParam(u"P", procents).setParam(u"ISN", p.isn);
        net.exec();
        algoritmi.ParrekinatCenasPecAlgoritma(int(p.isn), 1, 1, false);
        algoritmi.ParrekinatCenasPecAlgoritma(int(p.isn), 12, 14, false);
        algoritmi.ParrekinatCenasPecAlgoritma(int(p.isn), 2, 2, false);
        q.setParam(u"ISN", p.isn);
        q.open();
        const double cena2 = q.field(1).asDouble();
        // a price 2 of 0 gives no markup over it: the item keeps its markups
        if (q.field(0).asDouble() == 0 || cena2 == 0) {
            q.close();
            continue;
        }
        for (int k = 3; k <= 7; ++k)
            u.setParam(QStringLiteral("M%1").arg(k), q.field(k - 1).asDouble() / cena2 * 100 - 100);
        u.setParam(u"ISN", p.isn);
        q.close();
        u.exec();
    }
    save.commit();
    // the log connection commits every statement: a row a goods item cost more than the change
    // itself, so the rows go in blocks, each one statement; the key column holds ten characters
    if (MainFormDati && MainFormDati->ZOVADE_DB) {
        db::Connection& zurnals = MainFormDati->AutoSavienojums();
        const QString piezime =
            QStringLiteral("Mainot 1. jauno iep.cenu pārrēķināt 1. un 2. pārdošanas cenu, NET "
                           "cenu un piecenojumus 3.,4.,5.,6.,7 cenām");
        for (size_t no = 0; no < preces.size(); no += 1000) {
            std::vector<qint64> bloks;
            for (size_t i = no; i < std::min(preces.size(), no + 1000); ++i)
                bloks.push_back(preces[i].isn);
            db::Query z(zurnals,
                        QStringLiteral(
                            "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                            "ISN_BAZE, PIEZIMES, ISPRECE) SELECT :T, :U, :TAGAD, :D, SUBSTRING(GNOS FROM 1 "
                            "FOR 15), 'N_KLPREC', ISN, :P, ISN FROM N_KLPREC WHERE ISN IN (%1)")
                            .arg(db::keyListSql(bloks)));
            z.setParam(u"T", QStringLiteral("MAINA AUTO"));
            z.setParam(u"U", MainFormDati->LietotajaVards.left(20));
            z.setParam(u"TAGAD", QDateTime::currentDateTime());
            z.setParam(u"D", QDate::currentDate());
            z.setParam(u"P", piezime.left(100));
            z.exec();
        }
    }
    return int(preces.size());
}
