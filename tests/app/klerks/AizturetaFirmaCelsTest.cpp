#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "app/AutomatiskieProcesi.h"
#include "common/data/DarbaSledzene.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "documents/izrakstisana/kase/NoKasesForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "service/apvienosana/PreceKlientMainaForm.h"
#include "service/izlidzinasana/InvIzlidzForm.h"
#include "tests/testlib/AizturetaFirma.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/Valoda.h"
#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// While a killed data reduction holds the firm, each window's first command that would write what the
// hold refuses ("Jauns", "Labot", a line's add, a delete, the tools' runs) says the hold at once, once, in
// its own words, and asks nothing before it; a header or line begun before the hold is refused at its save
// in the same words, never with the engine's statement. Nothing is written, no number spent and no error
// row stored.

namespace {

const QString kVards = QStringLiteral("Datu attīrīšana uz 01.12.2026");

// The program's log while a test reads it.
QStringList* g_zurnals = nullptr;
void Zurnalet(QtMsgType, const QMessageLogContext&, const QString& rinda) {
    if (g_zurnals) *g_zurnals << rinda;
}

void Lapa(QTabWidget* lapas, int i) {
    QTabBar* b = lapas->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(i).center());
    QApplication::processEvents();
}

class AizturetaFirmaCels : public KlerkaDiena {
protected:
    // The holder's row as a reduction killed in its middle leaves it, once no rerun has it.
    void Aizturet() { testlib::AizturetFirmu(c(), kVards); }
    // A rerun that reached its end.
    void Atlaist() {
        c().executeImmediate(QStringLiteral("UPDATE O_DARBU_TURETAJI SET AIZTURE = 0, NEPABEIGTS = 0 WHERE "
                                            "VEIDS = 'DATU_ATTIRISANA'"));
        c().shared().commitRetaining();
    }
    // Held from here: what the firm holds now, to compare with what it holds after the refused commands.
    void AizturetNo() {
        Aizturet();
        klerks.clearShown();
        bija = testlib::nospiedums(c());
    }
    // The refused commands said the hold `reizes` times and nothing else, and wrote nothing.
    void Atteikts(qsizetype reizes) {
        EXPECT_EQ(klerks.shown(), QStringList(reizes, AizturetaFirmaTeksts(kVards)));
        c().shared().commitRetaining();
        EXPECT_EQ(testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c())), QStringList());
        klerks.clearShown();
    }
    testlib::TabuluNospiedums bija;
};

} // namespace

// Transfers: "Jauns", "Labot", a line's add and delete refused at once; a header and a line typed before
// the hold refused at their save.
TEST_F(AizturetaFirmaCels, TheTransferRefusesItsHeaderAndLines) {
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    AizturetNo();
    for (const char* k : {"BtNew", "BtEdit", "BtDelete"})
        w.press(QString::fromLatin1(k));
    Atteikts(3);

    Atlaist();
    JaunaParvietosanaUzVeikalu(w);
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("H-5"));
    AizturetNo();
    w.press(QStringLiteral("BtSave"));
    Atteikts(1);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt"))) << "the header was lost";

    // saved once the hold is gone, the goods page opens on a new line, which the hold then refuses
    Atlaist();
    w.press(QStringLiteral("BtSave"));
    ASSERT_EQ(klerks.shown(), QStringList());
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"));
    AizturetNo();
    w.press(QStringLiteral("BtSavePR"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    w.press(QStringLiteral("BtNewPR"));
    Atteikts(2);
}

// Returns: the same, on the demonstration firm's return and a new one.
TEST_F(AizturetaFirmaCels, TheReturnRefusesItsHeaderAndLines) {
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    AizturetNo();
    for (const char* k : {"BtNew", "BtEdit"})
        w.press(QString::fromLatin1(k));
    Lapa(r->PavadzimesPage, 1);
    w.press(QStringLiteral("BtNewPR"));
    Atteikts(3);

    Atlaist();
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("1"));
    AizturetNo();
    w.press(QStringLiteral("BtSavePR"));
    Atteikts(1);

    Atlaist();
    Lapa(r->PavadzimesPage, 0);
    klerkasoli::JaunaAtgriezsanasGalva(klerks, w, QStringLiteral("Centrālā noliktava"),
                                       QStringLiteral(";PC?"));
    AizturetNo();
    w.press(QStringLiteral("BtSave"));
    Atteikts(1);
}

