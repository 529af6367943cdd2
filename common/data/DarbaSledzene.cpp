#include "common/data/DarbaSledzene.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

namespace {

// One held kind on one connection, shared by every DarbaSledzene of that connection that takes it.
struct TurejumaAtslega {
    db::Connection* c;
    QString veids;
    bool operator==(const TurejumaAtslega& o) const { return c == o.c && veids == o.veids; }
};
size_t qHash(const TurejumaAtslega& k, size_t seed = 0) {
    return qHashMulti(seed, quintptr(k.c), k.veids);
}

struct Turetajs {
    QString darbs, lietotajs, vieta;
    QDateTime kops;
    qint64 savienojums = 0;
};

Turetajs lasitTuretaju(db::Connection& c, db::Transaction& tr, const QString& veids) {
    db::Query q(
        c,
        QStringLiteral("SELECT DARBS, LIETOTAJS, DARBA_VIETA, KOPS, SAVIENOJUMS FROM O_DARBU_TURETAJI "
                       "WHERE VEIDS = :V"),
        &tr);
    q.setParam(u"V", veids);
    q.open();
    Turetajs t;
    if (q.eof()) return t;
    t.darbs = q.field(u"DARBS").asString();
    t.lietotajs = q.field(u"LIETOTAJS").asString();
    t.vieta = q.field(u"DARBA_VIETA").asString();
    t.kops = q.field(u"KOPS").asDateTime();
    t.savienojums = q.field(u"SAVIENOJUMS").asInt64();
    return t;
}

// What the server's monitoring tables show of the holder's connection: when it last started a
// transaction or statement, read in a snapshot of its own. A workstation cut from the network holds
// the lock until the server notices, and this tells the others how long it has been silent. Nothing
// when the holder is at work this moment or its connection is not seen (a user who may see only his own).
QString klusums(db::Connection& c, qint64 savienojums) {
    if (savienojums <= 0) return {};
    try {
        auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
        db::Query q(
            c,
            QStringLiteral("SELECT A.MON$STATE, (SELECT MAX(T.MON$TIMESTAMP) FROM MON$TRANSACTIONS T WHERE "
                           "T.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID), (SELECT MAX(S.MON$TIMESTAMP) FROM "
                           "MON$STATEMENTS S WHERE S.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID), "
                           "CAST('NOW' AS TIMESTAMP) FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = :A"),
            tr.get());
        q.setParam(u"A", savienojums);
        q.open();
        if (q.eof() || q.field(0).asInt() == 1) return {};
        // an attachment with no transaction or statement shown has no time to tell (null, never a date)
        QDateTime pedejais = q.field(1).isNull() ? QDateTime() : q.field(1).asDateTime();
        const QDateTime stavoklis = q.field(2).isNull() ? QDateTime() : q.field(2).asDateTime();
        if (stavoklis.isValid() && (!pedejais.isValid() || stavoklis > pedejais)) pedejais = stavoklis;
        const QDateTime tagad = q.field(3).asDateTime();
        q.close();
        tr->commit();
        if (!pedejais.isValid()) return {};
        const QStringList vietas{pedejais.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                 QString::number(std::max<qint64>(0, pedejais.secsTo(tagad) / 60))};
        // the embedded engine has no server and no network between the workstations sharing its file
        if (!db::isRemotePath(c.params().database))
            return QLatin1Char(' ') +
                   TranslateLine(QStringLiteral("DarbaSledzene"), QStringLiteral("KlusumsLokali"),
                                 QStringLiteral("Tā jaunu darbu pēdējo reizi sāka %1 (pirms %2 min)."),
                                 vietas);
        return QLatin1Char(' ') +
               TranslateLine(
                   QStringLiteral("DarbaSledzene"), QStringLiteral("Klusums"),
                   QStringLiteral("Serverī tā jaunu darbu pēdējo reizi sāka %1 (pirms %2 min). Darbs "
                                  "atbrīvosies, kad beigsies tās savienojums ar serveri: kad tās programma "
                                  "tiks aizvērta vai, ja dators ir atslēgts no tīkla, kad serveris to "
                                  "pamanīs (ar README iestatīto keepalive divu minūšu laikā)."),
                   vietas);
    } catch (const db::Error&) {
        return {}; // the monitoring tables are a help to the message, never a reason to fail it
    }
}

// A holder stopped or hung keeps its connection (its kernel still answers the server's keepalive), so
// the job stays held until the administrator ends that connection on the server: the refusal names it.
QString apturetaVieta(db::Connection& c, qint64 savienojums) {
    // on the embedded engine the holder is a program of this very machine, ended as any program is
    if (savienojums <= 0 || !db::isRemotePath(c.params().database)) return {};
    return QLatin1Char(' ') +
           TranslateLine(
               QStringLiteral("DarbaSledzene"), QStringLiteral("ApturetaVieta"),
               QStringLiteral("Ja šī darba vieta ir apstājusies (dators nereaģē), administrators var "
                              "beigt tās savienojumu serverī (MON$ATTACHMENT_ID %1), kā teikts README "
                              "nodaļā \"A workstation stopped while holding a job\"."),
               {QString::number(savienojums)});
}

QString aiznemtsTeksts(db::Connection& c, const Turetajs& t) {
    // the row keeps the holder's Latvian name; each workstation reads it in its own language
    const QString kops =
        t.kops.isValid() ? t.kops.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("?");
    return TranslateLine(
               QStringLiteral("DarbaSledzene"), QStringLiteral("Aiznemts"),
               QStringLiteral("Šo darbu pašlaik veic cita darba vieta (%1, kopš %2): \"%3\", dators "
                              "%4.%5 Pagaidiet, līdz tas beigsies, un mēģiniet vēlreiz."),
               {t.lietotajs.isEmpty() ? QStringLiteral("?") : t.lietotajs, kops,
                t.darbs.isEmpty() ? QStringLiteral("?") : DarbaNosaukumaTeksts(t.darbs),
                t.vieta.isEmpty() ? QStringLiteral("?") : t.vieta, klusums(c, t.savienojums)}) +
           apturetaVieta(c, t.savienojums);
}

// The two rows of a kind: the holder holds one of them at any moment, a workstation taking the lock
// both.
const QString kRindas[] = {QStringLiteral("O_DARBU_SLEDZENES"), QStringLiteral("O_DARBU_SLEDZENES_OTRA")};

// Takes row `puse` of the kind in `tr` (an update it keeps until `tr` ends); throws as the update does.
void nemtRindu(db::Connection& c, db::Transaction& tr, const QString& veids, int puse) {
    db::Query upd(
        c,
        QStringLiteral("UPDATE %1 SET REIZES = COALESCE(REIZES, 0) + 1 WHERE VEIDS = :V").arg(kRindas[puse]),
        &tr);
    upd.setParam(u"V", veids);
    upd.exec();
}

// The kinds that count the firm's figures again from its documents. Between a data reduction's carrying
// and its deletions the documents hold the carried opening lines and the older documents at once, so
// while a reduction is unfinished each of them would count what it carried twice.
bool ParskaitaNoDokumentiem(const QString& veids) {
    return veids == DarbaVeidi::Parrekins || veids == DarbaVeidi::Pasizmaksa ||
           veids == DarbaVeidi::Izlidzinasana || veids == DarbaVeidi::Apvienosana ||
           veids == DarbaVeidi::Sinhronizacija;
}

} // namespace

