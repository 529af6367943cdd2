/*
 * Turns the lines of several sales waybills into one receiving waybill. A single query sums the
 * lines into groups, then a receiving writer inserts the header from the first group and one line
 * per group, and saves once at the end. Groups are read before the writing starts, so a repeated
 * attempt after a lock conflict works from the same figures. Failures leave as core::Error before
 * the save is reached.
 */
#include "documents/izrakstisana/riki/SanemtVisuIzrDati.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/izrakstisana/operacijas/IzrakstIezimetas.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"

namespace {

struct SviGrupa {
    int nodala = 0, agents = 0, prece = 0;
    double cena = 0, daudzums = 0;
};

// The price is worked out in SQL from the list price and two percentages, a missing one counting
// as 0: CENA 10 with PIECENOJ 5 and SKONTO_ATL -10 gives 10 * 1.05 * 0.90 = 9.45. Sorting by the
// smallest line key keeps the order in which the goods were first entered, and decides which group
// comes first.
std::vector<SviGrupa> sviGrupas(db::Connection& c, const std::vector<qint64>& pavadzimes) {
    std::vector<db::Value> k;
    for (const qint64 p : pavadzimes)
        k.push_back(p);
    db::Condition f;
    f.add(QStringLiteral("ISPAVOUT"), db::Op::In, k);
    db::ColumnList kol;
    kol.add(QStringLiteral("ISPAVOUT"), QStringLiteral("O_PRCOUT.ISPAVOUT"));
    db::Query q(
        c, QStringLiteral(
               "SELECT O_PAVOUT.ISNODALA, O_PAVOUT.ISAGENTS, O_PRCOUT.ISPRECE, N_KLPREC.NODOKLIS, "
               "(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100)*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
               "100.00)), SUM(O_PRCOUT.DAUDZUMS) FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = "
               "O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE %1 GROUP BY "
               "O_PAVOUT.ISNODALA, O_PAVOUT.ISAGENTS, O_PRCOUT.ISPRECE, N_KLPREC.NODOKLIS, O_PRCOUT.CENA, "
               "O_PRCOUT.SKONTO_ATL, O_PRCOUT.PIECENOJ ORDER BY MIN(O_PRCOUT.ISN)")
               .arg(f.sql(kol)));
    f.bind(q);
    std::vector<SviGrupa> r;
    // Field 3, the tax rate, is skipped: it is in the query only to keep groups apart.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(4).asDouble(),
                     q.field(5).asDouble()});
    return r;
}

} // namespace

qint64 SanemtIezimetasPavadzimes(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                 const std::vector<qint64>& pavadzimes, int piegadatajs, const QDate& sodien,
                                 ui::IProgress& progress) {
    const std::vector<SviGrupa> grupas =
        pavadzimes.empty() ? std::vector<SviGrupa>() : sviGrupas(c, pavadzimes);
    // Checked before any writing, so a header without lines is not created. An empty key list ends
    // here too, without running the query.
    if (grupas.empty())
        throw core::Error(TranslateLine(QStringLiteral("SanemtVisuIzr"), QStringLiteral("btSanemtClick2"),
                                        QStringLiteral("Iezīmētajām pavadzīmēm nav rindu, saņemšanas "
                                                       "pavadzīme netika veidota !!!")));
    const QString saraksts = IezimetoSaraksts(pavadzimes, int(pavadzimes.size()));
    qint64 galva = 0;
    // a lock conflict on a stock row writes the whole waybill again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // A fresh writer for each attempt, so keys and fields of an abandoned one do not carry
        // over.
        TO_preceTable w(c, l, f);
        w.BezKludasLoga = true;
        w.SaucejaVieniba = true;
        w.ISKLIENT = piegadatajs;
        w.ISAGENTS = grupas.front().agents;
        w.ISNODALA = grupas.front().nodala;
        w.DAT_SANEM = sodien;
        w.NR_PAVADZ = QStringLiteral("NO IZRAKST.");
        w.OperacijuPiezimes = QStringLiteral("Saņemt visas iezīmētās P/Z Ispavout=") + saraksts;
        w.O_PAVADZInsert();
        // The writer reports failure by a key of 0 and a text. Throwing here skips Saglabat, and
        // with it the saving of what was inserted so far.
        if (w.ISPAVADZ == 0) throw core::Error(w.KludasTeksts);
        const int n = int(grupas.size());
        progress.setRange(n);
        for (int i = 0; i < n; ++i) {
            progress.line(QStringLiteral("%1 no %2").arg(i + 1).arg(n), true);
            progress.tick();
            w.ISPRECE = grupas[size_t(i)].prece;
            w.CENA = grupas[size_t(i)].cena;
            w.DAUDZUMS = grupas[size_t(i)].daudzums;
            w.O_PRECEInsert();
            if (w.RindasISN == 0) throw core::Error(w.KludasTeksts);
        }
        w.Saglabat();
        // Taken after the save, so the key returned belongs to the attempt that succeeded.
        galva = w.ISPAVADZ;
    });
    return galva;
}
