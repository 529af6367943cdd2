#include "app/PrecuSaites.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/atlikumi/AktaDati.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/service/arhivesana/AizturetaFirmaDiena.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Validacija.h"

#include <QFile>
#include <QRegularExpression>

// While a killed data reduction holds the firm the database refuses every write of the tables it
// rewrites before the row is touched, from any connection but its rerun's: a sale's and a stock-taking
// act's line leave nothing of themselves (no ledger row, no month sum), however often the clerk presses
// Save. The holder is told apart from a live attachment of its number on a restored file, a database user
// who cannot see other users' attachments is held and told why, and a refused rerun keeps the run's day.

namespace {

class AizturetaRakstisana : public AizturetaFirmaDiena {
protected:
    // A sale as the base writes it, its refused transaction rolled back.
    QString Pardot(const QString& numurs) {
        const QString r = AizturetaFirmaDiena::Pardot(numurs);
        if (!r.isEmpty()) c().shared().rollbackRetaining();
        return r;
    }
    // A counted line on the newest stock-taking act, as its window saves it with "recount at once"
    // unchecked: what refused it, or empty.
    QString Saskaitit() {
        const int akts = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM O_PRATL_PAV"));
        atlikumi::AktaRinda r;
        r.akts = akts;
        r.prece = 2;
        r.daudzums = 7;
        r.agents = 1;
        try {
            atlikumi::SaglabatRindu(c(), z->dati.LietotajaDati(), z->dati.FirmasDati(),
                                    atlikumi::LasitAktu(c(), akts), r, false);
            c().shared().commitRetaining();
            return {};
        } catch (const core::Error& e) {
            c().shared().rollbackRetaining();
            return e.message();
        }
    }
    // The month sums' rows the table's pages hold, and those its goods index reaches.
    std::pair<int, int> MenesuRindas() {
        c().shared().commitRetaining();
        return {
            db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI M PLAN (M NATURAL)")),
            db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI M WHERE M.ISPRECE >= "
                                                "-2147483647 PLAN (M INDEX (O_KUSTIBU_MENESI_PRECE))"))};
    }
    // What a reduction leaves, read where a clerk reads it: the documents, the ledger's month and year
    // sums, the current stock and the stock at a date of the goods and departments with most month sums.
    QString Stavoklis() {
        c().shared().commitRetaining();
        QStringList r{attirisana::Nospiedums(c()), testlib::kustibuSummas(c()).join(QLatin1Char('\n')),
                      testlib::tekAtlikumi(c()).join(QLatin1Char('\n'))};
        db::Query q(c(),
                    QStringLiteral("SELECT FIRST 6 ISPRECE, ISNODALA FROM O_KUSTIBU_MENESI GROUP BY 1, 2 "
                                   "ORDER BY COUNT(*) DESC, 1, 2"));
        for (q.open(); !q.eof(); q.next())
            for (const QDate& d : {QDate(2026, 1, 1), QDate(2026, 6, 30), QDate(2027, 3, 15)})
                r << QStringLiteral("%1|%2|%3|%4")
                         .arg(q.field(0).asInt())
                         .arg(q.field(1).asInt())
                         .arg(d.toString(Qt::ISODate))
                         .arg(db::scalar<double>(c(),
                                                 QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM "
                                                                "ZV_PRECATLIKUMS(:P, :N, :D, 1, NULL)"),
                                                 {{"P", q.field(0).asInt()},
                                                  {"N", q.field(1).asInt()},
                                                  {"D", QDateTime(d, QTime(23, 59, 59))}}),
                              0, 'f', 3);
        return r.join(QLatin1Char('\n'));
    }
};

} // namespace

