// The installation's key on a workstation that lacks it or has another installation's: the clerk is
// told which file and to copy it from the first workstation, and nothing is written under a key of the
// workstation's own; on a shared machine the key is read by the users of one group.
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitamLietotajam.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <grp.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The message of the error `darbs` throws, empty where it throws none.
QString kluda(const std::function<void()>& darbs) {
    try {
        darbs();
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

class InstalacijasAtslega : public BibliotekasVide {
protected:
    void TearDown() override {
        IestatitInstalacijasAtslegasFailu({});
        BibliotekasVide::TearDown();
    }
    QString n_isi2(const char* kolonna) {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(QLatin1String(kolonna)));
    }
    testlib::TempDir tmp;
};

TEST_F(InstalacijasAtslega, AMissingKeyIsMadeOnlyWhereNoSecretIsStoredYet) {
    const QString pirma = tmp.file(QStringLiteral("pirma.atslega")),
                  otra = tmp.file(QStringLiteral("otra.atslega"));
    IestatitInstalacijasAtslegasFailu(pirma);
    // nothing stored yet: reading plain values needs no key and makes none
    EXPECT_EQ(AtklatSlepenu(QStringLiteral("veca")), QStringLiteral("veca"));
    EXPECT_EQ(kluda([&] { SagatavotInstalacijasAtslegu(c(), false); }), QString());
    EXPECT_FALSE(QFile::exists(pirma));
    // the first secret stored makes the key
    izpildit(QStringLiteral("UPDATE N_ISI2 SET SMSAPIKEY = :K"),
             {{"K", AizsargatSlepenu(c(), QStringLiteral("sms-atslega"))}});
    EXPECT_TRUE(QFile::exists(pirma));
    const QString glabata = n_isi2("SMSAPIKEY");
    EXPECT_EQ(AtklatSlepenu(glabata), QStringLiteral("sms-atslega"));

    // a second workstation without the key file: told which file and what to do, whatever it tries,
    // and no key of its own is made
    IestatitInstalacijasAtslegasFailu(otra);
    for (const auto& darbs :
         std::vector<std::function<void()>>{[&] { (void)AtklatSlepenu(glabata); },
                                            [&] { (void)AizsargatSlepenu(c(), QStringLiteral("jauna")); },
                                            [&] { SagatavotInstalacijasAtslegu(c(), false); }}) {
        const QString z = kluda(darbs);
        EXPECT_TRUE(z.contains(QDir::toNativeSeparators(otra))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("nav atrasts"))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("no pirmās darba vietas"))) << z.toStdString();
        EXPECT_FALSE(QFile::exists(otra));
    }
    // copied from the first workstation, it reads and writes what the first one does
    ASSERT_TRUE(QFile::copy(pirma, otra));
    EXPECT_EQ(AtklatSlepenu(glabata), QStringLiteral("sms-atslega"));
    EXPECT_EQ(AtklatSlepenu(AizsargatSlepenu(c(), QStringLiteral("jauna"))), QStringLiteral("jauna"));
}

TEST_F(InstalacijasAtslega, AnotherInstallationsKeyIsToldApartFromAnEmptySecret) {
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("pirma.atslega")));
    izpildit(QStringLiteral("UPDATE N_ISI2 SET OMNIVA_PASSWORD = :K"),
             {{"K", AizsargatSlepenu(c(), QStringLiteral("omniva"))}});
    const QString glabata = n_isi2("OMNIVA_PASSWORD");
    // a key of another installation, a file of 32 bytes like any key
    const QString cita = tmp.file(QStringLiteral("cita.atslega"));
    IestatitInstalacijasAtslegasFailu(cita);
    IzveidotInstalacijasAtslegu();
    for (const auto& darbs :
         std::vector<std::function<void()>>{[&] { (void)AtklatSlepenu(glabata); },
                                            [&] { (void)AizsargatSlepenu(c(), QStringLiteral("cits")); }}) {
        const QString z = kluda(darbs);
        EXPECT_TRUE(z.contains(QDir::toNativeSeparators(cita))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("citas instalācijas"))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("no pirmās darba vietas"))) << z.toStdString();
    }
    EXPECT_EQ(n_isi2("OMNIVA_PASSWORD"), glabata);
    // what needs no key still reads: an empty secret and an older row's plain one
    EXPECT_EQ(AtklatSlepenu(QString()), QString());
    EXPECT_EQ(AtklatSlepenu(QStringLiteral("veca")), QStringLiteral("veca"));
}

