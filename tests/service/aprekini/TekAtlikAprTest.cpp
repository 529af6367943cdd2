#include "app/AutomatiskieProcesi.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Epasts.h"
#include "common/data/Lietotajs.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/report/Preview.h"
#include "platform/ui/Busy.h"
#include "platform/ui/RadioGroup.h"
#include "service/aprekini/AprekinuServiss.h"
#include "service/aprekini/TekAtlikAprForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/TabuluNospiedums.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QSysInfo>

namespace {

Lietotajs admin() {
    return Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")};
}

const QStringList kAprekinuIzvelne{QStringLiteral("Serviss"), QStringLiteral("Aprēķinu serviss")};

class TekAtlikAprTest : public KlerkaDiena {
protected:
    void Izpildit(const QString& sql) { db::Query(c(), sql).exec(); }
    // A receiving waybill of one line: the client, the receipt date, the goods item and its sale price.
    qint64 Sanemts(int klients, const char* datums, int prece, double cena) {
        const qint64 h = db::scalar<qint64>(
            c(), QStringLiteral(
                     "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, NR_PAVADZ) VALUES (%1, 3, '%2', "
                     "'S%3') RETURNING ISN")
                     .arg(klients)
                     .arg(QLatin1String(datums))
                     .arg(++m_nr));
        Izpildit(QStringLiteral(
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, PARD_CENA) VALUES (%1, %2, 1, "
                     "1, %3)")
                     .arg(h)
                     .arg(prece)
                     .arg(cena));
        return h;
    }
    // Reads through a second connection, so only what was committed counts.
    QString Preces(const QString& lauks) {
        auto otra = z->tdb.connect();
        QStringList r;
        db::Query q(
            *otra,
            QStringLiteral("SELECT ISN, COALESCE(%1, 0) FROM N_KLPREC WHERE ISN IN (2, 3, 4) ORDER BY ISN")
                .arg(lauks));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + QLatin1Char('=') + q.field(1).asString();
        return r.join(QLatin1Char(' '));
    }
    int m_nr = 0;
};

} // namespace

