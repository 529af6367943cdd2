/*
 * Reads and writes the rows of the classifier tables, where ISPARENT holds the parent's ISN and 0
 * means top level. Table names go through kokaTabula before they enter the SQL text, while values
 * travel as parameters. A write settles the user's right first, then runs inside a SaveScope that
 * is committed as the last database step, so a row and its log entry are kept together. The tree
 * functions take their table and rights from a KokaVeids; the card functions take a table and a
 * column list.
 */
#include "Klasifikatori/koki/KokaDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Zimogi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QStringList>

namespace {

// A table name cannot be bound as an SQL parameter, so it is checked against this fixed list
// instead. A new classifier table has to be added here before the functions below can work with
// it.
QString kokaTabula(const QString& tabula) {
    static const QSet<QString> atlautas = {"N_DEPART",      "N_AGENTS", "N_KLGRUP",      "N_TIKLS",
                                           "N_PAPILDGRUP1", "N_PRGRUP", "N_PAPILDGRUP3", "N_SERTIF"};
    return db::checkedIdentifier(tabula, atlautas);
}

// Opens no scope of its own: the caller holds the SaveScope and commits it.
void kokaIzpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

} // namespace

// Without the edit right this returns quietly, where the other writes raise a refusal through
// PrasitTiesibas. A row 12 with ISPARENT 12 hangs under no top-level row; it gets ISPARENT 0.
void KokaLabotPasasVecakus(db::Connection& c, const Lietotajs& l, const KokaVeids& v) {
    if (!VarRakstit(l, v.tiesibas, Darbiba::Labot)) return;
    db::SaveScope save(c);
    kokaIzpildit(
        c, QStringLiteral("UPDATE %1 SET ISPARENT = 0 WHERE ISPARENT = ISN").arg(kokaTabula(v.tabula)), {});
    save.commit();
}

