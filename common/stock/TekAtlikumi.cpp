#include "common/stock/TekAtlikumi.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Epasts.h"
#include "common/data/IndeksuPilnums.h"
#include "common/data/Kludas.h"
#include "common/data/Operacijas.h"
#include "common/data/Proceduras.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/KustibuSalocisana.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include <QDateTime>
#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {
// While it is set, the ledger's rows leave the month sums to the rebuild, which counts them in one
// pass. A context variable lives as long as the transaction, so it is cleared whatever happens.
class BezMenesuSummam {
public:
    BezMenesuSummam(db::Connection& c, db::Transaction& tr) : m_c(c), m_tr(tr) {
        iestatit(QStringLiteral("1"));
    }
    ~BezMenesuSummam() {
        try {
            iestatit(QString());
        } catch (const std::exception&) {
            // the transaction is gone, and its variable with it
        }
    }

private:
    void iestatit(const QString& v) {
        db::scalar<int>(
            m_c,
            QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', "
                           ":V) FROM RDB$DATABASE"),
            {{"V", v.isEmpty() ? db::Value() : db::Value(v)}}, 0, &m_tr);
    }
    db::Connection& m_c;
    db::Transaction& m_tr;
};
} // namespace

void PrarekinatKustibas(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs) {
    const QString nos = filtrs.sql({QStringLiteral("ISPRECE"), QStringLiteral("ISNODALA")});
    const QString kur = nos.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nos;
    const QString un = nos.isEmpty() ? QString() : QStringLiteral(" AND ") + nos;
    db::SaveScope save(tr);
    BezMenesuSummam bez(c, tr);
    const auto izpildit = [&](const QString& sql) {
        db::Query q(c, sql, &tr);
        filtrs.bind(q);
        q.exec();
    };
    // The year sums are over all departments: the whole rebuild counts them afresh, a filtered one
    // takes out the rows it rewrites and adds them back as they are rewritten.
    const auto gadaSummas = [&](const char* zime) {
        const QString z = QString::fromLatin1(zime);
        izpildit(QStringLiteral(
                     "INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, "
                     "IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN) SELECT ISPRECE, "
                     "EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ, %1COUNT(*), %1SUM(DAUDZUMS), "
                     "%1SUM(IEP_SUMMA), %1SUM(PARD_SUMMA), %1SUM(CENAS_SUMMA), %1SUM(IEP_SUMMA * (1 + "
                     "COALESCE(NODOKLIS, 0) / 100.0)), %1SUM(PARD_SUMMA * (1 + COALESCE(NODOKLIS, 0) / "
                     "100.0)), %1SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)) FROM "
                     "O_KUSTIBAS WHERE VEIDS BETWEEN 1 AND 6")
                     .arg(z) +
                 un + QStringLiteral(" GROUP BY ISPRECE, EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ"));
    };
    // the balance rows hold year sums the whole rebuild removes; the fold makes them anew
    if (nos.isEmpty()) {
        izpildit(QStringLiteral("DELETE FROM O_KUSTIBU_LIDZ"));
        izpildit(QStringLiteral("DELETE FROM O_KUSTIBU_GADI"));
    } else
        gadaSummas("-");
    izpildit(QStringLiteral("DELETE FROM O_KUSTIBAS") + kur);
    izpildit(QStringLiteral("DELETE FROM O_KUSTIBU_MENESI") + kur);
    izpildit(
        QStringLiteral("INSERT INTO O_KUSTIBAS (ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, "
                       "IEP_SUMMA, PARD_SUMMA, NELEGALIZ, ISSERTIF, NODOKLIS, CENAS_SUMMA) SELECT ISPRECE, "
                       "ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, NELEGALIZ, "
                       "ISSERTIF, NODOKLIS, CENAS_SUMMA FROM ZV_KUSTIBU_AVOTS") +
        kur);
    // the month's first day worked out in place as ZV_MENESIS works it: two function calls a ledger row,
    // in the select and again in the grouping, were most of the grouping's own time
    izpildit(
        QStringLiteral("INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, "
                       "DAUDZUMS, IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, M, NELEGALIZ, ISSERTIF, "
                       "SUM(DAUDZUMS), SUM(IEP_SUMMA), SUM(PARD_SUMMA) FROM (SELECT ISPRECE, ISNODALA, "
                       "DATEADD(DATEDIFF(DAY FROM CAST('30.12.1899' AS TIMESTAMP) TO DATUMS) + 1 - "
                       "EXTRACT(DAY FROM DATUMS) DAY TO CAST('30.12.1899' AS TIMESTAMP)) M, NELEGALIZ, "
                       "ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA FROM O_KUSTIBAS WHERE VEIDS <> 7") +
        un + QStringLiteral(") GROUP BY ISPRECE, ISNODALA, M, NELEGALIZ, ISSERTIF"));
    gadaSummas("");
    save.commit();
}

