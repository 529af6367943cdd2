/*
 * Replaces each chosen waybill line that has no 3D place yet with one line per place, as listed by
 * TProcess3D. The block check and the read of the saved header come first, then the deletes and
 * inserts share one save scope, and the log rows are written after its commit from a list gathered
 * on the way. The final count uses the same place limit as the split.
 */
#include "documents/izrakstisana/Izrakst3DVietas.h"
#include "common/aprekini/Process3D.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "documents/izrakstisana/IzrakstKopesana.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

int Sadalit3DVietas(db::Connection& c, qint64 pavadzime, const std::vector<qint64>& rindas) {
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    if (rindas.empty())
        throw core::Error(
            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ZovadeSadal2"),
                          QStringLiteral("Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!")));
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    struct V3Zurnals {
        qint64 Isn;
        int Prece;
    };
    std::vector<V3Zurnals> zurnals;
    {
        db::SaveScope save(c);
        TProcess3D p(c);
        db::Query l(c, QStringLiteral("SELECT ISPRECE, ISSERTIF, NODOKLIS, CENA, DAUDZUMS, PIECENOJ, "
                                      "COALESCE(IS3DVIETA, 0) FROM O_PRCOUT WHERE ISN=:ISN AND ISPAVOUT=:P"));
        db::Query ins(
            c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, ISSERTIF, NODOKLIS, CENA, DAUDZUMS, "
                              "PIECENOJ, IS3DVIETA) VALUES (:P, :K, :S, :N, :C, :D, :A, :V)"));
        db::Query del(c, QStringLiteral("DELETE FROM O_PRCOUT WHERE ISN=:ISN"));
        for (const qint64 r : rindas) {
            l.setParam(u"ISN", r);
            l.setParam(u"P", pavadzime);
            l.open();
            // Places 0 (also standing for NULL) and 1 go on to the split, 2 and above are skipped.
            // A key of another waybill finds no row, and neither does a key listed twice, since
            // its first pass has deleted the line.
            if (l.eof() || l.field(6).asInt() >= 2) {
                l.close();
                continue;
            }
            const int prece = l.field(0).asInt();
            p.InventarizacijasDaudzums(g.Nodala, prece, l.field(4).asDouble());
            for (int i = 0; i < p.NonemsanasSkaits; ++i) {
                const TVietasDaudzums& x = p.Nonemsana[size_t(i)];
                // Goods, price and tax come from the row still open in l, so l may be closed only
                // after this loop; quantity and place come from x. A line of 10 listed as 6 and 4
                // becomes two lines.
                ins.setParams({{"P", pavadzime},
                               {"K", prece},
                               {"S", l.field(1).value()},
                               {"N", l.field(2).value()},
                               {"C", l.field(3).value()},
                               {"D", x.Daudzums},
                               {"A", l.field(5).value()},
                               {"V", x.Vieta}});
                ins.exec();
            }
            l.close();
            del.setParam(u"ISN", r);
            del.exec();
            zurnals.push_back({r, prece});
        }
        save.commit();
    }
    // An exception inside the scope skips this loop, so no log row tells of a split that was not
    // committed.
    for (const V3Zurnals& z : zurnals)
        InsertOperacija(QStringLiteral("L"), g.Numurs, QStringLiteral("O_PRCOUT"), g.Datums, int(z.Isn),
                        QStringLiteral("3D PIEŠĶIR"), {}, z.Prece);
    return int(zurnals.size());
}

int RindasBez3DVietas(db::Connection& c, qint64 pavadzime) {
    return db::scalar<int>(
        c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P AND COALESCE(IS3DVIETA, 0) < 2"),
        {{"P", pavadzime}}, 0);
}
