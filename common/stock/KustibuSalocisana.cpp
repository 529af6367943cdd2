#include "common/stock/KustibuSalocisana.h"
#include "common/data/Valodas.h"

#include "common/stock/TekAtlikumi.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace {

// A fold by set removed other rows than it counted: it is undone and the per-key fold runs.
struct CitasRindas {};

// The year sums' and balance rows' seven sums, as the per-key fold adds them.
const char* const kSummas[] = {"DAUDZUMS", "IEP_SUMMA", "PARD_SUMMA", "CENAS_SUMMA",
                               "IEP_PVN",  "PARD_PVN",  "CENAS_PVN"};

QString Summas(bool arNulli) {
    QStringList r;
    for (const char* s : kSummas)
        r << (arNulli ? QStringLiteral("COALESCE(SUM(%1), 0)") : QStringLiteral("SUM(%1)"))
                 .arg(QLatin1String(s));
    return r.join(QStringLiteral(", "));
}

QString Kolonnas() {
    QStringList r;
    for (const char* s : kSummas)
        r << QLatin1String(s);
    return r.join(QStringLiteral(", "));
}

// What a fold's runs found of the years: the newest year of the year sums, the balance rows' year and
// whether the year sums hold only the newest year. Asked once a fold while its newest year stays: each
// answer walks the index of a table's years, which right after a job that deleted years of rows (the
// data reduction) holds their entries until the versions are collected, and asked at every run of goods
// keys it made each run of a full-size fold take over a second, the runs one key wide.
struct GaduStavoklis {
    bool zinami = false;
    db::Value b, vb;
    bool vienigais = false;
};

class Salocisana {
public:
    // `preces`: the keys of the goods it selects (ISPRECE as the column P), every key when empty;
    // `stavoklis`: the years found by an earlier run of the same fold, kept up by this one.
    // `progress`: the years' first question asked a run of goods keys at a time, each run shown.
    Salocisana(db::Connection& c, db::Transaction& tr, const db::Condition& preces,
               GaduStavoklis* stavoklis = nullptr, ui::IProgress* progress = nullptr)
        : m_c(c), m_tr(tr), m_preces(preces), m_gadi(stavoklis), m_progress(progress) {}

    int operator()() {
        const db::Value b = db::scalar<db::Value>(m_c, QStringLiteral("SELECT MAX(GADS) FROM O_KUSTIBU_GADI"),
                                                  {}, db::Value(), &m_tr);
        GaduStavoklis r;
        if (m_gadi && m_gadi->zinami && m_gadi->b.isNull() == b.isNull() &&
            (b.isNull() || m_gadi->b.toInt64() == b.toInt64()))
            r = *m_gadi;
        else {
            r.zinami = true;
            r.b = b;
            if (m_progress)
                skatitGadus(r);
            else {
                r.vb = db::scalar<db::Value>(m_c, QStringLiteral("SELECT MAX(GADS) FROM O_KUSTIBU_LIDZ"), {},
                                             db::Value(), &m_tr);
                // sums of one year alone leave no balance rows: no new year then, and a run of goods keys
                // folds its own keys, where taking every key in one unit made a firm's first year one long
                // fold
                r.vienigais =
                    !b.isNull() && r.vb.isNull() &&
                    db::scalar<int>(m_c,
                                    QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT "
                                                   "1 FROM O_KUSTIBU_GADI WHERE GADS < :B)"),
                                    {{"B", b}}, 0, &m_tr) == 0;
            }
        }
        const db::Value& vb = r.vb;
        const bool vienigais = r.vienigais;
        if (!vienigais && (b.isNull() != vb.isNull() || (!b.isNull() && b.toInt64() != vb.toInt64()))) {
            // a new newest year: every year sum goes into the balance rows anew, whoever wrote it
            izpildit(QStringLiteral("DELETE FROM O_KUSTIBU_LIDZ"));
            izpildit(QStringLiteral("UPDATE O_KUSTIBU_GADI SET IEKLAUTS = NULL WHERE IEKLAUTS IS NOT NULL"));
            m_preces = db::Condition();
            m_visas = true;
            r.zinami = false;
        }
        if (m_gadi) *m_gadi = r;
        if (!b.isNull()) bilances(int(b.toInt64()));
        return menesi() + gadi();
    }
    // Every key was folded, whatever the goods asked for.
    bool visas() const { return m_visas; }

