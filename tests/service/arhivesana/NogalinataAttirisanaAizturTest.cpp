#include "app/PrecuSaites.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/sinhronizacija/SinhronizacijaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/service/arhivesana/AizturetaFirmaDiena.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/Validacija.h"
#include "tests/testlib/VisasTiesibas.h"

// A data reduction whose workstation is killed while it deletes the ledger's old days, on the
// demonstration firm with forced writes on as a firm's file has them: the firm is read as a restarted
// workstation reads it and swept, as after a crash; until a run of that day ends, a sale saved through the
// document writer, as the sales window saves it, is refused naming the run, and nothing of it is written;
// a synchronisation from the firm is refused too, the target left as it was. A run stopped by its Stop,
// or running on another workstation, holds no sale.

namespace {

class AizturetaFirma_ : public AizturetaFirmaDiena {
protected:
    int LedgerPirmsDienas() {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < :D"),
                               {{"D", kAizturesDiena}});
    }
    int Pardoti(const QString& numurs) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = :N"),
                               {{"N", numurs}});
    }
    // Keys the stock table's own pages hold twice, read past its indexes.
    int DivreizAtslegas() {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM (SELECT ISPRECE FROM O_TEKATLIK T "
                                              "GROUP BY ISPRECE, ISNODALA, NELEGALIZ HAVING COUNT(*) > 1 "
                                              "PLAN (T NATURAL))"));
    }
    // A pass of goods and sales from this firm into a database of its own, refused: what it was told,
    // and whether the target is as it was.
    std::pair<QString, bool> Sutit() {
        testlib::TestDatabase merkis;
        const testlib::TabuluNospiedums bija = testlib::nospiedums(merkis.conn());
        SinhronizacijasOpcijas o;
        o.zovade = true;
        o.izrakstisana = true;
        o.sanemsana = true;
        o.lietotajs = QStringLiteral("ADMIN");
        QString teksts;
        try {
            SinhronizetPasu(
                c(), merkis.conn(), testlib::administrators(), o, [](const QString&) {}, {}, 2);
        } catch (const core::Error& e) {
            teksts = e.message();
        }
        merkis.conn().shared().commitRetaining();
        return {teksts, testlib::atskiribas(bija, testlib::nospiedums(merkis.conn())).isEmpty()};
    }
};

} // namespace

