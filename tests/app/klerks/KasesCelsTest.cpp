/*
 * Drives three kinds of cash register through the sales register window, with shell scripts or a
 * local HTTP service playing the device's side. Each test first commits its department setting and
 * a waybill and writes the registry keys, then opens the window, queues the dialog answers and
 * triggers the menu action. Results are read back from the database, from files in the temporary
 * folder or from the recorded requests. The order matters: the settings and the device's data have
 * to be in place before an action is triggered, and an answer has to be queued before the dialog
 * it is for opens.
 */
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/peers/TikiTakaPay.h"
#include <QAction>
#include <QDir>
#include <QFile>

namespace {

// Runs one statement with named parameters in a save scope of its own. The commit is reached only
// when exec returns normally, and it comes before the window under test looks at the data.
void izpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::SaveScope s(c);
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
    s.commit();
}

void skripts(const QString& cels, const QByteArray& saturs) {
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + saturs);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace

// A new user's first cash day on the demonstration firm: the register's sales of an OPTIMA TXT register
// booked into a new waybill, then that waybill rung up as a receipt into a temporary register folder
// and the next cash-sale waybill made.
TEST_F(KlerkaDiena, RegisterSalesBookedThenReceiptRungUp) {
    // The amounts below are compared as text with a point, such as 24.20, so the separator can't
    // be left to the machine's settings.
    core::setDecimalSeparator(QLatin1Char('.'));
    // Rows are picked by lowest ISN above 1 instead of by fixed keys, so the test needs only that
    // the demonstration data has some.
    const int nodala = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN");
    const int klients = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN");
    // The 21 percent rate matters for the figures, and a blank article code couldn't be matched
    // with the row in the register's file.
    const QString artikuls = db::scalar<QString>(c(), "SELECT FIRST 1 ARTIKULS FROM N_KLPREC WHERE ISN > 1 "
                                                      "AND ARTIKULS > '' AND NODOKLIS = 21 ORDER BY ISN");
    ASSERT_FALSE(artikuls.isEmpty());
    const QString mape = tmp.file(QStringLiteral("kase"));
    QDir().mkpath(mape);
    izpildit(c(), "UPDATE N_DEPART SET KASESAPAR = 3 WHERE ISN = :N", {{"N", nodala}});
    // The header starts with zero sums and no lines, so whatever is found on it later came from
    // the import.
    db::SaveScope jauna(c());
    const qint64 pz = db::insertReturning(c(),
                                          "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, "
                                          "ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, PZ_SERIJA, "
                                          "NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES "
                                          "(:K, :N, 1, 1, 1, :D, 'KASE-1', '', 'F', 0, "
                                          "0, 0, 0) RETURNING ISN",
                                          {{"K", klients}, {"N", nodala}, {"D", QDate::currentDate()}});
    jauna.commit();
    reg::RegKey k;
    k.openKey(QLatin1String(kKasesAtslega), true);
    k.writeString(QStringLiteral("OPTIMADir"), mape + QStringLiteral("\\PAY.TXT"));
    // Leaves two sales in PAY.TXT: 2 pieces of the known article for 24.2 in total, and one piece
    // of NAV-TADA for 1. The file name is relative, so the script has to be run with the register
    // folder as its working directory.
    skripts(QDir(mape).filePath("RECEIVE_X.BAT"),
            "printf 'x," + artikuls.toLatin1() +
                ",,,,,,,2,24.2\\r\\nx,NAV-TADA,,,,,,,1,1\\r\\n' > PAY.TXT\n");
    k.writeString(QLatin1String(kKasesSkatitajs), QStringLiteral("true"));

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // The action is only fetched here and triggered after the dialog answer is queued.
    QAction* imports = klerkasoli::KasesImports(r, pz);
    ASSERT_TRUE(imports);
    QStringList kludas;
    // This runs while the dialog is open, inside the trigger call below. The clipped texts are
    // collected before the press, since the press may close the dialog, and are compared once the
    // action has returned.
    klerks.inDialog([&](testlib::Window& w) {
        kludas = testlib::clippedTexts(w.widget());
        w.press(QStringLiteral("X režīms"));
    });
    imports->trigger();
    EXPECT_EQ(kludas, QStringList());
    // One line from two sales: the NAV-TADA row must add neither a line nor its 1.00 to the total.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", pz}}), 1);
    // this reader lists no unknown sales
    EXPECT_FALSE(QFile::exists(
        QDir(mape).filePath("NEIEGAJA_" + QDate::currentDate().toString("dd.MM.yyyy") + ".TXT")));
    // Sums are compared as whole cents, 24.20 as 2420, which avoids comparing floating point
    // values.
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(KOPSUMMA * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}),
        2420);

    // the department gets a CHD register: the receipt goes into the folder and the tool runs there
    izpildit(c(), "UPDATE N_DEPART SET KASESAPAR = 7, KASE_DIR = :D WHERE ISN = :N",
             {{"D", mape}, {"N", nodala}});
    // The tool only copies the receipt file to izsists. That the copy exists proves the script was
    // run in the folder, and its content is what the program had written by then.
    skripts(QDir(mape).filePath("3010s.bat"), "cp s3010.txt izsists\n");
    // Sets the number that the next cash-sale waybill must get; it is looked for on the newest
    // waybill at the end.
    r->Iestatijumi.TekPZNr = 900;
    r->MakeO_PAVADZSQL(pz, true);
    // Counted after the import and just before the receipt, so exactly one waybill more means that
    // the receipt made it.
    const int pirms = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
    QAction* ceks = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Operācijas"), QStringLiteral("Drukāt čeku")});
    ASSERT_TRUE(ceks && ceks->isEnabled());
    QString summa;
    klerks.inDialog([&](testlib::Window& w) {
        // The proposed amount is kept before OK is pressed, as the dialog's fields can't be relied
        // on afterwards.
        summa = w.text(QStringLiteral("edSumma1")).trimmed();
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        w.press(QStringLiteral("OK"));
    });
    ceks->trigger();
    EXPECT_EQ(summa, "24.20");
    QFile izsists(QDir(mape).filePath("izsists"));
    ASSERT_TRUE(izsists.open(QIODevice::ReadOnly));
    const QByteArray fails = izsists.readAll();
    // The price is per piece with VAT: 24.20 / 2 = 12.10. The spaces are part of the check, as the
    // numbers are padded to a fixed width.
    EXPECT_TRUE(fails.contains("sale: deptnr=1; qnty=     2.000; price=     12.10; name="))
        << fails.toStdString();
    EXPECT_TRUE(fails.contains("\r\npayment: media=")) << fails.toStdString();
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(APMAKS_SUM * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}),
        2420);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}), "T");
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), pirms + 1);
    // The highest ISN is taken as the newest waybill, the one made after the receipt.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FIRST 1 NR_PAVADZ FROM O_PAVOUT ORDER BY ISN DESC"), "900");
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
}

