/*
 * Runs one reduction three times over a private copy of the template database: stopped midway,
 * refused, then finished. The file path, not a connection, carries the state between stages: each
 * block attaches anew and lets its connection go before the next stage takes the file. The log
 * rows in O_ATTIRISANAS_SOLI travel with the file, so the later runs meet what the stopped one
 * recorded.
 */
#include "common/data/IndeksuPilnums.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "schema/tool/Schema.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/Validacija.h"

#include <QTemporaryDir>

namespace {

const QDate kIndeksuDiena(2026, 1, 1);

// Each run must get the same day, since the later ones continue the first; only the day is set,
// the other parameters keep their defaults.
AttirisanasParametri indeksuParametri() {
    AttirisanasParametri p;
    p.datums = kIndeksuDiena;
    return p;
}

// Sorting in the inner query gives LIST its rows in a fixed order, so equal logs compare as equal
// strings.
QString indeksuSoli(db::Connection& c) {
    return db::scalar<QString>(c, QStringLiteral("SELECT LIST(SOLIS, ',') FROM (SELECT SOLIS FROM "
                                                 "O_ATTIRISANAS_SOLI ORDER BY SOLIS)"));
}

} // namespace

// A reduction stopped in the deletion of the ledger's old days, its file then left with an index that
// misses a stock row its table holds (the engine's own pages of before the row): the run again refuses
// before it writes anything, naming the table and the README's way; once the file is backed up and
// restored as that way says, the run ends and the stock equals its rebuild.
TEST(DatuAttirisanaIndeksi, ARunAfterAnUnfinishedOneRefusesOverAnIndexAtOddsWithItsTable) {
    QTemporaryDir dir;
    const QString cels = dir.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), cels));
    // QFile::copy carries the template's permissions over, so a read-only template would otherwise
    // give a database that cannot be written.
    QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
    int nodala = 0;
    {
        auto c = db::Connection::attach(testlib::FailaParametri(cels));
        schema::fillDemo(*c);
        c->shared().commit();
        attirisana::ApturPieRindas a(QStringLiteral("Dzēšu noliktavas kustības līdz"));
        EXPECT_THROW(
            Attirit(*c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, indeksuParametri(), {}, a),
            core::Cancelled);
        c->shared().commit();
        nodala = db::scalar<int>(*c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART"));
    }
    testlib::IsinatIndeksus(
        cels, [](db::Connection&) {},
        [&](db::Connection& c) {
            // The insert has its own auto-commit transaction, so the row is kept without a commit
            // of the shared one.
            auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
            db::Query q(
                c,
                QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) SELECT "
                               "MAX(ISN), :N, 'T', 3 FROM N_KLPREC"),
                tr.get());
            q.setParam(u"N", nodala);
            q.exec();
        });
    {
        auto c = db::Connection::attach(testlib::FailaParametri(cels));
        const QString pirms = attirisana::Nospiedums(*c), pirmsSoli = indeksuSoli(*c);
        // Checks the setup: the stopped run must have logged this step, or the refusal below would
        // be tested from another starting point.
        ASSERT_TRUE(pirmsSoli.contains(QLatin1String("DZEST O_PASPAV"))) << pirmsSoli.toStdString();
        try {
            Attirit(*c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, indeksuParametri(), {},
                    ui::noProgress());
            ADD_FAILURE() << "the run went over the short index";
        } catch (const IndeksiNepilni& e) {
            for (const char* vards : {"Datu attīrīšana", "O_TEKATLIK", "gbak -b -g", "After a crash"})
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(vards))) << e.message().toStdString();
        }
        // Ends the refused run's transaction first, so the two comparisons read what is committed
        // in the file.
        c->shared().rollback();
        EXPECT_EQ(attirisana::Nospiedums(*c), pirms);
        EXPECT_EQ(indeksuSoli(*c), pirmsSoli);
    }
    const QString kopija = dir.filePath(QStringLiteral("firma.fbk")),
                  jauns = dir.filePath(QStringLiteral("jauns.fdb"));
    // Restoring rebuilds each index from the table's rows, which brings the missed row back into
    // it; -g keeps the backup from collecting garbage in the damaged file.
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-b"), QStringLiteral("-g"), cels, kopija}));
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-c"), kopija, jauns}));
    auto c = db::Connection::attach(testlib::FailaParametri(jauns));
    Attirit(*c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, indeksuParametri(), {},
            ui::noProgress());
    c->shared().commit();
    // The literal repeats kIndeksuDiena and must change with it; rows dated on the day itself may
    // stay.
    EXPECT_EQ(
        db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")),
        0);
    testlib::atlikumiKaParbuve(*c);
}