struct DarbaSledzene::Turejums {
    db::Connection& c;
    QString veids;
    std::unique_ptr<db::Transaction> tr;
    Turejums(db::Connection& conn, const QString& v) : c(conn), veids(v) {}
    // the row `tr` holds, and since when
    int puse = 0;
    QElapsedTimer kops;
    int atjaunot = 0; // the connection's hook that renews the hold between the job's saves
    bool tur = false;
    // the unfinished mark as this run leaves it when it lets go: what it found, or 0 once it ended
    bool atzimets = false;
    int atstat = 0;
    // a job whose killed run holds the firm's stock (aizturetNogalinot), and the hold as it found it
    bool aiztur = false;
    int aizturStat = 0;
    ~Turejums() {
        if (atjaunot) c.removeAfterSave(atjaunot);
        if (tur) {
            turetie().remove({&c, veids});
            try {
                auto brivs = c.newTransaction(db::Transaction::Kind::AutoCommit);
                // a run that let go of its lock (ended, stopped, refused) never holds the firm more than
                // it found it: only a holder that died leaves its hold
                db::Query q(c,
                            QStringLiteral("UPDATE O_DARBU_TURETAJI SET SAVIENOJUMS = NULL, NEPABEIGTS = "
                                           "IIF(:A = 1, :N, NEPABEIGTS), AIZTURE = IIF(:A = 1 AND :Z = 1, "
                                           ":ZS, AIZTURE) WHERE VEIDS = :V AND SAVIENOJUMS = "
                                           "CURRENT_CONNECTION"),
                            brivs.get());
                q.setParam(u"V", veids);
                q.setParam(u"A", atzimets ? 1 : 0);
                q.setParam(u"N", atstat);
                q.setParam(u"Z", aiztur ? 1 : 0);
                q.setParam(u"ZS", aizturStat);
                q.exec();
            } catch (const std::exception&) {
                // the holder's row only names the last holder; the lock itself ends with its transaction
            }
        }
        try {
            if (tr && tr->active()) tr->rollback();
        } catch (const std::exception&) {
            // a connection already gone has freed the lock with it
        }
    }
    // Moves the hold to the other row in a new transaction, then ends the old one: the engine's oldest
    // snapshot then moves on with it, so the versions the other workstations replace while the job
    // runs are collected as they go. A moment the other row is held (a workstation trying the lock
    // holds it while it checks this one) keeps the old hold until the next try: the hold is never let
    // go, and this side never waits for a row.
    void atjaunotTurejumu() {
        if (!tur || !tr || !tr->active() || kops.elapsed() < DarbaSledzene::atjaunosanasMs()) return;
        auto jauns = c.newTransaction(db::Transaction::Kind::ReadCommitted);
        try {
            nemtRindu(c, *jauns, veids, 1 - puse);
        } catch (const db::Error&) {
            jauns->rollback();
            kops.restart();
            return;
        }
        tr->rollback();
        tr = std::move(jauns);
        puse = 1 - puse;
        kops.restart();
    }
    static QHash<TurejumaAtslega, std::weak_ptr<Turejums>>& turetie() {
        static QHash<TurejumaAtslega, std::weak_ptr<Turejums>> t;
        return t;
    }
};

