/*
 * Carries out bulk changes on goods: copies markups, prices, extra groups or stock limits from one
 * goods item to others, moves goods to another group, and deletes a goods group. The writing
 * commands first ask for the user's right with PrasitTiesibas(), then work inside a db::SaveScope
 * whose commit comes last. The goods commands also throw when the caller's tiesLabot is false, and
 * log through pgmZurnals() on the connection that makes the change. The functions ending in Kluda
 * return an error text, empty when there is no objection, so a window can ask before it starts.
 */
#include "Klasifikatori/preces/PrecuGrupasMainas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <QDate>
#include <QStringList>
#include <optional>

namespace {

// A second condition beside PrasitTiesibas(): the flag comes from the caller, and both must allow
// the edit.
void pgmTiesibas(bool tiesLabot) {
    if (!tiesLabot)
        throw core::Error(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TiesLabotZovade1"),
                                        QStringLiteral("Jums nav tiesību labot zovade !!!")));
}

// The log row of one goods in the command's own transaction, so an undone command leaves none.
void pgmZurnals(db::Connection& c, const QString& lietotajs, qint64 prece, const QString& piezime,
                const LaukuVertibas& izmainas = {}) {
    InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(),
                      int(prece), piezime, izmainas, int(prece));
}

// Reads all the keys into memory first, so the query is finished before the caller starts to
// change the same table.
std::vector<qint64> pgmAtslegas(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    std::vector<qint64> v;
    for (q.open(); !q.eof(); q.next())
        v.push_back(q.field(0).asInt64());
    return v;
}

// Columns prefix1 … prefixN of every goods with `kur` = `vertiba` but the card's own set to the card's
// values, a log row for each; the number of goods.
int pgmKopetCitam(TMainFormDati& sesija, db::Connection& c, const char* kur, qint64 vertiba, qint64 prece,
                  const char* prefikss, const double* vertibas, int skaits, const QString& piezime) {
    db::SaveScope save(c);
    // The same condition serves the SELECT and the UPDATE, so the goods that get a log row are the
    // ones that are changed.
    const QString kurTeksts = QStringLiteral(" WHERE %1=:KUR AND ISN<>:I").arg(QLatin1String(kur));
    const std::vector<qint64> preces = pgmAtslegas(c, QStringLiteral("SELECT ISN FROM N_KLPREC") + kurTeksts,
                                                   {{"KUR", vertiba}, {"I", prece}});
    // Nothing has been written yet, so leaving without a commit loses nothing.
    if (preces.empty()) return 0;
    QStringList set;
    db::Params p{{"KUR", vertiba}, {"I", prece}};
    // Column and parameter share a name: with prefix PIECEN, i = 1 gives "PIECEN1=:PIECEN1" bound
    // to vertibas[0]. The array must hold at least skaits values; the two callers pass 16 and 13,
    // the sizes of their arrays.
    for (int i = 1; i <= skaits; ++i) {
        const QString k = QLatin1String(prefikss) + QString::number(i);
        set << k + QStringLiteral("=:") + k;
        p.set(k, vertibas[i - 1]);
    }
    for (qint64 k : preces)
        pgmZurnals(c, sesija.LietotajaVards, k, piezime);
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET ") + set.join(QLatin1Char(',')) + kurTeksts);
    u.setParams(p);
    u.exec();
    save.commit();
    return int(preces.size());
}

} // namespace

int KopetPiecenojumusGrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a,
                            const std::array<double, 16>& piecen) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    pgmTiesibas(a.tiesLabot);
    return pgmKopetCitam(sesija, c, "ISPRGRUPA", a.grupa, a.prece, "PIECEN", piecen.data(), 16,
                         QStringLiteral("Kopēts piecenojums visai preču grupai"));
}

