/*
 * Starts copies of the test program as separate workstations and checks what they leave in the
 * shared database. The parent prepares the waybills and the register folder, then hands each child
 * its database, folder and waybill through environment variables. The child imports PAY.TXT and
 * reports on standard output, which the parent parses. The setup must be committed before the
 * children start, since they work through their own connections. The same check runs on a test
 * database opened by its path and on one behind a server.
 */
#include "documents/izrakstisana/kase/KasesImports.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

// Two workstations booking one cash-register file: at once, and one after the other. The file is
// booked once; the other workstation is asked (and, declining, books nothing and is told so).

namespace {

// These variables carry the arguments of kdDarbstacijas to KasesBerns; they are set only in the
// environment of the children.
const char* const kdDb = "ZV_KASE_DARBSTACIJA_DB";
const char* const kdParole = "ZV_KASE_DARBSTACIJA_PAROLE";
const char* const kdMape = "ZV_KASE_DARBSTACIJA_MAPE";
const char* const kdPavadzime = "ZV_KASE_DARBSTACIJA_PAVADZIME";
// Used for the file and for the expected counts alike: a second booking would give 1000 rows.
constexpr int kdRindas = 500;

// A child workstation: reads the register folder's PAY.TXT (kind 3) into its waybill, declining a
// second booking, then prints how many questions it had and its messages.
class KasesBerns : public BernaDarbstacija {
public:
    KasesBerns() : BernaDarbstacija(kdDb, kdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        const QString mape = qEnvironmentVariable(kdMape);
        // One settings file per waybill, so children running at once in the same folder do not
        // write to each other's.
        reg::setFile(
            QDir(mape).filePath(QStringLiteral("reg-%1.ini").arg(qEnvironmentVariable(kdPavadzime))));
        reg::RegKey k;
        k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
        k.writeString(QStringLiteral("OPTIMADir"), mape + QStringLiteral("\\X.DBF"));
        KasesVide v;
        v.lietotajs = d;
        v.firma = d;
        int jautajumi = 0;
        QStringList zinas;
        // Counts the question and declines it; the count tells the parent whether the import asked
        // at all. The locals are captured by reference and outlive the import call.
        v.jautat = [&jautajumi](const QString&) {
            ++jautajumi;
            return false;
        };
        v.zina = [&zinas](const QString& t) { zinas << t; };
        v.kluda = [&zinas](const QString& tag, const QString& t) { zinas << tag + u'|' + t; };
        NolasitKasi(*d.ZOVADE_DB, qEnvironmentVariable(kdPavadzime).toLongLong(), 3, 1, v);
        // The parent looks for KASE followed by digits, so this text and its pattern must change
        // together.
        std::printf("KASE %d\n", jautajumi);
        for (const QString& z : zinas)
            std::printf("ZINA %s\n", z.toUtf8().constData());
        std::fflush(stdout);
    }
};

// Registered while the program starts up, before the tests are chosen. The suite name must match
// the --gtest_filter in kdDarbstacijas.
const bool kdBerns = RegistretBernu<KasesBerns>(kdDb, "KaseDarbstacija", "Nolasit");

// Department 101 with goods 45 in stock and two waybills of its register; the keys of the waybills.
QList<int> kdSagatavot(db::Connection& c) {
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')"));
    q.exec();
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_ISI2")) == 0) {
        db::Query i(c, QStringLiteral("INSERT INTO N_ISI2 (ISN) VALUES (1)"));
        i.exec();
    }
    // The article 45 is the second column of the lines in PAY.TXT, which is how the sales find
    // these goods.
    db::insertReturning(c, QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES "
                                          "('Maize', '45', 1, 21) RETURNING ISN"));
    QList<int> r;
    for (const char* n : {"K1", "K2"})
        r << int(db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, PZ_SERIJA, NELEGALIZ, "
                "KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES (1, 101, '2024-05-02', :N, '', "
                "'F', 0, 0, 0, 0) RETURNING ISN"),
            {{"N", QString::fromLatin1(n)}}));
    // Makes the rows visible to the connections of the children.
    save.commit();
    return r;
}