bool DarbaSledzene::turetsSeit(db::Connection& c, const QString& veids) {
    return bool(Turejums::turetie().value({&c, veids}).lock());
}

qint64& DarbaSledzene::atjaunosanasMs() {
    static qint64 ms = 1000;
    return ms;
}

int& DarbaSledzene::gaidaGonesTuretajuS() {
    static int s = 4;
    return s;
}

DarbaSledzene::DarbaSledzene(db::Connection& c, const QString& lietotajs, const QString& veids,
                             const QString& darbs, bool visaFirma) {
    QStringList veidi{veids};
    if (visaFirma && veids != DarbaVeidi::Firma) veidi << DarbaVeidi::Firma;
    AtteiktPirmsNepabeigtasAttirisanas(c, veids);
    for (const QString& v : veidi) {
        if (auto jau = Turejums::turetie().value({&c, v}).lock()) {
            m_turejumi << jau;
            continue;
        }
        auto brivs = c.newTransaction(db::Transaction::Kind::AutoCommit);
        for (const QString& tabula : kRindas)
            try {
                db::Query ins(c,
                              QStringLiteral("INSERT INTO %1 (VEIDS, REIZES) SELECT :V, 0 FROM RDB$DATABASE "
                                             "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE VEIDS = :V)")
                                  .arg(tabula),
                              brivs.get());
                ins.setParam(u"V", v);
                ins.exec();
            } catch (const db::Error& e) {
                // another workstation made the row at the same moment
                if (!e.isDuplicateKey() && !e.isLockConflict()) throw;
            }
        auto t = std::make_shared<Turejums>(c, v);
        // A conflict is a holder at work, or one killed a moment ago whose hold the engine has not
        // freed yet: it frees a dead process's locks only for a request that waits, so the update is
        // tried once more, waiting a little longer than the engine's deadlock timeout. A holder that
        // ends its job while this one waits names itself gone (its row cleared) before it lets go: a
        // job running when this workstation asked refuses it, and only a dead holder is taken over.
        Turetajs redzetais;
        for (int karta = 0;; ++karta) {
            t->tr = c.newTransaction(karta == 0 ? db::Transaction::Kind::ReadCommitted
                                                : db::Transaction::Kind::WaitingWrite);
            t->tr->setLockTimeout(gaidaGonesTuretajuS());
            try {
                // both rows, whichever a holder holds now; the second one let go again at once (its
                // savepoint undone), so the holder's first renewal finds it free
                nemtRindu(c, *t->tr, v, 0);
                c.executeImmediate(QStringLiteral("SAVEPOINT ZV_DARBA_SLEDZENE"), t->tr.get());
                nemtRindu(c, *t->tr, v, 1);
                c.executeImmediate(QStringLiteral("ROLLBACK TO SAVEPOINT ZV_DARBA_SLEDZENE"), t->tr.get());
            } catch (const db::Error& e) {
                if (!e.isLockConflict()) throw;
                t->tr->rollback();
                if (karta > 0) throw DarbsAiznemts(aiznemtsTeksts(c, lasitTuretaju(c, *brivs, v)));
                // a holder names itself a moment after it took the row: read until it has, or until a
                // holder killed in between plainly never will, so one that ends its job while this one
                // waits is still told from a dead one. The pause holds nothing: this side's update was
                // rolled back above, the holder is read on a transaction of its own, and the lock is taken
                // before a job opens its saves, never inside one.
                redzetais = lasitTuretaju(c, *brivs, v);
                for (int r = 0; r < 20 && redzetais.savienojums == 0; ++r) {
                    QThread::msleep(50);
                    redzetais = lasitTuretaju(c, *brivs, v);
                }
                continue;
            }
            if (karta > 0 && lasitTuretaju(c, *brivs, v).savienojums != redzetais.savienojums) {
                t->tr->rollback();
                throw DarbsAiznemts(aiznemtsTeksts(c, redzetais));
            }
            break;
        }
        // an unfinished run keeps its name with its day (a rerun refused before it marks its start
        // names it still); the attachment is kept with what a restored file or a restarted server cannot
        // give another attachment of its number: the database's creation and the attachment's start
        db::Query kas(
            c,
            QStringLiteral(
                "UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, LIETOTAJS, DARBA_VIETA, "
                "SAVIENOJUMS, KOPS, DB_LIETOTAJS, SAV_KOPS, DB_RADITS) VALUES (:V, COALESCE((SELECT "
                "T.DARBS FROM O_DARBU_TURETAJI T WHERE T.VEIDS = :V AND T.NEPABEIGTS = 1 AND "
                "T.DARBS STARTING WITH :D), :D), :L, :W, CURRENT_CONNECTION, CAST('NOW' AS "
                "TIMESTAMP), CURRENT_USER, (SELECT A.MON$TIMESTAMP FROM MON$ATTACHMENTS A WHERE "
                "A.MON$ATTACHMENT_ID = CURRENT_CONNECTION), (SELECT MON$CREATION_DATE FROM "
                "MON$DATABASE)) MATCHING (VEIDS)"),
            brivs.get());
        kas.setParam(u"V", v);
        kas.setParam(u"D", darbs.left(100));
        kas.setParam(u"L", lietotajs.left(80));
        kas.setParam(u"W", QSysInfo::machineHostName().left(100));
        kas.exec();
        // this connection knows itself as the holder by a value of its own session: another attachment
        // given the same number has none
        db::Query sava(
            c,
            QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ZV_' || CAST(:V AS VARCHAR(40)), (SELECT CAST("
                           "SAV_KOPS AS VARCHAR(30)) FROM O_DARBU_TURETAJI WHERE VEIDS = :V)) FROM "
                           "RDB$DATABASE"),
            brivs.get());
        sava.setParam(u"V", v);
        sava.open();
        t->tur = true;
        t->kops.start();
        {
            std::weak_ptr<Turejums> w = t;
            t->atjaunot = c.addAfterSave([w] {
                if (auto s = w.lock()) s->atjaunotTurejumu();
            });
        }
        Turejums::turetie().insert({&c, v}, t);
        m_turejumi << t;
    }
}