// Payments: a new one, an edit, the overpayment's use and a delete refused at once; one typed before the
// hold refused at its save.
TEST_F(AizturetaFirmaCels, ThePaymentRefusesItsHeader) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("MU-101"), QStringLiteral("grdO_APMAKS"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_APMAKS"));
    AizturetNo();
    for (const char* k : {"BtNew", "BtEdit", "BtDelete"})
        w.press(QString::fromLatin1(k));
    Atteikts(3);

    Atlaist();
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-9"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    w.press(QStringLiteral("Izrakstīšanu"));
    w.select(QStringLiteral("ISAPMAKSVEIDS"), QStringLiteral("Kase"));
    w.type(QStringLiteral("Summa"), QStringLiteral("1.00"));
    AizturetNo();
    w.press(QStringLiteral("BtSave"));
    Atteikts(1);
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Jauns) << "the payment typed was lost";
}

// Orders: a new one, an edit, a line's add and a delete refused at once; one typed before the hold refused
// at its save, the header kept as typed.
TEST_F(AizturetaFirmaCels, TheOrderRefusesItsHeaderAndLines) {
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    AizturetNo();
    for (const char* k : {"BtNew", "BtEdit", "BtDelete"})
        w.press(QString::fromLatin1(k));
    Lapa(r->PavadzimesPage, 1);
    w.press(QStringLiteral("BtNewPR"));
    Atteikts(4);

    Atlaist();
    Lapa(r->PavadzimesPage, 0);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("1209"));
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("PC"));
    AizturetNo();
    w.press(QStringLiteral("BtSave"));
    Atteikts(1);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt"))) << "the header was lost";
}

// The client card: an opening balance typed into a client's card, and a new client with one, refused at
// the save with the card kept as typed; a client's delete refused at once; a new client without a balance
// and the rest of a card saved.
TEST_F(AizturetaFirmaCels, TheClientCardRefusesItsOpeningBalanceAndTheDelete) {
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    const auto atlikums = [this](testlib::Window& karte, const QString& summa) {
        auto* lapas = karte.widget()->findChild<QTabWidget*>(QStringLiteral("pcKlients"));
        ASSERT_TRUE(lapas);
        Lapa(lapas, lapas->indexOf(karte.widget()->findChild<QWidget*>(QStringLiteral("tsPapildusDati"))));
        karte.type(QStringLiteral("edSAKATLSUM"), summa);
        karte.press(QStringLiteral("btSave"));
        EXPECT_TRUE(karte.widget()->isVisible()) << "the card typed was closed";
        EXPECT_EQ(karte.text(QStringLiteral("edSAKATLSUM")), summa);
        klerks.answer(ui::No);
        karte.press(QStringLiteral("Aizvērt"));
    };
    AizturetNo();
    klerks.inDialog([&](testlib::Window& karte) {
        karte.type(QStringLiteral("edGNOS"), QStringLiteral("SIA Ar Atlikumu"));
        karte.tick(QStringLiteral("chkPIRCEJS"), true);
        atlikums(karte, QStringLiteral("15"));
    });
    s.press(QStringLiteral("Jauns klients"));
    s.type(QStringLiteral("shKlientiFind"), QStringLiteral("Skola"), false)
        .enter(QStringLiteral("shKlientiFind"));
    klerks.inDialog([&](testlib::Window& karte) { atlikums(karte, QStringLiteral("20")); });
    s.press(QStringLiteral("Klienta rekvizīti"));
    s.press(QStringLiteral("Dzēst klientu"));
    // each card's refusal, then the question its close asked
    const QString jautajums = QStringLiteral("Klienta dati nav saglabāti. Saglabāt tos?");
    EXPECT_EQ(klerks.shown(),
              (QStringList{AizturetaFirmaTeksts(kVards), jautajums, AizturetaFirmaTeksts(kVards), jautajums,
                           AizturetaFirmaTeksts(kVards)}));
    c().shared().commitRetaining();
    EXPECT_EQ(testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c())), QStringList());

    klerks.clearShown();
    klerks.inDialog([](testlib::Window& karte) {
        karte.type(QStringLiteral("edGNOS"), QStringLiteral("SIA Bez Atlikuma"));
        karte.tick(QStringLiteral("chkPIRCEJS"), true);
        karte.press(QStringLiteral("btSave"));
    });
    s.press(QStringLiteral("Jauns klients"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT WHERE GNOS = 'SIA Bez Atlikuma' AND "
                                   "SAKATLSUM IS NULL AND SAKATLDAT IS NULL"),
              1);
}

