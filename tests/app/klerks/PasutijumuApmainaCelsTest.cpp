/*
 * Drives the orders window the way a clerk does, through its exports, imports, prepayment and
 * further data, and checks the outcome in files, database rows and the list itself. Each test
 * seeds its rows with SQL, commits them and only then opens the window from the menu. Answers,
 * file names and dialog handlers are queued on klerks before the action that asks for them,
 * because the asking happens while that action runs. The closing check on pendingAnswers fails a
 * test whose queued answer was never asked for.
 */
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/ApmaksatPasutijumuForm.h"
#include "documents/pasutijumi/PasutijumiCitasZinasForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/office/DbfFile.h"
#include "platform/office/XlsxWriter.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/peers/FtpServeris.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// A supplier order of the demonstration firm sent to VISION from the order list's pop-up menu, then the
// whole client list; the items are grey while a new order is being entered.
TEST_F(KlerkaDiena, OrdersToVision) {
    const QString sakne = tmp.file(QStringLiteral("vision"));
    {
        // The block ends the key's life before the window opens, and the path has to be stored
        // before the export is triggered.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\RubexAutoProcess"), true));
        k.writeString(QStringLiteral("VisionPath"), sakne);
    }
    // The returned key ties the test together: it links the order line, forms the expected file
    // names and selects the row for the status check.
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('VIS-1', :D, :D, 2, 2, 2, 1, 1, 'F', 0) RETURNING ISN",
        {{"D", QDate::currentDate()}}));
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
        "ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
        {{"H", h}});
    // Commits the seeded rows but keeps the transaction context, so c() can go on being used for
    // the checks.
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // VIS-1 has to be the current row before the trigger, since the checks below look for files
    // and a status under its key.
    w.clickRow(w.findRow(QStringLiteral("VIS-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    QAction* eksports = r->Komanda(QStringLiteral("EksportsVision"));
    QAction* klienti = r->Komanda(QStringLiteral("KlientiVision"));
    ASSERT_TRUE(eksports && eksports->isEnabled());
    ASSERT_TRUE(klienti && klienti->isEnabled());

    // Remembers how many messages there were, so that mid(pirms) below yields just those the
    // export adds.
    const int pirms = klerks.shown().size();
    eksports->trigger();
    QApplication::processEvents();
    // the demonstration goods carry no group second name: told, and sent all the same
    for (const QString& z : klerks.shown().mid(pirms))
        EXPECT_TRUE(z.startsWith(QStringLiteral("Prece ir bez preču grupas 2. nosaukuma")) ||
                    z.startsWith(QStringLiteral("Klients vai viņa struktūrvienība ir bez koda")))
            << z.toStdString();
    const QDir in(QDir(sakne).filePath(QStringLiteral("DATA/IN")));
    // The key is padded with zeros to six digits: an order with key 42 is expected as SK000042
    // here and as PO000042 below.
    EXPECT_TRUE(QFileInfo::exists(in.filePath(QStringLiteral("SK%1").arg(h, 6, 10, QLatin1Char('0')))));
    EXPECT_TRUE(QFileInfo::exists(in.filePath(QStringLiteral("PO%1").arg(h, 6, 10, QLatin1Char('0')))));
    // The insert did not name FTP_STATUSS; after the export it must be 1, and the order must still
    // be in the list.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT FTP_STATUSS FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 1);
    EXPECT_GE(w.findRow(QStringLiteral("VIS-1"), QStringLiteral("grdO_PASPAV")), 0);

    klienti->trigger();
    QApplication::processEvents();
    // Unlike the two order files, the client list has a fixed name that does not depend on the
    // order's key.
    EXPECT_TRUE(QFileInfo::exists(in.filePath(QStringLiteral("SP000001"))));

    w.press(QStringLiteral("BtNew"));
    // the kit lists a window's visible commands, not its pop-up menu: the items are asked directly
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    // These are the same action objects that were enabled above, so the change comes from the
    // window entering a new order.
    EXPECT_FALSE(eksports->isEnabled());
    EXPECT_FALSE(klienti->isEnabled());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A chain client's order file taken from its FTP folder through the pop-up menu's item, after the
// question; its order and line are in the database afterwards.
TEST_F(KlerkaDiena, OrdersFromTheClientsFtpFolder) {
    // The account given here must agree with the one written into the client's row below, or the
    // login would not match.
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("kembrol"),
                                  QStringLiteral("ftp-parole"));
    ASSERT_GT(serveris.port(), 0);
    // The folder must exist before the DBF file is created in it, and its name is the one stored
    // in FTP_PASUTDIR.
    QDir(serveris.sakne()).mkpath(QStringLiteral("pas"));
    // Both codes are read from the demonstration data and trimmed of padding, so the order file
    // refers to a client and goods the database knows.
    const QString artikuls =
        db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 2").trimmed();
    const QString kods = db::scalar<QString>(c(), "SELECT IDKODS FROM N_KLIENT WHERE ISN = 2").trimmed();
    {
        office::DbfFile f;
        ASSERT_TRUE(
            f.create(QDir(serveris.sakne()).filePath(QStringLiteral("pas/Z100.DBF")), {{"CUST_CODE", 'C', 20},
                                                                                       {"PAS_NR", 'C', 20},
                                                                                       {"PAS_DATE", 'D', 8},
                                                                                       {"PAS_DLV", 'D', 8},
                                                                                       {"BARCODE", 'C', 30},
                                                                                       {"CENA", 'N', 12, 2},
                                                                                       {"QTY", 'N', 12, 3}}));
        // Values follow the field list above: the article number goes into BARCODE, 2.5 into CENA
        // and 6 into QTY.
        ASSERT_TRUE(f.append({kods, "FTP-1", QDate::currentDate(), QDate::currentDate(), artikuls, 2.5, 6}));
        // Closed before the import starts, so that the server hands out a complete file.
        ASSERT_TRUE(f.close());
    }
    db::Query u(c(),
                "UPDATE N_KLIENT SET FTP_TIPS = 2, FTP_HOST = :H, FTP_USERNAME = 'kembrol', FTP_USERPASW = "
                "'ftp-parole', FTP_PASUTDIR = 'pas' WHERE ISN = 2");
    // The port is known only once the server runs, so the host is bound as a parameter while the
    // rest of the statement is literal.
    u.setParam(u"H", QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    u.exec();
    c().shared().commitRetaining();
    // A static setting that outlives this test, which is why it is cleared again once the import
    // has run.
    DokumentuIzvade::AtskaisuKatalogs = tmp.file(QStringLiteral("izvade"));
    QDir().mkpath(DokumentuIzvade::AtskaisuKatalogs);
    testlib::PrecuAizstajejs precuAvots;
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    klerks.on(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    QAction* a = r->Komanda(QStringLiteral("DatiNoFTP"));
    ASSERT_TRUE(a && a->isEnabled());
    // Queued first, because the question comes up inside trigger().
    klerks.answer(ui::Yes);
    a->trigger();
    QApplication::processEvents();
    DokumentuIzvade::AtskaisuKatalogs.clear();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Datu apmaiņa pabeigta !!!"));
    // The file holds one line of 6, so the sum also shows that it was taken once; a second import
    // under the same number would give 12.
    EXPECT_EQ(db::scalar<double>(c(), "SELECT SUM(L.DAUDZUMS) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                                      "L.ISPASPAV WHERE H.NR_PAVADZ = 'FTP-1' AND H.ISKLIENT = 2"),
              6.0);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

// A new user's first prepayment on the demonstration firm: an order chosen in the register, Ctrl+A,
// the offered rest split into two sums of the two first payment kinds, and the paid sum shown in the
// register's list at once.
TEST_F(KlerkaDiena, NewUserPaysAnOrderInTwoSums) {
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('DIVI-1', :D, :D, 2, 2, 2, 1, 2, 'F', 0) RETURNING ISN",
        {{"D", QDate::currentDate()}}));
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
        "ATLAIDE, NODOKLIS) VALUES (:H, 2, 4, 4, 0, 10, 0, 21) RETURNING ISN",
        {{"H", h}});
    c().shared().commitRetaining();
    // Neither insert sets KOPSUMMA. The database supplies it, so the test reads the total instead
    // of assuming how the 21 of NODOKLIS enters it.
    const double kopa = db::scalar<double>(c(), "SELECT KOPSUMMA FROM O_PASPAV WHERE ISN = :H", {{"H", h}});
    // The first payment is 20, so a smaller total would leave nothing for the second.
    ASSERT_GT(kopa, 20);
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("DIVI-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    // The rest after the first sum, as the clerk would type it: a total of 48.40 gives "28.40",
    // and the two add up to the total again.
    const QString otra = QString::number(kopa - 20, 'f', 2);
    // Only queued here; it runs when Ctrl+A below opens the payment dialog.
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_NE(dynamic_cast<TApmaksatPasutijumu*>(d.widget()), nullptr);
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.type(QStringLiteral("shSumma1"), QStringLiteral("20"));
        d.type(QStringLiteral("shSumma2"), otra);
        d.press(QStringLiteral("btApmaksat"));
    });
    QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    // Shows that the handler really ran; without a dialog its checks would be skipped silently.
    EXPECT_EQ(klerks.dialogsRun().size(), 1);
    // Each of the two sums must become a payment row of its own, not one row with the total.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = :H AND PASUTIJUMS = 'T'",
                              {{"H", h}}),
              2);
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT APMAKS_SUM FROM O_PASPAV WHERE ISN = :H", {{"H", h}}),
                     kopa);
    // Looked up again, as the payment may have reloaded the list and moved the row.
    const int rinda = w.findRow(QStringLiteral("DIVI-1"), QStringLiteral("grdO_PASPAV"));
    ASSERT_GE(rinda, 0);
    // The displayed text is turned back into a number, so the cell's formatting must not lose any
    // part of the total.
    EXPECT_EQ(core::toNumber(w.cell(rinda, QStringLiteral("APMAKS_SUM"), QStringLiteral("grdO_PASPAV"))),
              kopa);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