// A firm upgraded from before its database recorded the key's fingerprint holds secrets stored under the
// key and no fingerprint. A workstation without the key file is refused there as where one is recorded:
// told which file to copy, it reads nothing, makes no key of its own and writes nothing; one with
// another installation's key is refused too.
TEST(InstalacijasAtslegaPecAtjaunosanas, AFirmFromBeforeTheFingerprintMakesNoKeyOnAWorkstationWithout) {
    testlib::TempDir tmp;
    const std::vector<schema::FileInfo> faili = schema::knownFiles();
    const auto solis = std::find_if(faili.begin(), faili.end(), [](const schema::FileInfo& f) {
        return f.name.contains(QLatin1String("installation_key_fingerprint"));
    });
    ASSERT_TRUE(solis != faili.end() && solis != faili.begin());
    db::ConnectParams p;
    p.database = tmp.file(QStringLiteral("veca.fdb"));
    p.forcedWrites = 0;
    p.charset = QStringLiteral("UTF8");
    const QString pirma = tmp.file(QStringLiteral("pirma.atslega")),
                  otra = tmp.file(QStringLiteral("otra.atslega"));
    QString sms, ftp;
    {
        // the older program stored its secrets under the first workstation's key
        auto c = db::Connection::create(p, QStringLiteral("UTF8"));
        c->executeImmediate(QStringLiteral("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL "
                                           "PRIMARY KEY, APPLIED TIMESTAMP)"));
        c->shared().commit();
        schema::upgrade(*c, std::prev(solis)->number);
        IestatitInstalacijasAtslegasFailu(pirma);
        IzveidotInstalacijasAtslegu();
        sms = InstalacijasAizsardziba().Aizsargat(QStringLiteral("sms-atslega"));
        ftp = InstalacijasAizsardziba().Aizsargat(QStringLiteral("ftp-parole"));
        auto tr = c->newTransaction();
        db::Query(*c, QStringLiteral("INSERT INTO N_ISI2 (ISN, SMSAPIKEY) VALUES (1, :K)"), tr.get())
            .setParams({{"K", sms}})
            .exec();
        db::Query(*c, QStringLiteral("INSERT INTO N_KLIENT (ISN, FTP_USERPASW) VALUES (1, :K)"), tr.get())
            .setParams({{"K", ftp}})
            .exec();
        tr->commit();
    }
    auto c = db::Connection::attach(p);
    schema::upgrade(*c);
    ASSERT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_INSTALACIJAS_ATSLEGA")), 0);
    c->shared().commit();

    struct Gadijums {
        const char* kas;
        bool citaAtslega; // the second workstation holds another installation's key
        const char* teikums;
    };
    for (const Gadijums& g : {Gadijums{"no key file", false, "nav atrasts"},
                              Gadijums{"another installation's key", true, "citas instalācijas"}}) {
        SCOPED_TRACE(g.kas);
        QFile::remove(otra);
        IestatitInstalacijasAtslegasFailu(otra);
        if (g.citaAtslega) IzveidotInstalacijasAtslegu();
        const QByteArray bija = [&] {
            QFile f(otra);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        for (const auto& darbs :
             std::vector<std::function<void()>>{[&] { (void)AtklatSlepenu(sms); },
                                                [&] { (void)AizsargatSlepenu(*c, QStringLiteral("jauna")); },
                                                [&] { SagatavotInstalacijasAtslegu(*c); },
                                                [&] { SagatavotInstalacijasAtslegu(*c, false); }}) {
            const QString z = kluda(darbs);
            EXPECT_TRUE(z.contains(QDir::toNativeSeparators(otra))) << z.toStdString();
            EXPECT_TRUE(z.contains(QString::fromUtf8(g.teikums))) << z.toStdString();
            EXPECT_TRUE(z.contains(QStringLiteral("no pirmās darba vietas"))) << z.toStdString();
            // no key of the workstation's own, none recorded as the database's
            QFile f(otra);
            EXPECT_TRUE((f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()) == bija)
                << "the workstation made a key of its own: " << otra.toStdString();
            EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_INSTALACIJAS_ATSLEGA")), 0)
                << "the workstation recorded a key as the database's";
            c->shared().commit();
        }
    }
    EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT SMSAPIKEY FROM N_ISI2")), sms);
    EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT FTP_USERPASW FROM N_KLIENT")), ftp);
    // the first workstation's key copied: it reads, stores and records the key the secrets are under
    QFile::remove(otra);
    ASSERT_TRUE(QFile::copy(pirma, otra));
    EXPECT_EQ(AtklatSlepenu(ftp), QStringLiteral("ftp-parole"));
    EXPECT_EQ(AtklatSlepenu(AizsargatSlepenu(*c, QStringLiteral("jauna"))), QStringLiteral("jauna"));
    EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT NOSPIEDUMS FROM O_INSTALACIJAS_ATSLEGA")),
              InstalacijasAtslegasNospiedums());
    IestatitInstalacijasAtslegasFailu({});
}