// The cash register's booking into a sales waybill: refused at its reading, before the register's file.
TEST_F(AizturetaFirmaCels, TheCashBookingRefusesItsReading) {
    const int nodala = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN");
    db::Query(c(), QStringLiteral("UPDATE N_DEPART SET KASESAPAR = 26 WHERE ISN = %1").arg(nodala)).exec();
    const qint64 pz = db::insertReturning(
        c(),
        "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, "
        "PZ_SERIJA, NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES (2, :N, 1, 1, 1, :D, "
        "'KASE-1', '', 'F', 0, 0, 0, 0) RETURNING ISN",
        {{"N", nodala}, {"D", QDate::currentDate()}});
    c().shared().commitRetaining();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* imports = klerkasoli::KasesImports(r, pz);
    ASSERT_TRUE(imports);
    AizturetNo();
    klerks.inDialog([](testlib::Window& d) {
        ASSERT_TRUE(dynamic_cast<TNoKases*>(d.widget()));
        d.press(QStringLiteral("X režīms"));
    });
    imports->trigger();
    QApplication::processEvents();
    Atteikts(1);
}

// The merge and the levelling: told at their run's button before they ask for their fields.
TEST_F(AizturetaFirmaCels, TheMergeAndTheLevellingSayTheHoldBeforeTheirFields) {
    auto* m = Atvert<TPreceKlientMaina>(
        {QStringLiteral("Serviss"), QStringLiteral("Preču, klientu, nodaļu, banku maiņa")});
    ASSERT_TRUE(m);
    testlib::Window mw = klerks.on(m);
    AizturetNo();
    mw.press(QStringLiteral("btMainitZovade"));
    mw.press(QStringLiteral("btDzestKlientus"));
    Atteikts(2);
    m->close();

    auto* l = Atvert<TInvIzlidz>(
        {QStringLiteral("Serviss"), QStringLiteral("Preču atlikumu izlīdzināšana no inventarizācijas")});
    ASSERT_TRUE(l);
    klerks.clearShown();
    klerks.on(l).press(QStringLiteral("btIzlidzinat"));
    Atteikts(1);
}

// In English and in Russian the windows say the hold wholly in that language, the run's name and day
// among it.
TEST_F(AizturetaFirmaCels, TheHoldIsSaidInTheSessionsLanguage) {
    const auto lv = qScopeGuard([this] { testlib::IzveletiesValodu(z->dati, QStringLiteral("LV")); });
    auto* p = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    auto* t = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(p && t);
    Aizturet();
    const struct {
        const char* valoda;
        const char* sakums;
    } valodas[] = {{"EN", "Data reduction to 01.12.2026 was not finished: "},
                   {"RU", "Очистка данных на 01.12.2026 не была завершена: "}};
    for (const auto& v : valodas) {
        SCOPED_TRACE(v.valoda);
        testlib::IzveletiesValodu(z->dati, QString::fromLatin1(v.valoda));
        klerks.clearShown();
        klerks.on(p).press(QStringLiteral("BtNew"));
        klerks.on(t).press(QStringLiteral("BtNew"));
        ASSERT_EQ(klerks.shown().size(), 2);
        for (const QString& zina : klerks.shown()) {
            EXPECT_TRUE(zina.startsWith(QString::fromUtf8(v.sakums))) << zina.toStdString();
            EXPECT_EQ(zina, AizturetaFirmaTeksts(kVards));
            for (const char* latviski : {"attīrīšana", "netika", "Serviss"})
                EXPECT_FALSE(zina.contains(QString::fromUtf8(latviski)))
                    << latviski << ": " << zina.toStdString();
        }
    }
}

// The daily stock recount's timer on a held firm puts no box over the clerk's work: a line of the program's
// log says why it did not run, and the stock is as it was.
TEST_F(AizturetaFirmaCels, TheDailyRecountsTimerOnlyLogsTheHold) {
    TMainForm& f = Galvenais();
    f.AutoProcesi->Pulkstenis = [] { return QDateTime(QDate(2027, 3, 15), QTime(8, 0, 17)); };
    f.AutoProcesi->TekAtlikAutoPlkst = QStringLiteral(" 8:00");
    QStringList zurnals;
    g_zurnals = &zurnals;
    const QtMessageHandler bija = qInstallMessageHandler(Zurnalet);
    const auto atjaunot = qScopeGuard([bija] {
        qInstallMessageHandler(bija);
        g_zurnals = nullptr;
    });
    AizturetNo();
    f.AutoProcesi->tmrTekAtlikAutoTimer();
    Atteikts(0);
    EXPECT_TRUE(zurnals.contains(QStringLiteral("TAutomatiskieProcesi::tmrTekAtlikAutoTimer ") +
                                 AizturetaFirmaTeksts(kVards)))
        << zurnals.join(QLatin1Char('\n')).toStdString();
}
