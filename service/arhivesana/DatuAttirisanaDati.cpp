#include "service/arhivesana/DatuAttirisanaDati.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/IndeksuPilnums.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/Cenas.h"
#include "common/stock/KustibasKopa.h"
#include "common/stock/KustibuSalocisana.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/core/PrivateFile.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Document headers by the date that decides their age, with their lines.
struct Dokumenti {
    const char* galva;
    const char* datums;
    const char* rindas[2];
    const char* saite;
    const char* zurnals[2]; // the log lines of the lines' and the headers' steps
};
const Dokumenti kDokumenti[] = {
    {"O_PAVADZ",
     "DAT_SANEM",
     {"O_PRECE", nullptr},
     "ISPAVADZ",
     {"Dzēšu saņemtās zovade", "Dzēšu saņemtās pavadzīmes"}},
    {"O_PARPAV",
     "DATUMS",
     {"O_PARPRC", nullptr},
     "ISPARVPAV",
     {"Dzēšu pārvietotās zovade", "Dzēšu pārvietošanas pavadzīmes"}},
    {"O_ATGPAV",
     "DATUMS",
     {"O_ATGPRC", "O_ATGSADAL"},
     "ISATGPAV",
     {"Dzēšu atgrieztās zovade", "Dzēšu atgriešanas pavadzīmes"}},
    {"O_PAVOUT",
     "DATUMS",
     {"O_PRCOUT", nullptr},
     "ISPAVOUT",
     {"Dzēšu izrakstītās zovade", "Dzēšu aizrakstīšanas pavadzīmes"}},
    {"O_PRATL_PAV",
     "DATUMS",
     {"O_PRATL_PRC", "O_PRATL_3D"},
     "ISPRATLPAV",
     {"Dzēšu atlikumu zovade", "Dzēšu atlikumu pavadzīmes"}},
    {"O_PARCPV",
     "DATUMS",
     {"O_PARCPR", nullptr},
     "ISPARCPV",
     {"Dzēšu pārcenošanas zovade", "Dzēšu pārcenošanas aktus"}},
    {"O_APMAKS",
     "APMAKS_DAT",
     {"O_APMPAV", nullptr},
     "ISAPMAKS",
     {"Dzēšu apmaksas (detaļas)", "Dzēšu apmaksas"}},
    {"O_PASPAV",
     "DATUMS",
     {"O_PASPRC", nullptr},
     "ISPASPAV",
     {"Dzēšu pasūtījumus (detaļas)", "Dzēšu pasūtījumus"}},
};

// A line of the run's log in the session's language.
QString zl(const char* atslega, const char* lv, const QStringList& vertibas = {}) {
    return TranslateLine(QStringLiteral("DatuAttirisana"), QLatin1String(atslega), QString::fromUtf8(lv),
                         vertibas);
}

class Protokols {
public:
    Protokols(const QString& fails, ui::IProgress& p) : m_f(fails), m_p(p) {}
    void operator()(const QString& teksts) {
        m_p.line(teksts);
        if (m_f.fileName().isEmpty()) return;
        if (!m_f.isOpen() && !m_f.open(QIODevice::Append | QIODevice::Text)) return;
        const QDateTime t = core::now();
        m_f.write((t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss ")) + teksts + QLatin1Char('\n')).toUtf8());
        m_f.flush();
    }

private:
    QFile m_f;
    ui::IProgress& m_p;
};

// The opening lines' cost: the last priced movement into the department before the cut day (a
// shop receives by transfer, so its receipts alone would leave it at 0), else the goods' last one
// into any department; each department's read once for its goods, every department's a range of goods
// keys at a time when a goods item of the range first needs it (over every goods item at once the read
// went a quarter of a minute at full size without a sign of progress).
class SakumaCenas {
public:
    SakumaCenas(db::Connection& c, const QDate& d) : m_c(c), m_d(d) {}
    void nodala(int n) { m_nodalas = Cenas(n, std::nullopt); }
    double operator()(int prece) {
        const double cena = m_nodalas.value(prece);
        if (cena != 0) return cena;
        const qint64 bloks = qint64(std::floor(double(prece) / kPlatums));
        if (!m_lasiti.contains(bloks)) {
            const qint64 no = bloks * kPlatums;
            const QHash<int, double> c =
                Cenas(0, std::pair<int, int>(
                             int(std::max<qint64>(no, std::numeric_limits<int>::min())),
                             int(std::min<qint64>(no + kPlatums - 1, std::numeric_limits<int>::max()))));
            m_visas.insert(c);
            m_lasiti.insert(bloks);
        }
        return m_visas.value(prece);
    }

private:
    static constexpr qint64 kPlatums = 2000; // goods keys
    QHash<int, double> Cenas(int n, std::optional<std::pair<int, int>> preces) {
        return PedejasIepirkumaCenas(m_c, n, QStringLiteral("CENA*(1+ATLAIDE/100)"), QStringLiteral("CENA"),
                                     m_d.addDays(-1), preces);
    }
    db::Connection& m_c;
    QDate m_d;
    QHash<int, double> m_nodalas, m_visas;
    QSet<qint64> m_lasiti;
};

// The opening lines, a block of them a statement: a statement per line was a third of carrying the
// stock forward at full size. Each value is bound by name; blocks of one size share one text.
class SakumaRindas {
public:
    explicit SakumaRindas(db::Connection& c) : m_c(c) {}
    void pievienot(int galva, int prece, double cena, double daudzums, double nodoklis, double pardCena) {
        m_rindas.push_back({galva, prece, cena, daudzums, nodoklis, pardCena});
        if (m_rindas.size() == kBloks) ierakstit();
    }
    // Writes the lines still held; before their ledger rows are written.
    void ierakstit() {
        if (m_rindas.empty()) return;
        QStringList rindas;
        db::Params p;
        for (size_t i = 0; i < m_rindas.size(); ++i) {
            const Rinda& r = m_rindas[i];
            const auto vertiba = [&](const char* vards, const char* tips, const db::Value& v) {
                const QString n = QLatin1String(vards) + QString::number(i);
                p.set(n, v);
                return QStringLiteral("CAST(:%1 AS %2)").arg(n, QLatin1String(tips));
            };
            rindas << QStringLiteral("SELECT %1, %2, 1, %3, %4, %5, 0, %6 FROM RDB$DATABASE")
                          .arg(vertiba("H", "INTEGER", r.galva), vertiba("P", "INTEGER", r.prece),
                               vertiba("C", "DOUBLE PRECISION", r.cena),
                               vertiba("Q", "DOUBLE PRECISION", r.daudzums),
                               vertiba("V", "DOUBLE PRECISION", r.nodoklis),
                               vertiba("PC", "DOUBLE PRECISION", r.pardCena));
        }
        db::Query q(m_c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, CENA, DAUDZUMS, "
                                        "NODOKLIS, ATLAIDE, PARD_CENA) ") +
                             rindas.join(QStringLiteral(" UNION ALL ")));
        q.setParams(p);
        q.exec();
        m_rindas.clear();
    }

private:
    // well inside the engine's limits on a statement's inputs
    static constexpr size_t kBloks = 32;
    struct Rinda {
        int galva, prece;
        double cena, daudzums, nodoklis, pardCena;
    };
    db::Connection& m_c;
    std::vector<Rinda> m_rindas;
};

QDateTime Diena(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

int ProjektuSaitesPirms(db::Connection& c, const QDate& datums) {
    int n = 0;
    // the tables and date columns come from the fixed list of documents the run deletes
    for (const Dokumenti& k : kDokumenti) {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM I JOIN %1 H ON H.ISN = I.ISTABULA "
                                      "WHERE I.TABULA = :T AND H.%2 < :D")
                           .arg(QLatin1String(k.galva), QLatin1String(k.datums)));
        q.setParam(u"T", QString::fromLatin1(k.galva));
        q.setParam(u"D", Diena(datums));
        q.open();
        n += q.field(0).asInt();
    }
    return n;
}