// A client's FTP password is one of the database's secrets: stored under the key, a workstation
// without the key file makes none of its own.
TEST_F(InstalacijasAtslega, AClientsFtpPasswordCountsAsAStoredSecret) {
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("pirma.atslega")));
    const QString glabata = AizsargatSlepenu(c(), QStringLiteral("ftp-parole"));
    izpildit(
        QStringLiteral("UPDATE N_KLIENT SET FTP_USERPASW = :P WHERE ISN = (SELECT MIN(ISN) FROM N_KLIENT)"),
        {{"P", glabata}});
    const QString otra = tmp.file(QStringLiteral("otra.atslega"));
    IestatitInstalacijasAtslegasFailu(otra);
    EXPECT_TRUE(kluda([&] {
                    (void)AizsargatSlepenu(c(), QStringLiteral("cita"));
                }).contains(QStringLiteral("nav atrasts")));
    EXPECT_FALSE(QFile::exists(otra));
}

// A workstation in a child process storing its first secret: its own key file, the column to store in
// (the settings' SMS key or a client's FTP password, so two never write one row), and two gates the
// parent opens (both at the start; both past the key before either stores).
const char* const kVeidotajaDb = "ZOVADE_ATSLEGAS_VEIDOTAJS_DB";
void vartos(const char* n) {
    QFile(qEnvironmentVariable("ZOVADE_GATAVS") + QLatin1String(n)).open(QIODevice::WriteOnly);
    while (!QFile::exists(qEnvironmentVariable("ZOVADE_VARTI") + QLatin1String(n)))
        QThread::usleep(500);
}
class AtslegasVeidotajs : public BernaDarbstacija {
public:
    AtslegasVeidotajs() : BernaDarbstacija(kVeidotajaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        IestatitInstalacijasAtslegasFailu(qEnvironmentVariable("ZOVADE_ATSLEGAS_FAILS"));
        const QString kolonna = qEnvironmentVariable("ZOVADE_ATSLEGAS_KOLONNA");
        vartos("1");
        QString glabata;
        try {
            glabata = AizsargatSlepenu(*d.ZOVADE_DB, QStringLiteral("parole ") + kolonna);
        } catch (const core::Error& e) {
            printf("KLUDA:%s\n", e.message().toUtf8().constData());
            fflush(stdout);
            return;
        }
        vartos("2");
        db::SaveScope s(*d.ZOVADE_DB);
        db::Query q(*d.ZOVADE_DB, kolonna == QLatin1String("SMSAPIKEY")
                                      ? QStringLiteral("UPDATE N_ISI2 SET SMSAPIKEY = :K")
                                      : QStringLiteral("UPDATE N_KLIENT SET FTP_USERPASW = :K WHERE ISN = "
                                                       "(SELECT MIN(ISN) FROM N_KLIENT)"));
        q.setParam(u"K", glabata);
        q.exec();
        s.commit();
        printf("GLABA\n");
        fflush(stdout);
    }
};
const bool atslegasVeidotajs = RegistretBernu<AtslegasVeidotajs>(kVeidotajaDb, "AtslegasVeidotajs", "Glabat");