// From the service menu: the kinds with their questions. A "No" leaves every price; "Yes" gives each
// goods item the sale price of its newest receipt, to the even cent. The suppliers of goods without
// one come from their newest receiving waybill; the kind for all goods replaces the others' too.
TEST_F(TekAtlikAprTest, PricesAndSuppliersComeFromTheNewestReceiptAfterTheQuestion) {
    Izpildit(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = 1 WHERE ISN = 3"));
    Izpildit(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = 5 WHERE ISN = 4"));
    Sanemts(2, "01.01.2030", 2, 9.99);
    Sanemts(3, "02.01.2030", 2, 1.235);
    Sanemts(3, "03.01.2030", 3, 2.5);
    Sanemts(3, "03.01.2030", 4, 3.5);
    c().shared().commitRetaining();
    const QString cenas = Preces(QStringLiteral("PARDCENA1"));

    auto* w = Atvert<TTekAtlikApr>(kAprekinuIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    testlib::Window k = klerks.on(w);
    w->rdAprVeids->setItemIndex(1);
    klerks.answer(ui::No);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_EQ(Preces(QStringLiteral("PARDCENA1")), cenas);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_EQ(Preces(QStringLiteral("PARDCENA1")), QStringLiteral("2=1.24 3=2.5 4=3.5"));

    w->rdAprVeids->setItemIndex(2);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_TRUE(Preces(QStringLiteral("ISPRKLIENT")).contains(QStringLiteral("3=3 4=5")));
    w->rdAprVeids->setItemIndex(6);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_TRUE(Preces(QStringLiteral("ISPRKLIENT")).contains(QStringLiteral("3=3 4=3")));
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS IN ('PZ->KL CEN', "
                                      "'PZ->KL KLI')")),
              3);
}

// While another workstation runs a whole-firm job, a recount is refused with who runs it and writes
// nothing; once that job ends, the recount runs.
TEST_F(TekAtlikAprTest, AnotherWorkstationsJobRefusesTheRecount) {
    Sanemts(3, "03.01.2030", 3, 2.5);
    c().shared().commitRetaining();
    const QString cenas = Preces(QStringLiteral("PARDCENA1"));
    auto* w = Atvert<TTekAtlikApr>(kAprekinuIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    w->rdAprVeids->setItemIndex(1);
    {
        auto otra = z->tdb.connect();
        const DarbaSledzene cita(*otra, QStringLiteral("KASIERIS"), DarbaVeidi::Sinhronizacija,
                                 QStringLiteral("Datu sinhronizācija"), true);
        klerks.answer(ui::Yes);
        k.press(QStringLiteral("Piešķirt/Atskaite"));
        ASSERT_FALSE(klerks.shown().isEmpty());
        // then, the holder being idle, when it last started work (the embedded engine: no server)
        const QString teksts = klerks.shown().last();
        EXPECT_TRUE(teksts.startsWith(
            QStringLiteral("Šo darbu pašlaik veic cita darba vieta (KASIERIS, kopš %1): \"Datu "
                           "sinhronizācija\", dators %2. Tā jaunu darbu pēdējo reizi sāka ")
                .arg(db::scalar<QDateTime>(c(), QStringLiteral("SELECT KOPS FROM O_DARBU_TURETAJI WHERE "
                                                               "VEIDS = 'FIRMA'"))
                         .toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                     QSysInfo::machineHostName())))
            << teksts.toStdString();
        EXPECT_TRUE(teksts.endsWith(QStringLiteral(" Pagaidiet, līdz tas beigsies, un mēģiniet vēlreiz.")))
            << teksts.toStdString();
        EXPECT_EQ(Preces(QStringLiteral("PARDCENA1")), cenas);
    }
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_NE(Preces(QStringLiteral("PARDCENA1")), cenas);
}

// A statement the database refuses half-way through a kind leaves every price as it was.
TEST_F(TekAtlikAprTest, AKindFailedHalfWayLeavesTheDatabaseAsBefore) {
    Sanemts(3, "02.01.2030", 2, 1.5);
    Sanemts(3, "02.01.2030", 4, 2.5);
    c().shared().commitRetaining();
    const QString cenas = Preces(QStringLiteral("PARDCENA1"));
    Izpildit(QStringLiteral("CREATE EXCEPTION ZV_ATTEIKTS 'atteikts'"));
    c().shared().commitRetaining();
    Izpildit(
        QStringLiteral("CREATE TRIGGER ZV_NELABOT FOR N_KLPREC BEFORE UPDATE AS BEGIN IF (NEW.ISN = 4) THEN "
                       "EXCEPTION ZV_ATTEIKTS; END"));
    c().shared().commitRetaining();
    auto tr = c().newTransaction();
    EXPECT_THROW(ParnestCenasNoPavadzimem(c(), *tr, {}, ui::noProgress(), admin()), db::Error);
    EXPECT_EQ(Preces(QStringLiteral("PARDCENA1")), cenas);
}

// Re-linking: an allocation matching a receiving waybill by client, number and date is linked, one
// matching nothing stays unlinked, a placeholder and an order's allocation take no part; each waybill
// of the chosen clients (of all when none is chosen) ends paid by the sum of its allocations, 0 without
// any, and other clients' waybills are left alone.
TEST_F(TekAtlikAprTest, PaymentsAreRelinkedAndWaybillsPaidByTheirAllocations) {
    BezApmaksam();
    const qint64 pz = Sanemts(3, "05.01.2030", 2, 1);
    Izpildit(QStringLiteral("UPDATE O_PAVADZ SET APMAKS_SUM = 77 WHERE ISN = %1").arg(pz));
    const qint64 apm =
        db::scalar<qint64>(c(), QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, SANEM_IZR, APMAKS_SUM) "
                                               "VALUES (3, 1, 60) RETURNING ISN"));
    for (const QString& rinda : {QStringLiteral("0, 'S%1', '05.01.2030', 25, NULL").arg(m_nr),
                                 QStringLiteral("0, 'S%1', '05.01.2030', 15, 'F'").arg(m_nr),
                                 QStringLiteral("0, 'NAV', '05.01.2030', 5, NULL"),
                                 QStringLiteral("%1, '*******', NULL, 7, NULL").arg(pz),
                                 QStringLiteral("%1, 'P1', NULL, 9, 'T'").arg(pz)})
        Izpildit(QStringLiteral(
                     "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA, PASUTIJUMS) "
                     "VALUES (%1, %2)")
                     .arg(apm)
                     .arg(rinda));
    // another client's sales waybill with a paid sum no allocation backs
    Izpildit(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 12 WHERE ISKLIENT = 5"));
    c().shared().commitRetaining();
    auto tr = c().newTransaction();
    const ApmaksuParlikums r =
        ParliktApmaksas(c(), *tr, db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {3}),
                        ui::noProgress(), admin());
    EXPECT_EQ(r.piesaistitas, 2);
    auto otra = z->tdb.connect();
    EXPECT_EQ(
        db::scalar<double>(*otra, QStringLiteral("SELECT APMAKS_SUM FROM O_PAVADZ WHERE ISN = %1").arg(pz)),
        40.0);
    EXPECT_EQ(db::scalar<int>(*otra, QStringLiteral("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = 0")), 1);
    EXPECT_GT(db::scalar<int>(*otra, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE APMAKS_SUM = 12")),
              0);
    ParliktApmaksas(c(), *tr, {}, ui::noProgress(), admin());
    EXPECT_EQ(db::scalar<int>(*otra, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE APMAKS_SUM <> 0")),
              0);
    EXPECT_EQ(
        db::scalar<double>(*otra, QStringLiteral("SELECT APMAKS_SUM FROM O_PAVADZ WHERE ISN = %1").arg(pz)),
        40.0);
}

// The euro correction: allocations are rounded to the cent first (half a cent to even), then a payment
// a cent off its allocations takes their sum while three cents off stays; a waybill paid two cents over
// gets them as other costs, logged, and a second run finds nothing more to correct.
TEST_F(TekAtlikAprTest, EuroCorrectionMendsCentsOnceAndLogsTheOtherCosts) {
    BezApmaksam();
    const auto maksajums = [&](double summa, double sadalits) {
        const qint64 a = db::scalar<qint64>(
            c(), QStringLiteral(
                     "INSERT INTO O_APMAKS (ISKLIENT, SANEM_IZR, APMAKS_SUM) VALUES (5, 2, %1) RETURNING ISN")
                     .arg(summa));
        Izpildit(QStringLiteral(
                     "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (%1, 0, 'X', %2)")
                     .arg(a)
                     .arg(sadalits));
        return a;
    };
    const qint64 viens = maksajums(100, 99.99), puse = maksajums(50, 49.995), tris = maksajums(20, 19.97);
    const qint64 pavadzime = db::scalar<qint64>(c(), QStringLiteral("SELECT MIN(ISN) FROM O_PAVOUT"));
    const double kopa = db::scalar<double>(
        c(), QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = %1").arg(pavadzime));
    Izpildit(
        QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = %1 WHERE ISN = %2").arg(kopa + 0.02).arg(pavadzime));
    c().shared().commitRetaining();
    auto tr = c().newTransaction();
    const EurKorekcija r = ApmaksuEURKorekcija(c(), *tr, ui::noProgress(), admin());
    EXPECT_EQ(r.pardosana, 1);
    auto otra = z->tdb.connect();
    const auto summa = [&](qint64 a) {
        return db::scalar<double>(*otra,
                                  QStringLiteral("SELECT APMAKS_SUM FROM O_APMAKS WHERE ISN = %1").arg(a));
    };
    EXPECT_EQ(summa(viens), 99.99);
    EXPECT_EQ(summa(puse), 50.0);
    EXPECT_EQ(summa(tris), 20.0);
    EXPECT_EQ(db::scalar<double>(
                  *otra, QStringLiteral("SELECT CITAS_IZM FROM O_PAVOUT WHERE ISN = %1").arg(pavadzime)),
              0.02);
    EXPECT_EQ(db::scalar<QString>(
                  *otra, QStringLiteral("SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND "
                                        "BAZE = 'O_PAVOUT' AND ISN_BAZE = %1")
                             .arg(pavadzime)),
              QStringLiteral("CITAS_IZM:0.00->0.02 | "));
    const EurKorekcija otrais = ApmaksuEURKorekcija(c(), *tr, ui::noProgress(), admin());
    EXPECT_EQ(otrais.pardosana + otrais.sanemsana, 0);
}

// The window as it opens: every kind and command can act. The optimised rebuilds work the chosen
// departments alone, the one with zero rows adding them, each department's step in the status bar,
// and mail the service address at their start and end when the window says so; kind 7 asks, re-links
// and says it is done.
TEST_F(TekAtlikAprTest, TheOptimisedRebuildsWorkTheChosenDepartments) {
    Izpildit(QStringLiteral("UPDATE N_ISI2 SET SERVIS_MAIL = 'serviss@zovade.lv'"));
    c().shared().commitRetaining();
    auto* w = Atvert<TTekAtlikApr>(kAprekinuIzvelne);
    ASSERT_TRUE(w);
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    const auto atjaunot = qScopeGuard([] { IestatitServisaEpastu(nullptr); });
    QStringList atspejoti;
    for (QAbstractButton* b : w->rdAprVeids->findChildren<QAbstractButton*>())
        if (!b->isEnabled()) atspejoti << b->text();
    EXPECT_EQ(atspejoti, QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    QStringList statusi;
    QObject::connect(w->StatusBar1, &QStatusBar::messageChanged, w, [&](const QString& t) {
        if (!t.isEmpty()) statusi << t;
    });
    testlib::Window k = klerks.on(w);
    w->Atlase()->NodalaIsnWhere = db::Condition().add(QStringLiteral("ISN"), db::Op::Equal, {3});
    for (auto [veids, sutit] : {std::pair{4, true}, std::pair{8, true}, std::pair{4, false}}) {
        statusi.clear();
        pasts.vestules.clear();
        w->rdAprVeids->setItemIndex(veids);
        k.tick(QStringLiteral("Sūtīt procesa e-mailus tekošo atlikumu pārrēķinā"), sutit);
        k.press(QStringLiteral("Piešķirt/Atskaite"));
        if (sutit) {
            ASSERT_EQ(pasts.vestules.size(), 2);
            EXPECT_EQ(pasts.vestules.front().adresati, QStringLiteral("serviss@zovade.lv"));
            EXPECT_EQ(pasts.vestules.front().tema, QStringLiteral("Tekosie atlikumi"));
            EXPECT_EQ(pasts.teksti(),
                      (QStringList{QStringLiteral("Tekošo atlikumu pārrēķins - sākums"),
                                   QStringLiteral("Tekošo atlikumu pārrēķins - process pabeigts ")}));
        } else {
            EXPECT_TRUE(pasts.vestules.isEmpty());
        }
        EXPECT_TRUE(statusi.contains(QStringLiteral("Ievietoju nodaļu: Veikals Centrs")))
            << statusi.join(u'\n').toStdString();
        EXPECT_FALSE(statusi.contains(QStringLiteral("Ievietoju nodaļu: Veikals Jelgava")));
        EXPECT_EQ(statusi.contains(QStringLiteral("Ievietoju 0 atlikumus nodaļā: Veikals Centrs")),
                  veids == 8);
        EXPECT_EQ(statusi.value(statusi.size() - 1), QStringLiteral("Summu datu pārbaude pabeigta"));
    }
    EXPECT_GT(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISNODALA = 3 AND "
                                                  "ATLIKUMS = 0")),
              0);

    w->rdAprVeids->setItemIndex(7);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"));
}

// The shell's daily timer at the stored minute runs this window's worker: the window comes up and
// rebuilds the current stock, a row drifted from its documents made right.
TEST_F(TekAtlikAprTest, TheDailyRunFromTheShellsTimerRunsThisWindow) {
    Izpildit(QStringLiteral(
        "UPDATE OR INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) VALUES (11, 2, "
        "5, 'F') MATCHING (ISPRECE, ISNODALA, NELEGALIZ)"));
    c().shared().commitRetaining();
    TMainForm& f = Galvenais();
    f.AutoProcesi->Pulkstenis = [] { return QDateTime(QDate(2026, 5, 15), QTime(8, 0, 17)); };
    f.AutoProcesi->TekAtlikAutoPlkst = QStringLiteral(" 8:00");
    for (int veids : {4, 8}) {
        f.AutoProcesi->TekAtlikVeids = veids;
        f.AutoProcesi->tmrTekAtlikAutoTimer();
        ASSERT_TRUE(TekAtlikApr);
        EXPECT_TRUE(TekAtlikApr->isVisible());
        auto otra = z->tdb.connect();
        EXPECT_EQ(
            db::scalar<int>(*otra, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = 11 AND "
                                                  "ISNODALA = 2 AND ATLIKUMS = 5")),
            0)
            << veids;
    }
    EXPECT_EQ(TekAtlikApr->StatusBar1->currentMessage().isEmpty(), false);
}

// Kind 3 previews the six consistency checks as one report, in their order, each run logged, and kind
// 5 the article check alone; neither asks, and the previews show no clipped text.
TEST_F(TekAtlikAprTest, TheConsistencyChecksPreviewTogetherAndTheArticleCheckAlone) {
    Izpildit(
        QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3 = (SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 2) WHERE "
                       "ISN = 3"));
    c().shared().commitRetaining();
    auto* w = Atvert<TTekAtlikApr>(kAprekinuIzvelne);
    ASSERT_TRUE(w);
    QStringList virsraksti, cits;
    int lapas = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
        virsraksti = textsOf(dlg.document(), QStringLiteral("lbVirsraksts"));
        cits = textsOf(dlg.document(), QStringLiteral("FLAG"));
        lapas = dlg.pageCount();
        EXPECT_EQ(testlib::clippedTexts(&dlg), QStringList());
    });
    const auto atjaunot = qScopeGuard([] { rep::setPreviewRunner({}); });
    testlib::Window k = klerks.on(w);
    w->rdAprVeids->setItemIndex(3);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_EQ(w->NeatbilstibuAtskaites.title, QStringLiteral("NEATBILSTĪBU ATSKAITES"));
    EXPECT_EQ(virsraksti,
              (QStringList{QStringLiteral("APMAKSAS SUMMU IZLIETOJUMA PĀRBAUDES REZULTĀTI"),
                           QStringLiteral("APMAKSU SAITES AR PAVADZĪMĒM PĀRBAUDE"),
                           QStringLiteral("PAVADZĪMJU PĀRMAKSAS PĀRBAUDE"),
                           QStringLiteral("APMAKUS UN PAVADZĪMJU APSTIPRINĀTS/NEAPSTIPRINĀTS ATBILSTĪBAS "
                                          "PĀRBAUDE"),
                           QStringLiteral("ATGRIEŠANAS PĀRBAUDE"),
                           QStringLiteral("PAVADZĪMES BEZ SATURA GALVA BEZ SUMMĀM")}));
    EXPECT_GE(lapas, 6);
    // each check's run writes its log row under the check's name and caption
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                      "PIEZIMES = 'PrPZParmaksuParbaude APMAKSAS PĀRBAUDES REZULTĀTI'")),
              1);
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                      "PIEZIMES STARTING WITH 'Pr'")),
              6);
    w->rdAprVeids->setItemIndex(5);
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_EQ(virsraksti, QStringList{QStringLiteral("ARTIKULU ATKĀRTOŠANĀS PĀRBAUDES REZULTĀTI")});
    EXPECT_TRUE(cits.contains(QStringLiteral("1->3")) && cits.contains(QStringLiteral("3->1")))
        << cits.join(u' ').toStdString();
    EXPECT_TRUE(klerks.shown().isEmpty());
}

