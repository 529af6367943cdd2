/*
 * Checks that processes writing at the same moment number sales and returns from one range without
 * gaps or repeats. A test commits one act with one line, then starts its own executable several
 * times with a filter that picks only the child test, passing the database in environment
 * variables. The children write their documents over their own connections, and once they have all
 * finished the parent reads the numbers back.
 */
#include "common/aprekini/KlprecInfo.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/atlikumi/AktaDokumenti.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <memory>
#include <vector>

namespace {

// Names of the environment variables through which the parent tells a child where to connect; the
// first is also given to the registration below.
const char* const adnDb = "ZV_AKTA_NUMURI_DB";
const char* const adnParole = "ZV_AKTA_NUMURI_PAROLE";
// Rounds per child; each round writes one return and one sale, so a child writes 30 documents.
constexpr int adnDokumenti = 15;

int adnAtslega(db::Connection& c, const char* sql) {
    return db::scalar<int>(c, QString::fromLatin1(sql), {}, 0);
}

// Run only in the child processes of the tests below: a workstation that writes returns to the
// supplier and sales from an act's line by turns, typing 1, 2, 3 … and taking the next free number for
// one already taken.
class AktaNumuruBerns : public BernaDarbstacija {
public:
    AktaNumuruBerns() : BernaDarbstacija(adnDb, adnParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        // The lambda holds references to c and d, so it is valid only while this run of darbs has
        // them.
        rakstitaji::Preces().pecIsn = [&c, &d](db::Connection&, int isn) {
            TN_KlprecInfo p(c, d, d, isn);
            rakstitaji::RindasPrece r;
            r.ISN = p.ISN;
            r.NODOKLIS = p.NODOKLIS;
            return r;
        };
        atlikumi::AktaDokuments a;
        // The child is not told the keys. adnSagatavot inserts a single act with a single line, so
        // the lowest ISN finds them.
        a.akts = adnAtslega(c, "SELECT MIN(ISN) FROM O_PRATL_PAV");
        a.rindas = {adnAtslega(c, "SELECT MIN(ISN) FROM O_PRATL_PRC")};
        a.klients = adnAtslega(c, "SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS = 'K'");
        a.datums = QDate::currentDate();
        // A number already taken is answered with the next free one, so a clash ends in a document
        // and not in a refusal.
        a.jautat = [] { return PZNumuraIzvele::Nakamais; };
        // Round 0 types 1 for the return and 2 for the sale, round 14 types 29 and 30. The
        // children all type the same numbers, so whatever is written above 30 comes from a clash.
        for (int i = 0; i < adnDokumenti; ++i) {
            a.numurs = QString::number(2 * i + 1);
            EXPECT_GT(atlikumi::AtgrieztAktaRindas(d, c, d.LietotajaDati(), a), 0);
            a.numurs = QString::number(2 * i + 2);
            EXPECT_GT(atlikumi::PardotAktaRindas(d, c, d.LietotajaDati(), d.FirmasDati(), a), 0);
        }
    }
};

// The initialiser runs before the tests start, which puts the child test in place for the filter
// on the child's command line.
const bool adnRegistrets = RegistretBernu<AktaNumuruBerns>(adnDb, "AktaNumuruBerns", "Write");

void adnSagatavot(db::Connection& c) {
    db::SaveScope save(c);
    const auto ievietot = [&c](const char* sql, const db::Params& p = {}) {
        return int(db::insertReturning(c, QString::fromLatin1(sql) + QStringLiteral(" RETURNING ISN"), p));
    };
    const int nod = ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('N', 1)");
    ievietot("INSERT INTO N_KLIENT (GNOS, PIEGADAT, PIRCEJS, NAVAPGRNOD) VALUES ('K', 'T', 'T', 'F')");
    const int p = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, NODOKLIS) VALUES "
                           "('P', 'A', 1, 1, 21)");
    const int s = ievietot("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, :D, 'F')",
                           {{"N", nod}, {"D", QDate::currentDate().addDays(-10)}});
    // Each document takes 1 unit, so four children need 4 * 30 = 120 of the 1000 and no sale runs
    // out of stock.
    ievietot("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:S, :P, 1000, 1, 21)",
             {{"S", s}, {"P", p}});
    const int akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) "
                              "VALUES (:N, :D, 'F', 'F', 'INV-1')",
                              {{"N", nod}, {"D", QDate::currentDate().addDays(1)}});
    ievietot("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA) VALUES "
             "(:A, :P, 1, 1, 5, 1)",
             {{"A", akts}, {"P", p}});
    // The children attach by themselves and see only committed rows, so this has to happen before
    // the first one is started.
    save.commit();
}