QString AttirisanasKopijasFails(const QString& izvadesMape, const QString& arhivs) {
    QString v = QFileInfo(arhivs).fileName();
    const int p = v.indexOf(QLatin1Char('.'));
    if (p >= 0) v = v.left(p);
    v = DrossArhivaVards(v);
    if (v.isEmpty()) v = QStringLiteral("ATTIRISANA");
    return QDir(izvadesMape).filePath(v + QStringLiteral(".CPY"));
}

QString AttirisanasKopijasVieta(const QString& datuBaze, const QString& lauks) {
    const QString t = lauks.trimmed();
    if (t.isEmpty() || db::isRemotePath(t)) return t;
    if (!db::isRemotePath(datuBaze)) return QFileInfo(t).absoluteFilePath();
    const db::ServerAddress s = db::serverAddress(datuBaze);
    return QStringLiteral("%1/%2:%3").arg(s.host).arg(s.port).arg(QDir::fromNativeSeparators(t));
}

bool AttirisanasKopijaIr(const db::ConnectParams& p, const QString& vieta) {
    if (vieta.isEmpty()) return false;
    if (!db::isRemotePath(vieta)) return QFileInfo::exists(vieta);
    db::ConnectParams a = p;
    a.database = vieta;
    try {
        db::Connection::attach(a);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The verbose switch (-v, -verbose, -verify and their short forms): the tool refuses it with a backup
// streamed through its standard output, which would carry the lines with the data.
QStringList BezVerbose(QStringList o) {
    o.removeIf([](const QString& v) {
        const QString m = v.toLower();
        return m.size() >= 2 && m.startsWith(QLatin1String("-v")) &&
               (QStringLiteral("-verbose").startsWith(m) || QStringLiteral("-verify").startsWith(m));
    });
    return o;
}

} // namespace

QString VeidotAttirisanasKopiju(const AttirisanasKopija& k, ui::IProgress& progress) {
    for (const GbakKomanda* g : {&k.kopija, &k.atjaunosana})
        if (g->riks.isEmpty() || !QFileInfo(g->riks).isFile())
            return QStringLiteral("Datu bāzes kopēšanas rīks gbak nav atrasts.");
    proc::RunOptions o;
    o.env = {{QStringLiteral("ISC_USER"), k.lietotajs.isEmpty() ? QStringLiteral("SYSDBA") : k.lietotajs}};
    if (!k.parole.isEmpty()) o.env.append({QStringLiteral("ISC_PASSWORD"), k.parole});
    o.stop = [&progress] {
        ui::pump();
        return progress.cancelled();
    };
    if (db::isRemotePath(k.datuBaze)) {
        const db::ServerAddress d = db::serverAddress(k.datuBaze);
        const db::ServerAddress a = db::serverAddress(AttirisanasKopijasVieta(k.datuBaze, k.arhivs));
        // the server makes the copy beside the database, where its own user may read it back
        if (a.host != d.host || a.port != d.port)
            return QStringLiteral("Datu kopijai jābūt tajā pašā serverī %1, kur datu bāze.").arg(d.host);
        db::ConnectParams p;
        p.database = QStringLiteral("%1/%2:%3").arg(a.host).arg(a.port).arg(a.path);
        p.user = k.lietotajs;
        p.password = k.parole;
        if (AttirisanasKopijaIr(p, p.database)) return QStringLiteral("Šāds datu kopijas fails jau eksistē.");
        const QString pakalpojums = QStringLiteral("%1/%2:service_mgr").arg(d.host).arg(d.port);
        const proc::RunResult r =
            proc::runPiped(k.kopija.riks,
                           BezVerbose(k.kopija.opcijas)
                               << QStringLiteral("-se") << pakalpojums << d.path << QStringLiteral("stdout"),
                           k.atjaunosana.riks,
                           BezVerbose(k.atjaunosana.opcijas)
                               << QStringLiteral("-se") << pakalpojums << QStringLiteral("stdin") << a.path,
                           o);
        if (r.stopped) throw core::Cancelled();
        if (!r.started || !r.finished || r.exitCode != 0)
            // the tool's own words name what the server refused; never the password it was handed (the
            // window says that the copy failed, this says why)
            return QStringLiteral("Serveris %1 kopiju neizveidoja: %2")
                .arg(d.host, core::hideSecrets(
                                 QString::fromLocal8Bit(r.err).trimmed().section(QLatin1Char('\n'), 0, 0),
                                 {k.parole}));
        return {};
    }
    if (QFileInfo::exists(k.arhivs)) return QStringLiteral("Šāds datu kopijas fails jau eksistē.");
    // the backup file and the archive database being restored in a folder of this run's own beside the
    // archive, which only the owner may enter and which goes when the copy ends: the database takes the
    // archive's name only when the restore ended well, so a failure, a stop or a kill never leaves half
    // a database in its place or the firm's data readable by others
    // the window says that the copy failed; these say why, the tool's own first line where it gave one
    const core::PrivateSideFolder darba(k.arhivs);
    if (!darba.isValid())
        return QStringLiteral("Blakus failam %1 nevar izveidot darba mapi.")
            .arg(QDir::toNativeSeparators(k.arhivs));
    const QString cpy = AttirisanasKopijasFails(darba.path(), k.arhivs);
    const QString pagaidu = darba.file(QFileInfo(k.arhivs).fileName());
    QString rika;
    const auto skriet = [&](const GbakKomanda& g, const QStringList& faili) {
        const proc::RunResult r = proc::run(g.riks, g.opcijas + faili, o);
        if (r.stopped) throw core::Cancelled();
        rika = core::hideSecrets(QString::fromLocal8Bit(r.err).trimmed().section(QLatin1Char('\n'), 0, 0),
                                 {k.parole});
        return r.started && r.finished && r.exitCode == 0;
    };
    const auto iemesls = [&rika](const QString& teksts) {
        return rika.isEmpty() ? teksts + QLatin1Char('.') : teksts + QStringLiteral(": ") + rika;
    };
    if (!skriet(k.kopija, {k.datuBaze, cpy}))
        return iemesls(QStringLiteral("Rīks gbak neizveidoja rezerves kopiju"));
    if (QFileInfo(cpy).size() == 0) return QStringLiteral("Rīka gbak rezerves kopija ir tukša.");
    if (!skriet(k.atjaunosana, {cpy, pagaidu}))
        return iemesls(QStringLiteral("Rīks gbak neatjaunoja kopiju arhīva failā"));
    if (!core::setPrivatePermissions(pagaidu) || !QFile::rename(pagaidu, k.arhivs))
        return QStringLiteral("Atjaunoto kopiju nevar novietot failā %1.")
            .arg(QDir::toNativeSeparators(k.arhivs));
    return {};
}

QString ParbauditArhivu(db::Connection& darba, const db::ConnectParams& arhivs, const QDate& d, bool svaiga) {
    std::unique_ptr<db::Connection> a;
    try {
        a = db::Connection::attach(arhivs);
    } catch (const std::exception&) {
        return QStringLiteral("Datu kopijas failu nevar atvērt.");
    }
    for (const Dokumenti& k : kDokumenti) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < :D")
                                .arg(QString::fromLatin1(k.galva), QString::fromLatin1(k.datums));
        const int sava = db::scalar<int>(darba, sql, {{"D", Diena(d)}});
        const int arh = db::scalar<int>(*a, sql, {{"D", Diena(d)}});
        if (svaiga ? arh != sava : arh < sava)
            return QStringLiteral("Datu kopijā nav visu dokumentu (%1: %2 no %3).")
                .arg(QString::fromLatin1(k.galva))
                .arg(arh)
                .arg(sava);
    }
    return {};
}