qint64 KokaJaunsIeraksts(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 vecaks,
                         const QString& nosaukums, db::Transaction* tr) {
    const QString t = kokaTabula(v.tabula);
    PrasitTiesibas(l, v.tiesibas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(tr ? *tr : c.shared());
    qint64 isn = 0;
    // Only a top-level row can take the stamped insert. With auditsJauniem set, a row under parent
    // 40 still goes through the plain insert below, which names just the parent and the name.
    if (vecaks == 0 && v.auditsJauniem) {
        // One reading of the clock serves both dates, so creation and change are equal on a new
        // row.
        const QDateTime tagad = core::now();
        isn = db::insertReturning(
            c,
            QStringLiteral("INSERT INTO %1 (ISPARENT, GNOS, IEVDAT, IEVKODS, EDITDAT, EDITKODS) "
                           "VALUES (0, :GNOS, :D, :K, :D, :K) RETURNING ISN")
                .arg(t),
            {{"GNOS", nosaukums}, {"D", tagad}, {"K", lietotajs}}, QStringLiteral("ISN"), tr);
    } else {
        isn = db::insertReturning(
            c, QStringLiteral("INSERT INTO %1 (ISPARENT, GNOS) VALUES (:P, :GNOS) RETURNING ISN").arg(t),
            {{"P", vecaks}, {"GNOS", nosaukums}}, QStringLiteral("ISN"), tr);
    }
    // The log row needs the key the insert returned, and it has to come before the commit.
    if (v.logsJauniem) InsertOperacijaIB(c, lietotajs, "J", nosaukums, t, core::today(), int(isn), QString());
    save.commit();
    return isn;
}

// Child rows are not looked for here; the tree windows have their own refusal text for a row that
// has some (dzestArBerniem).
void KokaDzestIerakstu(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 isn,
                       const QString& piezime, Darbiba d) {
    const QString t = kokaTabula(v.tabula);
    PrasitTiesibas(l, v.tiesibas, d);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(c);
    kokaIzpildit(c, QStringLiteral("DELETE FROM %1 WHERE ISN = :ISN").arg(t), {{"ISN", isn}});
    // Reached only when the DELETE went through, so a refused delete leaves no "D" row.
    if (v.logsDzesot) InsertOperacijaIB(c, lietotajs, "D", QString(), t, core::today(), int(isn), piezime);
    save.commit();
}

// The walk starts at the target's parent, so the target itself is not compared. With 5 under 3 and
// 3 under 1, target 5 and dragged row 1 give true at the second step; target 1 and dragged row 1
// give false, since the parent of 1 is 0. The dragged key must not be 0, or any target whose chain
// reaches the top level would count as below it.
bool KokaIrZemSava(db::Connection& c, const QString& tabula, qint64 merkis, qint64 velkamais,
                   bool ciklsIrZem) {
    db::Query q(c, QStringLiteral("SELECT ISN, ISPARENT FROM %1 WHERE ISN = :ISN").arg(kokaTabula(tabula)));
    QSet<qint64> redzetie;
    qint64 isn = merkis;
    // The visited keys bound the loop: with 7 under 8 and 8 under 7, the walk sees 7, then 8, then
    // meets 7 again and stops.
    while (!redzetie.contains(isn)) {
        redzetie.insert(isn);
        q.close();
        q.setParam(u"ISN", isn);
        q.open();
        if (q.eof()) return false;
        const qint64 vecaks = q.field(1).asInt64();
        if (vecaks == velkamais) return true;
        // A row that is its own parent ends the walk like a top-level row, as
        // KokaLabotPasasVecakus leaves such rows in place for users without the edit right.
        if (vecaks == 0 || vecaks == isn) return false;
        isn = vecaks;
    }
    // a cycle above the target (written by another tool)
    return ciklsIrZem;
}

// Writes the parent as given. The caller first has to rule out, with KokaIrZemSava, that the new
// parent lies below the moved row: putting 3 under 5 while 5 is under 3 would close a cycle.
void KokaParvietot(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 isn, qint64 vecaks) {
    const QString t = kokaTabula(v.tabula);
    PrasitTiesibas(l, v.tiesibas, Darbiba::Jauns);
    db::SaveScope save(c);
    kokaIzpildit(c, QStringLiteral("UPDATE %1 SET ISPARENT = :P WHERE ISN = :ISN").arg(t),
                 {{"P", vecaks}, {"ISN", isn}});
    save.commit();
}

void KokaParsaukt(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 isn,
                  const QString& nosaukums) {
    const QString t = kokaTabula(v.tabula);
    PrasitTiesibas(l, v.tiesibas, Darbiba::Labot);
    db::SaveScope save(c);
    kokaIzpildit(c, QStringLiteral("UPDATE %1 SET GNOS = :GNOS WHERE ISN = :ISN").arg(t),
                 {{"GNOS", nosaukums}, {"ISN", isn}});
    save.commit();
}

qint64 KokaMeklet(db::Connection& c, const QString& tabula, const QString& teksts) {
    const QString t = kokaTabula(tabula);
    const qint64 pecNosaukuma = db::scalar<qint64>(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE GNOS = :GNOS").arg(t), {{"GNOS", teksts}}, 0);
    // A name wins over a code: for the text "12" a row named "12" is returned even when another
    // row has the code "12". Key 0 stands for not found.
    if (pecNosaukuma != 0) return pecNosaukuma;
    return db::scalar<qint64>(c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE KODS = :KODS").arg(t),
                              {{"KODS", teksts}}, 0);
}

QString KokaNosaukums(db::Connection& c, const QString& tabula, qint64 isn) {
    return db::scalar<QString>(
        c, QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :ISN").arg(kokaTabula(tabula)), {{"ISN", isn}});
}

// The row goes in and out: after the call `r` also holds the stamps and the key, so a card can
// keep it as its current state.
qint64 KokaRindaSaglabat(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, const QString& tabula,
                         const QStringList& kolonnas, KokaRinda& r, qint64 isn, bool tikkoIevietota) {
    const QString t = kokaTabula(tabula);
    const QString& lietotajs = l.LietotajaVards;
    // a row saved as it was read is no edit: it keeps its stamps and gets no log row
    if (isn != 0) {
        static const QSet<QString> zimogi = {"IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"};
        const KokaRinda bija = KokaRindaNolasit(c, tabula, isn);
        // A row that can no longer be read counts as changed. Stamp columns are left out of the
        // comparison, since a save sets them itself.
        bool mainits = bija.isEmpty();
        for (const QString& k : kolonnas)
            if (!zimogi.contains(k) && !db::sameStoredValue(bija.value(k), r.value(k))) mainits = true;
        if (!mainits) {
            // The stored stamps replace whatever the card held. This return comes before the
            // rights check, so saving an untouched row needs no right.
            for (const QString& k : zimogi)
                if (bija.contains(k)) r.insert(k, bija.value(k));
            r.insert("ISN", isn);
            return isn;
        }
    }
    // Key 0 asks the new right, key 57 with tikkoIevietota asks it too, and key 57 without the
    // flag asks the edit right.
    PrasitTiesibas(l, veids, isn == 0 || tikkoIevietota ? Darbiba::Jauns : Darbiba::Labot);
    // Stamping has to precede the copy into `p`, or listed stamp columns would be written with
    // their old values.
    ZimogotIerakstu(r, lietotajs);

    db::Params p;
    for (const QString& k : kolonnas)
        p.set(k, r.value(k));
    db::SaveScope save(c);
    if (isn == 0) {
        QStringList vietas;
        // Column names double as parameter names: GNOS and KODS give "GNOS, KODS" and ":GNOS,
        // :KODS".
        for (const QString& k : kolonnas)
            vietas << QLatin1Char(':') + k;
        isn = db::insertReturning(
            c,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
                .arg(t, kolonnas.join(QStringLiteral(", ")), vietas.join(QStringLiteral(", "))),
            p);
        InsertOperacijaIB(c, lietotajs, "J", r.value("GNOS").toString(), t, core::today(), int(isn),
                          QString());
    } else {
        // the change list compares the stored row with these values
        const KokaRinda redigeta = r;
        // This has to run before the UPDATE; afterwards the stored row would already equal the new
        // values and the change list would find no difference. Columns outside the list answer
        // nullopt, as this save does not touch them.
        InsertOperacijaIB(c, lietotajs, "L", r.value("GNOS").toString(), t, core::today(), int(isn),
                          QString(), [redigeta, kolonnas](const QString& k) -> std::optional<db::Value> {
                              if (!kolonnas.contains(k)) return std::nullopt;
                              return redigeta.value(k);
                          });
        QStringList kopa;
        for (const QString& k : kolonnas)
            kopa << k + QStringLiteral(" = :") + k;
        // The key in the WHERE has a parameter name of its own, because ISN may itself be a listed
        // column with its own :ISN.
        p.set("OLD_ISN", isn);
        db::Query q(
            c,
            QStringLiteral("UPDATE %1 SET %2 WHERE ISN = :OLD_ISN").arg(t, kopa.join(QStringLiteral(", "))));
        q.setParams(p);
        q.exec();
    }
    save.commit();
    r.insert("ISN", isn);
    return isn;
}

// Reads the whole row, not just a card's listed columns, so values without a field, such as
// ISPARENT, are at hand too.
KokaRinda KokaRindaNolasit(db::Connection& c, const QString& tabula, qint64 isn) {
    KokaRinda r;
    db::Query q(c, QStringLiteral("SELECT * FROM %1 WHERE ISN = :ISN").arg(kokaTabula(tabula)));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return r;
    for (int i = 0; i < q.fieldCount(); ++i)
        r.insert(q.field(i).name(), q.field(i).value());
    return r;
}