DarbaSledzene::~DarbaSledzene() {
    atbrivot();
}

std::shared_ptr<DarbaSledzene::Turejums> DarbaSledzene::savs() const {
    // the job's own kind is taken first, the firm's after it
    return m_turejumi.isEmpty() ? nullptr : m_turejumi.first();
}

bool DarbaSledzene::bijaNepabeigts() const {
    const auto t = savs();
    if (!t) return false;
    if (t->atzimets) return t->atstat == 1;
    auto tr = t->c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const bool r =
        db::scalar<int>(t->c,
                        QStringLiteral("SELECT COALESCE(NEPABEIGTS, 0) FROM O_DARBU_TURETAJI WHERE "
                                       "VEIDS = :V"),
                        {{"V", t->veids}}, 0, tr.get()) == 1;
    tr->commit();
    return r;
}

void DarbaSledzene::nepabeigtsArApturot() {
    if (const auto t = savs(); t && t->atzimets) t->atstat = 1;
}

void DarbaSledzene::aizturetNogalinot() {
    if (const auto t = savs(); t && !t->atzimets) t->aiztur = true;
}

void DarbaSledzene::atzimetSakumu(const QString& kopija, const QString& darbs) {
    const auto t = savs();
    if (!t || t->atzimets) return; // a job inside another shares the outer one's mark
    auto tr = t->c.newTransaction(db::Transaction::Kind::AutoCommit);
    {
        db::Query bija(t->c,
                       QStringLiteral("SELECT COALESCE(NEPABEIGTS, 0), COALESCE(AIZTURE, 0) FROM "
                                      "O_DARBU_TURETAJI WHERE VEIDS = :V"),
                       tr.get());
        bija.setParam(u"V", t->veids);
        bija.open();
        t->atstat = bija.eof() ? 0 : bija.field(0).asInt();
        t->aizturStat = bija.eof() ? 0 : bija.field(1).asInt();
    }
    db::Query q(t->c,
                QStringLiteral("UPDATE O_DARBU_TURETAJI SET NEPABEIGTS = 1, KOPIJA = :K, DARBS = "
                               "COALESCE(:D, DARBS), AIZTURE = IIF(:Z = 1, 1, AIZTURE) WHERE VEIDS = :V"),
                tr.get());
    q.setParam(u"V", t->veids);
    q.setParam(u"K", kopija.isEmpty() ? db::Value() : db::Value(kopija));
    q.setParam(u"D", darbs.isEmpty() ? db::Value() : db::Value(darbs.left(100)));
    q.setParam(u"Z", t->aiztur ? 1 : 0);
    q.exec();
    t->atzimets = true;
}