private:
    // The balance rows' year and whether the year sums hold only the newest year `r.b`, as the statements
    // above find them, asked a run of goods keys at a time (the keys the year sums hold), each run shown
    // and Stop heeded: right after a job that deleted the balance rows and the years before the newest (the
    // data reduction) the year indexes hold only the deleted rows' entries, and the first walk over them
    // collects every deleted version, seconds without a sign of progress. A run finding a balance row
    // ends the walk (its year is the balance rows' year but for a newer one, which the year index then
    // finds alone); the year sums of the other years through the key index, the year index kept out.
    void skatitGadus(GaduStavoklis& r) {
        constexpr qint64 kMerkis = 400; // ms
        const auto nakama = [&](qint64 no) {
            return db::scalar<db::Value>(
                m_c, QStringLiteral("SELECT MIN(ISPRECE) FROM O_KUSTIBU_GADI WHERE ISPRECE >= :NO"),
                {{"NO", no}}, db::Value(), &m_tr);
        };
        bool vecaki = false;
        db::Value bilance;
        qint64 platums = 1000;
        QElapsedTimer laiks;
        laiks.start();
        // each run from the next key that has year sums, so a gap between keys costs no run
        for (db::Value no = nakama(std::numeric_limits<int>::min()); !no.isNull();) {
            const qint64 lidz = std::min<qint64>(no.toInt64() + platums - 1, std::numeric_limits<int>::max());
            const db::Params p{{"NO", no}, {"LIDZ", lidz}};
            bilance = db::scalar<db::Value>(
                m_c,
                QStringLiteral("SELECT FIRST 1 GADS FROM O_KUSTIBU_LIDZ WHERE ISPRECE BETWEEN :NO AND :LIDZ"),
                p, db::Value(), &m_tr);
            if (!bilance.isNull()) break;
            if (!vecaki && !r.b.isNull()) {
                db::Params v = p;
                v.set(QStringLiteral("B"), r.b);
                vecaki = db::scalar<int>(m_c,
                                         QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS "
                                                        "(SELECT 1 FROM O_KUSTIBU_GADI WHERE ISPRECE BETWEEN "
                                                        ":NO AND :LIDZ AND GADS + 0 < :B)"),
                                         v, 0, &m_tr) > 0;
            }
            m_progress->line(TranslateLine(QStringLiteral("KustibuSummas"), QStringLiteral("ParbauduGadus"),
                                           QStringLiteral("Salieku noliktavas kustību summas: pārbaudu gadus "
                                                          "līdz precei %1"),
                                           {QString::number(lidz)}),
                             true);
            m_progress->check();
            if (lidz >= std::numeric_limits<int>::max()) break;
            platums =
                std::clamp<qint64>(platums * kMerkis / std::max<qint64>(laiks.restart(), 50),
                                   std::max<qint64>(platums / 4, 1), std::max<qint64>(platums * 3 / 2, 2));
            no = nakama(lidz + 1);
        }
        if (bilance.isNull()) {
            // balance rows of keys without year sums, if any
            r.vb = db::scalar<db::Value>(m_c, QStringLiteral("SELECT MAX(GADS) FROM O_KUSTIBU_LIDZ"), {},
                                         db::Value(), &m_tr);
        } else {
            const db::Value jaunaks = db::scalar<db::Value>(
                m_c, QStringLiteral("SELECT MAX(GADS) FROM O_KUSTIBU_LIDZ WHERE GADS > :G"), {{"G", bilance}},
                db::Value(), &m_tr);
            r.vb = jaunaks.isNull() ? bilance : jaunaks;
        }
        // sums of one year alone leave no balance rows: no new year then, and a run of goods keys folds its
        // own keys, where taking every key in one unit made a firm's first year one long fold
        r.vienigais = !r.b.isNull() && r.vb.isNull() && !vecaki;
    }

    // The filter on the goods of a statement's table (alias included), with " AND " or " WHERE ".
    QString un(const char* kolonna, const char* vards = " AND ") const {
        if (m_preces.isEmpty()) return {};
        return QLatin1String(vards) +
               m_preces.sql(db::ColumnList().add(QStringLiteral("P"), QLatin1String(kolonna)));
    }

    // The statement's own values and, when it holds the filter on the goods, the filter's.
    void piesaistit(db::Query& q, const QString& sql, const db::Params& p) const {
        db::Params visi = p;
        if (sql.contains(QLatin1String(":ATL"))) {
            const db::Params filtrs = m_preces.params();
            for (const auto& [k, v] : filtrs.items())
                visi.set(k, v);
        }
        q.setParams(visi);
    }

    int izpildit(const QString& sql, const db::Params& p = {}) {
        db::Query q(m_c, sql, &m_tr);
        piesaistit(q, sql, p);
        q.exec();
        return q.rowsAffected();
    }

    int skaits(const QString& sql) {
        db::Query q(m_c, sql, &m_tr);
        piesaistit(q, sql, {});
        q.open();
        return q.eof() || q.field(0).isNull() ? 0 : q.field(0).asInt();
    }

    // The year sums not yet in the balance rows, of the years before the newest, added to them as one
    // new balance row per goods item, kind and approval and marked with the balance year; a key that
    // then holds several balance rows is folded into one, or none when it counts no row any more.
    void bilances(int b) {
        // a run of goods before this one left its rows
        izpildit(QStringLiteral("DELETE FROM ZV_SALOKT_GADI"));
        const db::Params p{{"B", b}};
        izpildit(QStringLiteral("INSERT INTO ZV_SALOKT_GADI (ISPRECE, VEIDS, NELEGALIZ, RINDAS, SKAITS, %1) "
                                "SELECT ISPRECE, VEIDS, NELEGALIZ, COUNT(*), SUM(SKAITS), %2 FROM "
                                "O_KUSTIBU_GADI WHERE IEKLAUTS IS NULL AND GADS < :B")
                         .arg(Kolonnas(), Summas(true)) +
                     un("ISPRECE") + QStringLiteral(" GROUP BY ISPRECE, VEIDS, NELEGALIZ"),
                 p);
        const int n = skaits(QStringLiteral("SELECT SUM(RINDAS) FROM ZV_SALOKT_GADI"));
        if (izpildit(QStringLiteral("UPDATE O_KUSTIBU_GADI SET IEKLAUTS = :B WHERE IEKLAUTS IS NULL AND "
                                    "GADS < :B") +
                         un("ISPRECE"),
                     p) != n)
            throw CitasRindas();
        if (skaits(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_LIDZ") +
                   un("ISPRECE", " WHERE ") +
                   QStringLiteral(" GROUP BY ISPRECE, VEIDS, NELEGALIZ HAVING COUNT(*) > 1)")) == 0) {
            // each key one balance row at most: the new sums are added onto it (the fold's sum of its
            // two rows), or are the key's first row; a key that then counts no row any more goes
            QStringList summas, jaunas;
            for (const char* k : kSummas) {
                summas << QStringLiteral("%1 = COALESCE(L.%1 + S.%1, S.%1)").arg(QLatin1String(k));
                jaunas << QStringLiteral("S.") + QLatin1String(k);
            }
            izpildit(
                QStringLiteral("MERGE INTO O_KUSTIBU_LIDZ L USING ZV_SALOKT_GADI S ON L.ISPRECE = "
                               "S.ISPRECE AND L.VEIDS = S.VEIDS AND L.NELEGALIZ = S.NELEGALIZ WHEN MATCHED "
                               "AND L.SKAITS + S.SKAITS = 0 THEN DELETE WHEN MATCHED THEN UPDATE SET SKAITS "
                               "= L.SKAITS + S.SKAITS, %1 WHEN NOT MATCHED THEN INSERT (ISPRECE, GADS, "
                               "VEIDS, NELEGALIZ, SKAITS, %2) VALUES (S.ISPRECE, :B, S.VEIDS, S.NELEGALIZ, "
                               "S.SKAITS, %3)")
                    .arg(summas.join(QStringLiteral(", ")), Kolonnas(), jaunas.join(QStringLiteral(", "))),
                p);
            izpildit(QStringLiteral("DELETE FROM ZV_SALOKT_GADI"));
            return;
        }
        izpildit(QStringLiteral("INSERT INTO O_KUSTIBU_LIDZ (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1) "
                                "SELECT ISPRECE, :B, VEIDS, NELEGALIZ, SKAITS, %1 FROM ZV_SALOKT_GADI")
                     .arg(Kolonnas()),
                 p);
        izpildit(QStringLiteral("DELETE FROM ZV_SALOKT_GADI"));

        izpildit(QStringLiteral("INSERT INTO ZV_SALOKT_GADI (ISPRECE, VEIDS, NELEGALIZ, RINDAS, SKAITS, %1) "
                                "SELECT ISPRECE, VEIDS, NELEGALIZ, COUNT(*), SUM(SKAITS), %2 FROM "
                                "O_KUSTIBU_LIDZ")
                     .arg(Kolonnas(), Summas(false)) +
                 un("ISPRECE", " WHERE ") +
                 QStringLiteral(" GROUP BY ISPRECE, VEIDS, NELEGALIZ HAVING COUNT(*) > 1"));
        const int vairakas = skaits(QStringLiteral("SELECT SUM(RINDAS) FROM ZV_SALOKT_GADI"));
        if (vairakas > 0) {
            if (izpildit(QStringLiteral("DELETE FROM O_KUSTIBU_LIDZ L WHERE EXISTS (SELECT 1 FROM "
                                        "ZV_SALOKT_GADI S WHERE S.ISPRECE = L.ISPRECE AND S.VEIDS = L.VEIDS "
                                        "AND S.NELEGALIZ = L.NELEGALIZ)") +
                         un("L.ISPRECE")) != vairakas)
                throw CitasRindas();
            izpildit(
                QStringLiteral("INSERT INTO O_KUSTIBU_LIDZ (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1) "
                               "SELECT ISPRECE, :B, VEIDS, NELEGALIZ, SKAITS, %1 FROM ZV_SALOKT_GADI "
                               "WHERE SKAITS <> 0")
                    .arg(Kolonnas()),
                p);
        }
        izpildit(QStringLiteral("DELETE FROM ZV_SALOKT_GADI"));
    }

    // Each month key of several rows as one row, none when its three sums come to nothing.
    int menesi() {
        // a run of goods before this one left its rows
        izpildit(QStringLiteral("DELETE FROM ZV_SALOKT_MENESI"));
        izpildit(
            QStringLiteral("INSERT INTO ZV_SALOKT_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, "
                           "ISSERTIF, RINDAS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, "
                           "MENESIS, NELEGALIZ, ISSERTIF, COUNT(*), COALESCE(SUM(DAUDZUMS), 0), "
                           "COALESCE(SUM(IEP_SUMMA), 0), COALESCE(SUM(PARD_SUMMA), 0) FROM "
                           "O_KUSTIBU_MENESI") +
            un("ISPRECE", " WHERE ") +
            QStringLiteral(" GROUP BY ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF HAVING COUNT(*) > 1"));
        const int n = skaits(QStringLiteral("SELECT SUM(RINDAS) FROM ZV_SALOKT_MENESI"));
        if (n == 0) return 0;
        if (izpildit(QStringLiteral("DELETE FROM O_KUSTIBU_MENESI M WHERE EXISTS (SELECT 1 FROM "
                                    "ZV_SALOKT_MENESI S WHERE S.ISPRECE = M.ISPRECE AND S.ISNODALA = "
                                    "M.ISNODALA AND S.MENESIS = M.MENESIS AND S.NELEGALIZ = M.NELEGALIZ AND "
                                    "S.ISSERTIF = M.ISSERTIF)") +
                     un("M.ISPRECE")) != n)
            throw CitasRindas();
        izpildit(
            QStringLiteral("INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, "
                           "DAUDZUMS, IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, MENESIS, NELEGALIZ, "
                           "ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA FROM ZV_SALOKT_MENESI WHERE "
                           "DAUDZUMS <> 0 OR IEP_SUMMA <> 0 OR PARD_SUMMA <> 0"));
        return n;
    }

    // Each year key of several rows as one row per mark of the balance rows, so no row mixes a part
    // they hold with one they do not; none when it counts no ledger row any more.
    int gadi() {
        // a run of goods before this one left its rows
        izpildit(QStringLiteral("DELETE FROM ZV_SALOKT_GADI"));
        // every key's rows per mark, then the keys of a single row left out: one sort of the rows, where
        // counting each key's rows beside them sorted them twice
        izpildit(
            QStringLiteral("INSERT INTO ZV_SALOKT_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS, RINDAS, "
                           "SKAITS, %1) SELECT ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS, COUNT(*), "
                           "SUM(SKAITS), %2 FROM O_KUSTIBU_GADI")
                .arg(Kolonnas(), Summas(true)) +
            un("ISPRECE", " WHERE ") + QStringLiteral(" GROUP BY ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS"));
        izpildit(
            QStringLiteral("DELETE FROM ZV_SALOKT_GADI S WHERE S.RINDAS = 1 AND NOT EXISTS (SELECT 1 FROM "
                           "ZV_SALOKT_GADI T WHERE T.ISPRECE = S.ISPRECE AND T.GADS = S.GADS AND T.VEIDS = "
                           "S.VEIDS AND T.NELEGALIZ = S.NELEGALIZ AND T.IEKLAUTS IS DISTINCT FROM "
                           "S.IEKLAUTS)"));
        const int n = skaits(QStringLiteral("SELECT SUM(RINDAS) FROM ZV_SALOKT_GADI"));
        if (n == 0) return 0;
        if (izpildit(
                QStringLiteral("DELETE FROM O_KUSTIBU_GADI G WHERE EXISTS (SELECT 1 FROM ZV_SALOKT_GADI S "
                               "WHERE S.ISPRECE = G.ISPRECE AND S.GADS = G.GADS AND S.VEIDS = G.VEIDS "
                               "AND S.NELEGALIZ = G.NELEGALIZ)") +
                un("G.ISPRECE")) != n)
            throw CitasRindas();
        izpildit(QStringLiteral("INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1, "
                                "IEKLAUTS) SELECT ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1, IEKLAUTS FROM "
                                "ZV_SALOKT_GADI WHERE SKAITS <> 0")
                     .arg(Kolonnas()));
        return n;
    }

    db::Connection& m_c;
    db::Transaction& m_tr;
    db::Condition m_preces;
    GaduStavoklis* m_gadi;
    ui::IProgress* m_progress;
    bool m_visas = false;
};

} // namespace