// Two workstations without the key storing their first secret at the same moment (two processes, each
// with a key file of its own as two PCs have): one key serves the database, the other workstation is
// refused, keeps no key of its own and is told to copy the first one's; every stored secret reads under
// the one key.
TEST_F(InstalacijasAtslega, TwoWorkstationsMakingTheFirstKeyAtOnceEndWithOneKey) {
    const QStringList faili = {tmp.file(QStringLiteral("a.atslega")), tmp.file(QStringLiteral("b.atslega"))};
    const QStringList kolonnas = {QStringLiteral("SMSAPIKEY"), QStringLiteral("FTP_USERPASW")};
    const auto glabata = [&](int i) {
        return i == 0
                   ? n_isi2("SMSAPIKEY")
                   : db::scalar<QString>(c(), QStringLiteral("SELECT FTP_USERPASW FROM N_KLIENT WHERE ISN = "
                                                             "(SELECT MIN(ISN) FROM N_KLIENT)"));
    };
    const QString varti = tmp.file(QStringLiteral("varti")), gatavs = tmp.file(QStringLiteral("gatavs"));
    std::vector<std::unique_ptr<QProcess>> berni;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kVeidotajaDb), tdb.path());
        env.insert(QStringLiteral("ZOVADE_ATSLEGAS_FAILS"), faili[i]);
        env.insert(QStringLiteral("ZOVADE_ATSLEGAS_KOLONNA"), kolonnas[i]);
        env.insert(QStringLiteral("ZOVADE_VARTI"), varti);
        env.insert(QStringLiteral("ZOVADE_GATAVS"), gatavs + QString::number(i) + QLatin1Char('.'));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=AtslegasVeidotajs.Glabat")});
        berni.push_back(std::move(p));
    }
    for (const char* n : {"1", "2"}) {
        for (int i = 0; i < 2; ++i)
            // a refused child has ended: waiting for its end a moment at a time is what tells it
            for (int t = 0; t < 12000; ++t)
                if (QFile::exists(gatavs + QString::number(i) + QLatin1Char('.') + QLatin1String(n)) ||
                    berni[size_t(i)]->waitForFinished(10))
                    break;
        QFile(varti + QLatin1String(n)).open(QIODevice::WriteOnly);
    }
    QStringList izvades;
    for (auto& p : berni) {
        p->waitForFinished(120000);
        izvades << QString::fromUtf8(p->readAll());
    }
    const int uzvaretajs = izvades[0].contains(QStringLiteral("\nGLABA")) ? 0 : 1;
    const int otrs = 1 - uzvaretajs;
    ASSERT_TRUE(izvades[uzvaretajs].contains(QStringLiteral("\nGLABA"))) << izvades.join('\n').toStdString();
    EXPECT_FALSE(izvades[otrs].contains(QStringLiteral("\nGLABA")))
        << "both workstations stored a secret, each under a key of its own";
    EXPECT_TRUE(izvades[otrs].contains(QStringLiteral("no pirmās darba vietas")))
        << izvades[otrs].toStdString();
    EXPECT_FALSE(QFile::exists(faili[otrs])) << "the refused workstation kept a key of its own";
    // what is stored reads under the first one's key, and so it does on the second once copied there
    IestatitInstalacijasAtslegasFailu(faili[uzvaretajs]);
    EXPECT_EQ(AtklatSlepenu(glabata(uzvaretajs)), QStringLiteral("parole ") + kolonnas[uzvaretajs]);
    EXPECT_EQ(glabata(otrs), QString());
    QFile::remove(faili[otrs]);
    ASSERT_TRUE(QFile::copy(faili[uzvaretajs], faili[otrs]));
    IestatitInstalacijasAtslegasFailu(faili[otrs]);
    EXPECT_EQ(AtklatSlepenu(AizsargatSlepenu(c(), QStringLiteral("otra"))), QStringLiteral("otra"));
}