// The register folder: a tool that does nothing and the day's 500 sales.
void kdMapeAr(const QTemporaryDir& mape) {
    QFile bat(mape.filePath(QStringLiteral("RECEIVE_X.BAT")));
    ASSERT_TRUE(bat.open(QIODevice::WriteOnly));
    bat.write("#!/bin/sh\n");
    bat.close();
    bat.setPermissions(bat.permissions() | QFile::ExeOwner);
    QFile f(mape.filePath(QStringLiteral("PAY.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each line has its own number and the quantity 1, so the quantities add up to 500. The file
    // is closed when f goes out of scope, before any child is started.
    for (int i = 1; i <= kdRindas; ++i)
        f.write(QStringLiteral("%1,45,,,,,,,1,1.21\r\n").arg(i).toLatin1());
}

// What one child reported: the parsed number of questions, and in zinas its whole output, not just
// the messages.
struct KdIznakums {
    int jautajumi = 0;
    QString zinas;
};

// Runs one workstation per waybill at once.
std::vector<KdIznakums> kdDarbstacijas(const QString& db, const QString& parole, const QString& mape,
                                       const QList<int>& pavadzimes) {
    // QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> p;
    for (const int pz : pavadzimes) {
        auto x = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kdDb), db);
        env.insert(QString::fromLatin1(kdParole), parole);
        env.insert(QString::fromLatin1(kdMape), mape);
        env.insert(QString::fromLatin1(kdPavadzime), QString::number(pz));
        x->setProcessEnvironment(env);
        x->setProcessChannelMode(QProcess::MergedChannels);
        // start() does not wait for the child to finish, so the children run side by side; waiting
        // begins in the second loop, after the last one is started.
        x->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=KaseDarbstacija.*")});
        p.push_back(std::move(x));
    }
    std::vector<KdIznakums> r;
    for (auto& x : p) {
        // Waits up to five minutes for each child.
        EXPECT_TRUE(x->waitForFinished(300000));
        const QString izvade = QString::fromUtf8(x->readAll());
        EXPECT_EQ(x->exitCode(), 0) << izvade.toStdString();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("KASE (\\d+)")).match(izvade);
        EXPECT_TRUE(m.hasMatch()) << izvade.toStdString();
        KdIznakums i;
        i.jautajumi = m.captured(1).toInt();
        i.zinas = izvade;
        r.push_back(i);
    }
    return r;
}

int kdSkaits(db::Connection& c, const char* sql) {
    // The counted rows come from other processes, so this connection commits its own transaction
    // before it reads.
    c.shared().commitRetaining();
    return db::scalar<int>(c, QString::fromLatin1(sql));
}

void kdParbaudit(db::Connection& c, const QString& db, const QString& parole) {
    QTemporaryDir mape;
    kdMapeAr(mape);
    const QList<int> pavadzimes = kdSagatavot(c);
    // at once: one of them books the file, the other is asked and books nothing
    const std::vector<KdIznakums> abi = kdDarbstacijas(db, parole, mape.path(), pavadzimes);
    ASSERT_EQ(abi.size(), 2u);
    // Which child wins is left open, so the sum is checked, and the one that was asked is picked
    // out below.
    EXPECT_EQ(abi[0].jautajumi + abi[1].jautajumi, 1)
        << abi[0].zinas.toStdString() << abi[1].zinas.toStdString();
    const KdIznakums& otrais = abi[0].jautajumi == 1 ? abi[0] : abi[1];
    EXPECT_TRUE(otrais.zinas.contains(QStringLiteral("jau ir iegrāmatots"))) << otrais.zinas.toStdString();
    EXPECT_TRUE(otrais.zinas.contains(QStringLiteral("atkārtoti tas nav iegrāmatots")))
        << otrais.zinas.toStdString();
    EXPECT_EQ(kdSkaits(c, "SELECT COUNT(*) FROM O_PRCOUT"), kdRindas);
    EXPECT_EQ(kdSkaits(c, "SELECT COUNT(*) FROM O_KASES_FAILI"), 1);
    EXPECT_DOUBLE_EQ(db::scalar<double>(c, QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_PRCOUT")), kdRindas);

    // one after the other: the later one is asked and books nothing
    const std::vector<KdIznakums> velak = kdDarbstacijas(db, parole, mape.path(), {pavadzimes[1]});
    ASSERT_EQ(velak.size(), 1u);
    EXPECT_EQ(velak[0].jautajumi, 1) << velak[0].zinas.toStdString();
    EXPECT_EQ(kdSkaits(c, "SELECT COUNT(*) FROM O_PRCOUT"), kdRindas);
    EXPECT_EQ(kdSkaits(c, "SELECT COUNT(*) FROM O_KASES_FAILI"), 1);
}

} // namespace

class KasesDarbstacijas : public BibliotekasVide {};

TEST_F(KasesDarbstacijas, DivasDarbstacijasGramatoVienuKasesFailuVienreiz) {
    c().shared().commitRetaining();
    kdParbaudit(c(), tdb.path(), {});
}

// The same through the database server, as the workstations of a firm work.
TEST(KasesDarbstacijasServeris, DivasDarbstacijasGramatoVienuKasesFailuVienreiz) {
    testlib::ServerDatabase serveris(QStringLiteral("kase"));
    // If the server cannot be used, the test fails with the reason and is not skipped.
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    // Declared after serveris and so destroyed before it: the connection goes first, then the
    // server database.
    auto c = db::Connection::attach(p);
    kdParbaudit(*c, p.database, p.password);
}