void DarbaSledzene::atzimetBeigas() {
    const auto t = savs();
    if (!t || !t->atzimets) return;
    auto tr = t->c.newTransaction(db::Transaction::Kind::AutoCommit);
    db::Query q(t->c,
                QStringLiteral("UPDATE O_DARBU_TURETAJI SET NEPABEIGTS = 0, AIZTURE = 0 WHERE VEIDS = :V"),
                tr.get());
    q.setParam(u"V", t->veids);
    q.exec();
    t->atstat = 0;
    t->aizturStat = 0;
}

namespace {

// Whether the holder named by `savienojums` still holds `veids`: the monitoring tables show a live
// attachment at once; one they do not show (gone, or another user's that this one may not see) is told
// by trying its lock, waiting as long as a workstation taking over a killed holder's job waits, since
// the engine frees a dead process's hold only for a request that waits.
bool TuretajsDzivs(db::Connection& c, const QString& veids, qint64 savienojums) {
    try {
        auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
        // the attachment of that number that is the holder: a restored file or a restarted server gives
        // the number to another
        const int redzams = db::scalar<int>(
            c,
            QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS A JOIN O_DARBU_TURETAJI T ON T.VEIDS = :V "
                           "WHERE A.MON$ATTACHMENT_ID = :A AND (T.SAV_KOPS IS NULL OR A.MON$TIMESTAMP = "
                           "T.SAV_KOPS) AND (T.DB_RADITS IS NULL OR T.DB_RADITS = (SELECT MON$CREATION_DATE "
                           "FROM MON$DATABASE))"),
            {{"A", savienojums}, {"V", veids}}, 0, tr.get());
        tr->commit();
        if (redzams > 0) return true;
    } catch (const db::Error&) {
        // the monitoring tables are a shortcut only; the lock tells for certain
    }
    auto tr = c.newTransaction(db::Transaction::Kind::WaitingWrite);
    tr->setLockTimeout(DarbaSledzene::gaidaGonesTuretajuS());
    try {
        // the holder holds one of the two rows at any moment
        for (const QString& tabula : kRindas) {
            db::Query q(c, QStringLiteral("UPDATE %1 SET REIZES = REIZES WHERE VEIDS = :V").arg(tabula),
                        tr.get());
            q.setParam(u"V", veids);
            q.exec();
        }
    } catch (const db::Error& e) {
        tr->rollback();
        if (e.isLockConflict()) return true;
        throw;
    }
    tr->rollback();
    return false;
}

} // namespace

namespace {

struct NepabeigtsDarbs {
    QString veids, darbs, kopija, dators;
};

std::vector<NepabeigtsDarbs> Nepabeigtie(db::Connection& c, const QString& veids) {
    struct Rinda {
        QString veids, darbs, kopija;
        qint64 savienojums;
        QString dators;
    };
    std::vector<Rinda> rindas;
    {
        auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
        db::Query q(c,
                    QStringLiteral("SELECT VEIDS, DARBS, COALESCE(SAVIENOJUMS, 0), KOPIJA, DARBA_VIETA FROM "
                                   "O_DARBU_TURETAJI WHERE "
                                   "NEPABEIGTS = 1") +
                        (veids.isEmpty() ? QString() : QStringLiteral(" AND VEIDS = :V")) +
                        QStringLiteral(" ORDER BY VEIDS"),
                    tr.get());
        if (!veids.isEmpty()) q.setParam(u"V", veids);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asString(), q.field(1).asString(), q.field(3).asString(),
                              q.field(2).asInt64(), q.field(4).asString().trimmed()});
        q.close();
        tr->commit();
    }
    std::vector<NepabeigtsDarbs> r;
    for (const Rinda& k : rindas) {
        // a run going on here, or on a workstation alive, is no unfinished one
        if (DarbaSledzene::turetsSeit(c, k.veids)) continue;
        if (k.savienojums != 0 && TuretajsDzivs(c, k.veids, k.savienojums)) continue;
        r.push_back({k.veids, k.darbs.isEmpty() ? k.veids : k.darbs, k.kopija, k.dators});
    }
    return r;
}

} // namespace

QStringList NepabeigtieDarbi(db::Connection& c, const QString& veids) {
    QStringList r;
    for (const NepabeigtsDarbs& d : Nepabeigtie(c, veids))
        r << d.darbs;
    return r;
}

