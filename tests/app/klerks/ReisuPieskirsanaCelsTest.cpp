/*
 * Drives the window that assigns waybills and transfers to vehicles, checking what it shows and
 * prints against direct SQL on the same database. One test compares the opening list with the demo
 * month's documents. The other moves every document to a single day, reassigns one waybill and one
 * transfer, then prints the reports from the reloaded list, so its steps depend on their order.
 * Dialog handlers are registered before the press that opens the dialog, and hand the preview text
 * back through a captured string. The closing checks read the stored settings after the window is
 * destroyed.
 */
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/piegade/ReisuPieskirsanaForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "platform/report/Preview.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>

// On a day of the demo firm's January the trip window opens on that month's sales waybills and
// transfers that carry a vehicle, without the clerk choosing a period.
TEST_F(KlerkaDiena, TripWindowOpensOnTheMonthsDocuments) {
    DemoDiena();
    // BETWEEN includes both ends, so a document dated 1 February at midnight counts while one
    // later that day does not. The bounds equal the dates expected in the window's pickers, which
    // keeps the two totals comparable.
    const db::Params p{{"NO", QDate(2026, 1, 1)}, {"LIDZ", QDate(2026, 2, 1)}};
    const int menesa =
        db::scalar<int>(
            c(),
            QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                           "JOIN N_MASINA M ON M.ISN = P.ISMASINA JOIN N_AGENTS A ON A.ISN = "
                           "P.ISAGENTS WHERE P.DATUMS BETWEEN :NO AND :LIDZ"),
            p) +
        db::scalar<int>(c(),
                        QStringLiteral("SELECT COUNT(*) FROM O_PARPAV P JOIN N_DEPART D ON D.ISN = "
                                       "P.ISNODALAUZ JOIN N_MASINA M ON M.ISN = P.ISMASINA WHERE P.DATUMS "
                                       "BETWEEN :NO AND :LIDZ"),
                        p);
    // Without at least one document, the row check at the end would pass on 0 = 0 and prove
    // nothing.
    ASSERT_GT(menesa, 0);
    auto* f =
        Atvert<TReisuPieskirsana>({QStringLiteral("Serviss"), QStringLiteral("Šoferu/Reisu piešķiršana")});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DatumsNo->date(), QDate(2026, 1, 1));
    EXPECT_EQ(f->DatumsLidz->date(), QDate(2026, 2, 1));
    EXPECT_EQ(klerks.on(f).rows(), menesa);
}