int KopetPardCenuUzMinCenu(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a, int n) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    // n becomes part of a column name, which cannot be a bound parameter, so its range is checked
    // before the SQL is built: 2 gives PARDCENA2.
    if (n < 1 || n > 3) throw core::Error(QStringLiteral("Nepareizs cenas numurs %1").arg(n));
    pgmTiesibas(a.tiesLabot);
    db::SaveScope save(c);
    // Unlike pgmKopetCitam(), this takes in the card's own goods item as well. An unset price
    // makes the minimum price 0.
    const std::vector<qint64> preces =
        pgmAtslegas(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ISPRGRUPA=:G"), {{"G", a.grupa}});
    for (qint64 k : preces)
        pgmZurnals(c, sesija.LietotajaVards, k,
                   QStringLiteral("Kopēts PARDCENA uz MINCENA visai preču grupai"));
    // each goods its own stored price, not the one edited on the card
    db::Query u(
        c, QStringLiteral("UPDATE N_KLPREC SET MINCENA=COALESCE(PARDCENA%1, 0) WHERE ISPRGRUPA=:G").arg(n));
    u.setParam(u"G", a.grupa);
    u.exec();
    save.commit();
    return int(preces.size());
}

// 0 means a group was left unfilled, while 1 is the deliberate "none" and passes: (1, 1, 5) is
// accepted, (1, 0, 5) returns the message.
QString PapildgrupuKopesanasKluda(qint64 g1, qint64 g2, qint64 g3) {
    if (g1 != 0 && g2 != 0 && g3 != 0) return {};
    return TranslateLine(
        QStringLiteral("n_klprec"), QStringLiteral("KopetpapildgrupuVisam1"),
        QStringLiteral(
            "Nav aizpildīta kāda no 1-3 papildgrupām, piešķiršana nenotiks (izvēlaties Nav noteikts) !!!"));
}

int KopetPapildgrupasGrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a, qint64 g1,
                            qint64 g2, qint64 g3) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    const QString kluda = PapildgrupuKopesanasKluda(g1, g2, g3);
    if (!kluda.isEmpty()) throw core::Error(kluda);
    pgmTiesibas(a.tiesLabot);
    db::SaveScope save(c);
    // One log row, on the card's goods item, stands for the whole group here.
    pgmZurnals(c, sesija.LietotajaVards, a.prece,
               QStringLiteral("Kopēts PREČU PAP.GRUPAS visām šīs grupas precēm"));
    db::Query u(c,
                QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP1=:G1, ISPAPILDGRUP2=:G2, ISPAPILDGRUP3=:G3 "
                               "WHERE ISPRGRUPA=:G"));
    u.setParams({{"G1", g1}, {"G2", g2}, {"G3", g3}, {"G", a.grupa}});
    u.exec();
    // The card's own item belongs to the group and is not excluded, so it is counted too.
    const int n = u.rowsAffected();
    save.commit();
    return n;
}

int KopetMinimumusGrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    pgmTiesibas(a.tiesLabot);
    db::SaveScope save(c);
    pgmZurnals(c, sesija.LietotajaVards, a.prece,
               QStringLiteral("Kopēts MIN un MAX visām šīs grupas precēm"));
    struct Rinda {
        db::Value nodala, daudzums, maksimums;
    };
    // Read to the end before the MERGE runs, because that writes to the same O_MINIMUMI table.
    std::vector<Rinda> rindas;
    {
        db::Query q(c, QStringLiteral("SELECT ISNODALA, COALESCE(DAUDZUMS, 0), COALESCE(MAKSIMUMS, 0) FROM "
                                      "O_MINIMUMI WHERE ISPRECE=:P ORDER BY ISN"));
        q.setParam(u"P", a.prece);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).value(), q.field(1).value(), q.field(2).value()});
    }
    // one statement per department over the whole group
    db::Query m(
        c, QStringLiteral("MERGE INTO O_MINIMUMI M USING (SELECT ISN FROM N_KLPREC WHERE ISPRGRUPA=:G) P "
                          "ON M.ISPRECE=P.ISN AND M.ISNODALA=:N "
                          "WHEN MATCHED THEN UPDATE SET DAUDZUMS=:D, MAKSIMUMS=:M "
                          "WHEN NOT MATCHED THEN INSERT (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) "
                          "VALUES (P.ISN, :N, :D, :M)"));
    // With 2 departments and 40 goods this runs twice and touches up to 80 rows. Limits that other
    // goods have for departments not in the list stay as they are, and with an empty list no limit
    // changes.
    for (const Rinda& r : rindas) {
        m.setParams({{"G", a.grupa}, {"N", r.nodala}, {"D", r.daudzums}, {"M", r.maksimums}});
        m.exec();
    }
    // Counts the goods of the group, not the limit rows written: 40 in the example above, even if
    // the card's item has no limits to copy.
    const int n = int(db::scalar<qint64>(
        c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA=:G"), {{"G", a.grupa}}, 0));
    save.commit();
    return n;
}

int KopetCenasPapildgrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a,
                           qint64 papildGrupa1, const std::array<double, 13>& cenas) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    // 1 is "none": every goods without an extra group would take the card's prices
    if (papildGrupa1 <= 1)
        throw core::Error(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("KopetpardCenas1"),
                                        QStringLiteral("Precei nav norādīta 1. papildus grupa, cenu kopēšana "
                                                       "nenotiks !!!")));
    pgmTiesibas(a.tiesLabot);
    // The match is on the first extra group alone, so goods from other goods groups receive the 13
    // prices as well.
    return pgmKopetCitam(sesija, c, "ISPAPILDGRUP1", papildGrupa1, a.prece, "PARDCENA", cenas.data(), 13,
                         QStringLiteral("Kopēta pārdošanas cena ar vienādu 1. pap.grupu"));
}