namespace {

// The way back to the archive copy a job made before its first write, should the database be found
// damaged: the administrator's steps, with the database's file and the copy named.
QString KopijasCels(db::Connection& c, const NepabeigtsDarbs& d) {
    // a run again mends what a kill left; a database the engine finds damaged goes back to the copy
    // made before the run's first write, and what was saved since is entered anew
    // a server's file is named by its path there, the server apart: the administrator replaces it on
    // the server, where a connection string names nothing
    const db::ServerAddress serveris = db::serverAddress(c.params().database);
    const QString fails =
        serveris.host.isEmpty()
            ? QDir::toNativeSeparators(serveris.path)
            : TranslateLine(QStringLiteral("DarbaSledzene"), QStringLiteral("FailsServeri"),
                            QStringLiteral("%1 serverī %2"), {serveris.path, serveris.host});
    return TranslateLine(QStringLiteral("DarbaSledzene"), QStringLiteral("NepabeigtsKopija1"),
                         QStringLiteral("Ja datu bāze ir bojāta (pēc sweep tās pārbaude gfix -v -full "
                                        "atrod kļūdas vai to nevar atvērt), atgriezieties pie kopijas, "
                                        "kas izveidota pirms darba: kad visas darba vietas ir "
                                        "izgājušas, aizstājiet datu bāzes failu %1 ar kopiju %2, tad "
                                        "palaidiet darbu vēlreiz. Pēc kopijas izveides saglabātie "
                                        "dokumenti jāievada vēlreiz."),
                         // a copy on a workstation's own disk, of a firm all reach through the
                         // server, is named with the computer that holds it
                         {fails, KopijasVieta(d.kopija, serveris.host.isEmpty() ? QString() : d.dators)});
}

} // namespace

QStringList NepabeigtoDarbuZinas(db::Connection& c, const QString& veids) {
    QStringList r;
    for (const NepabeigtsDarbs& d : Nepabeigtie(c, veids)) {
        QString t = NepabeigtaDarbaTeksts(d.darbs);
        if (!d.kopija.isEmpty()) t += QLatin1Char('\n') + KopijasCels(c, d);
        r << t;
    }
    return r;
}

QStringList PieteiksanasZinas(db::Connection& c, bool administrators) {
    QStringList r;
    const QString aiztur = AizturetasFirmasZina(c);
    if (!aiztur.isEmpty()) r << aiztur;
    for (const NepabeigtsDarbs& d : Nepabeigtie(c, {})) {
        // the hold's words already name the run and who runs it again
        const bool aizturets = !aiztur.isEmpty() && d.veids == DarbaVeidi::DatuAttirisana;
        QStringList t;
        if (!aizturets) t << NepabeigtaDarbaTeksts(d.darbs);
        if (administrators && !d.kopija.isEmpty()) t << KopijasCels(c, d);
        if (!t.isEmpty()) r << t.join(QLatin1Char('\n'));
    }
    return r;
}

void AtteiktPirmsNepabeigtasAttirisanas(db::Connection& c, const QString& veids) {
    // the reduction's own run (and what it runs inside itself) finishes it; any other recount waits for it
    if (ParskaitaNoDokumentiem(veids) && !DarbaSledzene::turetsSeit(c, veids) &&
        !DarbaSledzene::turetsSeit(c, DarbaVeidi::DatuAttirisana))
        if (const QStringList n = NepabeigtieDarbi(c, DarbaVeidi::DatuAttirisana); !n.isEmpty())
            throw DarbsAiznemts(NepabeigtaAttirisanaTeksts(n.first()));
}

QString KopijasVieta(const QString& kopija, const QString& dators) {
    if (db::isRemotePath(kopija)) {
        const db::ServerAddress s = db::serverAddress(kopija);
        return TranslateLine(QStringLiteral("DarbaSledzene"), QStringLiteral("FailsServeri"),
                             QStringLiteral("%1 serverī %2"), {s.path, s.host});
    }
    if (dators.isEmpty()) return QDir::toNativeSeparators(kopija);
    return TranslateLine(QStringLiteral("DarbaSledzene"), QStringLiteral("FailsDatora"),
                         QStringLiteral("%1 datorā %2"), {QDir::toNativeSeparators(kopija), dators});
}