// The same day with a Tiki-Taka PAY register (a local stand-in of the service): the waybill rung up
// as an online order and paid, then the service's sales of the day read into a new waybill.
TEST_F(KlerkaDiena, CloudRegisterReceiptAndDayImport) {
    core::setDecimalSeparator(QLatin1Char('.'));
    // The same user name and password are stored in N_ISI2 below; the two places have to be
    // changed together.
    testlib::TikiTakaPay serviss(QStringLiteral("veikals"), QStringLiteral("slepena"));
    const int nodala = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN");
    const int klients = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN");
    // IS DISTINCT FROM also keeps goods whose PAKALPOJ is null, which a plain <> would drop.
    const int prece = db::scalar<int>(
        c(),
        "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > 1 AND NODOKLIS = 21 AND PAKALPOJ IS DISTINCT FROM 'T' "
        "ORDER BY ISN");
    izpildit(c(), "UPDATE N_DEPART SET KASESAPAR = 28, KODS = '01' WHERE ISN = :N", {{"N", nodala}});
    izpildit(c(),
             "UPDATE N_ISI2 SET TIKITAKAUSERNAME = 'veikals', TIKITAKAPASSWORD = 'slepena', POSNOD_21 = 3",
             {});
    // Commits an empty waybill header dated today under the given number and returns its ISN. It
    // is used twice: for the waybill rung up as a receipt and for the one that takes the day's
    // sales.
    const auto pavadzime = [&](const char* numurs) {
        db::SaveScope s(c());
        const qint64 isn = db::insertReturning(
            c(),
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, DAT_ATKR, "
            "NR_PAVADZ, PZ_SERIJA, NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES (:K, :N, 1, "
            "1, 1, "
            ":D, :D, :NR, '', 'F', 0, 0, 0, 0) RETURNING ISN",
            {{"K", klients},
             {"N", nodala},
             {"D", QDate::currentDate()},
             {"NR", QString::fromLatin1(numurs)}});
        s.commit();
        return isn;
    };
    const qint64 pz = pavadzime("TT-1");
    // Two pieces at 10 without VAT make 12.10 each and 24.20 in all at 21 percent; the request and
    // the paid sum are checked against these figures.
    izpildit(c(),
             "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, ISSERTIF) VALUES "
             "(:P, :K, 2, "
             "10, 21, 0, 1)",
             {{"P", pz}, {"K", prece}});
    // The header was stored with zero sums before the line existed, so this has to run after the
    // line is inserted.
    izpildit(c(), "EXECUTE PROCEDURE UPD_O_PAVOUT_SUM :P", {{"P", pz}});
    reg::RegKey k;
    k.openKey(QLatin1String(kKasesAtslega), true);
    // Points the program at the local service; it has to be written before the receipt is
    // triggered.
    k.writeString(QLatin1String(kKasesTikiTakaAdrese), serviss.adrese());

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    r->Iestatijumi.TekPZNr = 700;
    r->MakeO_PAVADZSQL(pz, true);
    QAction* ceks = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Operācijas"), QStringLiteral("Drukāt čeku")});
    ASSERT_TRUE(ceks && ceks->isEnabled());
    klerks.pressInDialog(QStringLiteral("OK"));
    ceks->trigger();
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    const QList<QJsonObject> p = serviss.pieprasijumi();
    // An ASSERT, because the third request is indexed right after it. The first one is the login,
    // which is why the password check further down starts at index 1.
    ASSERT_EQ(p.size(), 3);
    EXPECT_TRUE(p[2]["body"].toString().contains(QStringLiteral("\"quantity\": 2,\"price\": 12.100,")));
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(APMAKS_SUM * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}),
        2420);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FIRST 1 NR_PAVADZ FROM O_PAVOUT ORDER BY ISN DESC"), "700");
    // the password goes into the login form and nowhere else
    for (int i = 1; i < p.size(); ++i)
        EXPECT_FALSE(QJsonDocument(p[i]).toJson().contains("slepena"));

    // the day's sales from the service into a new waybill through the reception window
    serviss.pardotas(QJsonArray{
        QJsonObject{{"code", QString::number(prece)}, {"quantity", 3}, {"total", 36.3}, {"title", "Prece"}}});
    const qint64 diena = pavadzime("TT-DIENA");
    // The receipt part may have left another page in front, so the waybill list is put back before
    // the import action is looked up.
    r->Lappuses->setCurrentWidget(r->Pavadzimes);
    QAction* imports = klerkasoli::KasesImports(r, diena);
    ASSERT_TRUE(imports);
    klerks.pressInDialog(QStringLiteral("X režīms"));
    imports->trigger();
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    // The service gave 36.3 for 3 pieces with VAT: 36.3 / 3 = 12.10, and 12.10 / 1.21 = 10, the
    // price without VAT that the line must hold.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :K AND "
                              "DAUDZUMS = 3 AND ROUND(CENA, 2) = 10",
                              {{"P", diena}, {"K", prece}}),
              1);
    // A leftover answer would mean that an expected dialog never opened, which the other checks
    // might not show.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