namespace {

// The steps that follow every unit: the ledger's sums of the deleted days, then the current stock's
// recount. A unit's mark undoes theirs, so they follow it again.
const QString kSummas = QStringLiteral("KUSTIBU SUMMAS");
const QString kParrekins = QStringLiteral("TEKATLIKUMI");
// the current stock recounted over every department key by the deletion of the ledger's old days, in
// its units, so the closing recount has nothing left to do
const QString kTekPecDzesanas = QStringLiteral("TEKATLIKUMI PEC DZESANAS");
// the day of a run begun and not yet ended, committed before its first unit
const QString kSakts = QStringLiteral("SAKTS");

// The reduction's done units of one cut day; each mark is written in the transaction of its unit.
class Soli {
public:
    Soli(db::Connection& c, const QDate& d) : m_c(c), m_d(Diena(d)) {}
    bool padarits(const QString& solis) {
        return db::scalar<int>(m_c,
                               QStringLiteral("SELECT COUNT(*) FROM O_ATTIRISANAS_SOLI WHERE DATUMS = :D AND "
                                              "SOLIS = :S"),
                               {{"D", m_d}, {"S", solis}}) > 0;
    }
    void atzimet(const QString& solis, db::Transaction* tr = nullptr) {
        // the steps after this one
        const QStringList beigas{kSummas, kTekPecDzesanas, kParrekins};
        for (const QString& beigu : beigas.mid(beigas.indexOf(solis) + 1)) {
            db::Query d(
                m_c, QStringLiteral("DELETE FROM O_ATTIRISANAS_SOLI WHERE DATUMS = :D AND SOLIS = :S"), tr);
            d.setParams({{"D", m_d}, {"S", beigu}});
            d.exec();
        }
        db::Query q(m_c,
                    QStringLiteral("INSERT INTO O_ATTIRISANAS_SOLI (DATUMS, SOLIS, KOPS) VALUES (:D, :S, "
                                   "CAST('NOW' AS TIMESTAMP))"),
                    tr);
        q.setParams({{"D", m_d}, {"S", solis}});
        q.exec();
    }

private:
    db::Connection& m_c;
    QDateTime m_d;
};

// The ledger rows of department `n`'s opening waybills of day `d` that the ledger lacks yet, written
// while `kopa` holds the lines' triggers aside. A run that deletes takes them in with the department's
// older rows' deletion, in one unit, so the ledger never holds the stock twice (`progress` given: written
// in the older rows that unit deletes, before it deletes the rest); one that keeps the old documents, as it
// carries them.
void SakumaKustibas(db::Connection& c, KustibasKopa& kopa, int n, const QDate& d,
                    ui::IProgress* progress = nullptr) {
    std::vector<int> galvas;
    {
        db::Query q(c,
                    QStringLiteral("SELECT H.ISN FROM O_PAVADZ H WHERE H.ISNODALA = :N AND H.DAT_SANEM = :D "
                                   "AND H.NR_PAVADZ = 'AUTO' AND NOT EXISTS (SELECT 1 FROM O_KUSTIBAS K "
                                   "WHERE K.ISNODALA = :N AND K.DATUMS = :D AND K.VEIDS = 1 AND K.ISDOK = "
                                   "H.ISN) ORDER BY H.ISN"));
        q.setParams({{"N", n}, {"D", Diena(d)}});
        for (q.open(); !q.eof(); q.next())
            galvas.push_back(q.field(0).asInt());
    }
    for (int g : galvas) {
        if (!progress) {
            kopa.SanemtasRindas(g);
            continue;
        }
        // a run of goods keys at a time, each shown and Stop heeded between two (the department's unit
        // then undone): each opening row lands on another old page, so a department's rows in one call
        // went 6-9 s at full size without a sign; the run's width follows the time each one took, aimed
        // well under a second, and starts at the catalogue's next key so a gap between keys costs none
        constexpr qint64 kMerkis = 400; // ms
        qint64 no = std::numeric_limits<int>::min(), platums = 1000;
        QElapsedTimer laiks;
        for (;;) {
            laiks.start();
            const db::Value sakums = db::scalar<db::Value>(
                c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN >= :NO"), {{"NO", no}});
            const qint64 lidz = sakums.isNull() ? std::numeric_limits<int>::max()
                                                : std::min<qint64>(sakums.toInt64() + platums - 1,
                                                                   std::numeric_limits<int>::max());
            kopa.SanemtasRindasVecoVieta(g, int(no), int(lidz));
            if (lidz >= std::numeric_limits<int>::max()) break;
            progress->line(zl("ZSakumaKustibasLidz", "Nodaļa %1: sākuma atlikumu kustības līdz precei %2",
                              {QString::number(n), QString::number(lidz)}),
                           true);
            progress->check();
            no = lidz + 1;
            platums =
                std::clamp<qint64>(platums * kMerkis / std::max<qint64>(laiks.elapsed(), 50),
                                   std::max<qint64>(platums / 4, 1), std::max<qint64>(platums * 3 / 2, 2));
        }
    }
}

// The old versions the deleting units left in the ledger and its sums, collected before units that insert,
// each run of goods keys in a commit of its own: the engine gives a page it frees while collecting to a row
// the same transaction inserts and may write that page before the pointer page that still names it as
// the old table's, so a kill between the two writes left a page two tables claim and a file no one could
// read. The small write makes the commit write the pages out (one that wrote nothing writes none); made
// before the collecting, its row takes no page the collecting frees. A run reads each table's rows of its
// goods keys through the table's goods index (every row has its goods key, a deleted one its entry until
// it is collected), shown and Stop heeded between two runs: one walk of a whole table went minutes at full
// size without a sign. Each run starts at the catalogue's next key, so a gap between keys costs none; the
// first takes every key before it and the last every key after the catalogue's (goods since removed). The
// run's width follows the time each one took, aimed well under a second.
void SavaktVecasVersijas(db::Connection& c, const QDate& d, ui::IProgress& progress) {
    constexpr qint64 kMerkis = 400; // ms
    qint64 no = std::numeric_limits<int>::min(), platums = 100;
    QElapsedTimer laiks;
    for (;;) {
        progress.check();
        laiks.start();
        auto tr = c.newTransaction(db::Transaction::Kind::Snapshot);
        db::SaveScope save(*tr);
        db::Query q(c,
                    QStringLiteral("UPDATE OR INSERT INTO O_ATTIRISANAS_SOLI (DATUMS, SOLIS, KOPS) VALUES "
                                   "(:D, 'SAVAKTS', CAST('NOW' AS TIMESTAMP)) MATCHING (DATUMS, SOLIS)"),
                    tr.get());
        q.setParams({{"D", Diena(d)}});
        q.exec();
        const db::Value sakums =
            db::scalar<db::Value>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN >= :NO"),
                                  {{"NO", no}}, db::Value(), tr.get());
        const qint64 lidz = sakums.isNull() ? std::numeric_limits<int>::max()
                                            : std::min<qint64>(sakums.toInt64() + platums - 1,
                                                               std::numeric_limits<int>::max());
        for (const char* tabula : {"O_KUSTIBAS", "O_KUSTIBU_MENESI", "O_KUSTIBU_GADI", "O_KUSTIBU_LIDZ"})
            db::scalar<qint64>(c,
                               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISPRECE BETWEEN :NO AND :LIDZ")
                                   .arg(QString::fromLatin1(tabula)),
                               {{"NO", no}, {"LIDZ", lidz}}, 0, tr.get());
        save.commit();
        tr->commit();
        progress.line(sakums.isNull()
                          ? zl("ZVersijasBeigas", "Savācu dzēsto rindu vecās versijas: līdz pēdējai precei")
                          : zl("ZVersijasLidz", "Savācu dzēsto rindu vecās versijas: līdz precei %1",
                               {QString::number(lidz)}),
                      true);
        if (lidz >= std::numeric_limits<int>::max()) return;
        no = lidz + 1;
        platums = std::clamp<qint64>(platums * kMerkis / std::max<qint64>(laiks.elapsed(), 50),
                                     std::max<qint64>(platums / 4, 1), std::max<qint64>(platums * 3 / 2, 2));
    }
}

// Once deleting has begun (in this run or one killed before): the ledger rows of the deleted days, a
// department at a time through the ledger's department index, then their month and year sums as the
// ledger's rebuild has them, in a snapshot of its own so that a sum another workstation saves meanwhile
// is neither counted nor removed. The deleted lines' triggers stood aside for it.
void DzestKustibas(db::Connection& c, Soli& soli, const QDate& d, Protokols& log, ui::IProgress& progress) {
    log(zl("ZDzesuKustibas", "Dzēšu noliktavas kustības līdz %1",
           {d.toString(QStringLiteral("dd.MM.yyyy"))}));
    // the current stock's department keys up to each department's, from the one before it on, so that
    // every key is in one unit, the firm's recount's ranges; the next department from the next key on, as
    // "> :N" walked every row of the department just deleted, collecting them, seconds without a sign
    qint64 tekNo = std::numeric_limits<int>::min();
    for (db::Value n = db::scalar<db::Value>(c, QStringLiteral("SELECT MIN(ISNODALA) FROM O_KUSTIBAS"));
         !n.isNull(); n = db::scalar<db::Value>(
                          c, QStringLiteral("SELECT MIN(ISNODALA) FROM O_KUSTIBAS WHERE ISNODALA >= :N"),
                          {{"N", n.toInt64() + 1}})) {
        progress.check();
        db::SaveScope save(c);
        int dzesti = 0;
        {
            // a span of days at a time, each shown and Stop heeded between two (the department's unit then
            // undone): once the engine collects what the run deleted before, a department's rows in one
            // statement went 8-13 s at full size without a sign of progress
            KustibasKopa kopa(c);
            // the opening lines take the place of the rows deleted, written in those rows before the rest
            // go: a unit that inserted them left, killed, rows every index reached and the pages did not
            SakumaKustibas(c, kopa, n.toInt(), d, &progress);
            constexpr qint64 kMerkis = 400; // ms
            const QDateTime lidz = Diena(d);
            QDateTime no = db::scalar<QDateTime>(
                c, QStringLiteral("SELECT MIN(DATUMS) FROM O_KUSTIBAS WHERE ISNODALA = :N AND DATUMS < :D"),
                {{"N", n}, {"D", lidz}});
            qint64 dienas = 31;
            QElapsedTimer laiks;
            while (no.isValid() && no < lidz) {
                laiks.start();
                const QDateTime lidzDienai = std::min(no.addDays(dienas), lidz);
                dzesti += kopa.DzestPirms(n.toInt(), lidzDienai, no);
                progress.line(zl("ZNodalaLidz", "Nodaļa %1: %2 kustības līdz %3",
                                 {QString::number(n.toInt64()), QString::number(dzesti),
                                  lidzDienai.toString(QStringLiteral("dd.MM.yyyy"))}),
                              true);
                progress.check();
                no = lidzDienai;
                dienas =
                    std::clamp<qint64>(dienas * kMerkis / std::max<qint64>(laiks.elapsed(), 50),
                                       std::max<qint64>(dienas / 4, 1), std::max<qint64>(dienas * 3 / 2, 2));
            }
        }
        // shown and Stop heeded before the recount too: the two went over 2 s at full size as one wait
        progress.line(zl("ZNodalaParrekins", "Nodaļa %1: %2 kustības, pārrēķinu tekošos atlikumus",
                         {QString::number(n.toInt64()), QString::number(dzesti)}),
                      true);
        progress.check();
        // the department's stock as its ledger now stands, in the same unit: the deleted days' rows go
        // with the old documents' share of it
        TekAtlikumiNodalam(c, c.shared(), int(tekNo), n.toInt());
        save.commit();
        tekNo = n.toInt64() + 1;
        progress.line(
            zl("ZNodala", "Nodaļa %1: %2 kustības", {QString::number(n.toInt64()), QString::number(dzesti)}),
            true);
    }
    if (tekNo <= std::numeric_limits<int>::max()) {
        progress.check();
        db::SaveScope save(c);
        TekAtlikumiNodalam(c, c.shared(), int(tekNo), std::numeric_limits<int>::max());
        save.commit();
    }
    progress.check();
    log(zl("ZParrekinuSummas", "Pārrēķinu noliktavas kustību summas"));
    SavaktVecasVersijas(c, d, progress);
    // a run of goods keys a unit, each in a snapshot of its own; a run done again changes nothing, so a run
    // killed half-way starts from the first key again; the run's width follows the time each one took,
    // aimed well under a second
    constexpr qint64 kMerkis = 400; // ms
    qint64 no = std::numeric_limits<int>::min(), platums = 1000;
    QElapsedTimer laiks;
    for (;;) {
        progress.check();
        auto tr = c.newTransaction(db::Transaction::Kind::Snapshot);
        db::SaveScope save(*tr);
        const std::optional<qint64> sakums =
            no > std::numeric_limits<int>::max() ? std::nullopt : NakamaSummuPrece(c, *tr, no);
        if (!sakums) {
            soli.atzimet(kSummas, tr.get());
            soli.atzimet(kTekPecDzesanas, tr.get());
            save.commit();
            tr->commit();
            break;
        }
        const qint64 lidz = std::min<qint64>(*sakums + platums - 1, std::numeric_limits<int>::max());
        laiks.start();
        db::Query q(c, QStringLiteral("EXECUTE PROCEDURE ZV_KUSTIBU_SUMMAS_PIRMS_PRECEM(:D, :NO, :LIDZ)"),
                    tr.get());
        q.setParams({{"D", Diena(d)}, {"NO", *sakums}, {"LIDZ", lidz}});
        q.exec();
        save.commit();
        tr->commit();
        progress.line(
            zl("ZSummasLidz", "Pārrēķinu noliktavas kustību summas: līdz precei %1", {QString::number(lidz)}),
            true);
        no = lidz + 1;
        platums = std::clamp<qint64>(platums * kMerkis / std::max<qint64>(laiks.elapsed(), 50),
                                     std::max<qint64>(platums / 4, 1), std::max<qint64>(platums * 3 / 2, 2));
    }
}

// Documents deleted per unit: a kill undoes at most one lot.
constexpr int kDzesamiVienaReize = 200;

} // namespace

