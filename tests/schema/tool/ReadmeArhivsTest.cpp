#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/schema/tool/ReadmeAizstajeji.h"
#include "tests/testlib/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace readme_arhivs {

// The shell block of the README's backups section that restores an archive.
QString atjaunosanasBloks() {
    return readme::sadalasBloks(QStringLiteral("## Backups"), QStringLiteral("unzip"));
}

struct Iznakums {
    int kods = -1;
    QString izvade;
};

// The lines as an administrator pastes them into an interactive shell: no -e, every line runs.
Iznakums cauliCaulu(const QString& skripts, const QProcessEnvironment& vide) {
    QProcess p;
    p.setProcessEnvironment(vide);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), skripts});
    p.waitForFinished(600000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

bool gbak(const QStringList& a) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("gbak"), a + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    const bool beidzas = p.waitForFinished(120000) && p.exitCode() == 0;
    EXPECT_TRUE(beidzas) << p.readAll().toStdString();
    return beidzas;
}

// The archive "Datu arhivēšana" writes: one entry NAME.cpy, a backup of the firm.
bool arhivs(const QString& no, const QString& zip, const QString& mape) {
    const QString cpy = mape + QStringLiteral("/01072026.cpy");
    if (!gbak({QStringLiteral("-b"), no, cpy})) return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("zip"), {QStringLiteral("-j"), QStringLiteral("-q"), zip, cpy});
    const bool ok = p.waitForFinished(60000) && p.exitCode() == 0;
    EXPECT_TRUE(ok) << p.readAll().toStdString();
    QFile::remove(cpy);
    return ok;
}

} // namespace readme_arhivs

