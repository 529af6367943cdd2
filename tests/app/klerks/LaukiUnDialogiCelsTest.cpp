#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/FileDialogs.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "settings/n_valodasForm.h"
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <iostream>

// How the fields and file dialogs of any window behave for the clerk, seen in a few windows.

// A new sales waybill proposes a date and puts the focus into it: the clerk clicks after it and
// types another, which replaces the proposed one and is the date saved.
TEST_F(KlerkaDiena, TypedDateReplacesTheProposedDateOfANewWaybill) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    auto* datums = r->findChild<QLineEdit*>(QStringLiteral("edDatums"));
    ASSERT_TRUE(datums);
    const QString piedavatais = datums->text();
    ASSERT_FALSE(piedavatais.isEmpty());
    const QString cits = QDate::fromString(piedavatais, QStringLiteral("dd.MM.yyyy"))
                             .addDays(-1)
                             .toString(QStringLiteral("dd.MM.yyyy"));
    QTest::mouseClick(datums, Qt::LeftButton, {}, QPoint(datums->width() - 4, datums->height() / 2));
    QTest::keyClicks(datums, cits);
    QTest::keyClick(datums, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(datums->text(), cits);

    klerks.pick(QStringLiteral("SIA Skola Plus"));
    w.press(QStringLiteral("Pircējs"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("Nodaļa/Noliktava"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalarValue(
                  c(),
                  QStringLiteral("SELECT DATUMS FROM O_PAVOUT WHERE NR_PAVADZ = :NR AND PZ_SERIJA = 'ZV'"),
                  {{"NR", w.text(QStringLiteral("NR_PAVADZ"))}})
                  .toDateTime()
                  .date(),
              QDate::fromString(cits, QStringLiteral("dd.MM.yyyy")));
}

// An impossible day typed into a payment's date is refused with a message naming the field by its
// caption; the field keeps the date it proposed, never a day of its own making (31.02 as 28.02).
TEST_F(KlerkaDiena, ImpossibleDateInAPaymentIsRefusedNamingTheField) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    const QString piedavatais = w.text(QStringLiteral("APMAKS_DAT"));
    ASSERT_FALSE(piedavatais.trimmed().isEmpty());
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("31.02.2026"));
    EXPECT_EQ(klerks.shown(),
              QStringList(QStringLiteral(
                  "Laukā \"Apmaksas dat.\" jāievada datums dd.mm.gggg; \"31.02.2026\" nav pareizs datums.")));
    EXPECT_EQ(w.text(QStringLiteral("APMAKS_DAT")), piedavatais);
    // a real day typed over it is taken as typed, whatever day the field showed while it was typed
    klerks.clearShown();
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("29.02.2028"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(w.text(QStringLiteral("APMAKS_DAT")), QStringLiteral("29.02.2028"));
}

// A period's end date has no label of its own: an impossible day typed there, or a year of two digits,
// is refused naming what the clerk sees it under, the frame of a report hub's period or the label of
// the period's start, never the field's object name; the field keeps the end it held, and so does the
// period the window then works on, the report's title and the synchronisation's options.
TEST_F(KlerkaDiena, ImpossibleEndOfAPeriodIsRefusedNamingWhatTheClerkSees) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    const struct {
        QStringList izvelne;
        const char* paraksts;
        std::function<QString(QWidget*)> periods; // the period the window works on, as it is written
    } logi[] = {
        {{QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")},
         "Laika periods",
         [this](QWidget* logs) {
             // the period in the report's title
             const QString lapas = skatit(klerks, logs, QStringLiteral("btIzrakstPZ"));
             return QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}-\\d\\d\\.\\d\\d\\.\\d{4}"))
                 .match(lapas)
                 .captured();
         }},
        {{QStringLiteral("Serviss"), QStringLiteral("Datu apmaiņa"),
          QStringLiteral("ONLINE datu sinhronizācija")},
         "Sinhronizēt par periodu",
         [](QWidget* logs) {
             const SinhronizacijasOpcijas o = static_cast<TSinhronizacija*>(logs)->Opcijas();
             return core::dateText(o.datumsNo) + QLatin1Char('-') + core::dateText(o.datumsLidz);
         }},
    };
    for (const auto& l : logi) {
        SCOPED_TRACE(l.paraksts);
        QWidget* logs = Atvert(l.izvelne);
        ASSERT_TRUE(logs);
        auto* lidz = logs->findChild<QDateEdit*>(QStringLiteral("DatumsLidz"));
        ASSERT_TRUE(lidz && lidz->isVisible());
        ASSERT_EQ(lidz->date(), QDate(2026, 1, 31));
        for (const char* teksts : {"31.02.2026", "31.01.26"}) {
            SCOPED_TRACE(teksts);
            klerks.clearShown();
            klerks.on(logs).type(QStringLiteral("DatumsLidz"), QString::fromLatin1(teksts));
            EXPECT_EQ(klerks.shown(),
                      QStringList(QStringLiteral("Laukā \"%1\" jāievada datums dd.mm.gggg; "
                                                 "\"%2\" nav pareizs datums.")
                                      .arg(QString::fromUtf8(l.paraksts), QString::fromLatin1(teksts))));
            EXPECT_EQ(klerks.on(logs).text(QStringLiteral("DatumsLidz")), QStringLiteral("31.01.2026"));
        }
        EXPECT_EQ(l.periods(logs), QStringLiteral("01.01.2026-31.01.2026"));
        logs->close();
    }
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// In a new stock-taking act the clerk double-clicks the day of the proposed date and types a whole
// date over it: the act holds the date typed, not its day over the proposed month.
TEST_F(KlerkaDiena, DateTypedOverADoubleClickedDayIsTheDateSaved) {
    core::setTodayForTests(QDate(2027, 1, 1));
    auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    ASSERT_EQ(w.text(QStringLiteral("EditDATUMS")), QStringLiteral("01.01.2027"));
    w.typeOverWord(QStringLiteral("EditDATUMS"), QStringLiteral("01"), QStringLiteral("05.02.2027"));
    EXPECT_EQ(w.text(QStringLiteral("EditDATUMS")), QStringLiteral("05.02.2027"));
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("INV-8"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodala"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalarValue(c(), QStringLiteral("SELECT DATUMS FROM O_PRATL_PAV WHERE NR_PAVADZ = 'INV-8'"))
                  .toDateTime()
                  .date(),
              QDate(2027, 2, 5));
}

// A client's name longer than its column: the card's field takes what the column holds and says so
// beside it as the clerk types on; what the field shows is what is saved.
TEST_F(KlerkaDiena, LongClientNameIsToldWhereTyped) {
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    s.clickRow(s.findRow(QStringLiteral("Kafejnīca Rīts")));
    QString lauka, piezime;
    klerks.inDialog([&](testlib::Window& karte) {
        karte.type(QStringLiteral("Nosaukums"), QString(300, QLatin1Char('x')), false);
        lauka = karte.text(QStringLiteral("Nosaukums"));
        piezime = QToolTip::text();
        karte.press(QStringLiteral("Saglabāt"));
        karte.press(QStringLiteral("Aizvērt"));
    });
    s.press(QStringLiteral("Klienta rekvizīti"));
    EXPECT_EQ(lauka, QString(250, QLatin1Char('x')));
    EXPECT_EQ(piezime, QStringLiteral("Laukā \"Nosaukums\" ietilpst ne vairāk kā 250 zīmes."));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = 5")), lauka);
}

// The localisation export and the preview's "Saglabāt" ask where to save starting in the folder the
// clerk used last, else in the documents folder: never in the shared temporary folder (the report
// folder of a user without one of their own) or the program's working folder.
TEST_F(KlerkaDiena, SaveDialogsStartInTheFolderUsedLastElseInDocuments) {
    ui::ScriptedFiles faili; // after the driver's, so it answers here
    const QString dokumenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto sakumaMape = [](const ui::ScriptedFiles::Request& r) { return QDir::cleanPath(r.dir); };

    auto* v = Atvert<Tn_valodas>({QStringLiteral("Serviss"), QStringLiteral("Lokalizācija")});
    ASSERT_TRUE(v);
    QAction* eksports = testlib::WindowDriver::menuItem(
        v->MainMenu, {QStringLiteral("Operācijas"), QStringLiteral("Eksports uz XLSX")});
    ASSERT_TRUE(eksports);
    const QStringList lidz = klerks.shown();
    eksports->trigger(); // cancelled: nothing written, nothing said
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(klerks.shown(), lidz);
    EXPECT_TRUE(
        QDir(DokumentuIzvade::Katalogs()).entryList({QStringLiteral("n_valodas*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(sakumaMape(faili.asked[0]) == QDir::cleanPath(dokumenti) ||
                sakumaMape(faili.asked[0]) == QDir::cleanPath(QDir::homePath()))
        << faili.asked[0].dir.toStdString();
    EXPECT_EQ(faili.asked[0].fileName, QStringLiteral("n_valodas.XLSX"));

    const QString mape = tmp.file(QStringLiteral("eksporti"));
    ASSERT_TRUE(QDir().mkpath(mape));
    ui::rememberFolder(mape);
    faili.answers.push_back(mape + QStringLiteral("/n_valodas.XLSX"));
    eksports->trigger();
    ASSERT_EQ(faili.asked.size(), 2u);
    EXPECT_EQ(sakumaMape(faili.asked[1]), mape);
    EXPECT_TRUE(QFile::exists(mape + QStringLiteral("/n_valodas.XLSX")));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Izveidots eksporta fails")))
        << klerks.shown().last().toStdString();
    // a name chosen without its extension gets the workbook's
    faili.answers.push_back(mape + QStringLiteral("/tulkojumi"));
    eksports->trigger();
    EXPECT_TRUE(QFile::exists(mape + QStringLiteral("/tulkojumi.XLSX")));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Izveidots eksporta fails ") +
                                         QDir::toNativeSeparators(mape + QStringLiteral("/tulkojumi.XLSX")));

    // the printed waybill saved from its preview
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    KliksUzRindas(w, QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdO_PAVOUT"));
    const QString pdf = mape + QStringLiteral("/pavadzime.pdf");
    faili.answers.push_back(pdf);
    klerks.inDialog([](testlib::Window& d) { d.press(QStringLiteral("btSave")); });
    w.press(QStringLiteral("Drukāt"));
    ASSERT_EQ(faili.asked.size(), 4u) << klerks.dialogsRun().join(", ").toStdString();
    EXPECT_EQ(faili.asked[3].kind, QStringLiteral("save"));
    EXPECT_EQ(sakumaMape(faili.asked[3]), mape);
    EXPECT_TRUE(faili.asked[3].fileName.endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(QFile::exists(pdf));
}

// An impossible end of a report's period is refused however the clerk leaves it: by a click on the
// window's background, which takes no focus, by a click into the period's start or on the report's
// command; the field keeps the end it held, never the day the date edit made of the typing (28.02),
// and the report then runs over that period. A real day typed and left so is taken as typed.
TEST_F(KlerkaDiena, ImpossibleEndOfAPeriodLeftByAClickIsRefused) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    QWidget* logs = Atvert({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(logs);
    testlib::Window w = klerks.on(logs);
    auto* lidz = logs->findChild<QDateEdit*>(QStringLiteral("DatumsLidz"));
    auto* no = logs->findChild<QDateEdit*>(QStringLiteral("DatumsNo"));
    QAbstractButton* poga = w.button(QStringLiteral("btIzrakstPZ"));
    ASSERT_TRUE(lidz && no && poga);
    ASSERT_EQ(lidz->date(), QDate(2026, 1, 31));
    const struct {
        const char* ka;
        std::function<void()> klikskis;
    } veidi[] = {
        {"the background",
         [&] { QTest::mouseClick(logs, Qt::LeftButton, {}, QPoint(logs->width() / 2, logs->height() - 3)); }},
        {"the start", [&] { QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(5, no->height() / 2)); }},
        {"the report's command", [&] { QTest::mouseClick(poga, Qt::LeftButton); }},
    };
    for (const auto& v : veidi) {
        SCOPED_TRACE(v.ka);
        klerks.clearShown();
        w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.02.2026"), false);
        v.klikskis();
        QApplication::processEvents();
        EXPECT_EQ(klerks.shown(),
                  QStringList(QStringLiteral("Laukā \"Laika periods\" jāievada datums "
                                             "dd.mm.gggg; \"31.02.2026\" nav pareizs datums.")));
        EXPECT_EQ(w.text(QStringLiteral("DatumsLidz")), QStringLiteral("31.01.2026"));
    }
    const QString lapas = skatit(klerks, logs, QStringLiteral("btIzrakstPZ"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("01.01.2026-31.01.2026"))) << lapas.left(600).toStdString();

    klerks.clearShown();
    w.type(QStringLiteral("DatumsLidz"), QStringLiteral("29.1.2026"), false);
    QTest::mouseClick(logs, Qt::LeftButton, {}, QPoint(logs->width() / 2, logs->height() - 3));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(lidz->date(), QDate(2026, 1, 29));
    logs->close();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// A new stock-taking act whose date cannot be read stays open, told at its date field, however the
// clerk goes on: by a click on the list of acts (which otherwise gives up the entry) or by "Saglabāt";
// mended there it is saved under the number it was proposed, none spent on the way.
TEST_F(KlerkaDiena, NewActWithARefusedDateStaysOpen) {
    core::setTodayForTests(QDate(2027, 1, 1));
    auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    const QString nr = w.text(QStringLiteral("EditNR_PAVADZ"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodala"));
    const QString zina = QStringLiteral("Laukā \"Inventarizācijas datums\" jāievada datums dd.mm.gggg; "
                                        "\"31.02.2027\" nav pareizs datums.");
    const struct {
        const char* ka;
        std::function<void()> talak;
    } veidi[] = {
        {"a click on the list", [&] { w.clickRow(0, QStringLiteral("grdO_PRATL_PAV")); }},
        {"Saglabāt", [&] { w.press(QStringLiteral("BtSave")); }},
    };
    for (const auto& v : veidi) {
        SCOPED_TRACE(v.ka);
        klerks.clearShown();
        w.type(QStringLiteral("EditDATUMS"), QStringLiteral("31.02.2027"), false);
        v.talak();
        EXPECT_EQ(klerks.shown(), QStringList(zina));
        EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
        EXPECT_EQ(w.text(QStringLiteral("EditDATUMS")), QStringLiteral("31.02.2027"));
        EXPECT_EQ(r->focusWidget() ? r->focusWidget()->objectName() : QString(),
                  QStringLiteral("EditDATUMS"));
    }
    // pressed again unmended, the save tells it again
    klerks.clearShown();
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList(zina));
    klerks.clearShown();
    w.type(QStringLiteral("EditDATUMS"), QStringLiteral("28.02.2027"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalarValue(c(), QStringLiteral("SELECT DATUMS FROM O_PRATL_PAV WHERE NR_PAVADZ = :NR"),
                              {{"NR", nr}})
                  .toDateTime()
                  .date(),
              QDate(2027, 2, 28));
}

// A waybill's comment of 300 characters typed in its further data, in receiving and in a transfer: the
// field takes what its column holds and says so beside it as the clerk types on; the waybill is then
// saved with what the field shows, neither refused by the database nor cut by the save.
TEST_F(KlerkaDiena, LongWaybillCommentIsToldWhereTyped) {
    const struct {
        QStringList izvelne;
        const char *saraksts, *numurs, *vaicajums;
        int garums;
    } logi[] = {
        {{QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
         "grdO_PAVADZ",
         "1001",
         "SELECT KOMENTARS FROM O_PAVADZ WHERE NR_PAVADZ = '1001'",
         250},
        {{QStringLiteral("Dati"), QStringLiteral("Pārvietošana")},
         "grdO_PARPAV",
         "1",
         "SELECT KOMENTARS FROM O_PARPAV WHERE NR_PAVADZ = '1'",
         100},
    };
    for (const auto& l : logi) {
        SCOPED_TRACE(l.numurs);
        QWidget* r = Atvert(l.izvelne);
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        const QString saraksts = QString::fromLatin1(l.saraksts);
        const int rinda = w.findRow(QString::fromLatin1(l.numurs), saraksts);
        ASSERT_GE(rinda, 0);
        w.clickRow(rinda, saraksts);
        w.press(QStringLiteral("BtEdit"));
        QString lauka, piezime;
        klerks.inDialog([&](testlib::Window& d) {
            d.type(QStringLiteral("Komentārs"), QString(300, QLatin1Char('k')), false);
            lauka = d.text(QStringLiteral("Komentārs"));
            piezime = QToolTip::text();
            d.press(QStringLiteral("Aizvērt"));
        });
        w.press(QStringLiteral("Citas ziņas"));
        EXPECT_EQ(lauka.size(), l.garums);
        EXPECT_EQ(piezime,
                  QStringLiteral("Laukā \"Komentārs\" ietilpst ne vairāk kā %1 zīmes.").arg(l.garums));
        klerks.clearShown();
        w.press(QStringLiteral("BtSave"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(db::scalar<QString>(c(), QString::fromLatin1(l.vaicajums)), lauka);
        r->close();
    }
}