// The second PC (a thread with a key file of its own) making the first key while the first PC records
// its own and stores a secret under it: the first is this thread, writing what its workstation writes
// the moment the second one's new key file appears (a little later on later tries), many times over, so
// that its record and store land all through the second one's work. Whichever records first stores; one
// refused never keeps the key it made and is told to copy the first one's.
TEST_F(InstalacijasAtslega, AWorkstationBeatenToTheRecordNeverKeepsTheKeyItMade) {
    const QString pirma = tmp.file(QStringLiteral("pirma.atslega")),
                  otra = tmp.file(QStringLiteral("otra.atslega"));
    IestatitInstalacijasAtslegasFailu(pirma);
    IzveidotInstalacijasAtslegu();
    const QString pirmaNospiedums = InstalacijasAtslegasNospiedums();
    const QString pirmaGlabata = InstalacijasAizsardziba().Aizsargat(QStringLiteral("pirmas parole"));
    IestatitInstalacijasAtslegasFailu(otra);
    auto pirmaDb = tdb.connect(), otraDb = tdb.connect();
    const auto rakstit = [&](const QString& sql, const db::Params& p) {
        auto tr = pirmaDb->newTransaction(db::Transaction::Kind::WaitingWrite);
        db::Query q(*pirmaDb, sql, tr.get());
        q.setParams(p);
        q.exec();
        tr->commit();
    };
    for (int i = 0; i < 40; ++i) {
        rakstit(QStringLiteral("DELETE FROM O_INSTALACIJAS_ATSLEGA"), {});
        rakstit(QStringLiteral("UPDATE N_KLIENT SET FTP_USERPASW = NULL"), {});
        QFile::remove(otra);
        QString otraKluda;
        std::atomic<bool> beidza{false};
        std::thread otrs([&] {
            otraKluda = kluda([&] { (void)AizsargatSlepenu(*otraDb, QStringLiteral("otras parole")); });
            beidza = true;
        });
        const struct Gaida {
            std::thread& t;
            ~Gaida() {
                if (t.joinable()) t.join();
            }
        } gaida{otrs};
        while (!beidza && !QFile::exists(otra)) {
        }
        for (const auto lidz = std::chrono::steady_clock::now() + std::chrono::microseconds(50 * (i % 8));
             std::chrono::steady_clock::now() < lidz;) {
        }
        bool pirmaIerakstija = true;
        try {
            rakstit(QStringLiteral("INSERT INTO O_INSTALACIJAS_ATSLEGA (ID, NOSPIEDUMS) VALUES (1, :N)"),
                    {{"N", pirmaNospiedums}});
        } catch (const db::Error& e) {
            if (!e.isDuplicateKey()) throw;
            pirmaIerakstija = false;
        }
        if (pirmaIerakstija)
            rakstit(QStringLiteral("UPDATE N_KLIENT SET FTP_USERPASW = :K WHERE ISN = (SELECT MIN(ISN) FROM "
                                   "N_KLIENT)"),
                    {{"K", pirmaGlabata}});
        otrs.join();
        const std::string kas = "try " + std::to_string(i) + ": " + otraKluda.toStdString();
        if (otraKluda.isEmpty()) {
            EXPECT_FALSE(pirmaIerakstija) << kas << " both workstations recorded a key";
            EXPECT_TRUE(QFile::exists(otra)) << kas;
            continue;
        }
        EXPECT_TRUE(pirmaIerakstija) << kas;
        EXPECT_FALSE(QFile::exists(otra)) << kas << " (the refused workstation kept a key of its own)";
        EXPECT_TRUE(otraKluda.contains(QStringLiteral("no pirmās darba vietas"))) << kas;
        EXPECT_FALSE(otraKluda.contains(QStringLiteral("neder"))) << kas;
    }
}

