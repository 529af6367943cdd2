/*
 * Starts several copies of the test program at once on one database and checks what the returns
 * hold when the copies have finished. A parent test commits the classifier rows, puts the
 * database, the password and a mode or series into environment variables, and runs its own
 * executable with a gtest filter that picks a child class. The child's darbs then saves returns
 * through AtgrSaglabatGalvu on a connection of its own. The parent waits for the processes,
 * commits, and compares counts, numbers or stock with figures worked out from the same constants
 * the children loop over.
 */
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/atgriezsana/AtgrGalva.h"
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TestDatabase.h"
#include <QCoreApplication>
#include <QProcess>
#include <memory>
#include <vector>

namespace {

// These names are the only channel from parent to child, so both sides must use the same
// constants. The series tells the two children's returns apart, since both type the numbers 1 to
// 12.
const char* const agBernaDb = "ZV_ATGR_BERNS_DB";
const char* const agBernaParole = "ZV_ATGR_BERNS_PAROLE";
const char* const agBernaSerija = "ZV_ATGR_BERNS_SERIJA";
// Returns entered by one child. The stock test derives its expected counts from this value, so it
// can change without touching the checks.
constexpr int agAtgriezsanas = 12;

// MIN makes the query give one row whether no row, one or several bear the name; 0 is the fallback
// handed to scalar. The table name is put into the text because SQL cannot bind one as a
// parameter, so pass only fixed names.
int agKey(db::Connection& c, const char* tabula, const char* gnos) {
    return db::scalar<int>(
        c, QStringLiteral("SELECT MIN(ISN) FROM %1 WHERE GNOS = :G").arg(QLatin1String(tabula)),
        {{"G", QString::fromUtf8(gnos)}}, 0);
}

// Run only in the two child processes of the test below: a workstation that enters returns of two
// lines on the same goods in one department, moves each to the other department and deletes every
// third, while the other workstation does the same.
class AtgrBerns : public BernaDarbstacija {
public:
    AtgrBerns() : BernaDarbstacija(agBernaDb, agBernaParole) {}

protected:
    // Each round is enter, add two lines, move from A to B, and sometimes delete. An ASSERT that
    // fails returns from darbs, so the remaining rounds are not run.
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        TAtgriezsanaDati dati(c);
        const int nodA = agKey(c, "N_DEPART", "A"), nodB = agKey(c, "N_DEPART", "B");
        const int agents = agKey(c, "N_AGENTS", "Aģents"), masina = agKey(c, "N_MASINA", "Auto");
        const int klients = agKey(c, "N_KLIENT", "Piegādātājs");
        const int preces[] = {agKey(c, "N_KLPREC", "X"), agKey(c, "N_KLPREC", "Y")};
        const QString serija = qEnvironmentVariable(agBernaSerija);
        db::DataSet& g = dati.O_PAVADZ;
        // The condition is appended with AND, so the base query has to end inside its WHERE
        // clause.
        g.setSelectSql(TAtgriezsanaDati::GalvasPamatSql() + QStringLiteral(" AND O_ATGPAV.ISN = :ISN"));
        // Closes before setting the key, so the reopened set holds the return asked for. Key 0
        // gives an empty set to append to, as saved returns have keys above 0.
        const auto atvert = [&](int isn) {
            g.close();
            g.setParam(QStringLiteral("ISN"), isn);
            g.open();
        };
        for (int i = 0; i < agAtgriezsanas; ++i) {
            atvert(0);
            g.append();
            g.field(u"DATUMS").setValue(QDate(2026, 3, 5));
            g.field(u"NR_PAVADZ").setValue(QString::number(i + 1));
            g.field(u"PZ_SERIJA").setValue(serija);
            for (const auto& [f, v] :
                 {std::pair{u"ISKLIENT", klients}, std::pair{u"ISNODALA", nodA},
                  std::pair{u"ISAGENTS", agents}, std::pair{u"ISMASINA", masina}, std::pair{u"FROM_WHAT", 1}})
                g.field(f).setValue(v);
            g.field(u"NELEGALIZ").setValue(QStringLiteral("F"));
            // A new return has no earlier header, hence the empty argument. The result is the key
            // that the lines and the later steps refer to.
            const int isn =
                AtgrSaglabatGalvu(d, g, {}, QStringLiteral("ADMIN"), [] { return PZNumuraIzvele::Paturet; });
            ASSERT_GT(isn, 0);
            // the lines as the line save writes them: the movement, then the row, as one unit
            for (int p : preces)
                rakstitaji::SaglabatAtkartojot(c, [&] {
                    // The movement takes 2 out of department A and the row below stores a quantity
                    // of 2. The two figures must stay equal, or the recount at the end of the
                    // stock test no longer matches.
                    ZovadeKustibaProc(c, p, nodA, 1, -2, QStringLiteral("F"), QDate(2026, 3, 5));
                    db::Query q(c, QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, "
                                                  "NODOKLIS) VALUES (:H, :P, 2, 1, 21)"));
                    q.setParam(u"H", isn);
                    q.setParam(u"P", p);
                    q.exec();
                });
            // Reads the stored header again, so the edit starts from what the database holds.
            atvert(isn);
            g.edit();
            // The old header must be taken before ISNODALA is changed: the save gets A from it and
            // B from the data set. Taken afterwards, both would say B and the move could not be
            // told.
            const AtgrVecaGalva veca = AtgrVecaGalvaNo(g);
            g.field(u"ISNODALA").setValue(nodB);
            ASSERT_EQ(AtgrSaglabatGalvu(d, g, veca, QStringLiteral("ADMIN"),
                                        [] { return PZNumuraIzvele::Paturet; }),
                      isn);
            // With 12 returns this deletes at i = 2, 5, 8 and 11, so 4 go and 8 stay. The deletion
            // follows the move, so it has to give the goods back to B and not to A.
            if (i % 3 == 2) AtgrDzest(d, c, isn);
        }
    }
};

