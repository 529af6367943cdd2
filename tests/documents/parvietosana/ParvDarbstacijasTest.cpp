/*
 * Runs two copies of the test program against one database at the same moment and checks that
 * stock, numbers, counters and acts still add up. A test prepares and commits its rows, then
 * pdDivas starts both children with their job and a common start time in the environment. Each
 * child runs one registered suite, whose darbs reads the job, waits in pdGaidit and then repeats
 * its saves. When both have ended, the parent commits and compares the tables with what two full
 * workloads must leave.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QThread>

namespace {

// The environment is how the parent hands work to a child. The base class gets the names of the
// first two, and the children read the other two themselves. The text in pdGalva differs by suite:
// "transfer,goods" for lines, "client,transfer,transfer..." for sales, "goods,price" for
// repricing.
const char* const pdDb = "ZV_PARV_DARBSTACIJA_DB";
const char* const pdParole = "ZV_PARV_DARBSTACIJA_PAROLE";
const char* const pdGalva = "ZV_PARV_DARBSTACIJA_GALVA";
const char* const pdSakums = "ZV_PARV_DARBSTACIJA_SAKUMS";
// The children's loops and the parent's expected counts both rest on this number: 120 lines from
// two line children, but 60 headers from two number children, since they compete for the same
// numbers.
constexpr int pdSkaits = 60;

// Both children start at one moment, so that they meet on the same rows.
void pdGaidit() {
    // Without the variable the text is empty and reads as 0, a moment long past, so the wait ends
    // at once.
    const qint64 sakums = qEnvironmentVariable(pdSakums).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < sakums)
        QThread::msleep(1);
}

// A child workstation: saves lines of one goods item from department 101 to 102 into its transfer.
class ParvRinduBerns : public BernaDarbstacija {
public:
    ParvRinduBerns() : BernaDarbstacija(pdDb, pdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        const QStringList k = qEnvironmentVariable(pdGalva).split(u',');
        // The header is read before the wait, so that the saving loops start together. "7,3" means
        // transfer 7 and goods 3; a part that is missing reads as 0.
        const ParvRindasGalva g = ParvRinduGalva(d, k.value(0).toInt());
        ASSERT_GT(g.Isn, 0);
        pdGaidit();
        for (int i = 0; i < pdSkaits; ++i) {
            ParvRinda r;
            r.Prece = k.value(1).toInt();
            // With quantity and price both 1, a header's total equals its number of lines and the
            // stock moved equals it too. pdParbaudit relies on this.
            r.Daudzums = 1;
            r.PardCena = 1;
            r.Nodoklis = 21;
            try {
                ParvSaglabatRindu(d, r, g, d.LietotajaVards);
            } catch (const core::Error&) {
                // a line refused after its attempts leaves nothing; the parent checks that
            }
        }
    }
};

// A child workstation: saves transfers numbered 1 to pdSkaits, refusing a number another one has.
class ParvNumuruBerns : public BernaDarbstacija {
public:
    ParvNumuruBerns() : BernaDarbstacija(pdDb, pdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        pdGaidit();
        // Both children walk the same numbers in the same order, so each number is contested.
        for (int i = 1; i <= pdSkaits; ++i) {
            ParvGalva g;
            g.Datums = QDate(2024, 5, 2);
            g.Numurs = QString::number(i);
            g.NodalaNo = 101;
            g.NodalaUz = 102;
            // The answer to a repeated number is to give up, so the child that comes second gets
            // -8 and goes on with the next number. Any other result but 1 fails the child, and
            // through its exit code the parent.
            const int v = ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), g, {}, [] {
                              return PZNumuraIzvele::NeSaglabat;
                          }).Vertiba;
            EXPECT_TRUE(v == 1 || v == -8) << v;
        }
    }
};

// A child workstation: sells its transfers whole, numbered from the receiving department's counter.
class ParvPardosanasBerns : public BernaDarbstacija {
public:
    ParvPardosanasBerns() : BernaDarbstacija(pdDb, pdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        // The goods lookup is replaced inside the child's own process, so the parent keeps its
        // own. The rate 21 agrees with the lines the parent inserted.
        rakstitaji::Preces().pecIsn = [](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = 21;
            return r;
        };
        // The client comes first and the transfers follow, which is why the loop starts at 1:
        // "5,11,13" sells transfers 11 and 13 to client 5.
        const QStringList k = qEnvironmentVariable(pdGalva).split(u',');
        pdGaidit();
        for (qsizetype i = 1; i < k.size(); ++i) {
            ParvPardosana p;
            p.Parvietosana = k[i].toInt();
            p.Klients = k[0].toInt();
            p.NumuraAvots = 3;
            const ParvPardosanasIznakums iz =
                ParvIzrakstitVisu(GalvenaisSavienojums(d), d.LietotajaDati(), d.FirmasDati(), p);
            EXPECT_GT(iz.Pavadzime, 0) << iz.Zinojums.toStdString();
        }
    }
};

// A child workstation: takes its price into the catalogue for every department, several times.
class ParvParcenosanasBerns : public BernaDarbstacija {
public:
    ParvParcenosanasBerns() : BernaDarbstacija(pdDb, pdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        const QStringList k = qEnvironmentVariable(pdGalva).split(u',');
        pdGaidit();
        // Each round asks for a price one higher. A start of 2 gives 2 to 6 and a start of 10
        // gives 10 to 14, so the two children never ask for the same price. The callback answers
        // yes each time.
        for (int i = 0; i < 5; ++i)
            ParcenotPreci(d, k.value(0).toInt(), 102, 0, k.value(1).toDouble() + i, QDate(2024, 5, 2),
                          d.LietotajaVards, [](const QString&) { return true; });
    }
};

// These constants exist for the registration that runs while they are initialised, before the
// tests start. The suite names must match the ones given to pdDivas, or the child's filter selects
// nothing.
const bool pdRindas = RegistretBernu<ParvRinduBerns>(pdDb, "ParvDarbstacijaRindas", "Save");
const bool pdNumuri = RegistretBernu<ParvNumuruBerns>(pdDb, "ParvDarbstacijaNumuri", "Save");
const bool pdParcenosana = RegistretBernu<ParvParcenosanasBerns>(pdDb, "ParvDarbstacijaParcenosana", "Save");
const bool pdPardosana = RegistretBernu<ParvPardosanasBerns>(pdDb, "ParvDarbstacijaPardosana", "Save");

void pdDivas(const QString& cels, const QString& parole, const QStringList& galvas,
             const QString& komplekts = QStringLiteral("ParvDarbstacijaRindas")) {
    QProcess a, b;
    int i = 0;
    // One moment, three seconds ahead, is shared by both children to leave time for starting and
    // connecting. A child that needs longer just begins at once.
    const qint64 sakums = QDateTime::currentMSecsSinceEpoch() + 3000;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(pdDb), cels);
        env.insert(QString::fromLatin1(pdParole), parole);
        // A list that is too short gives an empty text; the number test passes no jobs at all,
        // because its child reads none.
        env.insert(QString::fromLatin1(pdGalva), galvas.value(i++));
        env.insert(QString::fromLatin1(pdSakums), QString::number(sakums));
        p->setProcessEnvironment(env);
        // With both output channels merged, the child's whole report can be shown if its exit code
        // is not 0.
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The child is this same program. The filter names one suite exactly, so the parent's own
        // tests do not run in it and no child starts further children.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + komplekts + QStringLiteral(".*")});
    }
    // Waiting is a separate loop: awaiting the first child before the second is started would run
    // them one after the other. Each gets up to five minutes, and a child still running when its
    // QProcess is destroyed is killed.
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

// Departments 101 and 102, goods holding 1000 in 101, and two transfers from 101 to 102, one per
// workstation, as "transfer,goods".
QStringList pdSagatavot(db::Connection& c, int& prece) {
    // All rows go in under one scope that is committed before the return, since the number test
    // and the server test start their children right after this call.
    db::SaveScope save(c);
    // Adds the RETURNING clause itself, so the statement passed in must be an insert without one;
    // the result is the new row's key.
    const auto ievietot = [&c](const char* sql, const db::Params& p = {}) {
        return int(db::insertReturning(c, QString::fromLatin1(sql) + QStringLiteral(" RETURNING ISN"), p));
    };
    for (const int n : {101, 102}) {
        db::Query q(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (:N, 'Nod')"));
        q.setParam(u"N", n);
        q.exec();
    }
    prece = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS) VALUES ('P', 'P1', 21)");
    const int s =
        ievietot("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (101, '01.05.2024', 'F')");
    db::Query l(c, QStringLiteral(
                       "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:S, :P, 1000, 1)"));
    l.setParam(u"S", s);
    l.setParam(u"P", prece);
    l.exec();
    // Each entry joins a new transfer with the one shared goods item: transfers 7 and 8 with goods
    // 3 give "7,3" and "8,3".
    QStringList galvas;
    for (const char* nr : {"A", "B"})
        galvas << QStringLiteral("%1,%2")
                      .arg(ievietot(
                          "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ) "
                          "VALUES (101, 102, '02.05.2024', :NR, 'F')",
                          {{"NR", QString::fromLatin1(nr)}}))
                      .arg(prece);
    save.commit();
    return galvas;
}

// Every saved line moved its quantity out of 101 and into 102, and the totals follow the lines.
void pdParbaudit(db::Connection& c, int prece) {
    // The count is first pinned to 120 and then used for the stock: goods 3 must stand at
    // "3/101/F=880" and "3/102/F=120".
    const int rindas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC"));
    EXPECT_EQ(rindas, 2 * pdSkaits); // a held stock row is waited out, no line is lost
    EXPECT_EQ(IzrKrajums(c), QStringList({QStringLiteral("%1/101/F=%2").arg(prece).arg(1000 - rindas),
                                          QStringLiteral("%1/102/F=%2").arg(prece).arg(rindas)}));
    // Counts the headers whose total does not follow their lines. Each line is worth 1, so the
    // total is compared with the line count; a null total is taken as 0, and the small tolerance
    // allows for fractions.
    EXPECT_EQ(db::scalar<int>(
                  c, QStringLiteral("SELECT COUNT(*) FROM O_PARPAV H WHERE ABS(COALESCE(H.BEZPVNSUMMA, 0) "
                                    "- (SELECT COUNT(*) FROM O_PARPRC L WHERE L.ISPARVPAV = H.ISN)) > "
                                    "0.001")),
              0);
}

} // namespace

class ParvDarbstacijas : public BibliotekasVide {};

// Each child writes into its own transfer, but both take the same goods from 101 to 102, so they
// meet on the stock rows.
TEST_F(ParvDarbstacijas, TwoWorkstationsMoveOneGoodsItem) {
    int prece = 0;
    const QStringList galvas = pdSagatavot(c(), prece);
    // Building the current stock first brings the receipt of 1000 into it, which is why 880 is
    // expected to remain in 101.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    pdDivas(tdb.path(), {}, galvas);
    c().shared().commitRetaining();
    pdParbaudit(c(), prece);
    // The stock as the saves left it is noted before the rebuild, then compared with what the
    // rebuild works out from the documents.
    const QStringList tagad = IzrKrajums(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    c().shared().commitRetaining();
    EXPECT_EQ(tagad, IzrKrajums(c()));
}

// Two workstations save the same numbers at once: the check and the insert under the range's lock let
// each number through once.
TEST_F(ParvDarbstacijas, TwoWorkstationsNeverSaveOneNumberTwice) {
    int prece = 0;
    pdSagatavot(c(), prece);
    pdDivas(tdb.path(), {}, {}, QStringLiteral("ParvDarbstacijaNumuri"));
    c().shared().commitRetaining();
    // The two transfers of the setup are left out by their numbers. Sixty rows show that no number
    // was lost, and sixty distinct numbers that none was saved twice.
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ NOT IN ('A', 'B')")),
              pdSkaits);
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PARPAV WHERE NR_PAVADZ "
                                            "NOT IN ('A', 'B')")),
        pdSkaits);
}

// Two workstations sell transfers numbered from one department counter: every sale gets its own
// number, the counter ends past the last, and the stock agrees with a rebuild.
TEST_F(ParvDarbstacijas, TwoWorkstationsSellFromOneCounter) {
    int prece = 0;
    pdSagatavot(c(), prece);
    QStringList puses[2];
    {
        db::SaveScope save(c());
        const int klients = int(db::insertReturning(
            c(), QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T') RETURNING ISN")));
        // The counter starts at 1, so twenty sales must take 1 to 20 and leave it at 21.
        db::Query u(c(), QStringLiteral("UPDATE N_DEPART SET OUTPZNR_1 = '1' WHERE ISN = 102"));
        u.exec();
        for (int i = 0; i < 20; ++i) {
            // Transfers are dealt out in turn, ten to each child, and the client's key goes in
            // first because the child reads it from position 0.
            QStringList& l = puses[i % 2];
            if (l.isEmpty()) l << QString::number(klients);
            const int t = int(db::insertReturning(
                c(),
                QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ) "
                               "VALUES (101, 102, '02.05.2024', 'T', 'F') RETURNING ISN")));
            db::Query l2(c(), QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, "
                                             "PARD_CENA, NODOKLIS) VALUES (:T, :P, 2, 1, 2, 21)"));
            l2.setParam(u"T", t);
            l2.setParam(u"P", prece);
            l2.exec();
            l << QString::number(t);
        }
        save.commit();
    }
    // The lines above were inserted by plain statements, so the stock is built anew before the
    // sales start from it.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    c().shared().commitRetaining();
    pdDivas(tdb.path(), {}, {puses[0].join(u','), puses[1].join(u',')},
            QStringLiteral("ParvDarbstacijaPardosana"));
    c().shared().commitRetaining();
    // Twenty distinct numbers with 20 as the highest mean that none was given out twice and,
    // counting from 1, none was skipped.
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PAVOUT")), 20);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT MAX(CAST(NR_PAVADZ AS INTEGER)) FROM O_PAVOUT")),
              20);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT OUTPZNR_1 FROM N_DEPART WHERE ISN = 102")),
              QStringLiteral("21"));
    // Each of the twenty transfers must carry the link to its sale.
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISPAVOUT > 0")), 20);
    const QStringList tagad = IzrKrajums(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    c().shared().commitRetaining();
    EXPECT_EQ(tagad, IzrKrajums(c()));
}

// Two workstations reprice the same goods on one day: each department gets one act, holding every
// line both wrote.
TEST_F(ParvDarbstacijas, TwoWorkstationsMakeOneActPerDepartment) {
    int prece = 0;
    pdSagatavot(c(), prece);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    c().shared().commitRetaining();
    pdDivas(tdb.path(), {}, {QStringLiteral("%1,2").arg(prece), QStringLiteral("%1,10").arg(prece)},
            QStringLiteral("ParvDarbstacijaParcenosana"));
    c().shared().commitRetaining();
    // One act is expected for each department not flagged 'T'. The null test is needed because a
    // comparison with null is never true and would drop the unflagged ones.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE DATUMS = '2024-05-02'")),
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D "
                                            "<> 'T'")));
    // The number of distinct act numbers must equal the number of acts. COUNT DISTINCT passes over
    // nulls, so an act without a number would show up here as well.
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PARCPV")),
              db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARCPV")));
    // department 101 holds 1000 of the goods: a line for each of the ten answers
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARCPR R JOIN O_PARCPV V ON V.ISN = "
                                            "R.ISPARCPV WHERE V.ISNODALA = 101")),
        10);
}

// The same through the database server, as the workstations of a firm work.
TEST(ParvDarbstacijasServeris, TwoWorkstationsMoveOneGoodsItem) {
    testlib::ServerDatabase serveris(QStringLiteral("parvietosana"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    // This test has no database fixture behind it, so it opens its own connection with the
    // parameters that the children get too.
    auto c = db::Connection::attach(p);
    int prece = 0;
    const QStringList galvas = pdSagatavot(*c, prece);
    // no current-stock rows yet: the lines' movements build them and the receipt is not counted
    pdDivas(p.database, p.password, galvas);
    c->shared().commit();
    const int rindas = db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC"));
    EXPECT_EQ(rindas, 2 * pdSkaits); // a held stock row is waited out, no line is lost
    // Starting from no stock rows, 120 lines leave -120 in 101 and 120 in 102.
    EXPECT_EQ(IzrKrajums(*c), QStringList({QStringLiteral("%1/101/F=%2").arg(prece).arg(-rindas),
                                           QStringLiteral("%1/102/F=%2").arg(prece).arg(rindas)}));
}
