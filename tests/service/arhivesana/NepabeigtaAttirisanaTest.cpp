/*
 * Starts each test from a firm whose reduction was cut off by a progress object that reports a
 * stop, and checks what other jobs do then. SetUp makes that state, proves it is half done and
 * takes two readings of the firm's figures, which NekasNemainijas compares again after the
 * refusals. The first test calls the jobs directly and then finishes the reduction, the second
 * goes through a window and a timer, and the third checks the messages in a Russian session.
 */
#include "app/AutomatiskieProcesi.h"
#include "app/MainForm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/stock/TekAtlikumi.h"
#include "exchange/feeds/LatakkoSaglabasana.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "platform/ui/RadioGroup.h"
#include "service/aprekini/TekAtlikAprForm.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "service/izlidzinasana/InvIzlidzDati.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "service/sinhronizacija/SinhronizacijaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/Valoda.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>

#include <functional>

// The demonstration firm's reduction to 1 January stopped in its carrying, after the goods' opening lines
// and among the client balances: until it is run again the documents hold the carried lines and the older
// documents at once, and every job that counts the firm again from its documents is refused, however it is
// started, writing nothing.
namespace {

// The same day is written out in kVards and in the SQL texts below, so a change here must be made
// there too.
const QDate kNepabeigtaDiena(2026, 1, 1);

// Stops the run at its first Stop check after its log reached the client balances.
struct ApturetKlientuAtlikumos : ui::RecordingProgress {
    // Once set it stays set, so an object of this type can stop one run and must not be reused for
    // a run meant to finish.
    bool stop = false;
    void line(const QString& teksts, bool aizstat) override {
        RecordingProgress::line(teksts, aizstat);
        // Setting the flag interrupts nothing by itself: the run goes on until it next asks
        // cancelled(), and then ends with core::Cancelled, which SetUp expects.
        if (teksts.startsWith(QStringLiteral("Apstrādāju klientu atlikumus"))) stop = true;
    }
    bool cancelled() const override { return stop; }
};

// Latvian wording left: a letter only Latvian writes, or a word of the Latvian sentences.
bool arLatviskiem(const QString& t) {
    // The word list is needed beside the letters because words such as "Datu", "uz" and "netika"
    // hold no Latvian letter and would slip through. Cyrillic text matches neither part, so a
    // fully translated sentence gives false.
    static const QRegularExpression lv(QStringLiteral(
        "[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]|\\b(?:Datu|uz|netika|pabeigta|palaidiet|vēlreiz|attīrīšana)\\b"));
    return lv.match(t).hasMatch();
}

class NepabeigtaAttirisana_ : public KlerkaDiena {
protected:
    // The base class goes first, as c() is used right after it. A failed ASSERT here keeps the
    // test body from running, so no test goes on over a firm that is not half reduced.
    void SetUp() override {
        KlerkaDiena::SetUp();
        core::setTodayForTests(QDate(2027, 3, 15));
        ApturetKlientuAtlikumos a;
        EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                     core::Cancelled);
        c().shared().commitRetaining();
        ASSERT_EQ(NepabeigtieDarbi(c()), QStringList{kVards});
        // the carried opening lines are there beside the documents they were carried from
        ASSERT_GT(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = "
                                                      "'AUTO' AND DAT_SANEM = '01.01.2026'")),
                  0);
        // Together with the count above this proves the mixed state. Had the run ended, or stopped
        // before its carrying, the refusals below would be tested on the wrong firm.
        ASSERT_GT(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < "
                                                      "'01.01.2026'")),
                  0);
        // Both readings are taken after the stop, so they describe the half-reduced firm and not
        // the one before the run.
        krajums = attirisana::Tekosais(c());
        nospiedums = attirisana::Nospiedums(c());
    }
    // The stopped run and its rerun share these parameters, which makes the second call a rerun
    // for the same day.
    static AttirisanasParametri Parametri() {
        AttirisanasParametri p;
        p.datums = kNepabeigtaDiena;
        return p;
    }
    // Nothing of the firm's figures moved.
    void NekasNemainijas() {
        // Committing first means that anything a refused job left pending in the shared
        // transaction is kept and shows in the comparison.
        c().shared().commitRetaining();
        // The maps are compared exactly, keys and doubles alike, with no tolerance: an added row
        // or the smallest change in a quantity fails.
        EXPECT_EQ(attirisana::Tekosais(c()), krajums) << "the current stock moved";
        EXPECT_EQ(attirisana::Nospiedums(c()), nospiedums);
    }
    const QString kVards = QStringLiteral("Datu attīrīšana uz 01.01.2026");
    std::map<std::pair<int, int>, double> krajums;
    QString nospiedums;
};

} // namespace