// Initialised before main, so the child is registered before gtest runs. The suite name must match
// the filter the parent passes.
const bool agBernsRegistrets = RegistretBernu<AtgrBerns>(agBernaDb, "AtgrBerns", "EnterMoveDelete");

const char* const agNumuruDb = "ZV_ATGR_NUMURI_DB";
const char* const agNumuruParole = "ZV_ATGR_NUMURI_PAROLE";
const char* const agNumuruVeids = "ZV_ATGR_NUMURI_VEIDS";
constexpr int agNumuri = 60;

// Run only in the child processes of the numbering tests: a workstation entering returns to the
// supplier. "katrs": numbers 1 to agNumuri typed, a taken one not saved; "nakamais": "1" typed every
// time, a taken one answered with the next free number.
class AtgrNumuruBerns : public BernaDarbstacija {
public:
    AtgrNumuruBerns() : BernaDarbstacija(agNumuruDb, agNumuruParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        TAtgriezsanaDati dati(c);
        // Any value other than "nakamais" means typed numbers.
        const bool nakamais = qEnvironmentVariable(agNumuruVeids) == QLatin1String("nakamais");
        db::DataSet& g = dati.O_PAVADZ;
        g.setSelectSql(TAtgriezsanaDati::GalvasPamatSql() + QStringLiteral(" AND O_ATGPAV.ISN = :ISN"));
        g.setParam(QStringLiteral("ISN"), 0);
        g.open();
        for (int i = 1; i <= agNumuri; ++i) {
            g.append();
            g.field(u"DATUMS").setValue(QDate(2026, 3, 5));
            g.field(u"NR_PAVADZ").setValue(nakamais ? QStringLiteral("1") : QString::number(i));
            for (const auto& [f, v] :
                 {std::pair{u"ISKLIENT", agKey(c, "N_KLIENT", "Piegādātājs")},
                  std::pair{u"ISNODALA", agKey(c, "N_DEPART", "A")},
                  std::pair{u"ISAGENTS", agKey(c, "N_AGENTS", "Aģents")},
                  std::pair{u"ISMASINA", agKey(c, "N_MASINA", "Auto")}, std::pair{u"FROM_WHAT", 1}})
                g.field(f).setValue(v);
            g.field(u"NELEGALIZ").setValue(QStringLiteral("F"));
            // The callback is the answer to a taken number, given here without a user.
            const int isn = AtgrSaglabatGalvu(d, g, {}, QStringLiteral("ADMIN"), [nakamais] {
                return nakamais ? PZNumuraIzvele::Nakamais : PZNumuraIzvele::NeSaglabat;
            });
            // A result of 0 means the return was not saved, which is allowed only when numbers are
            // typed. The cancel drops the pending row before the next append.
            if (isn == 0) {
                ASSERT_FALSE(nakamais);
                g.cancel();
            }
        }
    }
};