KustibuSummasSalocitVelak::KustibuSummasSalocitVelak(db::Connection& c) : m_c(c) {
    auto tr = m_c.newTransaction(db::Transaction::Kind::AutoCommit);
    m_ipasnieks = db::scalar<QString>(m_c,
                                      QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', "
                                                     "'ZOVADE_SALOKT_VELAK') FROM RDB$DATABASE"),
                                      {}, QString(), tr.get())
                      .isEmpty();
    if (m_ipasnieks) iestatit(true);
}

KustibuSummasSalocitVelak::~KustibuSummasSalocitVelak() {
    try {
        if (m_ipasnieks) iestatit(false);
    } catch (const std::exception&) {
        // a connection gone takes its session's variables with it
    }
}

void KustibuSummasSalocitVelak::iestatit(bool ieslegts) {
    auto tr = m_c.newTransaction(db::Transaction::Kind::AutoCommit);
    db::scalar<int>(m_c,
                    QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_VELAK', :V) + "
                                   "RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', NULL) FROM "
                                   "RDB$DATABASE"),
                    {{"V", ieslegts ? db::Value(QStringLiteral("1")) : db::Value()}}, 0, tr.get());
}

void KustibuSummasSalocitVelak::salocit(const std::optional<std::vector<int>>& preces,
                                        ui::IProgress* progress) {
    if (!m_ipasnieks) return;
    const bool rakstits = [&] {
        auto t = m_c.newTransaction(db::Transaction::Kind::AutoCommit);
        return !db::scalar<QString>(m_c,
                                    QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', "
                                                   "'ZOVADE_SALOKT_RAKSTITS') FROM RDB$DATABASE"),
                                    {}, QString(), t.get())
                    .isEmpty();
    }();
    iestatit(false);
    m_ipasnieks = false;
    // a job that wrote no sums (a second run finding everything done) changes nothing here either; the
    // keys of a list are folded whatever, as a run stopped or killed in its fold left some of them
    // unfolded and the run after it may find nothing to write
    if (!rakstits && !preces) return;
    SalocitKustibasKopa(m_c, preces, progress);
}

void KustibuSummasSalocitVelak::rakstits() {
    rakstits(m_c);
}

void KustibuSummasSalocitVelak::rakstits(db::Connection& c) {
    // the session's variable, in a transaction of its own: the mark stays whether the writer's unit is
    // kept or undone, as a sum row more than folded is none the worse for a fold
    auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
    db::scalar<int>(
        c,
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1') FROM "
                       "RDB$DATABASE"),
        {}, 0, tr.get());
}

int SalocitKustibas(db::Connection& c, db::Transaction* tr) {
    db::SaveScope save(tr ? *tr : c.shared());
    const int n = db::scalar<int>(c, QStringLiteral("SELECT SALOKTS FROM ZV_KUSTIBU_SALOKT"), {}, 0, tr);
    save.commit();
    return n;
}