std::optional<qint64> NakamaSummuPrece(db::Connection& c, db::Transaction& tr, qint64 no) {
    std::optional<qint64> r;
    for (const char* t : {"O_KUSTIBU_MENESI", "O_KUSTIBU_GADI", "O_KUSTIBU_LIDZ"}) {
        db::Params p{{"NO", no}};
        QString sql =
            QStringLiteral("SELECT MIN(ISPRECE) FROM %1 WHERE ISPRECE >= :NO").arg(QLatin1String(t));
        if (r) {
            sql += QStringLiteral(" AND ISPRECE < :R");
            p.set(QStringLiteral("R"), *r);
        }
        const db::Value v = db::scalar<db::Value>(c, sql, p, db::Value(), &tr);
        if (!v.isNull() && (!r || v.toInt64() < *r)) r = v.toInt64();
    }
    return r;
}

int SalocitKustibasKopa(db::Connection& c, const std::optional<std::vector<int>>& preces,
                        ui::IProgress* progress) {
    if (preces && preces->empty()) return 0;
    try {
        if (!progress) {
            db::Condition kuri;
            if (preces)
                kuri.add(QStringLiteral("P"), db::Op::In,
                         std::vector<db::Value>(preces->begin(), preces->end()));
            auto tr = c.newTransaction(db::Transaction::Kind::Snapshot);
            db::SaveScope save(*tr);
            const int n = Salocisana(c, *tr, kuri)();
            save.commit();
            tr->commit();
            return n;
        }
        // a run of goods keys at a time (every key: a range of them; a list: a block of its keys), each
        // in a transaction of its own (its scratch rows gone with it), so the job shows how far it is
        // and a stop undoes the run it is in; the run's width follows the time each one took, aimed
        // well under a second, so that a run of denser keys (over a second at full size when aimed at
        // one) still shows within two
        constexpr qint64 kMerkis = 400;   // ms
        constexpr std::size_t kLoki = 16; // a list's ranges in one run
        constexpr int kAtstarpe = 16;     // the gap between two keys of one range
        std::vector<int> saraksts;
        if (preces) {
            saraksts = *preces;
            std::sort(saraksts.begin(), saraksts.end());
            saraksts.erase(std::unique(saraksts.begin(), saraksts.end()), saraksts.end());
        }
        int n = 0;
        qint64 no = std::numeric_limits<int>::min(), platums = preces ? 200 : 1000;
        std::size_t nakamais = 0; // the list's first key not yet folded
        GaduStavoklis stavoklis;
        QElapsedTimer laiks;
        for (;;) {
            auto tr = c.newTransaction(db::Transaction::Kind::Snapshot);
            db::SaveScope save(*tr);
            db::Condition kuri;
            qint64 lidz = 0;
            if (preces) {
                if (nakamais >= saraksts.size()) break;
                // the list's next keys as a few ranges of keys lying close together, a key between two of
                // them folded with them as the fold of every key would: a range is one index scan and a
                // cheap test of each row read, where the engine compares each row with every key of an
                // IN list (a block of a thousand keys took seconds)
                const std::size_t sakums = nakamais,
                                  beigas = std::min(saraksts.size(), nakamais + std::size_t(platums));
                std::vector<db::Term> loki;
                while (nakamais < beigas && loki.size() < kLoki) {
                    std::size_t j = nakamais;
                    while (j + 1 < beigas && saraksts[j + 1] - saraksts[j] <= kAtstarpe)
                        ++j;
                    loki.push_back({QStringLiteral("P"), db::Op::Between, {saraksts[nakamais], saraksts[j]}});
                    nakamais = j + 1;
                }
                kuri.addAnyOf(std::move(loki));
                lidz = saraksts[nakamais - 1];
                platums = qint64(nakamais - sakums); // the keys taken, fewer when the ranges ran out
            } else {
                const std::optional<qint64> sakums = NakamaSummuPrece(c, *tr, no);
                if (!sakums) break;
                lidz = std::min<qint64>(*sakums + platums - 1, std::numeric_limits<int>::max());
                kuri.add(QStringLiteral("P"), db::Op::Between, {*sakums, lidz});
            }
            laiks.start();
            Salocisana dala(c, *tr, kuri, &stavoklis, progress);
            const int k = dala();
            progress->line(TranslateLine(QStringLiteral("KustibuSummas"), QStringLiteral("SaliekuLidz"),
                                         QStringLiteral("Salieku noliktavas kustību summas: līdz precei %1"),
                                         {QString::number(lidz)}),
                           true);
            progress->check();
            save.commit();
            tr->commit();
            n += k;
            if (dala.visas() || (!preces && lidz >= std::numeric_limits<int>::max())) break;
            // grown by half at most, so that keys some times denser than the last run's still show
            // within two seconds
            platums =
                std::clamp<qint64>(platums * kMerkis / std::max<qint64>(laiks.elapsed(), 50),
                                   std::max<qint64>(platums / 4, 1), std::max<qint64>(platums * 3 / 2, 2));
            no = lidz + 1;
        }
        return n;
    } catch (const db::Error& e) {
        if (!e.isLockConflict()) throw;
    } catch (const CitasRindas&) {
    }
    auto tr = c.newTransaction();
    const int n = SalocitKustibas(c, tr.get());
    tr->commit();
    return n;
}