// Two workstations with the key protecting an older firm's clear secrets at one moment (a thread and
// this one, each on its attachment): every value is protected exactly once between them, and read
// through the key it is the one typed.
TEST_F(InstalacijasAtslega, TwoWorkstationsProtectingTheClearSecretsAtOnceProtectEachOnce) {
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("atslega")));
    auto pirmaDb = tdb.connect(), otraDb = tdb.connect();
    SagatavotInstalacijasAtslegu(*pirmaDb);
    // enough rows that the two runs overlap
    for (int i = 0; i < 60; ++i)
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES (:G)"),
                 {{"G", QStringLiteral("Klients %1").arg(i)}});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        izpildit(QStringLiteral("UPDATE N_KLIENT SET FTP_USERPASW = 'parole ' || ISN"), {});
        izpildit(QStringLiteral("UPDATE N_ISI2 SET SMSAPIKEY = 'sms-atslega'"), {});
        c().shared().commit();
        const int klajas = KlajasSlepenas(*pirmaDb);
        ASSERT_GT(klajas, 60);
        int otra = -1;
        QString otraKluda;
        std::thread otrs([&] { otraKluda = kluda([&] { otra = AizsargatKlajasSlepenas(*otraDb); }); });
        int pirma = -1;
        const QString pirmaKluda = kluda([&] { pirma = AizsargatKlajasSlepenas(*pirmaDb); });
        otrs.join();
        ASSERT_EQ(pirmaKluda + otraKluda, QString());
        EXPECT_EQ(pirma + otra, klajas) << pirma << " + " << otra;
        EXPECT_EQ(KlajasSlepenas(*pirmaDb), 0);
        db::Query q(c(), QStringLiteral("SELECT ISN, FTP_USERPASW FROM N_KLIENT"));
        for (q.open(); !q.eof(); q.next())
            EXPECT_EQ(AtklatSlepenu(q.field(1).asString()),
                      QStringLiteral("parole %1").arg(q.field(0).asInt()));
        EXPECT_EQ(AtklatSlepenu(n_isi2("SMSAPIKEY")), QStringLiteral("sms-atslega"));
        c().shared().commit();
    }
}

// The key as a second OS user of the machine reads it, in a child process of that user.
const char* kBernaAtslega = "ZOVADE_ATSLEGAS_BERNS";
class AtslegasLasitajs : public ::testing::Test {
    void TestBody() override {
        IestatitInstalacijasAtslegasFailu(qEnvironmentVariable(kBernaAtslega));
        try {
            // the firm's database in the same folder, as this user's login opens it
            if (const QString cels = qEnvironmentVariable("ZOVADE_ATSLEGAS_DB"); !cels.isEmpty()) {
                db::ConnectParams p;
                p.database = cels;
                (void)db::Connection::attach(p);
            }
            const QString v =
                InstalacijasAizsardziba().Atklat(qEnvironmentVariable("ZOVADE_ATSLEGAS_VERTIBA"));
            printf("LASA:%s\n", v.toUtf8().constData());
        } catch (const core::Error& e) {
            printf("KLUDA:%s\n", e.message().toUtf8().constData());
        }
        fflush(stdout);
    }
};
const bool atslegasLasitajs = RegistretBernu<AtslegasLasitajs>(kBernaAtslega, "AtslegasLasitajs", "Lasit");