// The dispatcher opens the trip window, finds the period's waybills and transfers, and moves a
// sales waybill and a transfer to another vehicle; the names and switches outlive the window.
TEST_F(KlerkaDiena, DispatcherMovesWaybillsToAnotherTrip) {
    const QDate d(2024, 3, 4);
    // Order matters: existing documents get the test day first, and the new transfer brings the
    // same date itself. All clients join one group, so its name must turn up in the summary. The
    // texts hold Latvian letters, hence fromUtf8, and only statements naming :D get the parameter.
    for (const char* sql :
         {"UPDATE O_PAVOUT SET DATUMS = :D", "UPDATE O_PARPAV SET DATUMS = :D",
          "UPDATE OR INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (9001, 'Maršruts A') MATCHING (ISN)",
          "UPDATE N_KLIENT SET ISKLGRUPA = 9001",
          "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, ISMASINA, DATUMS, NR_PAVADZ, KOPSUMMA) "
          "VALUES ((SELECT MIN(ISN) FROM N_DEPART), (SELECT MAX(ISN) FROM N_DEPART), "
          "(SELECT MIN(ISN) FROM N_MASINA), :D, 'P-1', 10)"}) {
        db::Query q(c(), QString::fromUtf8(sql));
        if (QString::fromUtf8(sql).contains(QLatin1String(":D"))) q.setParam(u"D", d);
        q.exec();
    }
    // Committed before the window opens, so the prepared rows are visible to other transactions
    // too; the retaining form keeps the current transaction context open for the counts that
    // follow.
    c().shared().commitRetaining();
    const auto skaits = [this](const char* sql) { return db::scalar<int>(c(), QString::fromUtf8(sql)); };
    // The inner joins leave out waybills lacking a client, vehicle or agent, so this can be less
    // than the plain row count of O_PAVOUT.
    const int pavadzimes =
        skaits("SELECT COUNT(*) FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT JOIN N_MASINA M ON "
               "M.ISN = P.ISMASINA JOIN N_AGENTS A ON A.ISN = P.ISAGENTS");
    const int parvietojumi =
        skaits("SELECT COUNT(*) FROM O_PARPAV P JOIN N_DEPART D ON D.ISN = P.ISNODALAUZ");
    ASSERT_GT(pavadzimes, 0);
    ASSERT_GT(parvietojumi, 0);

    auto* f =
        Atvert<TReisuPieskirsana>({QStringLiteral("Serviss"), QStringLiteral("Šoferu/Reisu piešķiršana")});
    ASSERT_TRUE(f);
    testlib::Window w = klerks.on(f);
    // the month of today up to the first of the next one (in December: 1 January of the next year)
    const QDate sodien = core::today();
    EXPECT_EQ(f->DatumsNo->date(), QDate(sodien.year(), sodien.month(), 1));
    EXPECT_EQ(f->DatumsLidz->date(), QDate(sodien.year(), sodien.month(), 1).addMonths(1));
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_EQ(testlib::disabledCommands(f), QStringList());

    // the vehicle box untouched: the first message, whatever is marked
    w.press(QStringLiteral("Mainīt šoferi/reisu"));
    EXPECT_EQ(klerks.shown(), QStringList{"Nav izvēlēts šoferis/reiss uz kuru mainīt !!!"});
    // The later check that the move shows no message needs an empty list to start from.
    klerks.clearShown();

    // Equal ends make a one-day period, enough because every document was given this date.
    f->DatumsNo->setDate(d);
    f->DatumsLidz->setDate(d);
    klerks.inDialog([](testlib::Window& s) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(s.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Masinas));
        EXPECT_FALSE(a->LapaRedzama(a->PrecuGrupas));
        s.press(QStringLiteral("btClose"));
    });
    w.press(QStringLiteral("Atlase/Kārtošana"));
    ASSERT_EQ(w.rows(), pavadzimes + parvietojumi);

    const QString jauna =
        db::scalar<QString>(c(), QStringLiteral("SELECT MAX(GNOS) FROM N_MASINA")).trimmed();
    // Names may repeat among vehicles, so the greatest ISN is taken within the greatest name, not
    // over the whole table.
    const qint64 jaunaIsn =
        db::scalar<qint64>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_MASINA WHERE GNOS = "
                                               "(SELECT MAX(GNOS) FROM N_MASINA)"));
    int parv = -1;
    for (int r = 0; r < w.rows() && parv < 0; ++r)
        if (f->Pavadzimes.value(r, u"FLAG").toInt() == 2) parv = r;
    ASSERT_GE(parv, 0);
    // The search stops at the first row with FLAG 2, so when parv is above 0, row 0 is no
    // transfer: parv 3 gives pav 0. With the transfer on row 0, row 1 is taken. Both counts were
    // asserted positive, so at least two rows exist.
    const int pav = parv == 0 ? 1 : 0;
    // Read before the move, because the list is read again afterwards and row numbers need not
    // point to the same documents.
    const qint64 pavIsn = f->Pavadzimes.value(pav, u"ISN").toInt64(),
                 parvIsn = f->Pavadzimes.value(parv, u"ISN").toInt64();
    w.select(QStringLiteral("cmbMasinas"), jauna);
    w.markRow(pav).markRow(parv);
    w.press(QStringLiteral("Mainīt šoferi/reisu"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<qint64>(c(), QStringLiteral("SELECT ISMASINA FROM O_PAVOUT WHERE ISN = :P"),
                                 {{"P", pavIsn}}),
              jaunaIsn);
    EXPECT_EQ(db::scalar<qint64>(c(), QStringLiteral("SELECT ISMASINA FROM O_PARPAV WHERE ISN = :P"),
                                 {{"P", parvIsn}}),
              jaunaIsn);
    // Counts over the whole table, so it expects one entry per moved document and none from
    // before.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'ISMASINA MAINA'"), 2);
    // the chosen vehicle stays chosen, the list is read again
    EXPECT_EQ(w.text(QStringLiteral("cmbMasinas")), jauna);
    EXPECT_EQ(w.rows(), pavadzimes + parvietojumi);

    // the trip summary of the list just built, to preview
    QString lapas;
    // The parameter d hides the date d inside the handler. A failed ASSERT leaves only the
    // handler, and lapas then keeps its earlier text.
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Kopsavilkums"));
    const QString periods = d.toString(QStringLiteral("dd.MM.yyyy"));
    // One arg call fills both %1 places, giving "REISI - SUMMĀRĀ 04.03.2024-04.03.2024".
    EXPECT_TRUE(lapas.contains(QStringLiteral("REISI - SUMMĀRĀ %1-%1").arg(periods))) << lapas.toStdString();
    // The closing quote is left out on purpose of the match: the field has to begin with the
    // vehicle's name and may go on after it.
    EXPECT_TRUE(lapas.contains(QStringLiteral("VisiAutoDati \"%1").arg(jauna))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("KL_GRUPA \"Maršruts A\""))) << lapas.toStdString();

    // the address part with the dispatcher's name on its signature line
    w.type(QStringLiteral("Dispečers"), QStringLiteral("Janis"));
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Tikai adrešu daļa"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("(ADREŠU DAĻA) par laika periodu %1-%1").arg(periods)))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"Atļāva dispečers : Janis\""))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("NR_PAVADZ \"P-1\""))) << lapas.toStdString();

    // as a new user would: the detailed report, goods part then address part in one preview, and
    // its spreadsheet copy of the goods lines left in the output folder
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Atskaite (izvērtā)"));
    // This setting outlives the test, so it is emptied once the report has been written; otherwise
    // later exports would still point to this test's folder.
    DokumentuIzvade::AtskaisuKatalogs.clear();
    const qsizetype precuDala = lapas.indexOf(QStringLiteral("(PREČU DAĻA) par laika periodu"));
    EXPECT_GE(precuDala, 0) << lapas.toStdString();
    // indexOf gives -1 for a missing heading, so with precuDala at 0 or more this fails both when
    // the address part is absent and when it comes first.
    EXPECT_GT(lapas.indexOf(QStringLiteral("(ADREŠU DAĻA) par laika periodu")), precuDala);
    EXPECT_TRUE(QFile::exists(QDir(tmp.path()).filePath(QStringLiteral("PrPavadzKopsavilk.XLSX"))));

    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Summārā par precēm"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("(SUMMĀRĀ - PREČU DAĻA) par laika periodu %1-%1").arg(periods)))
        << lapas.toStdString();

    w.tick(QStringLiteral("Starpsum. par klientiem"), true);
    // Destroying the window comes before reading the settings, to show that they outlive it.
    // Neither f nor w may be used from here on.
    delete f;
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\AtskPavadz"), false));
    EXPECT_EQ(k.readString(QStringLiteral("Dispecers")), QStringLiteral("Janis"));
    EXPECT_TRUE(k.readBool(QStringLiteral("StarpsParKlientiem")));
    // This switch was not ticked here, so reading false shows that ticking the other did not set
    // it as well.
    EXPECT_FALSE(k.readBool(QStringLiteral("ParvIepCena")));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