QStringList AttirisanasTabulas() {
    QStringList t = KrajumaTabulas();
    for (const Dokumenti& k : kDokumenti) {
        t << QString::fromLatin1(k.galva);
        for (const char* r : k.rindas)
            if (r) t << QString::fromLatin1(r);
    }
    t << QStringLiteral("N_KLIENT") << QStringLiteral("O_ATTIRISANAS_SOLI");
    return t;
}

QString NepabeigtasAttirisanasVards(const QDate& d) {
    // stored with the lock's row, as the jobs' own names are
    return QStringLiteral("Datu attīrīšana uz %1").arg(d.toString(QStringLiteral("dd.MM.yyyy")));
}

QString CitaAttirisanasDiena(const QDate& nepabeigta) {
    return TranslateLine(
        QStringLiteral("DatuAttirisana"), QStringLiteral("NepabeigtaDiena2"),
        QStringLiteral("Datu attīrīšana uz %1 nav pabeigta: vispirms pabeidziet to, palaižot "
                       "procesu uz to pašu datumu."),
        {nepabeigta.toString(QStringLiteral("dd.MM.yyyy"))});
}

QDate NepabeigtasAttirisanasDiena(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const QDateTime d = db::scalar<QDateTime>(
        c,
        QStringLiteral("SELECT FIRST 1 DATUMS FROM O_ATTIRISANAS_SOLI WHERE SOLIS = :S ORDER BY KOPS DESC"),
        {{"S", kSakts}}, QDateTime(), tr.get());
    tr->commit();
    return d.date();
}