// A user who may only look runs no writing kind, but previews the consistency checks: the command
// follows the kind chosen.
TEST_F(TekAtlikAprTest, AViewOnlyUserPreviewsTheChecksAndRunsNoWritingKind) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("35_TFFF"));
    auto* w = Atvert<TTekAtlikApr>(kAprekinuIzvelne);
    ASSERT_TRUE(w);
    int skati = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog&) { ++skati; });
    const auto atjaunot = qScopeGuard([] { rep::setPreviewRunner({}); });
    testlib::Window k = klerks.on(w);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Piešķirt/Atskaite")});
    k.press(QStringLiteral("Atkārtojošos artikulu pārbaude"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    k.press(QStringLiteral("Piešķirt/Atskaite"));
    EXPECT_EQ(skati, 1);
    k.press(QStringLiteral("Apmaksu dzēšana un \"pārlikšana\" uz pavadzīmēm par jaunu"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Piešķirt/Atskaite")});
}

// Every writing kind asks first, and a "No" leaves every table of the database as it was.
TEST_F(TekAtlikAprTest, ANoToAnyWritingKindLeavesEveryTable) {
    Sanemts(3, "02.01.2030", 2, 1.5);
    c().shared().commitRetaining();
    auto* w = Atvert<TTekAtlikApr>(kAprekinuIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    for (int veids : {1, 2, 6, 7, 9}) {
        SCOPED_TRACE(veids);
        w->rdAprVeids->setItemIndex(veids);
        const qsizetype jautajumi = klerks.shown().size();
        klerks.answer(ui::No);
        k.press(QStringLiteral("Piešķirt/Atskaite"));
        EXPECT_EQ(klerks.shown().size(), jautajumi + 1);
        EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Vai tiešām vēlaties")));
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    }
}
