/*
 * Cuts a list of marked waybills to the length another window can take, and turns a waybill into a
 * stock-taking act. The act is made in a fixed order: checks, then header and lines in one
 * SaveScope, then the log, then the stock rebuild for its goods. The later steps use the line keys
 * gathered while writing and rely on the act being committed.
 */
#include "documents/izrakstisana/operacijas/IzrakstIezimetas.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <set>

// A negative maximum counts as 0, and a shorter list is taken whole. Keys 4, 7 and 9 with a
// maximum of 2 give "4,7".
QString IezimetoSaraksts(const std::vector<qint64>& atslegas, int maksimums) {
    const size_t n = std::min(atslegas.size(), size_t(std::max(maksimums, 0)));
    return AtslegasTeksts(std::vector<qint64>(atslegas.begin(), atslegas.begin() + qsizetype(n)));
}

qint64 VeidotInventarizacijasAktu(db::Connection& c, TMainFormDati& sesija, db::Transaction& aprekins,
                                  const Lietotajs& l, qint64 pavadzime) {
    // The right needed is that of creating stock-taking acts, since the waybill itself is only
    // read.
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // A key of 0 in the returned header means that no such waybill was found.
    if (g.Pavadzime == 0) throw core::Error(QStringLiteral("Pavadzīme nav atrasta"));
    if (!DienaNavBloketa(sesija, g.Datums))
        throw core::Error(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("VeidotInventarizaciju1"),
                          QStringLiteral("Datums ir bloķēts, Inventarizāciju ievadīt nedrīkst !!!")));
    // the act ends in its goods' stock rebuild: refused before it is written where the rebuild would be
    const DarbaSledzene parrekins(c, l.LietotajaVards, DarbaVeidi::Parrekins,
                                  QStringLiteral("Inventarizācijas akta veidošana"));
    // The key and goods of a written line, kept for the log and the stock rebuild after the
    // commit.
    struct IaRinda {
        qint64 Isn;
        int Prece;
    };
    std::vector<IaRinda> rindas;
    qint64 akts = 0;
    {
        db::SaveScope save(c);
        // The header comes first because its new key goes into the lines. The waybill number is
        // cut to 15 characters here, while the log below gets it in full.
        akts = db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, NR_PAVADZ, DATUMS, NEAPSTIPR) "
                           "VALUES (:N, :NR, :D, 'F') RETURNING ISN"),
            {{"N", g.Nodala}, {"NR", g.Numurs.left(15)}, {"D", g.Datums}});
        // Within this block l is the line query and hides the user of the same name; after the
        // block l is the user again.
        db::Query l(
            c, QStringLiteral("SELECT ISPRECE, ISSERTIF, CENA, DAUDZUMS, NODOKLIS, PIECENOJ FROM O_PRCOUT "
                              "WHERE ISPAVOUT=:P ORDER BY ISN"));
        l.setParam(u"P", pavadzime);
        l.open();
        // The lines are fetched whole before the inserts begin on the same connection.
        l.fetchAll();
        for (l.first(); !l.eof(); l.next()) {
            const int prece = l.field(0).asInt(), sertif = l.field(1).asInt();
            // PIECENOJ is added as a percent, so a discount is negative: 10.00 with -10 and a VAT
            // of 21 gives 10 * 0.9 * 1.21 = 10.89. The price is not rounded here.
            const double cena =
                l.field(2).asDouble() * (1 + l.field(5).asDouble() / 100) * (1 + l.field(4).asDouble() / 100);
            // A line whose certificate key is 0 is written with key 1.
            const qint64 r = db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRECE, ISSERTIF, PARD_CENA, DAUDZUMS, ISPRATLPAV, "
                               "AUTO_FLAG) VALUES (:P, :S, :C, :D, :A, 1) RETURNING ISN"),
                {{"P", prece},
                 {"S", sertif == 0 ? 1 : sertif},
                 {"C", cena},
                 {"D", l.field(3).asDouble()},
                 {"A", akts}});
            rindas.push_back({r, prece});
        }
        l.close();
        save.commit();
    }
    // The log rows carry today's date, although the act itself has the date of the waybill.
    const QDate sodien = core::today();
    InsertOperacija(sesija, QStringLiteral("J"), g.Numurs, QStringLiteral("O_PRATL_PAV"), sodien, int(akts),
                    QString());
    // Goods standing on several lines go into the rebuild once: 7, 7 and 9 give 7 and 9.
    std::set<int> preces;
    for (const IaRinda& r : rindas) {
        InsertOperacija(sesija, QStringLiteral("J"), g.Numurs, QStringLiteral("O_PRATL_PRC"), sodien,
                        int(r.Isn), QString(), {}, r.Prece);
        preces.insert(r.Prece);
    }
    if (!preces.empty()) {
        // the act resets the stock from its date: the current stock follows it
        db::Condition f;
        std::vector<db::Value> k;
        // built in place: moving a temporary value here trips a false uninitialised warning
        for (const int p : preces)
            k.emplace_back(p);
        f.add(QStringLiteral("ISPRECE"), db::Op::In, k);
        f.add(QStringLiteral("ISNODALA"), db::Op::Equal, {db::Value(g.Nodala)});
        // Runs in the separate transaction aprekins, so the act has to be committed before it can
        // be counted. The work lock parrekins is still held, as it lasts until the function
        // returns. A failure here does not undo the act.
        PrarekinatTekAtlikumus(c, aprekins, f, l.LietotajaVards);
    }
    return akts;
}