// Killed in the closing fold's statement writing the month sums, read before the sweep and swept: a
// sale and a stock-taking line tried twice each are refused in the hold's words alone and join none of
// the dead unit's rows to the table, and the rerun ends as the uninterrupted run, or its check names the
// index it finds short.
TEST_F(AizturetaRakstisana, AKillInTheFoldsMonthSumsLetsNoRefusedSaveJoinItsRows) {
    const QString kSalokot = QStringLiteral("EXISTS (SELECT 1 FROM ZV_SALOKT_MENESI)");
    QString pilns;
    int salokiti = 0;
    {
        const QString kopija = tmp.file(QStringLiteral("pilns.fdb"));
        Atkal([&] { ASSERT_TRUE(QFile::copy(z->tdb.path(), kopija)); });
        auto k = db::Connection::attach(testlib::FailaParametri(kopija));
        // the fold's inserts of month sums, counted (its scratch rows are there only then)
        testlib::apturetRakstot(*k, QStringLiteral("O_KUSTIBU_MENESI"), "INSERT", -1, kSalokot);
        Attirit(*k, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
        k->shared().commitRetaining();
        salokiti = testlib::apturetasRindas(*k);
        testlib::atlaistApturet(*k);
        k.reset();
        z->dati.Atvienot();
        QFile::remove(z->tdb.path() + QStringLiteral(".pilns"));
        ASSERT_TRUE(QFile::copy(kopija, z->tdb.path() + QStringLiteral(".pilns")));
        z->dati.PieslegtZOVADE_DB(kopija, {});
        pilns = Stavoklis();
        z->dati.Atvienot();
        z->dati.PieslegtZOVADE_DB(z->tdb.path(), {});
    }

    // killed in the middle of the fold's inserts of month sums
    std::printf("the fold inserts %d month sums\n", salokiti);
    ASSERT_GE(salokiti, 2);
    const int kPunkts = salokiti / 2;
    testlib::apturetRakstot(c(), QStringLiteral("O_KUSTIBU_MENESI"), "INSERT", kPunkts, kSalokot);
    {
        auto cits = z->tdb.connect();
        testlib::NogalinamsBerns berns(
            QStringLiteral("NogalinataisBerns.*"),
            {{QStringLiteral("ZOVADE_NOGALINAT_DB"), z->tdb.path()},
             {QStringLiteral("ZOVADE_NOGALINAT_DARBS"), QStringLiteral("attirit")}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= kPunkts; }, 240000))
            << berns.izvade();
    }
    testlib::atlaistApturet(c());

    // read as a restarted workstation reads it, then swept
    testlib::atlikumiKaKustibas(c());
    Atkal([&] { testlib::gfix({QStringLiteral("-sweep")}, z->tdb.path()); });
    ASSERT_EQ(AizturetaFirma(c()), kAizturesVards);
    const std::pair<int, int> pirms = MenesuRindas();
    const QString krajums = testlib::tekAtlikumi(c()).join(QLatin1Char('\n'));
    const int rindas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PRC"));
    const int kustibas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS"));
    // the counters a row's own triggers move (its key, the ledger's month sums): a refusal before the
    // row leaves them where they were
    const auto skaititaji = [&] {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT GEN_ID(O_PAVOUTGEN, 0) || ' ' || GEN_ID(O_PRCOUTGEN, 0) "
                                "|| ' ' || GEN_ID(O_PRATL_PRCGEN, 0) || ' ' || "
                                "GEN_ID(ZV_KUSTIBU_SKAITITAJS, 0) FROM RDB$DATABASE"));
    };
    const QString skaititajiPirms = skaititaji();
    for (int reize = 0; reize < 2; ++reize) {
        SCOPED_TRACE(reize);
        EXPECT_EQ(Pardot(QStringLiteral("K-%1").arg(reize)), AizturetaFirmaTeksts(kAizturesVards));
        EXPECT_EQ(Saskaitit(), AizturetaFirmaTeksts(kAizturesVards));
        // the month sums' own table, written by hand, is refused the same way before its row
        try {
            c().executeImmediate(
                QStringLiteral("INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, "
                               "NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA) VALUES "
                               "(1, 103, '01.07.2025', 'F', 1, 1, 1, 1)"));
            ADD_FAILURE() << "a month sum was written over the killed run";
        } catch (const db::Error& e) {
            EXPECT_EQ(AizturetasFirmasVardi(c(), e), AizturetaFirmaTeksts(kAizturesVards));
        }
        c().shared().rollbackRetaining();
    }
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ STARTING "
                                                  "WITH 'K-'")),
              0);
    EXPECT_EQ(skaititaji(), skaititajiPirms) << "a refused row's own triggers ran";
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PRC")), rindas);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS")), kustibas);
    EXPECT_EQ(testlib::tekAtlikumi(c()).join(QLatin1Char('\n')), krajums);
    const std::pair<int, int> pec = MenesuRindas();
    EXPECT_EQ(pec, pirms) << "a refused save joined rows to the month sums: pages " << pirms.first << " -> "
                          << pec.first << ", index " << pirms.second << " -> " << pec.second;
    std::printf(
        "month sums after the sweep: pages %d, index %d; after the refused saves: pages %d, index %d\n",
        pirms.first, pirms.second, pec.first, pec.second);

    // the rerun: as the uninterrupted run, or refused naming the index its check finds short
    Atkal([] {});
    try {
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("Indekss"))) << e.message().toStdString();
        std::printf("rerun refused: %s\n", qPrintable(e.message()));
        return;
    }
    c().shared().commitRetaining();
    EXPECT_EQ(Stavoklis(), pilns);
    EXPECT_EQ(AizturetaFirma(c()), QString());
}