void TekAtlikumiNoKustibam(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs) {
    const QString nos = filtrs.sql({QStringLiteral("ISPRECE"), QStringLiteral("ISNODALA")});
    const QString kur = nos.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nos;
    db::SaveScope save(tr);
    db::Query q(c, QStringLiteral("DELETE FROM O_TEKATLIK ") + kur, &tr);
    filtrs.bind(q);
    q.exec();
    const QDateTime tagad = core::now();
    const QString birka = tagad.toString(QStringLiteral("dd.MM.yyyy")) +
                          tagad.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("AIZPTEK");
    q.setSql(
        QStringLiteral(" INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) SELECT ISPRECE, "
                       "ISNODALA, SUM(DAUDZUMS) AS ATLIKUMS, IIF(NELEGALIZ = 'T', 'T', 'F') FROM "
                       "ATLIKUMUSARAKSTSAPSTNEAPST('31.12.9999', :BIRKA)") +
        kur + QStringLiteral(" GROUP BY ISPRECE, ISNODALA, IIF(NELEGALIZ = 'T', 'T', 'F') "));
    q.setParam(u"BIRKA", birka);
    filtrs.bind(q);
    q.exec();
    q.setSql(QStringLiteral("update O_TEKATLIK set nelegaliz='F' where nelegaliz is null"));
    q.exec();
    save.commit();
}

void TekAtlikumiNodalam(db::Connection& c, db::Transaction& tr, int nodalaNo, int nodalaLidz) {
    constexpr int kMazakais = -2147483647; // the least key the firm's stock list reads
    const bool arBez = nodalaNo <= kMazakais;
    const db::Params p{{"NO", std::max(nodalaNo, kMazakais)}, {"LIDZ", nodalaLidz}};
    // Each key's row is written where it is: a changed balance updated by the row's own key, a key new
    // to the range inserted, a key gone deleted. Deleting every row of the range and inserting them again
    // put a thousand new rows a department on new pages; a kill inside the unit left some of them on pages
    // the table's pointer pages did not list yet, which the sweep, walking those, never undid, so once the
    // oldest interesting transaction passed the dead unit every index of the stock reached them as
    // committed rows and the pages did not: the key's stock read twice, and a sale wrote such a row into
    // the table beside the key's own. An update keeps the row on its page.
    struct Atslega {
        qint64 prece, nodala; // NULL as a value neither column can hold
        QString pazime;
        bool operator==(const Atslega&) const = default;
    };
    struct AtslegasJaukums {
        size_t operator()(const Atslega& a) const noexcept {
            return qHashMulti(0, a.prece, a.nodala, a.pazime);
        }
    };
    constexpr qint64 kNull = std::numeric_limits<qint64>::min();
    const auto lasit = [](const db::Field& f) { return f.isNull() ? kNull : f.asInt64(); };
    const auto rakstit = [](qint64 v) { return v == kNull ? db::Value() : db::Value(v); };
    struct Rinda {
        qint64 isn;
        double atlikums;
    };
    db::SaveScope save(tr);
    std::unordered_map<Atslega, Rinda, AtslegasJaukums> bija;
    std::vector<qint64> liekas; // the rows of keys gone, and a second row of a key
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISN, ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE "
                                   "ISNODALA BETWEEN :NO AND :LIDZ") +
                        (arBez ? QStringLiteral(" OR ISNODALA IS NULL OR ISNODALA < :NO") : QString()),
                    &tr);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            const qint64 isn = q.field(0).asInt64();
            const Atslega a{lasit(q.field(1)), lasit(q.field(2)), q.field(3).asString()};
            if (!bija.emplace(a, Rinda{isn, q.field(4).asDouble()}).second) liekas.push_back(isn);
        }
    }
    db::Query jauna(c,
                    QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) VALUES "
                                   "(:P, :N, :A, :F)"),
                    &tr);
    db::Query maina(c, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = :A WHERE ISN = :K"), &tr);
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS), IIF(NELEGALIZ = 'T', 'T', 'F') "
                                   "FROM ZV_ATLIKUMU_RINDAS('31.12.9999', :NO, :LIDZ) GROUP BY ISPRECE, "
                                   "ISNODALA, IIF(NELEGALIZ = 'T', 'T', 'F')"),
                    &tr);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            const Atslega a{lasit(q.field(0)), lasit(q.field(1)), q.field(3).asString()};
            const double atlikums = q.field(2).asDouble();
            const auto it = bija.find(a);
            if (it == bija.end()) {
                jauna.setParams({{"P", rakstit(a.prece)},
                                 {"N", rakstit(a.nodala)},
                                 {"A", q.field(2).isNull() ? db::Value() : db::Value(atlikums)},
                                 {"F", a.pazime}});
                jauna.exec();
                continue;
            }
            // a balance as it was is not written again
            if (it->second.atlikums != atlikums || q.field(2).isNull()) {
                maina.setParams(
                    {{"A", q.field(2).isNull() ? db::Value() : db::Value(atlikums)}, {"K", it->second.isn}});
                maina.exec();
            }
            bija.erase(it);
        }
    }
    for (const auto& [a, r] : bija)
        liekas.push_back(r.isn);
    if (!liekas.empty()) {
        std::sort(liekas.begin(), liekas.end());
        db::Query d(c, QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISN = :K"), &tr);
        for (qint64 k : liekas) {
            d.setParam(u"K", k);
            d.exec();
        }
    }
    save.commit();
}