TEST_F(NepabeigtaAttirisana_, EveryRecountIsRefusedInItsDataCodeNamingTheRunAndWritesNothing) {
    // The period, 1 to 31 January 2026, and the act of 15 January below lie wholly on or after the
    // reduction's day, so a refusal does not depend on asking for older days.
    IepCenSadParametri cenas;
    cenas.no = QDate(2026, 1, 1);
    cenas.lidz = QDate(2026, 1, 31);
    cenas.izrakstisana = 2;
    cenas.lietotajs = QStringLiteral("ADMIN");
    InventarizacijasAkts akts;
    akts.datums = QDate(2026, 1, 15);
    akts.numurs = QStringLiteral("1");
    akts.nodala = 2;
    SinhronizacijasOpcijas sinhr;
    sinhr.izrakstisana = true;
    sinhr.parrekinatAtlikumus = true;
    sinhr.lietotajs = QStringLiteral("ADMIN");
    SaglabasanasIevade barotne;
    {
        // Ascending order with FIRST 3 gives each feed a document of its own, dated on or after
        // the reduction's day.
        db::Query q(c(),
                    QStringLiteral("SELECT FIRST 3 ISN FROM O_PAVADZ WHERE ISKLIENT > 1 AND DAT_SANEM >= "
                                   "'01.01.2026' ORDER BY ISN"));
        q.open();
        barotne.pavadzimes.latakko = q.field(0).asInt();
        q.next();
        barotne.pavadzimes.riepuZona = q.field(0).asInt();
        q.next();
        barotne.pavadzimes.egzotika = q.field(0).asInt();
    }
    ASSERT_GT(barotne.pavadzimes.egzotika, 0);
    std::vector<PiegadesIeraksts> saraksts(1);
    saraksts[0].ARTIKULS = QStringLiteral("R-1");
    // Each rebuild has its own transaction. When it is refused the exception passes over the
    // commit, so nothing done in it is committed.
    const auto parbuve = [&](bool optimizeta) {
        auto tr = c().newTransaction();
        if (optimizeta)
            TekAtlikOptimizacija(c(), *tr, {}, {}, false, false, QStringLiteral("ADMIN"));
        else
            PrarekinatTekAtlikumus(c(), *tr, {}, QStringLiteral("ADMIN"));
        tr->commit();
    };
    // The jobs run in this order on one firm, with no reset between them, which is why the figures
    // are checked after each one and the name goes into the trace.
    const struct {
        const char* darbs;
        std::function<void()> palaist;
    } darbi[] = {
        {"the stock rebuild (as the end of a synchronisation runs it)", [&] { parbuve(false); }},
        {"the optimised stock rebuild", [&] { parbuve(true); }},
        {"a FIFO cost run",
         [&] {
             PieskirtFIFO(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, cenas, ui::noProgress());
         }},
        {"an average cost run",
         [&] {
             PieskirtVidejo(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, cenas,
                            ui::noProgress());
         }},
        {"levelling from a stock-taking act",
         [&] { Izlidzinat(c(), z->dati, z->dati, akts, 2, 2, ui::noProgress()); }},
        {"a goods merge",
         [&] {
             Apvienot(c(), c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")},
                      ApvienosanasVeids::Prece, 2, 3, {});
         }},
        {"a merge of many goods",
         [&] {
             ApvienotPreces(c(), c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, {2, 4}, 3, {},
                            ui::noProgress());
         }},
        {"a client merge",
         [&] {
             Apvienot(c(), c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")},
                      ApvienosanasVeids::Klients, 2, 3, {});
         }},
        {"a synchronisation into the firm",
         [&] {
             // This connection lives inside the lambda, so it is closed however the job ends, also
             // when the refusal is thrown.
             auto no = z->tdb.connect();
             SinhronizetPasu(
                 *no, c(), testlib::administrators(), sinhr, [](const QString&) {}, {}, 0);
         }},
        {"a feed save",
         [&] {
             SaglabatSarakstu(
                 c(), z->dati, barotne, saraksts, [](const QString&, bool) {}, ui::noProgress());
         }},
    };
    for (const auto& d : darbi) {
        SCOPED_TRACE(d.darbs);
        try {
            d.palaist();
            // This failure does not end the loop, so the remaining jobs are still tried. An
            // exception of another type is not caught here and fails the whole test.
            ADD_FAILURE() << "it ran over the unfinished reduction";
        } catch (const DarbsAiznemts& e) {
            EXPECT_EQ(e.message(), NepabeigtaAttirisanaTeksts(kVards));
        }
        NekasNemainijas();
    }
    // The loop takes its expected text from the same function, so it would not notice a changed
    // wording. This pins the beginning: "Datu attīrīšana uz 01.01.2026 netika pabeigta".
    EXPECT_TRUE(NepabeigtaAttirisanaTeksts(kVards).startsWith(kVards + QStringLiteral(" netika pabeigta")));

    // the reduction's own rerun is the way out, and the recounts go on after it
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
    // A new reading is needed, since krajums belongs to the half-reduced firm. A rebuild over the
    // finished reduction must give these same figures.
    const auto pecAttirisanas = attirisana::Tekosais(c());
    parbuve(false);
    EXPECT_EQ(attirisana::Tekosais(c()), pecAttirisanas);
    testlib::atlikumiKaParbuve(c());
}