// `skaits` workstations write from the act at once; the sales and the returns to the supplier share
// one range, so together they hold 1 to all they wrote, each once.
void adnDarbstacijas(db::Connection& c, const QString& cels, const QString& parole, int skaits) {
    std::vector<std::unique_ptr<QProcess>> darbstacijas;
    for (int i = 0; i < skaits; ++i) {
        auto proc = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(adnDb), cels);
        env.insert(QString::fromLatin1(adnParole), parole);
        proc->setProcessEnvironment(env);
        // Errors and normal output arrive in one stream, so the readAll below shows both when a
        // child fails.
        proc->setProcessChannelMode(QProcess::MergedChannels);
        proc->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AktaNumuruBerns.*")});
        darbstacijas.push_back(std::move(proc));
    }
    // Waiting begins only when all children are started; otherwise they would run one after
    // another and never compete for a number. Each wait lasts up to five minutes. If one runs out,
    // ASSERT_TRUE leaves this function and destroying the QProcess objects kills the children
    // still running.
    for (auto& proc : darbstacijas) {
        ASSERT_TRUE(proc->waitForFinished(300000));
        EXPECT_EQ(proc->exitCode(), 0) << proc->readAll().toStdString();
    }
    c.shared().commitRetaining();
    // UNION ALL keeps repeated numbers; a plain UNION would merge a number given to both a sale
    // and a return and hide the clash.
    db::Query q(c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT UNION ALL SELECT NR_PAVADZ FROM O_ATGPAV"));
    QSet<int> numuri;
    int kopa = 0;
    for (q.open(); !q.eof(); q.next(), ++kopa)
        numuri.insert(q.field(0).asString().toInt());
    // Two children give 2 * 2 * 15 = 60 documents, four give 120. The row count and the count of
    // distinct numbers must both equal this, and with 1 to gaidits all present there is neither a
    // gap nor a repeat.
    const int gaidits = skaits * 2 * adnDokumenti;
    EXPECT_EQ(kopa, gaidits);
    EXPECT_EQ(numuri.size(), gaidits);
    for (int i = 1; i <= gaidits; ++i)
        EXPECT_TRUE(numuri.contains(i)) << i;
    // every log row carries its document's number as it was finally taken
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_ATGPAV H ON "
                                                "O.BAZE = 'O_ATGPAV' AND O.ISN_BAZE = H.ISN WHERE O.NUMURS "
                                                "<> H.NR_PAVADZ")),
              0);
}

} // namespace

class AktaDokumentuNumuri : public BibliotekasVide {};

TEST_F(AktaDokumentuNumuri, TwoWorkstationsNumberSalesAndReturnsFromOneRange) {
    // The variable matters only for the registration its initialiser performs; this marks it as
    // used.
    Q_UNUSED(adnRegistrets);
    adnSagatavot(c());
    adnDarbstacijas(c(), tdb.path(), {}, 2);
}

TEST(AktaDokumentuNumuriServeris, FourWorkstationsNumberSalesAndReturnsFromOneRange) {
    testlib::ServerDatabase serveris(QStringLiteral("akta_numuri"));
    // Without a server the test fails and prints the reason; it is not skipped.
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    adnSagatavot(*c);
    adnDarbstacijas(*c, p.database, p.password, 4);
}