QString NepabeigtasAttirisanasKopija(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const QString k = db::scalar<QString>(
        c, QStringLiteral("SELECT KOPIJA FROM O_DARBU_TURETAJI WHERE VEIDS = :V AND NEPABEIGTS = 1"),
        {{"V", DarbaVeidi::DatuAttirisana}}, QString(), tr.get());
    tr->commit();
    return k;
}

QString NepabeigtasAttirisanasDators(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    const QString k =
        db::scalar<QString>(c, QStringLiteral("SELECT DARBA_VIETA FROM O_DARBU_TURETAJI WHERE VEIDS = :V"),
                            {{"V", DarbaVeidi::DatuAttirisana}}, QString(), tr.get());
    tr->commit();
    return k.trimmed();
}

QString NepabeigtasKopijasNav(const QString& kopija, const QString& dators) {
    return TranslateLine(
        QStringLiteral("DatuAttirisana"), QStringLiteral("NepabeigtaKopijaNav"),
        QStringLiteral("Datu kopija, kas izveidota pirms nepabeigtās datu attīrīšanas, ir %1, "
                       "un šeit tā nav atrodama. Palaidiet datu attīrīšanu tur, kur kopija ir "
                       "pieejama, vai ierakstiet ceļu, kur tā ir: jauna kopija tagad saturētu "
                       "daļēji attīrītus datus."),
        {KopijasVieta(kopija, dators)});
}

