/*
 * Checks that two workstations can flip one system-wide option at the same time without losing a
 * change. The test program starts itself twice as child processes, handing over the database
 * through environment variables, and the children run the registered PasutijumuBerns test. The
 * parent seeds and commits the data first, waits for both children, then counts the journal
 * entries and reads the option's last value. The same steps run on a local test database and
 * through a database server.
 */
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QProcess>

namespace {

const char* const pdDb = "ZV_PAS_DARBSTACIJA_DB";
const char* const pdParole = "ZV_PAS_DARBSTACIJA_PAROLE";
// Must stay even: the last pass, i = 39, then writes false, which the final check of the option
// relies on.
constexpr int pdReizes = 40;

// A workstation with the order list open in its shared transaction that flips the system-wide
// kind-and-quantity option again and again while the other one does the same.
class PasutijumuBerns : public BernaDarbstacija {
public:
    PasutijumuBerns() : BernaDarbstacija(pdDb, pdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        TPasutijumiDati dati(*d.ZOVADE_DB);
        db::Params p;
        dati.O_PAVADZ.setSelectSql(
            PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums({}, {}), 1, {}, true, true, p));
        for (const auto& [n, v] : p.items())
            dati.O_PAVADZ.setParam(n, v);
        // Opening the list before the loop keeps the shared transaction in use while the option is
        // written, as at a real workstation.
        dati.O_PAVADZ.open();
        ASSERT_EQ(dati.O_PAVADZ.count(), 1);
        for (int i = 0; i < pdReizes; ++i)
            SaglabatVeidsDaudzums(*d.ZOVADE_DB, d.LietotajaDati(), i % 2 == 0);
    }
};

// Registration happens during static initialisation, before main, so the test is known when the
// child's filter is applied.
const bool pdBerns = RegistretBernu<PasutijumuBerns>(pdDb, "PasutijumuBerns", "Option");

void pdSagatavot(db::Connection& c) {
    // The children attach with connections of their own and see committed data only, so the commit
    // must come before they start.
    db::SaveScope save(c);
    for (const char* sql :
         {"INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')",
          "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (101, 'Aģ')",
          "INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (101, 'Apm')",
          "INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')",
          "UPDATE OR INSERT INTO N_ISI2 (ISN, PAS_VEIDS_DAUDZ) VALUES (10, 'F') MATCHING (ISN)",
          "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS) "
          "VALUES ('1', '01.03.2024', 401, 101, 101, 101)"}) {
        db::Query q(c, QString::fromLatin1(sql));
        q.exec();
    }
    save.commit();
}

void pdDivas(const QString& cels, const QString& parole) {
    // Both processes are started before either is waited for; waiting inside the first loop would
    // run them one after the other and no lock would be contested.
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(pdDb), cels);
        env.insert(QString::fromLatin1(pdParole), parole);
        p->setProcessEnvironment(env);
        // Merged output lets a failed child's complete log appear in the parent's message.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=PasutijumuBerns.*")});
    }
    for (QProcess* p : {&a, &b}) {
        // The limit is five minutes per child. A failed ASSERT leaves this helper only, so the
        // caller still goes on to its checks.
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

void pdParbaudit(db::Connection& c) {
    // every change is written and logged: none lost to the other workstation's lock
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND "
                                                "PIEZIMES STARTING WITH 'PAS_VEIDS_DAUDZ='")),
              2 * pdReizes);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_ISI2")), 1);
    // the last write of each workstation unchecks it
    EXPECT_FALSE(LasitVeidsDaudzums(c));
}

} // namespace

class PasutijumuDarbstacijasTests : public BibliotekasVide {};

TEST_F(PasutijumuDarbstacijasTests, TwoWorkstationsFlipTheSystemWideOption) {
    pdSagatavot(c());
    pdDivas(tdb.path(), {});
    c().shared().commitRetaining();
    pdParbaudit(c());
}

// The same through the database server, as the workstations of a firm work.
TEST(PasutijumuDarbstacijasServeris, TwoWorkstationsFlipTheSystemWideOption) {
    testlib::ServerDatabase serveris(QStringLiteral("pasutijumi"));
    // Without a reachable server the test fails and gives the reason; it is not skipped.
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    pdSagatavot(*c);
    pdDivas(p.database, p.password);
    c->shared().commit();
    pdParbaudit(*c);
}