QString DarbaNosaukumaTeksts(const QString& darbs) {
    // the names the program stores with a lock's row, each with the places its values (a day, a
    // period) fill; the row keeps the Latvian name, since workstations in other languages read it too
    struct Nosaukums {
        const char* atslega;
        const char* lv;
    };
    static const Nosaukums kNosaukumi[] = {
        {"DarbsAttirisanaUz", "Datu attīrīšana uz %1"},
        {"DarbsAttirisana", "Datu attīrīšana"},
        {"DarbsPasizmaksaPeriods", "Pašizmaksas piešķiršana par periodu %1–%2"},
        {"DarbsPasizmaksa", "Pašizmaksas piešķiršana"},
        {"DarbsSinhronizacija", "Datu sinhronizācija"},
        {"DarbsPreces", "Preču apvienošana"},
        {"DarbsKlienti", "Klientu apvienošana"},
        {"DarbsNodalas", "Nodaļu apvienošana"},
        {"DarbsBankas", "Banku apvienošana"},
        {"DarbsParrekini", "Pārrēķini"},
    };
    for (const Nosaukums& n : kNosaukumi) {
        const QString lv = QString::fromUtf8(n.lv);
        // the places read as values of any length; the text between them as it is
        QString parauga = QStringLiteral("^");
        static const QRegularExpression vieta(QStringLiteral("%\\d"));
        qsizetype no = 0;
        for (QRegularExpressionMatchIterator i = vieta.globalMatch(lv); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            parauga +=
                QRegularExpression::escape(lv.mid(no, m.capturedStart() - no)) + QStringLiteral("(.+?)");
            no = m.capturedEnd();
        }
        parauga += QRegularExpression::escape(lv.mid(no)) + QLatin1Char('$');
        const QRegularExpressionMatch m = QRegularExpression(parauga).match(darbs);
        if (!m.hasMatch()) continue;
        QStringList vertibas;
        for (int k = 1; k <= m.lastCapturedIndex(); ++k)
            vertibas << m.captured(k);
        return TranslateLine(QStringLiteral("DarbaSledzene"), QLatin1String(n.atslega), lv, vertibas);
    }
    return darbs;
}

QString NepabeigtaAttirisanaTeksts(const QString& darbs) {
    return TranslateLine(
        QStringLiteral("DarbaSledzene"), QStringLiteral("AttirisanaNepabeigta"),
        QStringLiteral(
            "%1 netika pabeigta: līdz tās beigām dokumentos ir gan pārnestie sākuma atlikumi, gan "
            "vecie dokumenti, tāpēc šis darbs tagad atlikumus un pašizmaksu saskaitītu nepareizi. "
            "Vispirms pabeidziet to, palaižot datu attīrīšanu vēlreiz uz to pašu datumu (Serviss → "
            "Datu kopēšana ar attīrīšanu), tad mēģiniet vēlreiz."),
        {DarbaNosaukumaTeksts(darbs)});
}

QString NepabeigtaDarbaTeksts(const QString& darbs) {
    return TranslateLine(QStringLiteral("DarbaSledzene"), QStringLiteral("Nepabeigts1"),
                         QStringLiteral("%1 netika pabeigta: palaidiet to vēlreiz"),
                         {DarbaNosaukumaTeksts(darbs)});
}

void DarbaSledzene::atbrivot() {
    // the firm's hold goes last, so no other whole-firm job starts while this kind is still held
    while (!m_turejumi.isEmpty())
        m_turejumi.removeFirst();
}

namespace {

// Whether the run the monitoring tables found dead (not among their attachments) still holds its lock.
// The embedded engine's monitoring tables can leave out another program's idle attachment for good, so
// its absence alone is no proof its run died; the lock is. The tables' triggers go by the monitoring
// tables alone, so such a run still holds this workstation's saves that move stock.
bool AizturesTuretajsDzivs(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const qint64 s = db::scalar<qint64>(
        c, QStringLiteral("SELECT COALESCE(SAVIENOJUMS, 0) FROM O_DARBU_TURETAJI WHERE VEIDS = :V"),
        {{"V", DarbaVeidi::DatuAttirisana}}, 0, tr.get());
    tr->commit();
    return s != 0 && TuretajsDzivs(c, DarbaVeidi::DatuAttirisana, s);
}

} // namespace

QString AizturetaFirma(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const QString d = db::scalar<QString>(c, QStringLiteral("SELECT DARBS FROM ZV_AIZTURETA_FIRMA"), {},
                                          QString(), tr.get());
    tr->commit();
    return d;
}

QString AizturetasFirmasZina(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    db::Query q(c, QStringLiteral("SELECT DARBS, NEREDZ FROM ZV_AIZTURE"), tr.get());
    q.open();
    const QString d = q.eof() ? QString() : q.field(0).asString();
    const bool neredz = !q.eof() && q.field(1).asInt() == 1;
    q.close();
    tr->commit();
    if (d.isEmpty()) return {};
    if (neredz) return AizturetaNeredzotTeksts(d);
    return AizturesTuretajsDzivs(c) ? AizturetaDzivaTeksts(d) : AizturetaFirmaTeksts(d);
}