void TekAtlikumiNoKustibam(db::Connection& c, db::Transaction& tr, const std::vector<int>& filtrs) {
    // an item named twice is counted once
    std::vector<int> preces = filtrs;
    std::sort(preces.begin(), preces.end());
    preces.erase(std::unique(preces.begin(), preces.end()), preces.end());
    if (preces.empty()) return;
    db::SaveScope save(tr);
    // the ledger rows of one item through its goods index, two statements prepared once and bound per
    // item (a list of thousands of keys in one statement cost more to prepare than the rows to read), by
    // the rule of the list of every item: per department and approval the movements after the latest act
    // day of that approval and that day's counts, summed as they are (not all less the earlier ones, which
    // leaves a residue of the floating sums where the stock is none); each department and approval's act
    // day found once, over all its rows, and joined to them through the index (as an outer join the engine
    // counted the act days again for every row, a merged item of 50,000 lines taking a minute)
    db::Query d(c, QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISPRECE = :P"), &tr);
    db::Query q(
        c,
        QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) SELECT :P, "
                       "K.ISNODALA, SUM(K.DAUDZUMS), K.NELEGALIZ FROM (SELECT ISNODALA, NELEGALIZ, "
                       "ZV_NAKAMA_DIENA(MAX(IIF(VEIDS = 7, DATUMS, NULL))) NAK FROM O_KUSTIBAS WHERE "
                       "ISPRECE = :P AND VEIDS BETWEEN 1 AND 7 GROUP BY 1, 2) A JOIN O_KUSTIBAS K ON "
                       "K.ISPRECE = :P AND K.ISNODALA IS NOT DISTINCT FROM A.ISNODALA AND K.NELEGALIZ IS "
                       "NOT DISTINCT FROM A.NELEGALIZ WHERE K.VEIDS BETWEEN 1 AND 7 AND (A.NAK IS NULL OR "
                       "(K.VEIDS < 7 AND K.DATUMS >= A.NAK) OR (K.VEIDS = 7 AND K.DATUMS >= DATEADD(-1 "
                       "DAY TO A.NAK) AND K.DATUMS < A.NAK)) GROUP BY K.ISNODALA, K.NELEGALIZ"),
        &tr);
    for (int prece : preces) {
        d.setParam(u"P", prece);
        d.exec();
        q.setParam(u"P", prece);
        q.exec();
    }
    save.commit();
}

void PrarekinatTekAtlikumus(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs,
                            const QString& lietotajs) {
    // whoever calls it (a window, the daily timer, the end of another job) is refused while a data
    // reduction is unfinished; a caller holding the recount's lock shares it
    const DarbaSledzene slegs(c, lietotajs, DarbaVeidi::Parrekins,
                              QStringLiteral("Tekošo atlikumu pārrēķins"));
    // the whole firm's recount rewrites every key of the stock and its ledger: never over an index a kill
    // left at odds with its table (a filtered one, after a save of a few goods, pays no walk of every index)
    if (filtrs.isEmpty())
        PrasitPilnusIndeksus(c, KrajumaTabulas(), QStringLiteral("Tekošo atlikumu pārrēķins"));
    InsertOperacija(c, lietotajs, QStringLiteral("J"), QStringLiteral("T.Atl.Lēnie"),
                    QStringLiteral("O_TEKATLIK"), core::today(), 0,
                    QStringLiteral("Filtrs=") + filtrs.text());
    db::SaveScope save(tr);
    // the ledger first: the stock at every date is rebuilt with the current stock
    PrarekinatKustibas(c, tr, filtrs);
    TekAtlikumiNoKustibam(c, tr, filtrs);
    save.commit();
}