const bool agNumuruRegistrets = RegistretBernu<AtgrNumuruBerns>(agNumuruDb, "AtgrNumuruBerns", "Number");

void agIevietotKlasifikatorus(db::Connection& c) {
    for (const char* sql :
         {"INSERT INTO N_DEPART (GNOS) VALUES ('A')", "INSERT INTO N_DEPART (GNOS) VALUES ('B')",
          "INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')", "INSERT INTO N_MASINA (GNOS) VALUES ('Auto')",
          "INSERT INTO N_KLIENT (GNOS, PIEGADAT, PIRCEJS) VALUES ('Piegādātājs', 'T', 'F')",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('X', 'X', 1)",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Y', 'Y', 1)"}) {
        db::Query q(c, QString::fromUtf8(sql));
        q.exec();
    }
    // The children use their own connections and see these rows only once they are committed.
    c.shared().commit();
}

// `skaits` workstations number returns of one range at once; afterwards the returns hold each number
// once: 1 to agNumuri when each typed them, 1 to skaits * agNumuri when each took the next free one.
void agNumuruDarbstacijas(db::Connection& c, const QString& cels, const QString& parole, int skaits,
                          const char* veids) {
    // A QProcess can be neither copied nor moved, so the vector holds pointers. If an ASSERT below
    // returns early, destroying them kills the children still running.
    std::vector<std::unique_ptr<QProcess>> darbstacijas;
    for (int i = 0; i < skaits; ++i) {
        auto proc = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(agNumuruDb), cels);
        env.insert(QString::fromLatin1(agNumuruParole), parole);
        env.insert(QString::fromLatin1(agNumuruVeids), QString::fromLatin1(veids));
        proc->setProcessEnvironment(env);
        proc->setProcessChannelMode(QProcess::MergedChannels);
        // The filter keeps the child from running the parent tests and starting processes in turn.
        // start does not wait, so the workstations overlap.
        proc->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AtgrNumuruBerns.*")});
        darbstacijas.push_back(std::move(proc));
    }
    for (auto& proc : darbstacijas) {
        // Up to five minutes for each process. The child's merged output is read only when the
        // exit code check fails.
        ASSERT_TRUE(proc->waitForFinished(300000));
        EXPECT_EQ(proc->exitCode(), 0) << proc->readAll().toStdString();
    }
    // Ends the transaction open on this connection, so the counts below read in a new one.
    c.shared().commit();
    // Four workstations taking the next number give 4 * 60 = 240 returns; typed numbers give 60
    // however many workstations there are.
    const int gaidits = qstrcmp(veids, "nakamais") == 0 ? skaits * agNumuri : agNumuri;
    // Together the four checks prove the range: as many distinct numbers as rows, the lowest 1 and
    // the highest equal to the count, leave no room for a gap or a repeat. The cast is needed
    // because numbers compared as text would put 9 above 60.
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV")), gaidits);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_ATGPAV")), gaidits);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT MIN(CAST(NR_PAVADZ AS INTEGER)) FROM O_ATGPAV")), 1);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT MAX(CAST(NR_PAVADZ AS INTEGER)) FROM O_ATGPAV")),
              gaidits);
}

} // namespace

class AtgrNumuri : public BibliotekasVide {};

// Two workstations on one file type the same numbers: each number is saved once.
TEST_F(AtgrNumuri, TwoWorkstationsNeverSaveOneNumberTwice) {
    Q_UNUSED(agNumuruRegistrets);
    auto c = tdb.connect();
    agIevietotKlasifikatorus(*c);
    agNumuruDarbstacijas(*c, tdb.path(), {}, 2, "katrs");
}

