/*
 * Runs two copies of the test program on one database and checks that waybills made at the same
 * time get different numbers without gaps. The parent stores 30 buyers with one order each,
 * commits, and starts its own executable twice with a filter that picks the child test. The
 * database path and the half to work on are passed in environment variables. When both have ended,
 * the parent reads the waybills and log rows back.
 */
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "documents/pasutijumi/apstrade/IzrakstPZ.h"
#include "platform/registry/RegKey.h"
#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

const char* const ipdDb = "ZV_IZRPZ_DARBSTACIJA_DB";
const char* const ipdPuse = "ZV_IZRPZ_DARBSTACIJA_PUSE";
// Has to be even: split by parity of consecutive keys, it gives each child 30 / 2 = 15 buyers.
constexpr int ipdPirceji = 30;

// A child workstation: turns its half of the buyers' orders (by the parity of the buyer's key) into
// waybills numbered from start number 1, as the other one does at the same time.
class IzrakstPZBerns : public BernaDarbstacija {
public:
    IzrakstPZBerns() : BernaDarbstacija(ipdDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        QTemporaryDir mape;
        // Each child keeps its settings in a file of its own, so the two share nothing but the
        // database.
        reg::setFile(mape.filePath(QStringLiteral("reg.ini")));
        testlib::PrecuAizstajejs precuAvots;
        const int puse = qEnvironmentVariableIntValue(ipdPuse);
        ApstiprinasanasAtlase a;
        a.no = QDate(2026, 12, 1);
        a.lidz = QDate(2026, 12, 31);
        a.atlasePec = 1;
        a.visi = true;
        std::vector<ApstiprinasanasRinda> saraksts;
        PZDaudzumi daudzumi;
        for (const ApstiprinasanasRinda& r : ApstiprinasanasSaraksts(*d.ZOVADE_DB, a))
            if (r.isklient % 2 == puse) {
                saraksts.push_back(r);
                daudzumi.iestatit(r.isklient, r.isprece, 1);
            }
        ASSERT_EQ(saraksts.size(), size_t(ipdPirceji / 2));
        PZNumursSerija n;
        // With source 2 the start number comes from numurs2. Both children give 1, so they compete
        // from the first waybill on.
        n.avots = 2;
        n.numurs2 = QStringLiteral("1");
        const IzrakstPZRezultats rez =
            MakeIzrakstPZ(*d.ZOVADE_DB, d.LietotajaDati(), d.FirmasDati(), saraksts, daudzumi, n,
                          QDate(2026, 12, 17), QDate(2026, 12, 18), [](const QString&) {});
        EXPECT_EQ(rez.pavadzimes.size(), size_t(ipdPirceji / 2));
    }
};

const bool ipdBerns = RegistretBernu<IzrakstPZBerns>(ipdDb, "IzrakstPZBerns", "Izrakstit");

class IzrakstPZDarbstacijas : public ApstradesVide {};

} // namespace

// Two workstations make waybills from one start number at once: every waybill gets its own number,
// and together they hold 1 to all they made.
TEST_F(IzrakstPZDarbstacijas, TwoWorkstationsFromOneStartNumberNeverShareANumber) {
    Q_UNUSED(ipdBerns);
    for (int i = 0; i < ipdPirceji; ++i) {
        const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES (:G, 'T')",
                               {{"G", QStringLiteral("Pircējs %1").arg(i)}});
        rinda(pirkums(QStringLiteral("P%1").arg(i), k), ps, 1, 1, 0, 21, 1);
    }
    // The children use their own connections and see only committed rows.
    commit();
    QProcess a, b;
    int puse = 0;
    // Both are started before either is waited for, otherwise they would not overlap.
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ipdDb), tdb.path());
        env.insert(QString::fromLatin1(ipdPuse), QString::number(puse++));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=IzrakstPZBerns.*")});
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    // Ends any transaction begun before the children finished, which might not see their waybills.
    commit();
    db::Query q(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT"));
    QSet<int> numuri;
    int skaits = 0;
    // skaits counts rows and the set counts different numbers: 30 in both rules out duplicates,
    // and the loop below rules out gaps.
    for (q.open(); !q.eof(); q.next(), ++skaits)
        numuri.insert(q.field(0).asString().toInt());
    EXPECT_EQ(skaits, ipdPirceji);
    EXPECT_EQ(numuri.size(), ipdPirceji);
    for (int i = 1; i <= ipdPirceji; ++i)
        EXPECT_TRUE(numuri.contains(i)) << i;
    // the log rows carry each waybill's number as it was finally written
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_PAVOUT H ON "
                                                  "O.BAZE = 'O_PAVOUT' AND O.ISN_BAZE = H.ISN WHERE O.NUMURS "
                                                  "<> H.NR_PAVADZ")),
              0);
}
