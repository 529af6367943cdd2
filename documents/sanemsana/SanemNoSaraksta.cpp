/*
 * Writes goods picked from a list as lines of a receiving waybill and chooses the price number the
 * picker works in. The right and lock checks come first, then the header's values are read once,
 * and the lines are written in one repeatable unit.
 */
#include "documents/sanemsana/SanemNoSaraksta.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/sanemsana/SanemImporti.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

int SarakstaCenasNr(db::Connection& c, int pavadzime) {
    db::Query q(
        c, QStringLiteral("SELECT K.CENUGRUPA, D.CENKODS FROM O_PAVADZ P LEFT JOIN N_KLIENT K ON K.ISN = "
                          "P.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = P.ISNODALA WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return 0;
    const int grupa = int(q.field(0).asDouble());
    // A price group of 1 or more wins: group 2 gives 2, while group 0 with department price number
    // 3 gives 3. Fractions are cut off.
    return grupa >= 1 ? grupa : int(q.field(1).asDouble());
}

int IerakstitNoSaraksta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                        const FirmasIestatijumi& f, int pavadzime,
                        const std::vector<SarakstaIeraksts>& ieraksti) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    double piecenojums = 0;
    bool nelegaliz = false;
    {
        // These header values are the same for every line, so they are read once, outside the
        // repeated part.
        db::Query q(c, QStringLiteral("SELECT PIECENOJ, NELEGALIZ FROM O_PAVADZ WHERE ISN = :ISN"));
        q.setParam(u"ISN", pavadzime);
        q.open();
        piecenojums = q.field(u"PIECENOJ").asDouble();
        nelegaliz = q.field(u"NELEGALIZ").asString() == QLatin1String("T");
    }
    int ierakstitas = 0;
    // a lock conflict on a stock row writes all the lines again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // A repeated attempt starts counting again, otherwise lines undone by the conflict would
        // be counted too.
        ierakstitas = 0;
        for (const SarakstaIeraksts& e : ieraksti) {
            if (e.prece == 0) break;
            if (e.daudzums == 0) continue;
            const double pvn = db::scalar<double>(
                c, QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :P"), {{"P", e.prece}}, 0);
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.ISPAVADZ = pavadzime;
            w.ISPRECE = e.prece;
            w.ISSERTIF = e.sertifikats;
            w.DAUDZUMS = e.daudzums;
            // Takes the VAT out of the price: 12.10 at 21 % becomes 12.10 / 1.21 = 10.00. Goods
            // with no rate found use 0 and keep their price.
            w.CENA = e.cenaArPvn / (1 + pvn / 100);
            w.ATLAIDE = piecenojums;
            w.NELEGALIZ = nelegaliz;
            w.OperacijuPiezimes = QStringLiteral("Datu ievads no saraksta");
            IerakstitImportaRindu(w);
            ++ierakstitas;
        }
    });
    return ierakstitas;
}