// The second client of an order chosen in its further data through the client picker while the header is
// edited, shown by name there and stored with the header's save.
TEST_F(KlerkaDiena, SecondClientPickedInFurtherData) {
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('OTRS-1', :D, :D, 2, 2, 2, 1, 1, 'F', 0) RETURNING ISN",
        {{"D", QDate::currentDate()}}));
    c().shared().commitRetaining();
    const QString otrs = db::scalar<QString>(c(), "SELECT GNOS FROM N_KLIENT WHERE ISN = 3").trimmed();
    // With an empty name neither the pick nor the comparison with shKlients would prove anything.
    ASSERT_FALSE(otrs.isEmpty());
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("OTRS-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    // The header goes into editing before the further data opens, because the picker's button
    // depends on it.
    w.press(QStringLiteral("BtEdit"));
    klerks.inDialog([&](testlib::Window& d) {
        // A failed ASSERT leaves only this handler, not the test; the stored key checked at the
        // end would then be wrong as well.
        ASSERT_NE(dynamic_cast<TPasutijumiCitasZinas*>(d.widget()), nullptr);
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // the picker's button acts while the header is edited
        EXPECT_FALSE(testlib::disabledCommands(d.widget())
                         .contains(d.button(QStringLiteral("btKlients"))->text().remove(QLatin1Char('&'))));
        // The pick is queued before the button is pressed, as the picker opens during the press.
        klerks.pick(otrs);
        d.press(QStringLiteral("btKlients"));
        EXPECT_EQ(d.text(QStringLiteral("shKlients")), otrs);
        d.press(QStringLiteral("btClose"));
    });
    w.press(QStringLiteral("btCitasZinas"));
    // Closing the dialog is not the end of the edit; the header's save is what must carry the
    // chosen client to the database.
    w.press(QStringLiteral("BtSave"));
    // The insert left ISKLIENT_OTRS out, so 3 can only come from the pick. On failure the messages
    // and dialogs seen are printed.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISKLIENT_OTRS FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 3)
        << klerks.shown().join("|").toStdString() << " / " << klerks.dialogsRun().join("|").toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

// The Fimkor transport orders from a workbook chosen through the pop-up menu's item: one order of two
// lines in the list afterwards, the closing message shown.
TEST_F(KlerkaDiena, FimkorTransportOrdersFromAWorkbook) {
    // Gives client 3 a unit with the number CAV-7. The workbook mentions only that number, so the
    // import has to find the second client through this row.
    db::insertReturning(
        c(), "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, CAV_NR) VALUES (3, 'Mežs', 'MZ', 'CAV-7') "
             "RETURNING ISN");
    c().shared().commitRetaining();
    const QString artikuls =
        db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 2").trimmed();
    const QString kods = db::scalar<QString>(c(), "SELECT IDKODS FROM N_KLIENT WHERE ISN = 2").trimmed();
    const QString fails = tmp.file(QStringLiteral("fimkor.xlsx"));
    {
        office::XlsxWriter x(fails);
        ASSERT_TRUE(x.addSheet(QStringLiteral("Lapa1")));
        x.writeRow({"CAV #", "PZ numurs", "DATUMS", "Nodaļa", "Pircēja kods", "Aģents", "Kontraktors",
                    "Transporta aprēķina veids", "TRPAK Klientam", "Cena bez PVN klientam", "TRPAK mežam",
                    "Cena bez PVN mežam", "Daudzums"});
        // Thirteen values in the order of the headings, with the department left empty. The one
        // row names goods twice, for the client at 2.0 and for the forest at 1.0.
        x.writeRow({"CAV-7", "FIM-1", QDate::currentDate(), "", kods, "Aģents F", "Vedējs F", "PPR", artikuls,
                    2.0, artikuls, 1.0, 5.0});
        ASSERT_TRUE(x.close());
    }
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QAction* a = r->Komanda(QStringLiteral("NoFimkorXls"));
    ASSERT_TRUE(a && a->isEnabled());
    klerks.chooseFile(fails);
    a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Imports pabeigts !!!"))
        << klerks.shown().join("|").toStdString();
    // One workbook row must give two order lines, even though both name the same goods. The header
    // must also carry client 3, found through CAV-7.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE "
                              "H.NR_PAVADZ = 'FIM-1' AND H.ISKLIENT_OTRS = 3 AND H.CAV_NR = 'CAV-7'"),
              2);
    // The window was open during the import and is not reopened, so the list must have picked up
    // the new order by itself.
    EXPECT_GE(w.findRow(QStringLiteral("FIM-1"), QStringLiteral("grdO_PASPAV")), 0);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