TEST(InstalacijasAtslegasTiesibas, TheUsersOfOneGroupShareTheKeyInAFolderOfThatGroup) {
    // the test acts as the machine's administrator, giving the key to two users by their ids
    ASSERT_EQ(::geteuid(), 0u) << "the two users' case is run as root, which becomes each of them";
    const uid_t pirmais = 47101, otrs = 47102;
    const gid_t pirmaGrupa = 47101, kopiga = 47110;
    const std::unique_ptr<QTemporaryDir> m = testlib::mapeCitamLietotajam(QStringLiteral("atslega"));
    QTemporaryDir& sakne = *m;
    ASSERT_TRUE(sakne.isValid());
    const QString mape = sakne.filePath(QStringLiteral("kopiga")),
                  atslega = mape + QStringLiteral("/Kalnavo.instalacija.atslega");
    QDir().mkpath(mape);
    const auto iestatit = [](const QString& f, uid_t u, gid_t g, mode_t m) {
        ASSERT_EQ(::chown(QFile::encodeName(f).constData(), u, g), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), m), 0);
    };
    iestatit(mape, pirmais, kopiga, 02770);
    // the first user's workstation made the key, readable by him alone
    IestatitInstalacijasAtslegasFailu(atslega);
    IzveidotInstalacijasAtslegu();
    const QString glabata = InstalacijasAizsardziba().Aizsargat(QStringLiteral("kopeja parole"));
    IestatitInstalacijasAtslegasFailu({});
    iestatit(atslega, pirmais, pirmaGrupa, 0600);
    for (const char* d : {"1", "2"}) {
        const QString m = sakne.filePath(QStringLiteral("majas") + QLatin1String(d));
        QDir().mkpath(m);
        iestatit(m, d[0] == '1' ? pirmais : otrs, kopiga, 0700);
    }
    QString datuBaze;
    // what the user `u` (in the shared group) reads from the key
    const auto lasa = [&](uid_t u) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString majas =
            sakne.filePath(u == pirmais ? QStringLiteral("majas1") : QStringLiteral("majas2"));
        env.insert(QString::fromLatin1(kBernaAtslega), atslega);
        if (!datuBaze.isEmpty()) env.insert(QStringLiteral("ZOVADE_ATSLEGAS_DB"), datuBaze);
        env.insert(QStringLiteral("ZOVADE_ATSLEGAS_VERTIBA"), glabata);
        for (const char* v : {"HOME", "TMPDIR", "ZOVADE_TEST_TMPDIR"})
            env.insert(QLatin1String(v), majas);
        env.insert(QStringLiteral("ZOVADE_REGISTRY_FILE"), majas + QStringLiteral("/Kalnavo.ini"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        p.setProcessEnvironment(env);
        p.setChildProcessModifier([u] {
            const gid_t grupas[] = {kopiga};
            const gid_t g = u == pirmais ? pirmaGrupa : kopiga;
            if (::setgroups(1, grupas) != 0 || ::setresgid(g, g, g) != 0 || ::setresuid(u, u, u) != 0)
                ::_exit(90);
        });
        p.start(testlib::programmaCitamLietotajam(QCoreApplication::applicationFilePath()),
                {QStringLiteral("--gtest_filter=AtslegasLasitajs.Lasit")});
        p.waitForFinished(60000);
        const QString izvade = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& r : izvade.split(QLatin1Char('\n')))
            if (r.startsWith(QLatin1String("LASA:")) || r.startsWith(QLatin1String("KLUDA:"))) return r;
        return QStringLiteral("no answer (%1): ").arg(p.exitCode()) + izvade +
               QString::fromUtf8(p.readAllStandardError());
    };
    EXPECT_EQ(lasa(pirmais), QStringLiteral("LASA:kopeja parole"));
    // the second user is refused, and told how users of one machine share the key
    QString z = lasa(otrs);
    EXPECT_TRUE(z.startsWith(QStringLiteral("KLUDA:"))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("nevar nolasīt (Permission denied)"))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("grupai (chmod 640) mapē, kas pieder šai grupai")))
        << z.toStdString();
    // given to the shared group as the README says, both users read it
    iestatit(atslega, pirmais, kopiga, 0640);
    EXPECT_EQ(lasa(otrs), QStringLiteral("LASA:kopeja parole"));
    EXPECT_EQ(lasa(pirmais), QStringLiteral("LASA:kopeja parole"));
    // readable by every user of the machine: refused, for both
    iestatit(atslega, pirmais, kopiga, 0644);
    for (uid_t u : {pirmais, otrs}) {
        z = lasa(u);
        EXPECT_TRUE(z.startsWith(QStringLiteral("KLUDA:")) &&
                    z.contains(QStringLiteral("var nolasīt visi datora lietotāji")))
            << z.toStdString();
    }
    // group-readable in a folder of another group: refused
    iestatit(atslega, pirmais, kopiga, 0640);
    iestatit(mape, pirmais, pirmaGrupa, 0755);
    z = lasa(pirmais);
    EXPECT_TRUE(z.contains(QStringLiteral("mape, kurā tas ir, nepieder šai grupai"))) << z.toStdString();
    // a folder the second user may not enter: the key and the database in it are there, unreadable to
    // him, never "not found"
    iestatit(mape, pirmais, pirmaGrupa, 02750);
    z = lasa(otrs);
    EXPECT_TRUE(
        z.startsWith(QStringLiteral("KLUDA:Paroļu atslēgas failu %1 nevar nolasīt (Permission denied). "
                                    "Ja datoru lieto vairāki lietotāji")
                         .arg(atslega)))
        << z.toStdString();
    datuBaze = mape + QStringLiteral("/FIRMA.FDB");
    {
        QFile f(datuBaze);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(lasa(otrs),
              QStringLiteral("KLUDA:Datu bāzes failu %1 nevar nolasīt: operētājsistēmas lietotājam "
                             "nav tiesību to lasīt (vai mapi, kurā tas ir).")
                  .arg(datuBaze));
}

} // namespace