namespace {

// A new user's day with a CHD POS point of sale on the demonstration firm: the POS export tool leaves
// the day's items and tenders, an anonymous receipt goes into the open waybill, a client's receipt
// into a waybill of its own, and both are offered and paid.
TEST_F(KlerkaDiena, PointOfSaleDayBookedAndPaid) {
    core::setDecimalSeparator(QLatin1Char('.'));
    const int nodala = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN");
    const int klients = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN");
    const QString artikuls = db::scalar<QString>(c(), "SELECT FIRST 1 ARTIKULS FROM N_KLPREC WHERE ISN > 1 "
                                                      "AND ARTIKULS > '' AND NODOKLIS = 21 ORDER BY ISN");
    ASSERT_FALSE(artikuls.isEmpty());
    izpildit(c(), "UPDATE N_DEPART SET KASESAPAR = 27 WHERE ISN = :N", {{"N", nodala}});
    // This code is repeated in the header row of receipt R2 below and is what ties that receipt to
    // the client.
    izpildit(c(), "UPDATE N_KLIENT SET IDKODS = 'POS-K1' WHERE ISN = :K", {{"K", klients}});
    const QString mape = tmp.file(QStringLiteral("pos"));
    QDir().mkpath(mape);
    db::SaveScope jauna(c());
    const qint64 pz = db::insertReturning(c(),
                                          "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, "
                                          "ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, PZ_SERIJA, "
                                          "NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES "
                                          "(:K, :N, 1, 1, 1, :D, 'POS-1', '', 'F', 0, "
                                          "0, 0, 0) RETURNING ISN",
                                          {{"K", klients}, {"N", nodala}, {"D", QDate::currentDate()}});
    jauna.commit();
    reg::RegKey k;
    k.openKey(QLatin1String(kKasesAtslega), true);
    k.writeString(QStringLiteral("CHDPOS_NewDir"), mape + QStringLiteral("\\POS.TXT"));
    k.writeString(QLatin1String(kKasesSkatitajs), QStringLiteral("true"));
    const QByteArray a = artikuls.toUtf8();
    // Writes the items and the receipt headers as two files joined by receipt number. R1 sells 2
    // pieces for 2.42 in total and names no client; R2 sells one for 12.1 and names POS-K1.
    skripts(QDir(mape).filePath("readsales.exe"),
            "printf '\"R1\",\"" + a + "\",2.42,2\\r\\n\"R2\",\"" + a +
                "\",12.1,1\\r\\n' > NOKASE_DT.TXT\n"
                "printf '\"R1\",1,2,3,\"\"\\r\\n\"R2\",1,2,3,\"POS-K1\"\\r\\n' > NOKASE_HD.TXT\n");

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* imports = klerkasoli::KasesImports(r, pz);
    ASSERT_TRUE(imports);
    QStringList kludas;
    klerks.inDialog([&](testlib::Window& w) {
        kludas = testlib::clippedTexts(w.widget());
        // The inner answer is queued from within the outer one, before the press that leads to the
        // second dialog. It adds its clipped texts to the same list, so one check covers both
        // windows.
        klerks.inDialog([&](testlib::Window& d) {
            kludas += testlib::clippedTexts(d.widget());
            d.press(QStringLiteral("Apmaksāt izvēlētos"));
        });
        w.press(QStringLiteral("Z režīms"));
    });
    imports->trigger();
    EXPECT_EQ(kludas, QStringList());
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    // Receipt R1, without a client, must land in the waybill the import was started from.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P AND DAUDZUMS = 2",
                              {{"P", pz}}),
              1);
    // The waybill made for R2 carries the same number, POS-1, so it can be told from the open one
    // only by its ISN.
    const qint64 cita =
        db::scalar<qint64>(c(),
                           "SELECT FIRST 1 ISN FROM O_PAVOUT WHERE NR_PAVADZ = 'POS-1' AND ISN <> :P "
                           "ORDER BY ISN DESC",
                           {{"P", pz}});
    // Each waybill is paid with its own receipt's total, 2.42 and 12.10; a mix-up of the two
    // receipts would show here.
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(APMAKS_SUM * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}),
        242);
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(APMAKS_SUM * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", cita}}),
        1210);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