TEST_F(AizturetaFirma_, AReductionKilledDeletingTheLedgerHoldsEverySaleUntilItsRerunEnds) {
    const int vecie = LedgerPirmsDienas();
    ASSERT_GT(vecie, 10);
    // the uninterrupted run, on a copy of the firm made by hand, is what the rerun must leave
    QString pilns;
    {
        const QString kopija = tmp.file(QStringLiteral("pilns.fdb"));
        Atkal([&] { ASSERT_TRUE(QFile::copy(z->tdb.path(), kopija)); });
        auto k = db::Connection::attach(testlib::FailaParametri(kopija));
        Attirit(*k, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
        k->shared().commitRetaining();
        pilns = attirisana::Nospiedums(*k);
    }

    // killed at the middle of its deletions of the old days, in the middle of a statement
    testlib::apturetRakstot(c(), QStringLiteral("O_KUSTIBAS"), "DELETE", vecie / 2);
    QString dzivaAiztur = QStringLiteral("(not read)");
    {
        auto cits = z->tdb.connect();
        testlib::NogalinamsBerns berns(
            QStringLiteral("NogalinataisBerns.*"),
            {{QStringLiteral("ZOVADE_NOGALINAT_DB"), z->tdb.path()},
             {QStringLiteral("ZOVADE_NOGALINAT_DARBS"), QStringLiteral("attirit")}});
        ASSERT_TRUE(berns.nogalinatKad(
            [&] {
                if (testlib::apturetasRindas(*cits) < vecie / 2) return false;
                // a run going on holds nothing
                dzivaAiztur = AizturetaFirma(*cits);
                return true;
            },
            240000))
            << berns.izvade();
    }
    EXPECT_EQ(dzivaAiztur, QString()) << "a run going on another workstation held the firm";
    testlib::atlaistApturet(c());
    c().shared().commitRetaining();
    const int palika = LedgerPirmsDienas();
    ASSERT_GT(palika, 0) << "the kill did not land among the deletions";
    ASSERT_LT(palika, vecie) << "the kill did not land among the deletions";

    // read as a restarted workstation reads it, then swept
    testlib::atlikumiKaKustibas(c());
    Atkal([&] { testlib::gfix({QStringLiteral("-sweep")}, z->tdb.path()); });
    EXPECT_EQ(AizturetaFirma(c()), kAizturesVards);

    const QString krajums = testlib::tekAtlikumi(c()).join(QLatin1Char('\n'));
    const int pavadzimes = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
    EXPECT_EQ(Pardot(QStringLiteral("K-1")), AizturetaFirmaTeksts(kAizturesVards));
    EXPECT_EQ(Pardoti(QStringLiteral("K-1")), 0);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), pavadzimes);
    EXPECT_EQ(testlib::tekAtlikumi(c()).join(QLatin1Char('\n')), krajums);
    EXPECT_EQ(DivreizAtslegas(), 0);
    EXPECT_TRUE(
        AizturetaFirmaTeksts(kAizturesVards).startsWith(kAizturesVards + QStringLiteral(" netika pabeigta")));
    // a movement by any other path is refused by the database itself, and the clerk is told the same
    try {
        c().executeImmediate(QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(2, 2, 1, 'F', 1)"));
        ADD_FAILURE() << "the stock moved over the killed run";
    } catch (const db::Error& e) {
        klerks.clearShown();
        MyErrorHandle(c(), QStringLiteral("ADMIN"), QStringLiteral("Tests"), e);
        EXPECT_EQ(klerks.shown(), QStringList{AizturetaFirmaTeksts(kAizturesVards)});
    }
    c().shared().commitRetaining();
    EXPECT_EQ(testlib::tekAtlikumi(c()).join(QLatin1Char('\n')), krajums);

    // the clerk's new sale in the sales window is refused at once in the same words, said once: no
    // header written, no number of its department spent
    {
        const int galvas = db::scalar<int>(c(), QStringLiteral("SELECT COALESCE(MAX(ISN), 0) FROM O_PAVOUT"));
        const QString numuri = db::scalar<QString>(
            c(), QStringLiteral("SELECT LIST(COALESCE(OUTPZNR_1, '') || '/' || COALESCE(OUTPZNR_2, ''), ',') "
                                "FROM N_DEPART"));
        auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        klerks.clearShown();
        w.press(QStringLiteral("BtNew"));
        EXPECT_EQ(klerks.shown(), QStringList{AizturetaFirmaTeksts(kAizturesVards)});
        c().shared().commitRetaining();
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COALESCE(MAX(ISN), 0) FROM O_PAVOUT")), galvas);
        EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT LIST(COALESCE(OUTPZNR_1, '') || '/' || "
                                                          "COALESCE(OUTPZNR_2, ''), ',') FROM N_DEPART")),
                  numuri);
        EXPECT_EQ(testlib::tekAtlikumi(c()).join(QLatin1Char('\n')), krajums);
        r->close();
    }

    // nor is anything sent from it
    const auto [sutits, neskarts] = Sutit();
    EXPECT_EQ(sutits, NepabeigtaAttirisanaTeksts(kAizturesVards));
    EXPECT_TRUE(neskarts) << "the synchronisation wrote into its target";

    // a rerun stopped by its Stop before its end keeps the hold: only a run to its end lifts it
    attirisana::ApturPieRindas aptur(QStringLiteral("************** SĀKU PROCESU"));
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, aptur),
                 core::Cancelled);
    c().shared().commitRetaining();
    EXPECT_EQ(AizturetaFirma(c()), kAizturesVards);
    EXPECT_EQ(Pardot(QStringLiteral("K-1")), AizturetaFirmaTeksts(kAizturesVards));

    // the file is whole, and its rerun ends as the uninterrupted run
    Atkal([&] { EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(z->tdb.path()), ""); });
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(attirisana::Nospiedums(c()), pilns);
    EXPECT_EQ(DivreizAtslegas(), 0);
    EXPECT_EQ(AizturetaFirma(c()), QString());
    EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
    EXPECT_EQ(Pardot(QStringLiteral("K-2")), QString());
    EXPECT_EQ(Pardoti(QStringLiteral("K-2")), 1);
    testlib::atlikumiKaParbuve(c());
}

// Stopped by its Stop in the same step, the run is unfinished as before, and no more: a sale saves, and
// a synchronisation from the firm is refused naming the run, the target left as it was.
TEST_F(AizturetaFirma_, AStoppedReductionHoldsNoSaleButSendsNothing) {
    attirisana::ApturPieRindas a(QStringLiteral("Dzēšu noliktavas kustības līdz"));
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                 core::Cancelled);
    c().shared().commitRetaining();
    ASSERT_EQ(NepabeigtieDarbi(c()), QStringList{kAizturesVards});
    EXPECT_EQ(AizturetaFirma(c()), QString());
    EXPECT_EQ(Pardot(QStringLiteral("S-1")), QString());
    EXPECT_EQ(Pardoti(QStringLiteral("S-1")), 1);
    const auto [sutits, neskarts] = Sutit();
    EXPECT_EQ(sutits, NepabeigtaAttirisanaTeksts(kAizturesVards));
    EXPECT_TRUE(neskarts) << "the synchronisation wrote into its target";
}