void Attirit(db::Connection& c, const Lietotajs& l, const AttirisanasParametri& p,
             const QString& zurnalaFails, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::DatuAttirisana, Darbiba::Labot);
    if (p.dzest) PrasitTiesibas(l, RakstitajaVeids::DatuAttirisana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    DarbaSledzene slegs(c, lietotajs, DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"), true);
    const QDate d = p.datums;
    // an unfinished run's units hold its day's stock: only a run of that day finishes it
    if (slegs.bijaNepabeigts()) {
        const QDate bija = NepabeigtasAttirisanasDiena(c);
        if (bija.isValid() && bija != d) throw core::Error(CitaAttirisanasDiena(bija));
        // a killed run's units are collected by whoever reads them next, and the engine has left rows of
        // such a unit that one index of a table reaches and another, or the table's pages, does not,
        // which no sweep ends: each unit again finds the rows it deletes and rewrites by key through those
        // indexes, and the rows it passed over came back beside its new ones (the current stock twice)
        PrasitPilnusIndeksus(c, AttirisanasTabulas(), QStringLiteral("Datu attīrīšana"), &progress);
    }
    {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        db::Query q(
            c,
            QStringLiteral("UPDATE OR INSERT INTO O_ATTIRISANAS_SOLI (DATUMS, SOLIS, KOPS) VALUES (:D, "
                           ":S, CAST('NOW' AS TIMESTAMP)) MATCHING (DATUMS, SOLIS)"),
            tr.get());
        q.setParams({{"D", Diena(d)}, {"S", kSakts}});
        q.exec();
    }
    // a run killed or stopped from here on is named, with its day, to every workstation until one runs
    // to its end: a stop between two units leaves the firm as half-reduced as a kill does
    // and a run whose workstation dies leaves units the engine collects only as they are next read:
    // nothing moves stock over them until a run of that day ends
    slegs.aizturetNogalinot();
    slegs.atzimetSakumu(p.kopija, NepabeigtasAttirisanasVards(d));
    slegs.nepabeigtsArApturot();
    KustibuSummasSalocitVelak velak(c);
    Protokols log(zurnalaFails, progress);
    Soli soli(c, d);
    const int cena = std::clamp(p.pardCenasNr, 1, 13);
    log(zl("ZSakums", "************** SĀKU PROCESU ****************"));
    log(zl("ZPreces", "Preču atlikumi    :") + (p.preces ? QStringLiteral("-1") : QStringLiteral("0")));
    log(zl("ZKlienti", "Klientu atlikumi  :") + (p.klienti ? QStringLiteral("-1") : QStringLiteral("0")));
    log(zl("ZDzesana", "Dzēšana           :") + (p.dzest ? QStringLiteral("-1") : QStringLiteral("0")));
    log(zl("ZIepCena", "Iepirkuma cena    :") + (p.iepCena == 1 ? zl("ZVidejas", "Vidējās iepirkuma cenās")
                                                                : zl("ZPedejas", "Pēdējās iepirkuma cenās")));
    log(zl("ZPardCena", "Pārdošanas cena   :") + QString::number(cena));

    if (p.preces) {
        log(zl("ZSanemsana", "Sāku likt datus saņemšanā"));
        // read once: the line below is logged for every goods item
        const QString precesRinda = zl("ZPrece", "Nodaļa %1/%2 Prece %3/%4");
        std::vector<std::pair<int, QString>> nodalas;
        {
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                nodalas.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
        }
        SakumaCenas sakumaCenas(c, d);
        for (size_t i = 0; i < nodalas.size(); ++i) {
            progress.check();
            const auto& [nodala, nos] = nodalas[i];
            const QString solis = QStringLiteral("NODALA %1").arg(nodala);
            // once old documents are deleted the stock before the day no longer reads true: a
            // department is carried only before any deletion, and only once
            if (soli.padarits(solis) || soli.padarits(QStringLiteral("DZEST"))) {
                log(zl("ZJauIevietota", "NODAĻA %1 Jau ir ievietota saņemšanā", {nos}));
                if (!p.dzest) {
                    // carried by a run that was to delete: its lines join the ledger now
                    db::SaveScope save(c);
                    {
                        KustibasKopa kopa(c);
                        SakumaKustibas(c, kopa, nodala, d);
                    }
                    TekAtlikumiNodalam(c, c.shared(), nodala, nodala);
                    save.commit();
                }
                continue;
            }
            const db::Params atrast{{"D", Diena(d)}, {"N", nodala}};
            struct Rinda {
                int prece;
                double daudzums, pardCena, nodoklis;
            };
            std::vector<Rinda> rindas;
            {
                db::Query q(
                    c, QStringLiteral("SELECT ATL.ISPRECE, SUM(ATL.DAUDZUMS), K.PARDCENA%1, K.NODOKLIS FROM "
                                      "ATLSARNODALA(:N, :D1) ATL JOIN N_KLPREC K ON K.ISN = ATL.ISPRECE "
                                      "GROUP BY ATL.ISPRECE, K.PARDCENA%1, K.NODOKLIS ORDER BY ATL.ISPRECE")
                           .arg(cena));
                q.setParams({{"N", nodala}, {"D1", Diena(d.addDays(-1))}});
                // a department's stock list is read whole before its first line is carried: Stop stays
                // within reach while it comes
                for (q.open(); !q.eof(); q.next()) {
                    rindas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                                      q.field(3).asDouble()});
                    if (rindas.size() % 1000 == 0) progress.check();
                }
            }
            progress.check();
            if (p.iepCena != 1) sakumaCenas.nodala(nodala);
            db::SaveScope save(c);
            rakstitaji::SummasVelak summas(c);
            {
                // the lines a block at a time, their ledger rows and sums by set once they are all in
                KustibasKopa kopa(c);
                std::vector<int> galvas;
                SakumaRindas l(c);
                QStringList slani;
                for (size_t j = 0; j < rindas.size(); ++j) {
                    log(FillPlaces(precesRinda, {QString::number(i + 1), QString::number(nodalas.size()),
                                                 QString::number(j + 1), QString::number(rindas.size())}));
                    if (j % 1000 == 999) progress.check();
                    // the first header holds rows 1 to 9999, each further one 10000
                    if (j == 0 || (j + 1) % 10000 == 0) {
                        db::Query h(c,
                                    QStringLiteral(
                                        "INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, "
                                        "ISNODALA, NELEGALIZ, QUIVO_EXPORT, APMAKS_SUM, ATGPRECSUM, "
                                        "ISAGENTS) VALUES (:D, :D, 'AUTO', 1, :N, 'F', 'F', 0, 0, 1) "
                                        "RETURNING ISN"));
                        h.setParams(atrast);
                        h.exec();
                        galvas.push_back(h.field(0).asInt());
                    }
                    const Rinda& r = rindas[j];
                    if (!(std::abs(r.daudzums) > 0.00001)) continue;
                    const double iep = p.iepCena == 1
                                           ? InventarizacijasCena(c, r.prece, nodala, slani, d.addDays(-1),
                                                                  r.daudzums, r.daudzums, 0)
                                           : sakumaCenas(r.prece);
                    l.pievienot(galvas.back(), r.prece, iep, r.daudzums, r.nodoklis, r.pardCena);
                    summas.Pievienot(QStringLiteral("O_PRECE"), galvas.back());
                }
                l.ierakstit();
                // a run that deletes takes them into the ledger with the older rows' deletion: until then
                // the older documents hold the department's stock, whichever unit a stop or kill ends
                if (!p.dzest)
                    for (int g : galvas) {
                        progress.check();
                        kopa.SanemtasRindas(g);
                    }
            }
            progress.check();
            // nothing to carry: no header either
            if (!rindas.empty()) summas.Aprekinat();
            // a run that keeps the old documents: the department's stock with its opening lines, in their
            // unit; one that deletes them leaves the stock as the ledger stands, which the clerks sell
            // from meanwhile, since the stock's recount from the documents would count the day's stock
            // twice until the older ones are gone
            if (!p.dzest) TekAtlikumiNodalam(c, c.shared(), nodala, nodala);
            soli.atzimet(solis);
            save.commit();
        }
    }

    if (p.klienti && !soli.padarits(QStringLiteral("KLIENTI"))) {
        log(zl("ZKlientuAtlikumi", "Apstrādāju klientu atlikumus"));
        std::vector<std::pair<int, QString>> klienti;
        {
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS, ISN"));
            for (q.open(); !q.eof(); q.next())
                klienti.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
        }
        // all balances first, read grouped as the reports read them, then written as one unit; each is
        // the balance at the close of the day before the cut and dated so, so a period from the cut day
        // on opens with it and still counts its own documents of the cut day
        std::vector<qint64> keys;
        for (const auto& [k, nos] : klienti) {
            log(nos);
            keys.push_back(k);
        }
        progress.check();
        const QDate pirms = d.addDays(-1);
        const QHash<qint64, double> b = KlientuBilances(c, keys, false, db::Condition(), Diena(pirms));
        db::SaveScope save(c);
        for (size_t i = 0; i < klienti.size(); ++i) {
            // Stop undoes the unit's balances written so far with it
            if (i % 50 == 49) progress.check();
            db::Query u(
                c, QStringLiteral(
                       "UPDATE N_KLIENT SET SAKATLSUM = :S, SAKATLDAT = :D, SAKATLAPM = 0 WHERE ISN = :K"));
            u.setParams({{"S", b.value(keys[i])}, {"D", Diena(pirms)}, {"K", klienti[i].first}});
            u.exec();
        }
        progress.check();
        soli.atzimet(QStringLiteral("KLIENTI"));
        save.commit();
    }

    if (p.dzest) {
        // the first deletion's unit closes the carrying of stock for good
        bool sakta = soli.padarits(QStringLiteral("DZEST"));
        for (const Dokumenti& k : kDokumenti) {
            progress.check();
            const QString galva = QString::fromLatin1(k.galva);
            const QString solis = QStringLiteral("DZEST ") + galva;
            if (soli.padarits(solis)) continue;
            for (int z : {0, 1})
                log(TranslateLine(QStringLiteral("DatuAttirisana"),
                                  QStringLiteral("ZDzest%1_%2").arg(galva).arg(z + 1),
                                  QString::fromUtf8(k.zurnals[z])));
            // a kind's documents a few hundred at a time, each lot with its lines as one unit; the
            // kind's mark goes with its last lot; the bar moves with each lot
            progress.setRange(db::scalar<int>(c,
                                              QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < :D")
                                                  .arg(galva, QString::fromLatin1(k.datums)),
                                              {{"D", Diena(d)}}));
            // each lot from the key after the last one's on: the rows the run deleted stay in the key's
            // index until their versions are collected, and a walk from its start passed over them all
            int no = std::numeric_limits<int>::min();
            for (;;) {
                progress.check();
                std::vector<db::Value> galvas;
                {
                    db::Query q(c,
                                QStringLiteral(
                                    "SELECT FIRST %3 ISN FROM %1 WHERE ISN >= :NO AND %2 < :D ORDER BY ISN")
                                    .arg(galva, QString::fromLatin1(k.datums))
                                    .arg(kDzesamiVienaReize));
                    q.setParams({{"NO", no}, {"D", Diena(d)}});
                    for (q.open(); !q.eof(); q.next())
                        galvas.push_back(q.field(0).asInt());
                }
                if (!galvas.empty())
                    no = int(std::min<qint64>(galvas.back().toInt64() + 1, std::numeric_limits<int>::max()));
                db::SaveScope save(c);
                rakstitaji::SummasVelak summas(c);
                if (!galvas.empty()) {
                    // the lines' ledger triggers stand aside: the ledger of the deleted days goes by set
                    // once every lot is deleted (DzestKustibas)
                    KustibasKopa kopa(c);
                    db::Condition kuri;
                    kuri.add(QStringLiteral("K"), db::Op::In, galvas);
                    for (const char* r : k.rindas) {
                        if (!r) continue;
                        db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE ").arg(QString::fromLatin1(r)) +
                                           kuri.sql(db::ColumnList().add(QStringLiteral("K"),
                                                                         QString::fromLatin1(k.saite))));
                        kuri.bind(q);
                        q.exec();
                    }
                    db::Query q(
                        c, QStringLiteral("DELETE FROM %1 WHERE ").arg(galva) +
                               kuri.sql(db::ColumnList().add(QStringLiteral("K"), QStringLiteral("ISN"))));
                    kuri.bind(q);
                    q.exec();
                }
                summas.Aprekinat();
                if (!sakta) soli.atzimet(QStringLiteral("DZEST"));
                sakta = true;
                if (galvas.size() < size_t(kDzesamiVienaReize)) soli.atzimet(solis);
                save.commit();
                progress.step(int(galvas.size()));
                if (galvas.size() < size_t(kDzesamiVienaReize)) break;
            }
        }
    }
    // the ledger of the deleted days once every kind's old documents are gone (in this run or in one
    // stopped or killed before): a run that stops deleting half-way leaves the remaining documents'
    // rows alone
    const bool visiDzesti =
        std::all_of(std::begin(kDokumenti), std::end(kDokumenti), [&](const Dokumenti& k) {
            return soli.padarits(QStringLiteral("DZEST ") + QString::fromLatin1(k.galva));
        });
    if (visiDzesti && !soli.padarits(kSummas)) DzestKustibas(c, soli, d, log, progress);
    // The opening waybills add the stock the deleted documents took away, unit by unit: the current
    // stock follows the ledger once the run's units are all kept, however often it was started.
    // the sums of the deleted days, made in this run or in one stopped before its end, have their balance
    // rows made anew by this fold, as a run carrying the stock has: a run that only deletes writes no sum
    // through the trigger that would tell the fold so
    if (!soli.padarits(kParrekins)) velak.rakstits();
    log(zl("ZSalieku", "Salieku noliktavas kustību summas ..."));
    SavaktVecasVersijas(c, d, progress);
    velak.salocit(std::nullopt, &progress);
    if (!soli.padarits(kParrekins) && !soli.padarits(kTekPecDzesanas)) {
        progress.check();
        log(zl("ZTekosie", "Pārrēķinu tekošos atlikumus..."));
        // a range of department keys a unit, up to each department's key from the one before it, so that
        // every key is in one; a unit done again changes nothing, so a run killed half-way counts again
        std::vector<int> nodalas;
        {
            db::Query q(c, QStringLiteral("SELECT ISN FROM N_DEPART ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                nodalas.push_back(q.field(0).asInt());
        }
        nodalas.push_back(std::numeric_limits<int>::max());
        qint64 no = std::numeric_limits<int>::min();
        for (int lidz : nodalas) {
            if (lidz < no) continue;
            progress.check();
            db::SaveScope save(c);
            TekAtlikumiNodalam(c, c.shared(), int(no), lidz);
            save.commit();
            progress.line(
                zl("ZTekosieLidz", "Pārrēķinu tekošos atlikumus: līdz nodaļai %1", {QString::number(lidz)}),
                true);
            no = qint64(lidz) + 1;
        }
    }
    if (!soli.padarits(kParrekins)) {
        db::SaveScope save(c);
        soli.atzimet(kParrekins);
        save.commit();
    }
    slegs.atzimetBeigas();
    {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        db::Query q(c, QStringLiteral("DELETE FROM O_ATTIRISANAS_SOLI WHERE SOLIS = :S"), tr.get());
        q.setParam(u"S", kSakts);
        q.exec();
    }
    log(zl("ZBeigas", "*********** PROCESS BEIDZIES ***************"));
}