// The README's lines that restore an archive, run on a damaged archive, on one whose restore fails
// half-way, on a restore the program's check refuses and onto a name already taken: each stops at the
// failing command with a word of what then and leaves no database of the archive and no unpacked backup
// (what was there before stays); a whole archive comes out as the firm's restored file, whole by the check.
TEST(ReadmeArhivs, TheArchiveRestoreLinesLeaveNoFirmFileUnlessTheRestoreIsWhole) {
    using namespace readme_arhivs;
    const QString bloks = atjaunosanasBloks();
    ASSERT_TRUE(bloks.contains(QStringLiteral("/srv/zovade/FIRMA-01072026.FDB"))) << bloks.toStdString();
    const QString istaisGbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    ASSERT_FALSE(istaisGbak.isEmpty());
    QTemporaryDir darba;
    const QString firma = darba.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), firma));
    QFile::setPermissions(firma, QFile::ReadOwner | QFile::WriteOwner);
    {
        db::ConnectParams p;
        p.database = firma;
        p.charset = QStringLiteral("UTF8");
        auto c = db::Connection::attach(p);
        db::Query q(*c,
                    QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                                   "(:P, 2, 'F', 3)"));
        for (int prece = 1; prece <= 30; ++prece) {
            q.setParam(u"P", prece);
            q.exec();
        }
        c->shared().commit();
    }
    const QString vesels = darba.filePath(QStringLiteral("vesels.zip")),
                  bojats = darba.filePath(QStringLiteral("bojats.zip"));
    ASSERT_TRUE(arhivs(firma, vesels, darba.path()));
    {
        // 16 bytes of the packed backup flipped, as a copy across a bad disk left them
        QFile v(vesels);
        ASSERT_TRUE(v.open(QIODevice::ReadOnly));
        QByteArray b = v.readAll();
        ASSERT_GT(b.size(), 4096);
        for (qsizetype i = b.size() / 2; i < b.size() / 2 + 16; ++i)
            b[i] = char(~b[i]);
        QFile f(bojats);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // a backup of a database that is not a firm's
    const QString sveska = darba.filePath(QStringLiteral("sveska.fbk"));
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
        p.write(QStringLiteral("CREATE DATABASE '%1' USER SYSDBA; CREATE TABLE T (X INTEGER); COMMIT;\n")
                    .arg(darba.filePath(QStringLiteral("sveska.fdb")))
                    .toUtf8());
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAll().toStdString();
        ASSERT_TRUE(gbak({QStringLiteral("-b"), darba.filePath(QStringLiteral("sveska.fdb")), sveska}));
    }

    const struct {
        const char* kas;
        QString arhivs;
        QString gbakC;        // the stand-in's lines when gbak is given -c; empty: the real gbak
        bool aiznemts;        // the restored database's name already taken
        bool citaAtjaunosana; // another restore's files beside it: its database and its unpacked backup
        bool izdodas;
    } gadijumi[] = {
        {"a damaged archive", bojats, {}, false, false, false},
        {"a restore that fails half-way", vesels,
         QStringLiteral("head -c 65536 /dev/zero > \"${@: -1}\"; echo 'gbak: ERROR:Unexpected end of "
                        "file on backup file' >&2; exit 1"),
         false, false, false},
        {"a restore of another database", vesels,
         QStringLiteral("exec %1 -c -user SYSDBA %2 \"${@: -1}\"").arg(istaisGbak, sveska), false, false,
         false},
        {"a name already taken", vesels, {}, true, false, false},
        {"a name already taken, another restore under way beside it", vesels, {}, true, true, false},
        {"a restore that fails half-way beside another restore", vesels,
         QStringLiteral("head -c 65536 /dev/zero > \"${@: -1}\"; exit 1"), false, true, false},
        {"a whole archive", vesels, {}, false, false, true},
        {"a whole archive beside another restore", vesels, {}, false, true, true},
    };
    // another restore's files, as an earlier run of these lines left them or another one makes them now
    const QStringList citas{QStringLiteral("FIRMA-01072026.FDB.atjaunojas"),
                            QStringLiteral("FIRMA-01072026.FDB.atjaunojas.cita00")};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        QTemporaryDir majas, vieta;
        ASSERT_TRUE(QDir(majas.path()).mkpath(QStringLiteral("zovade-kopijas")));
        ASSERT_TRUE(QFile::copy(g.arhivs, majas.filePath(QStringLiteral("zovade-kopijas/01072026.zip"))));
        const QString atjaunots = vieta.filePath(QStringLiteral("FIRMA-01072026.FDB"));
        if (g.aiznemts) {
            QFile f(atjaunots);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("cita atjaunošana");
        }
        const QString citaIzpakota = majas.filePath(QStringLiteral("zovade-atjaunosana/01072026.cpy"));
        if (g.citaAtjaunosana) {
            for (const QString& n : citas) {
                QFile f(vieta.filePath(n));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("citas atjaunošanas datu bāze");
            }
            ASSERT_TRUE(QDir().mkpath(majas.filePath(QStringLiteral("zovade-atjaunosana"))));
            QFile f(citaIzpakota);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("citas atjaunošanas kopija");
        }
        const QString riki = majas.filePath(QStringLiteral("riki"));
        ASSERT_TRUE(QDir().mkpath(riki));
        ASSERT_TRUE(readme::gbakAizstajejs(riki, g.gbakC, istaisGbak));
        const QString skripts = readme::uzVietas(bloks, vieta.path());
        QProcessEnvironment vide = QProcessEnvironment::systemEnvironment();
        vide.insert(QStringLiteral("HOME"), majas.path());
        vide.insert(QStringLiteral("PATH"), riki + QLatin1Char(':') +
                                                QFileInfo(QStringLiteral(ZOVADE_DB_TOOL)).absolutePath() +
                                                QLatin1Char(':') + vide.value(QStringLiteral("PATH")));
        vide.insert(QStringLiteral("ZOVADE_PAROLE"), QStringLiteral("x"));
        vide.remove(QStringLiteral("ISC_USER"));
        vide.remove(QStringLiteral("ISC_PASSWORD"));
        const Iznakums r = cauliCaulu(skripts, vide);
        QStringList palika = QDir(vieta.path()).entryList(QDir::Files | QDir::Hidden);
        // what another restore had beside this one is there as it was, and is left out of the rest
        if (g.citaAtjaunosana) {
            for (const QString& n : citas) {
                QFile f(vieta.filePath(n));
                EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "citas atjaunošanas datu bāze")
                    << "another restore's " << n.toStdString()
                    << " was removed or written over: " << r.izvade.toStdString();
                palika.removeAll(n);
            }
            QFile f(citaIzpakota);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "citas atjaunošanas kopija")
                << "another restore's unpacked backup was removed or written over: "
                << r.izvade.toStdString();
            f.close();
            QFile::remove(citaIzpakota);
        }
        EXPECT_TRUE(QDir(majas.filePath(QStringLiteral("zovade-atjaunosana"))).isEmpty())
            << "the unpacked backup was left: "
            << QDir(majas.filePath(QStringLiteral("zovade-atjaunosana")))
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                   .join(u' ')
                   .toStdString()
            << r.izvade.toStdString();
        if (g.izdodas) {
            EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
            EXPECT_EQ(palika, QStringList{QStringLiteral("FIRMA-01072026.FDB")}) << r.izvade.toStdString();
            Iznakums parbaude = cauliCaulu(QStringLiteral("zovade-db check '%1'").arg(atjaunots), vide);
            EXPECT_EQ(parbaude.kods, 0) << parbaude.izvade.toStdString();
            db::ConnectParams p;
            p.database = atjaunots;
            p.charset = QStringLiteral("UTF8");
            auto c = db::Connection::attach(p);
            EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")), 30);
            continue;
        }
        EXPECT_NE(r.kods, 0) << r.izvade.toStdString();
        EXPECT_TRUE(r.izvade.contains(QStringLiteral("The restore stopped at the command that failed")))
            << r.izvade.toStdString();
        EXPECT_EQ(palika, g.aiznemts ? QStringList{QStringLiteral("FIRMA-01072026.FDB")} : QStringList())
            << r.izvade.toStdString();
        if (g.aiznemts) {
            QFile f(atjaunots);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("cita atjaunošana")) << "the name's own file was written over";
        }
    }
}