// The empty selection is reported first. A group key of 0 or less means none was chosen; group 1
// is accepted as a target.
QString PrecuGrupasMainasKluda(const std::vector<qint64>& preces, qint64 grupa) {
    if (preces.empty())
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("IezimetPrecem1"),
                             QStringLiteral("Nav atlasītas zovade, kurām mainīt preču grupu !!!"));
    if (grupa <= 0)
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("IezimetPrecem2"),
                             QStringLiteral("Nav izvēlēta preču grupa uz kuru pārvietot iezīmētos !!!"));
    return {};
}

int MainitPrecuGrupu(TMainFormDati& sesija, db::Connection& c, const std::vector<qint64>& preces,
                     qint64 grupa, bool tiesLabot) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    const QString kluda = PrecuGrupasMainasKluda(preces, grupa);
    if (!kluda.isEmpty()) throw core::Error(kluda);
    pgmTiesibas(tiesLabot);
    // Tells the log the new value of ISPRGRUPA and answers nullopt for any other column, as this
    // command sets no other.
    const LaukuVertibas jauna = [grupa](const QString& k) -> std::optional<db::Value> {
        if (k == QLatin1String("ISPRGRUPA")) return db::Value(grupa);
        return std::nullopt;
    };
    db::SaveScope save(c);
    // Prepared once and run again with a new key for each goods item.
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=:G WHERE ISN=:K"));
    int n = 0;
    for (qint64 k : preces) {
        // the change list is taken before the row changes
        pgmZurnals(c, sesija.LietotajaVards, k, QStringLiteral("Mainīta preču grupa"), jauna);
        u.setParams({{"G", grupa}, {"K", k}});
        u.exec();
        // A key whose row no longer exists adds 0, so the result can be smaller than the number of
        // keys passed in.
        n += u.rowsAffected();
    }
    save.commit();
    return n;
}

QString PrGrupasDzesanasKluda(db::Connection& c, qint64 grupa) {
    if (grupa == 1)
        return TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btEditClick1"),
                             QStringLiteral("Tas ir sistēmas parametrs, labot nevar !!!"));
    // ISN<>:G keeps a group that is its own parent from counting as its own sub-group, which would
    // block its deletion for good.
    if (db::scalar<qint64>(c, QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE ISPARENT=:G AND ISN<>:G"),
                           {{"G", grupa}}, 0) > 0)
        return TranslateLine(QStringLiteral("KlientuGrupSar"), QStringLiteral("btDzestClick1"),
                             QStringLiteral("Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"));
    return {};
}

void DzestPrGrupu(TMainFormDati& sesija, db::Connection& c, qint64 grupa, const QString& nosaukums) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::PrecuGrupas, Darbiba::Dzest);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM N_PRGRUP WHERE ISN=:ISN"));
    q.setParam(u"ISN", grupa);
    q.exec();
    // The row is already deleted at this point, so the name comes from the caller. Its first 15
    // characters go into the log; a shorter name goes in whole.
    InsertOperacijaIB(sesija, QStringLiteral("D"), nosaukums.left(15), QStringLiteral("N_PRGRUP"),
                      core::today(), int(grupa), QString());
    save.commit();
}