namespace {

// The holder's row as a reduction killed on `c` leaves it: taken and marked by `c`, which then goes.
void NogalinatsTuretajs(db::Connection& c, const std::function<void()>& kamerTur) {
    DarbaSledzene s(c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"),
                    true);
    s.aizturetNogalinot();
    s.atzimetSakumu({}, kAizturesVards);
    kamerTur();
}

int Numurs(db::Connection& c) {
    return db::scalar<int>(c, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
}

} // namespace

// A backup made while the run held the firm, restored as README restores one: the restored file numbers
// its attachments anew, and the workstation given the dead holder's number is held as every other is.
TEST_F(AizturetaRakstisana, ARestoredFilesAttachmentOfTheDeadHoldersNumberIsHeld) {
    // the firm as a restored file, so its attachments are numbered from where a restore starts them
    const QString bk = tmp.file(QStringLiteral("firma.fbk")), firma = tmp.file(QStringLiteral("firma.fdb")),
                  atjaunota = tmp.file(QStringLiteral("atjaunota.fdb"));
    z->dati.Atvienot();
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-b"), z->tdb.path(), bk}));
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-c"), bk, firma}));
    QFile::remove(bk);
    int numurs = 0;
    {
        auto h = db::Connection::attach(testlib::FailaParametri(firma));
        numurs = Numurs(*h);
        NogalinatsTuretajs(*h, [&] { ASSERT_TRUE(testlib::Gbak({QStringLiteral("-b"), firma, bk})); });
    }
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-c"), bk, atjaunota}));
    std::vector<std::unique_ptr<db::Connection>> citi;
    std::unique_ptr<db::Connection> tas;
    for (int i = 0; i < 300 && !tas; ++i) {
        auto k = db::Connection::attach(testlib::FailaParametri(atjaunota));
        const int n = Numurs(*k);
        ASSERT_LE(n, numurs) << "the restored file's attachments passed the holder's number";
        if (n == numurs)
            tas = std::move(k);
        else
            citi.push_back(std::move(k));
    }
    ASSERT_TRUE(tas);
    EXPECT_EQ(AizturetaFirma(*tas), kAizturesVards);
    EXPECT_EQ(AizturetasFirmasZina(*tas), AizturetaFirmaTeksts(kAizturesVards));
    EXPECT_EQ(NepabeigtieDarbi(*tas, DarbaVeidi::DatuAttirisana), QStringList{kAizturesVards});
    try {
        tas->executeImmediate(QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(2, 2, 1, 'F', 1)"));
        ADD_FAILURE() << "the restored file's workstation moved stock over the killed run";
    } catch (const db::Error& e) {
        EXPECT_EQ(AizturetasFirmasVardi(*tas, e), AizturetaFirmaTeksts(kAizturesVards));
    }
    // and so is any other workstation of the restored file
    EXPECT_EQ(AizturetaFirma(*db::Connection::attach(testlib::FailaParametri(atjaunota))), kAizturesVards);
}

namespace {

// README's grants block for a second database user, as README gives it, for `lietotajs`.
QString PieskirumuBloks(const QString& lietotajs) {
    QFile f(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(EXECUTE BLOCK AS.*?END)\\^"),
                                                         QRegularExpression::DotMatchesEverythingOption)
                                          .match(t);
    EXPECT_TRUE(m.hasMatch()) << "README has no grants block";
    return m.captured(1).replace(QStringLiteral("KLERKS"), lietotajs);
}

} // namespace

// A second database user, granted as README says, cannot see other users' attachments: while the run is
// marked holding it is held and told why, even with the run alive; the run's own user is not held then.
TEST_F(AizturetaRakstisana, ASecondDatabaseUserIsHeldAndToldWhy) {
    c().executeImmediate(PieskirumuBloks(QStringLiteral("KLERKS2")));
    c().shared().commitRetaining();
    db::ConnectParams p = testlib::FailaParametri(z->tdb.path());
    p.user = QStringLiteral("KLERKS2");
    auto otrs = db::Connection::attach(p);
    EXPECT_EQ(AizturetaFirma(*otrs), QString()) << "a firm no run holds was held";
    auto h = z->tdb.connect();
    NogalinatsTuretajs(*h, [&] {
        EXPECT_EQ(AizturetaFirma(c()), QString()) << "a live run held its own user's workstation";
        EXPECT_EQ(AizturetasFirmasZina(*otrs), AizturetaNeredzotTeksts(kAizturesVards));
        try {
            otrs->executeImmediate(QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(2, 2, 1, 'F', 1)"));
            ADD_FAILURE() << "the second user moved stock while it could not tell the run lives";
        } catch (const db::Error& e) {
            EXPECT_EQ(AizturetasFirmasVardi(*otrs, e), AizturetaNeredzotTeksts(kAizturesVards))
                << e.detail().toStdString();
        }
        otrs->shared().rollbackRetaining();
    });
}

// A rerun refused before its start (here: another day) keeps the run's day in the hold's words, at the
// login and in every refused save, and so does the file restored from a backup made after it.
TEST_F(AizturetaRakstisana, ARefusedRerunKeepsTheRunsDay) {
    // a run of that day begun, then its holder gone as a killed one goes: its row as it left it
    attirisana::ApturPieRindas aptur(QStringLiteral("************** SĀKU PROCESU"));
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, aptur),
                 core::Cancelled);
    c().shared().commitRetaining();
    c().executeImmediate(
        QStringLiteral("UPDATE O_DARBU_TURETAJI SET AIZTURE = 1, SAVIENOJUMS = -1 WHERE VEIDS = "
                       "'DATU_ATTIRISANA'"));
    c().shared().commitRetaining();
    ASSERT_EQ(AizturetaFirma(c()), kAizturesVards);
    AttirisanasParametri cita = Parametri();
    cita.datums = QDate(2026, 2, 1);
    EXPECT_THROW(
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, cita, {}, ui::noProgress()),
        core::Error);
    c().shared().commitRetaining();
    EXPECT_EQ(AizturetaFirma(c()), kAizturesVards);
    EXPECT_EQ(AizturetasFirmasZina(c()), AizturetaFirmaTeksts(kAizturesVards));
    EXPECT_EQ(NepabeigtieDarbi(c()), QStringList{kAizturesVards});
    EXPECT_EQ(Pardot(QStringLiteral("D-1")), AizturetaFirmaTeksts(kAizturesVards));
    // the file restored from its backup says the same
    const QString bk = tmp.file(QStringLiteral("d.fbk")), atjaunota = tmp.file(QStringLiteral("d.fdb"));
    z->dati.Atvienot();
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-b"), z->tdb.path(), bk}));
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-c"), bk, atjaunota}));
    EXPECT_EQ(AizturetasFirmasZina(*db::Connection::attach(testlib::FailaParametri(atjaunota))),
              AizturetaFirmaTeksts(kAizturesVards));
}