int UzstaditApstiprinasanasPazimes(db::Connection& c) {
    static const char* const tabulas[][2] = {{"O_PAVADZ", "NELEGALIZ"},
                                             {"O_PARPAV", "NELEGALIZ"},
                                             {"O_PAVOUT", "NELEGALIZ"},
                                             {"O_PRATL_PAV", "NEAPSTIPR"},
                                             {"O_ATGPAV", "NELEGALIZ"}};
    int rez = 0;
    db::SaveScope save(c);
    for (const auto& t : tabulas) {
        try {
            db::Query q(c, QStringLiteral("UPDATE %1 SET %2='F' WHERE %2 IS NULL OR (%2<>'F' AND %2<>'T')")
                               .arg(QLatin1String(t[0]), QLatin1String(t[1])));
            q.exec();
        } catch (const std::exception&) {
            --rez;
        }
    }
    save.commit();
    return rez;
}

void TekAtlikOptimizacija(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs,
                          const std::function<void(const QString&)>& statusaJosla, bool aizpilditNulles,
                          bool sutitServisaEpastu, const QString& lietotajs) {
    const DarbaSledzene slegs(c, lietotajs, DarbaVeidi::Parrekins,
                              QStringLiteral("Tekošo atlikumu pārrēķins"));
    const auto statuss = [&](const QString& t) {
        if (statusaJosla) statusaJosla(t);
    };
    db::ColumnList nodalasKolonnas;
    {
        db::Query k(
            c, QStringLiteral("SELECT TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F JOIN RDB$FIELDS T ON "
                              "T.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE WHERE F.RDB$RELATION_NAME = 'N_DEPART' "
                              "AND T.RDB$FIELD_TYPE IN (7, 8, 16)"));
        for (k.open(); !k.eof(); k.next())
            nodalasKolonnas.add(k.field(0).asString().trimmed());
    }
    const QString nos = filtrs.sql(nodalasKolonnas);
    // it finds each department's stock rows through the stock's indexes and adds those it misses
    PrasitPilnusIndeksus(c, {QStringLiteral("O_TEKATLIK")}, QStringLiteral("Tekošo atlikumu optimizācija"));
    InsertOperacija(c, lietotajs, QStringLiteral("J"), QStringLiteral("Tk.At.Optimiz"),
                    QStringLiteral("O_TEKATLIK"), core::today(), 0,
                    QStringLiteral("Filtrs=") + filtrs.text() + QStringLiteral(" VaiPildit0=") +
                        QString::number(aizpilditNulles ? 1 : 0) + QStringLiteral(" SenServiceMail=") +
                        QString::number(sutitServisaEpastu ? 1 : 0));
    QString adrese;
    if (sutitServisaEpastu)
        adrese = db::scalar<QString>(c, QStringLiteral("SELECT SERVIS_MAIL FROM N_ISI2")).trimmed();
    const auto sutit = [&](const QString& teksts) {
        if (!adrese.isEmpty())
            ServisaEpasts().SendEMail(QString(), teksts, adrese, QString(),
                                      QStringLiteral("Tekosie atlikumi"));
    };
    const QString kludasTeksts = TranslateLine(
        QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"), QStringLiteral("Kļūda:\n"));
    sutit(QStringLiteral("Tekošo atlikumu pārrēķins - sākums"));
    statuss(QStringLiteral("Uzstādu apstiprināšanas pazīmi ..."));
    if (UzstaditApstiprinasanasPazimes(c) < 0)
        sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda procesā 1"));

    db::Query nodalas(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART") +
                             (nos.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nos));
    filtrs.bind(nodalas);
    nodalas.open();
    nodalas.fetchAll();
    {
        // chosen departments' rows through the department index: a walk of the whole table would also
        // collect every old row version a recount of the firm left there, the firm's work and not theirs
        db::SaveScope save(tr);
        if (nos.isEmpty()) {
            db::Query q(c, QStringLiteral("update O_TEKATLIK set nelegaliz='F' where nelegaliz is null"),
                        &tr);
            q.exec();
        } else {
            db::Query q(c,
                        QStringLiteral("UPDATE O_TEKATLIK SET NELEGALIZ = 'F' WHERE ISNODALA = :N AND "
                                       "NELEGALIZ IS NULL"),
                        &tr);
            for (nodalas.first(); !nodalas.eof(); nodalas.next()) {
                q.setParam(u"N", nodalas.field(u"ISN").asInt());
                q.exec();
            }
        }
        save.commit();
    }
    nodalas.first();
    for (; !nodalas.eof(); nodalas.next()) {
        const int isn = nodalas.field(u"ISN").asInt();
        const QString gnos = nodalas.field(u"GNOS").asString();
        const auto nodalasTeksts = [&](const QString& kluda) {
            return QStringLiteral("Nodaļa :") + gnos + QLatin1Char('\n') + kludasTeksts + kluda;
        };
        statuss(QStringLiteral("Ievietoju nodaļu: ") + gnos);
        // each department is reworked whole and kept before the next one begins
        try {
            db::SaveScope save(c);
            try {
                TekAtlikProcOptimiz(c, isn);
            } catch (const std::exception& e) {
                MyErrorHandle(c, lietotajs, QStringLiteral("TekAtlProcOptimiz-1"),
                              nodalasTeksts(QString::fromUtf8(e.what())));
                sutit(nodalasTeksts(QString::fromUtf8(e.what())));
            }
            save.commit();
        } catch (const std::exception& e) {
            MyErrorHandle(c, lietotajs, QStringLiteral("TekAtlProcOptimiz-2"),
                          nodalasTeksts(QString::fromUtf8(e.what())));
            sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda pie tranzakcijas apstiprināšanas (1) ") +
                  QString::fromUtf8(e.what()));
        }
        if (aizpilditNulles) {
            statuss(QStringLiteral("Ievietoju 0 atlikumus nodaļā: ") + gnos);
            try {
                // after the procedure's own new rows are kept, so none is doubled
                db::SaveScope save(c);
                db::Query z(c,
                            QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) "
                                           "SELECT P.ISN, :ISNODALA, 0, 'F' FROM N_KLPREC P WHERE NOT EXISTS "
                                           "(SELECT 1 FROM O_TEKATLIK T WHERE T.ISNODALA = :ISNODALA AND "
                                           "T.ISPRECE = P.ISN)"));
                z.setParam(u"ISNODALA", isn);
                z.exec();
                save.commit();
            } catch (const std::exception& e) {
                MyErrorHandle(c, lietotajs, QStringLiteral("TekAtlProcOptimiz-3"),
                              nodalasTeksts(QString::fromUtf8(e.what())));
                sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda pie 0 atlikumu ievietošanas ") +
                      QString::fromUtf8(e.what()) + QLatin1Char('-') + gnos);
            }
        }
    }
    // The firm's run folds the ledger's sums for the balances read after it. The procedure writes
    // only the current stock, so chosen departments leave the sums as they are: their fold walks every
    // key of the firm (and collects the old versions a recount left there), minutes at full size where
    // a department's own work takes seconds; the saves fold the keys they grow.
    if (nos.isEmpty()) {
        statuss(QStringLiteral("Salieku noliktavas kustību mēnešu summas ..."));
        try {
            SalocitKustibas(c);
        } catch (const std::exception& e) {
            MyErrorHandle(c, lietotajs, QStringLiteral("TekAtlProcOptimiz-4"),
                          kludasTeksts + QString::fromUtf8(e.what()));
        }
    }
    statuss(QStringLiteral("Process pabeigts"));
    sutit(QStringLiteral("Tekošo atlikumu pārrēķins - process pabeigts "));
}