// The clerk's rebuild from "Aprēķinu serviss" and the main window's daily one are told the same, the stock
// left as the firm has it.
TEST_F(NepabeigtaAttirisana_, TheRebuildByHandAndByTheDailyTimerIsToldAndLeavesTheStock) {
    auto* w = Atvert<TTekAtlikApr>({QStringLiteral("Serviss"), QStringLiteral("Aprēķinu serviss")});
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    w->rdAprVeids->setItemIndex(0);
    // Counting the boxes before the press shows that exactly one more came, so the refusal is said
    // once.
    const qsizetype bija = klerks.shown().size();
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    ASSERT_EQ(klerks.shown().size(), bija + 1);
    EXPECT_EQ(klerks.shown().last(), NepabeigtaAttirisanaTeksts(kVards));
    NekasNemainijas();

    TMainForm& f = Galvenais();
    // The clock reads 8:00:17 and the set time is " 8:00" with a leading blank. A message is
    // expected below, so neither the blank nor the 17 seconds may keep the job from starting.
    f.AutoProcesi->Pulkstenis = [] { return QDateTime(QDate(2027, 3, 15), QTime(8, 0, 17)); };
    f.AutoProcesi->TekAtlikAutoPlkst = QStringLiteral(" 8:00");
    // The clock stands still between the passes, so the second kind must be tried and told within
    // the same minute as the first.
    for (int veids : {0, 4}) {
        SCOPED_TRACE(veids);
        f.AutoProcesi->TekAtlikVeids = veids;
        const qsizetype pirms = klerks.shown().size();
        f.AutoProcesi->tmrTekAtlikAutoTimer();
        ASSERT_GT(klerks.shown().size(), pirms);
        // Looks for the text inside the message, so the timer may add words of its own around it,
        // unlike the window's box above, which must equal it.
        EXPECT_TRUE(klerks.shown().last().contains(NepabeigtaAttirisanaTeksts(kVards)))
            << klerks.shown().last().toStdString();
        NekasNemainijas();
    }
}

// A clerk signed in in Russian reads the unfinished run by its Russian name with its day, though the lock's
// row keeps the Latvian name the run stored: in what the login says, in the reduction window's note and in
// the rebuild window's refusal.
TEST_F(NepabeigtaAttirisana_, InARussianSessionTheUnfinishedRunIsNamedInRussianWithItsDay) {
    testlib::IzveletiesValodu(z->dati, QStringLiteral("RU"));
    // Puts Latvian back on every way out, including the early return of a failed ASSERT.
    const auto lv = qScopeGuard([this] { testlib::IzveletiesValodu(z->dati, QStringLiteral("LV")); });
    const QString vards = QStringLiteral("Очистка данных на 01.01.2026 не была завершена");
    const QStringList zinas = NepabeigtoDarbuZinas(c());
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith(vards)) << zinas[0].toStdString();
    EXPECT_FALSE(arLatviskiem(zinas[0])) << zinas[0].toStdString();
    // The stored name must still be the Latvian one, so the Russian wording has to be made when
    // the row is read and not when the run is stopped.
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT DARBS FROM O_DARBU_TURETAJI WHERE VEIDS = "
                                                      "'DATU_ATTIRISANA'")),
              kVards);

    TMainForm& f = Galvenais();
    auto* w =
        Atvert<TDatuAttirisana>(IzvelnesCels(f.MainMenu1->actions(), QStringLiteral("Datukopanaarattranu1")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lbNepabeigts->isVisible());
    EXPECT_TRUE(w->lbNepabeigts->text().startsWith(vards)) << w->lbNepabeigts->text().toStdString();
    EXPECT_FALSE(arLatviskiem(w->lbNepabeigts->text())) << w->lbNepabeigts->text().toStdString();

    auto* a =
        Atvert<TTekAtlikApr>(IzvelnesCels(f.MainMenu1->actions(), QStringLiteral("Tekooatlikumuaprins1")));
    ASSERT_TRUE(a);
    a->rdAprVeids->setItemIndex(0);
    const qsizetype bija = klerks.shown().size();
    // Pressed by the button's name for the same reason: its caption depends on the session's
    // language.
    klerks.on(a).press(QStringLiteral("btAprekins"));
    ASSERT_EQ(klerks.shown().size(), bija + 1);
    EXPECT_TRUE(klerks.shown().last().startsWith(vards)) << klerks.shown().last().toStdString();
    EXPECT_FALSE(arLatviskiem(klerks.shown().last())) << klerks.shown().last().toStdString();
    NekasNemainijas();
}