// Four workstations through the server, each taking the next free number for every return: the
// numbers are unique and gapless.
TEST(AtgrNumuriServeris, FourWorkstationsTakeUniqueGaplessNumbers) {
    testlib::ServerDatabase serveris(QStringLiteral("atgr_numuri"));
    // Without a server the test fails with the reason; it is not skipped.
    ASSERT_TRUE(serveris.available()) << serveris.why();
    // The reference points into serveris, which is declared before the connection and so outlives
    // it.
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    agIevietotKlasifikatorus(*c);
    agNumuruDarbstacijas(*c, p.database, p.password, 4, "nakamais");
}

// The same typed numbers through the server from four workstations.
TEST(AtgrNumuriServeris, FourWorkstationsTypingOneRangeSaveEachNumberOnce) {
    testlib::ServerDatabase serveris(QStringLiteral("atgr_numuri2"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    agIevietotKlasifikatorus(*c);
    // Of 4 * 60 = 240 attempts 60 are saved, and the others end in the child's cancel branch.
    agNumuruDarbstacijas(*c, p.database, p.password, 4, "katrs");
}

// Two workstations through the database server enter, move and delete returns of the same goods at
// once: every return is kept whole and the current stock equals a recount of the stored lines.
TEST(AtgrServeris, TwoWorkstationsKeepStockWhole) {
    Q_UNUSED(agBernsRegistrets);
    testlib::ServerDatabase serveris(QStringLiteral("atgriezsana"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    for (const char* sql :
         {"INSERT INTO N_DEPART (GNOS) VALUES ('A')", "INSERT INTO N_DEPART (GNOS) VALUES ('B')",
          "INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')", "INSERT INTO N_MASINA (GNOS) VALUES ('Auto')",
          "INSERT INTO N_KLIENT (GNOS, PIEGADAT, PIRCEJS) VALUES ('Piegādātājs', 'T', 'F')",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('X', 'X', 1)",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Y', 'Y', 1)"}) {
        db::Query q(*c, QString::fromUtf8(sql));
        q.exec();
    }
    c->shared().commit();
    QProcess a, b;
    // A and B are document series here, not the departments of the same names.
    const std::pair<QProcess*, const char*> darbstacijas[] = {{&a, "A"}, {&b, "B"}};
    for (const auto& [proc, serija] : darbstacijas) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(agBernaDb), p.database);
        env.insert(QString::fromLatin1(agBernaParole), p.password);
        env.insert(QString::fromLatin1(agBernaSerija), QString::fromLatin1(serija));
        proc->setProcessEnvironment(env);
        proc->setProcessChannelMode(QProcess::MergedChannels);
        proc->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AtgrBerns.*")});
    }
    for (QProcess* proc : {&a, &b}) {
        ASSERT_TRUE(proc->waitForFinished(300000));
        EXPECT_EQ(proc->exitCode(), 0) << proc->readAll().toStdString();
    }
    c->shared().commit();
    // 12 - 12 / 3 = 8 returns stay for each child. The division rounds down just as the child's i
    // % 3 == 2 does, so the two agree for other counts too.
    const int paliek = agAtgriezsanas - agAtgriezsanas / 3;
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV")), 2 * paliek);
    // Two lines for each of the 16 returns left make 32; more would mean that a deletion left its
    // lines behind.
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPRC")), 4 * paliek);
    EXPECT_EQ(
        db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV WHERE ISNODALA <> (SELECT MIN(ISN) "
                                           "FROM N_DEPART WHERE GNOS = 'B')")),
        0);
    // the kept stock against a recount of the lines that stay: nothing left in A, every line out of B
    const auto teksts = [&](const QString& sql) {
        QStringList l;
        db::Query q(*c, sql);
        for (q.open(); !q.eof(); q.next())
            l << q.field(0).asString() + QLatin1Char('/') + q.field(1).asString() + QLatin1Char('=') +
                     QString::number(q.field(2).asDouble());
        return l.join(QLatin1Char(' '));
    };
    // Stock starts empty, so product X should stand at 16 * -2 = -32 in B, and Y likewise. HAVING
    // drops the sums that came back to zero in A, for which the recount has no row.
    EXPECT_EQ(
        teksts(QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2 HAVING "
                              "ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1, 2")),
        teksts(
            QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, -SUM(L.DAUDZUMS) FROM O_ATGPRC L JOIN O_ATGPAV H "
                           "ON H.ISN = L.ISATGPAV GROUP BY 1, 2 ORDER BY 1, 2")));
}
