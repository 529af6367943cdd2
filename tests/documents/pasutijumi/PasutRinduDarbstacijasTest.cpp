/*
 * Starts the test program twice more as child processes that work on one order at the same time,
 * then compares the database with what the children reported. The parent commits the order and its
 * goods, passes the database path and password through environment variables, and uses a filter to
 * run the registered child test. A child answers with one line of counts on standard output, so
 * the printf format in darbs() and the pattern in prdDivas() must change together. The two tests
 * at the end run the same steps on the fixture's own database and on a database server.
 */
#include "documents/pasutijumi/PasutRindas.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

const char* const prdDb = "ZV_PAS_RINDAS_DB";
const char* const prdParole = "ZV_PAS_RINDAS_PAROLE";
// Rounds per child. The parent relies on it too: saved lines plus save conflicts of one child must
// add up to this number.
constexpr int prdReizes = 20;

// Triggers give the rows their keys: the order and the goods are found by their texts.
int prdPasutijums(db::Connection& c) {
    return db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM O_PASPAV WHERE NR_PAVADZ = 'RINDAS'"));
}
int prdPrece(db::Connection& c) {
    return db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC WHERE ARTIKULS = 'P-1'"));
}

// A workstation that saves lines of one order and deletes every other one it saved while the other one
// does the same; each save and delete either lands or reports its conflict.
class PasutRinduBerns : public BernaDarbstacija {
public:
    PasutRinduBerns() : BernaDarbstacija(prdDb, prdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        const int h = prdPasutijums(c), prece = prdPrece(c);
        PasutRindasVide v;
        v.lietotajs = QStringLiteral("ADMIN");
        // Answers yes to whatever question the save raises, as no user sits at the child process.
        v.jautat = [](const PasutJautajums&) { return true; };
        v.cenuTeksts = QStringLiteral("1.21");
        int saglabatas = 0, dzestas = 0, konflikti = 0, dzesKonflikti = 0;
        for (int i = 0; i < prdReizes; ++i) {
            PasutRinda r;
            r.isprece = prece;
            r.daudzums = r.apstiprinDaudz = 1 + i;
            r.nodoklis = 21;
            try {
                // A line refused by the check is not a conflict: the runtime_error passes both
                // db::Error handlers and ends the run.
                if (const PasutKluda k = PasutRindasKontrole(c, h, r, v))
                    throw std::runtime_error(k.atslega.toStdString());
                const PasutRindasSaglabasana s =
                    PasutSaglabatRindu(d, c, d.LietotajaDati(), d.FirmasDati(), h, r, v);
                // Counted before the delete is tried, because the line has landed whatever happens
                // to its delete.
                ++saglabatas;
                // Even rounds, 0, 2 up to 18, try a delete, so a child makes at most 10 of them.
                if (i % 2 == 0) {
                    try {
                        PasutDzestRindu(d, c, s.isn);
                        ++dzestas;
                    } catch (const db::Error& e) {
                        // Lock conflicts of the delete end here. If they reached the outer
                        // handler, the round would count as both saved and in conflict, and the
                        // parent's sum would pass 20.
                        if (!e.isLockConflict()) throw;
                        ++dzesKonflikti;
                    }
                }
            } catch (const db::Error& e) {
                if (!e.isLockConflict()) throw;
                ++konflikti;
            }
        }
        // a line whose delete met the other workstation's lock stays, and is counted as staying
        std::printf("SAGLABATAS:%d DZESTAS:%d KONFLIKTI:%d DZESKONFLIKTI:%d\n", saglabatas, dzestas,
                    konflikti, dzesKonflikti);
        // The parent reads this through a pipe, where output is buffered until flushed.
        std::fflush(stdout);
    }
};

// Initialised for its side effect at program start, so that the test is known by the time the
// filter is applied. The suite name must match the filter in prdDivas().
const bool prdBerns = RegistretBernu<PasutRinduBerns>(prdDb, "PasutRinduBerns", "Lines");

void prdSagatavot(db::Connection& c) {
    db::SaveScope save(c);
    // The order comes last since it names client 401 and department 101. Row 10 may already exist,
    // hence UPDATE OR INSERT.
    for (const char* sql :
         {"INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')",
          "INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('P', 'P-1', 1)",
          "UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN)",
          "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, PIEGADPIRCEJS) VALUES "
          "('RINDAS', '01.03.2024', 401, 101, 1, 1)"}) {
        db::Query q(c, QString::fromLatin1(sql));
        q.exec();
    }
    // The children have their own connections and can see these rows only once they are committed.
    save.commit();
}

void prdDivas(db::Connection& c, const QString& cels, const QString& parole) {
    QProcess a, b;
    // Both children are started before either is waited for; otherwise they would run one after
    // the other and never meet.
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(prdDb), cels);
        env.insert(QString::fromLatin1(prdParole), parole);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=PasutRinduBerns.*")});
    }
    int paliek = 0;
    // Searches anywhere in the output, so the test framework's own lines do no harm. Delete
    // conflicts are not captured.
    static const QRegularExpression re(QStringLiteral("SAGLABATAS:(\\d+) DZESTAS:(\\d+) KONFLIKTI:(\\d+)"));
    for (QProcess* p : {&a, &b}) {
        // Waits up to five minutes; a child that never started fails here as well.
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString izvade = QString::fromUtf8(p->readAllStandardOutput());
        ASSERT_EQ(p->exitCode(), 0) << izvade.toStdString() << p->readAllStandardError().toStdString();
        const QRegularExpressionMatch m = re.match(izvade);
        ASSERT_TRUE(m.hasMatch()) << izvade.toStdString();
        // For example, 18 saved and 2 conflicts make 20; with 8 of the 18 deleted, 10 lines are
        // added to paliek.
        EXPECT_EQ(m.captured(1).toInt() + m.captured(3).toInt(), prdReizes);
        paliek += m.captured(1).toInt() - m.captured(2).toInt();
    }
    c.shared().commitRetaining();
    const db::Params hp{{"H", prdPasutijums(c)}};
    // every line that landed is there, and the order's totals equal its lines
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H"), hp),
              paliek);
    const double kopa = db::scalar<double>(
        c, QStringLiteral("SELECT COALESCE(KOPSUMMA, 0) FROM O_PASPAV WHERE ISN = :H"), hp);
    // With no line left SUM gives NULL, which COALESCE turns into 0.
    const double rindas = db::scalar<double>(
        c,
        QStringLiteral("SELECT COALESCE(SUM(CENA * DAUDZUMS * (1 + NODOKLIS / 100)), 0) FROM O_PASPRC WHERE "
                       "ISPASPAV = :H"),
        hp);
    // Lets a rounding difference of one cent pass; two cents fail.
    EXPECT_NEAR(kopa, rindas, 0.011);
}

} // namespace

class PasutRinduDarbstacijas : public BibliotekasVide {};

TEST_F(PasutRinduDarbstacijas, TwoWorkstationsSaveAndDeleteLinesOfOneOrder) {
    prdSagatavot(c());
    prdDivas(c(), tdb.path(), {});
}

// The same through the database server, as the workstations of a firm work.
TEST(PasutRinduDarbstacijasServeris, TwoWorkstationsSaveAndDeleteLinesOfOneOrder) {
    testlib::ServerDatabase serveris(QStringLiteral("pasutrindas"));
    // Without a server the test fails with the reason; it is not skipped.
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    // Declared after serveris, so the connection is closed before the server database object goes.
    auto c = db::Connection::attach(p);
    prdSagatavot(*c);
    prdDivas(*c, p.database, p.password);
}
