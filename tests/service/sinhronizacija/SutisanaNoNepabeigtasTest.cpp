#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TestDatabase.h"

#include <QListWidget>

// The demonstration firm's data reduction to 1 December, left unfinished after its opening waybills, by
// a kill of its workstation or by its Stop; then "ONLINE datu sinhronizācija" sends to another firm: the
// clerk is told the run and its day, and the other firm's receipts, stock and every other row are as
// they were.

namespace {

const QDate kSutisanasDiena(2026, 12, 1);
const QString kSutisanasRun = QStringLiteral("Datu attīrīšana uz 01.12.2026");

AttirisanasParametri SutisanasParametri() {
    AttirisanasParametri p;
    p.datums = kSutisanasDiena;
    return p;
}

// Stops the run at its first Stop check after its log reached the client balances, past its openings.
struct ApturPecAtvertnem : ui::RecordingProgress {
    bool stop = false;
    void line(const QString& teksts, bool aizstat) override {
        RecordingProgress::line(teksts, aizstat);
        if (teksts.startsWith(QStringLiteral("Apstrādāju klientu atlikumus"))) stop = true;
    }
    bool cancelled() const override { return stop; }
};

class SutisanaNoNepabeigtas : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // the other firm: this one as it was before the run
        z->dati.Atvienot();
        merkis = std::make_unique<testlib::TestDatabase>(z->tdb.path());
        z->dati.PieslegtZOVADE_DB(z->tdb.path(), {});
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeString(QStringLiteral("Katalogs"), QStringLiteral("- |           |") + merkis->path() + '|');
        r.writeString(QStringLiteral("Atzimes"), c().params().database + '\t' + merkis->path());
        r.writeBool(QStringLiteral("Sanemsana"), true);
        r.writeBool(QStringLiteral("Izrakstisana"), true);
        r.writeInteger(QStringLiteral("PievVeids"), 1);
        r.writeDate(QStringLiteral("DatumsNo"), QDate(2000, 1, 1));
        r.writeDate(QStringLiteral("DatumsLidz"), QDate(2030, 12, 31));
    }
    // The other firm's receipts and stock, as the clerk read them.
    QString Merka() {
        db::Connection& m = merkis->conn();
        m.shared().commitRetaining();
        return QStringLiteral("%1 / %2")
            .arg(db::scalar<double>(m, QStringLiteral("SELECT COALESCE(SUM(KOPSUMMA), 0) FROM O_PAVADZ")), 0,
                 'f', 2)
            .arg(db::scalar<double>(m, QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK")),
                 0, 'f', 3);
    }
    // The clerk sends from the window: what its status list ends with.
    QStringList Sutit() {
        auto* w = Atvert<TSinhronizacija>({QStringLiteral("Serviss"), QStringLiteral("Datu apmaiņa"),
                                           QStringLiteral("ONLINE datu sinhronizācija")});
        EXPECT_TRUE(w);
        if (!w) return {};
        testlib::Window k = klerks.on(w);
        k.press(QStringLiteral("Sūtīt datus"));
        // no question is scripted: the refusal comes before the clerk is asked to go on
        k.press(QStringLiteral("Saņemt/Sūtīt datus"));
        QStringList r;
        for (int i = 0; i < w->lstStatus->count(); ++i)
            r << w->lstStatus->item(i)->text();
        // each line is read whole in the list, wrapped within its width, not cut at its edge
        QCoreApplication::processEvents();
        const int platums = w->lstStatus->viewport()->width();
        for (int i = 0; i < w->lstStatus->count(); ++i) {
            QListWidgetItem* x = w->lstStatus->item(i);
            const QRect vieta = w->lstStatus->visualItemRect(x);
            const QRect vajag = w->lstStatus->fontMetrics().boundingRect(QRect(0, 0, platums, 100000),
                                                                         Qt::TextWordWrap, x->text());
            EXPECT_LE(vieta.right(), platums) << x->text().toStdString();
            EXPECT_GE(vieta.height(), vajag.height()) << x->text().toStdString();
        }
        return r;
    }
    void Atteikts() {
        ASSERT_GT(
            db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'AUTO'")), 0)
            << "the run did not get past its openings";
        const QString bija = Merka();
        const testlib::TabuluNospiedums viss = testlib::nospiedums(merkis->conn());
        const QStringList statuss = Sutit();
        EXPECT_TRUE(statuss.contains(NepabeigtaAttirisanaTeksts(kSutisanasRun)))
            << statuss.join('\n').toStdString();
        // the whole refusal, never the question whether to go on
        EXPECT_EQ(klerks.shown(), QStringList{NepabeigtaAttirisanaTeksts(kSutisanasRun)});
        EXPECT_EQ(Merka(), bija);
        EXPECT_EQ(testlib::atskiribas(viss, testlib::nospiedums(merkis->conn())), QStringList());
    }
    std::unique_ptr<testlib::TestDatabase> merkis;
};

} // namespace

TEST(SutisanasBerns, ReducesUntilKilled) {
    if (qEnvironmentVariable("ZOVADE_SUTIT_DB").isEmpty())
        GTEST_SKIP() << "run by the send tests as the workstation that is killed";
    auto c = db::Connection::attach(testlib::FailaParametri(qEnvironmentVariable("ZOVADE_SUTIT_DB")));
    Attirit(
        *c,
        Lietotajs{.LietotajaVards = QStringLiteral("BERNS"), .LietotajaTiesibas = QStringLiteral("69_TTTT")},
        SutisanasParametri(), {}, ui::noProgress());
    ADD_FAILURE() << "the run ended before it was killed";
}

TEST_F(SutisanaNoNepabeigtas, AKilledReductionsFirmSendsNothing) {
    // killed at the first client balance it writes: its opening waybills are all made
    testlib::apturetRakstot(c(), QStringLiteral("N_KLIENT"), "UPDATE", 1);
    {
        auto cits = z->tdb.connect();
        testlib::NogalinamsBerns berns(QStringLiteral("SutisanasBerns.*"),
                                       {{QStringLiteral("ZOVADE_SUTIT_DB"), z->tdb.path()}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= 1; }, 240000))
            << berns.izvade();
    }
    testlib::atlaistApturet(c());
    c().shared().commitRetaining();
    ASSERT_EQ(NepabeigtieDarbi(c()), QStringList{kSutisanasRun});
    Atteikts();
}

TEST_F(SutisanaNoNepabeigtas, AStoppedReductionsFirmSendsNothing) {
    ApturPecAtvertnem a;
    EXPECT_THROW(
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, SutisanasParametri(), {}, a),
        core::Cancelled);
    c().shared().commitRetaining();
    ASSERT_EQ(NepabeigtieDarbi(c()), QStringList{kSutisanasRun});
    Atteikts();
}