QString AizturetaFirmaTeksts(const QString& darbs) {
    return TranslateLine(
        QStringLiteral("DarbaSledzene"), QStringLiteral("AizturetaFirma2"),
        QStringLiteral(
            "%1 netika pabeigta: tās darba vieta beidza darbu tās vidū (programma tika "
            "pārtraukta, pazuda strāva vai dators). Līdz tās beigām nevienā darba vietā netiek "
            "saglabāti, laboti vai dzēsti dokumenti, kas maina preču atlikumus (saņemšanas, "
            "izrakstīšanas, pārvietošanas un atgriešanas pavadzīmes, inventarizācijas un "
            "pārcenošanas akti), pasūtījumi, apmaksas un klientu sākuma atlikumi, un netiek dzēsti "
            "klienti. To beidz administrators, palaižot datu attīrīšanu vēlreiz uz to pašu datumu "
            "(Serviss → Datu kopēšana ar attīrīšanu) līdz tās beigām: ja tas neesat jūs, "
            "pasakiet to viņam."),
        {DarbaNosaukumaTeksts(darbs)});
}

QString AizturetaDzivaTeksts(const QString& darbs) {
    return TranslateLine(
        QStringLiteral("DarbaSledzene"), QStringLiteral("AizturetaDziva2"),
        QStringLiteral(
            "%1 vēl notiek citā darba vietā, bet šī darba vieta tās savienojumu ar datu bāzi "
            "neredz, tāpēc līdz tās beigām šeit netiek saglabāti, laboti vai dzēsti dokumenti, kas "
            "maina preču atlikumus (saņemšanas, izrakstīšanas, pārvietošanas un atgriešanas "
            "pavadzīmes, inventarizācijas un pārcenošanas akti), pasūtījumi, apmaksas un klientu "
            "sākuma atlikumi, un netiek dzēsti klienti. Pagaidiet, līdz tā beigsies."),
        {DarbaNosaukumaTeksts(darbs)});
}

QString AizturetaNeredzotTeksts(const QString& darbs) {
    return TranslateLine(
        QStringLiteral("DarbaSledzene"), QStringLiteral("AizturetaNeredzot2"),
        QStringLiteral(
            "%1 netika pabeigta vai vēl notiek citā darba vietā: šīs darba vietas datu bāzes "
            "lietotājs neredz citu lietotāju savienojumus ar datu bāzi un nevar zināt, vai tās darba "
            "vieta vēl strādā, tāpēc līdz tās beigām šeit netiek saglabāti, laboti vai dzēsti "
            "dokumenti, kas maina preču atlikumus (saņemšanas, izrakstīšanas, pārvietošanas un "
            "atgriešanas pavadzīmes, inventarizācijas un pārcenošanas akti), pasūtījumi, apmaksas "
            "un klientu sākuma atlikumi, un netiek dzēsti klienti. Ja tā nenotiek nevienā darba "
            "vietā, to beidz administrators, palaižot datu attīrīšanu vēlreiz uz to pašu datumu "
            "(Serviss → Datu kopēšana ar attīrīšanu) līdz tās beigām: ja tas neesat jūs, "
            "pasakiet to viņam."),
        {DarbaNosaukumaTeksts(darbs)});
}

namespace {

// The run named by the database's refusal of a write because a run holds the firm, in the engine's words
// `teksts` (or a message holding them), or empty for any other failure.
QString AizturetasFirmasDarbs(const QString& teksts) {
    if (!teksts.contains(QLatin1String("ZV_FIRMA_AIZTURETA"))) return {};
    // the run as the engine's refusal names it: its words begin with the run's name
    const QStringList rindas = teksts.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < rindas.size(); ++i)
        if (rindas[i].contains(QLatin1String("ZV_FIRMA_AIZTURETA"))) {
            QString t = rindas[i + 1].trimmed();
            if (t.startsWith(QLatin1Char('-'))) t.remove(0, 1);
            t = t.section(QStringLiteral(" netika pabeigta"), 0, 0).trimmed();
            if (!t.isEmpty()) return t;
        }
    return QStringLiteral("Datu attīrīšana");
}

} // namespace

QString AizturetasFirmasVardi(db::Connection& c, const QString& kluda) {
    const QString darbs = AizturetasFirmasDarbs(kluda);
    if (darbs.isEmpty()) return {};
    // as the hold stands now, in the words the login gives it
    QString zina;
    try {
        zina = AizturetasFirmasZina(c);
    } catch (const db::Error&) {
        // the refusal's own words still say it
    }
    if (!zina.isEmpty()) return zina;
    // the hold ended meanwhile: the refusal's words say which of the two held, a dead run or one this
    // user cannot see
    return kluda.contains(QStringLiteral(" netika pabeigta vai vēl notiek")) ? AizturetaNeredzotTeksts(darbs)
                                                                             : AizturetaFirmaTeksts(darbs);
}

QString AizturetasFirmasVardi(db::Connection& c, const db::Error& e) {
    if (!e.isOwnException()) return {};
    return AizturetasFirmasVardi(c, e.detail());
}

void AizturetasFirmasAtteikums(db::Connection& c, const db::Error& e) {
    if (const QString vardi = AizturetasFirmasVardi(c, e); !vardi.isEmpty()) throw DarbsAiznemts(vardi);
}
