/*
 * Writes small XLSX workbooks, runs the promotion import on them and reads the resulting repricing
 * acts and lines back from the database. The gramata helper builds the sheet and akti turns the
 * stored acts into short strings, so a test compares whole results at once. A wrong setting comes
 * back as a result with a message and the field to focus, while an unreadable value or file throws
 * core::Error; in both cases no act may be added. The last fixture adds the register window and
 * drives the same import through its menu and dialog.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "documents/parcenosana/AkcijuImportsXLS.h"
#include "documents/parcenosana/AkcijuImportsXLSForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/registry/RegKey.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/testlib/HostileSheets.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QTreeWidget>

namespace {

class AkcijuImportsTests : public ParcenosanaTests {
protected:
    void SetUp() override {
        ParcenosanaTests::SetUp();
        // avots is created after the base set-up and released before the base tear-down, so it
        // exists only while the base fixture is ready.
        avots.emplace();
    }
    void TearDown() override {
        avots.reset();
        ParcenosanaTests::TearDown();
    }
    // A workbook whose rows put each value at its column number (from 1).
    QString gramata(const std::vector<std::map<int, QVariant>>& rindas) {
        // The name is fixed, so a second call in one test replaces the first workbook and returns
        // the same path. Import a workbook before building the next one.
        const QString cels = dir.file(QStringLiteral("akcijas.xlsx"));
        office::XlsxWriter w(cels);
        w.addSheet(QStringLiteral("Akcijas"));
        QVector<QVariant> virsraksti;
        // The header takes sheet row 1, so the first data row is row 2; the row numbers in
        // expected messages count this way.
        for (int i = 1; i <= 22; ++i)
            virsraksti << QStringLiteral("K%1").arg(i);
        w.writeRow(virsraksti);
        for (const auto& r : rindas) {
            // Keys must lie in 1 to 22. {14, 0.99} goes to v[13], and columns not named stay
            // invalid variants, which make empty cells.
            QVector<QVariant> v(22);
            for (const auto& [n, x] : r)
                v[n - 1] = x;
            w.writeRow(v);
        }
        w.close();
        return cels;
    }
    // The acts as "department:kind:start-end:kind text:lines" in key order.
    QStringList akti() {
        QStringList r;
        // Acts are read in the order of their ISN, so the list also shows the order in which the
        // import created them. NULL dates become empty text: an act without dates and kind text
        // and with one line reads "N1:0:-::1".
        db::Query q(z.conn(),
                    QStringLiteral("SELECT V.ISNODALA, V.PZ_VEIDS, V.AKCIJA_NO, V.AKCIJA_LIDZ, "
                                   "V.AKCIJAS_VEIDS, (SELECT COUNT(*) FROM O_PARCPR R WHERE R.ISPARCPV = "
                                   "V.ISN), V.NR_PAVADZ FROM O_PARCPV V ORDER BY V.ISN"));
        for (q.open(); !q.eof(); q.next()) {
            // A department other than nodala is shown as N2, so tests should import into nodala
            // and otra only.
            r << QStringLiteral("%1:%2:%3-%4:%5:%6")
                     .arg(q.field(0).asInt() == nodala ? QStringLiteral("N1") : QStringLiteral("N2"))
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).isNull() ? QString()
                                              : q.field(2).asDate().toString(QStringLiteral("dd.MM")))
                     .arg(q.field(3).isNull() ? QString()
                                              : q.field(3).asDate().toString(QStringLiteral("dd.MM")))
                     .arg(q.field(4).asString())
                     .arg(q.field(5).asInt());
            // Checked on each act read, so a test that calls akti also verifies the act number,
            // which carries the day of the import.
            EXPECT_EQ(q.field(6).asString(),
                      QStringLiteral("IMP.") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        }
        return r;
    }
    std::optional<testlib::PrecuAizstajejs> avots;
};

TEST_F(AkcijuImportsTests, DefaultColumnsTwoDepartmentsSortedIntoActs) {
    // The March rows, including the bread without a selling price, carry the same 0.40 in column
    // 13. As that column is part of the key, a different value would split the March act in two.
    const QDate m1(2024, 3, 1), m9(2024, 3, 9), a1(2024, 4, 1), a9(2024, 4, 9);
    // two promotions alternating in the sheet, an empty article, an unknown article, an empty price
    const QString f = gramata({
        {{5, "A-1"}, {14, 0.99}, {13, 0.40}, {21, m1}, {22, m9}, {3, "Marts"}},
        {{5, "M-1"}, {14, 1.99}, {21, a1}, {22, a9}, {3, "Aprīlis"}},
        {{5, "A-1"}, {14, 0.89}, {21, a1}, {22, a9}, {3, "Aprīlis"}},
        {{6, "bez artikula"}, {14, 1.00}},
        {{5, 4750000000017.0},
         {6, "Jauna prece"},
         {7, 0.5},
         {13, 0.40},
         {14, 3.49},
         {21, m1},
         {22, m9},
         {3, "Marts"}},
        {{5, "M-1"}, {13, 0.40}, {21, m1}, {22, m9}, {3, "Marts"}},
    });
    // The old purchase price is set to 0.45, unlike the 0.40 in the sheet, so the check on
    // NEWIEPCENA_NO and NEWIEPCENA can tell the old value from the new.
    exec(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 0.45 WHERE ISN = %1").arg(udens));
    commit();
    QStringList zurnals;
    // The empty braces keep the default columns: article 5, price 14, purchase price 13, dates 21
    // and 22, kind text 3, name 6 and volume 7.
    const AkcijuImportaRezultats r =
        AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {}, {int(nodala), int(otra)},
                      [&](const QString& t, bool) { zurnals << t; });
    ASSERT_FALSE(r.kluda);
    EXPECT_TRUE(r.kludas.isEmpty()) << r.kludas.join('\n').toStdString();
    // by default the purchase price column 13 is also the purchase-price period's: part of the key
    EXPECT_EQ(akti(), (QStringList{"N1:1:01.04-09.04:Aprīlis:2", "N1:1:01.03-09.03:Marts:3",
                                   "N2:1:01.04-09.04:Aprīlis:2", "N2:1:01.03-09.03:Marts:3"}));
    // Lines are counted per department: three for March and two for April make 5, times two
    // departments is 10. The row without an article adds none.
    EXPECT_EQ(r.rindas, 10);
    EXPECT_EQ(zurnals.last(), QStringLiteral("Imports pabeigts !!!"));
    // the unknown article became goods with its name and volume, once
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = '4750000000017' AND GNOS = 'Jauna prece' AND "
               "LITRAZA = 0.5"),
        1);
    // water in March: the department's price before, the promotion price, the purchase prices
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPRECE = %1 AND CENA_UZ = 0.99 AND "
                                    "NEWIEPCENA = 0.4 AND NEWIEPCENA_NO = 0.45 AND DAUDZUMS = 1")
                         .arg(udens)),
              2);
    // an empty price gives both prices 0; no goods price changes
    EXPECT_EQ(skaits(QStringLiteral(
                         "SELECT COUNT(*) FROM O_PARCPR WHERE ISPRECE = %1 AND CENA_UZ = 0 AND CENA_NO = 0")
                         .arg(maize)),
              2);
    // The sheet's 0.99 and 0.89 go into the act lines only; the price of the goods stays at 1.30.
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
}

TEST_F(AkcijuImportsTests, ChangedColumnsUnsortedRowsAndRefusals) {
    // no kind column: rows in sheet order, a new act whenever the key changes
    const QDate m1(2024, 3, 1), m9(2024, 3, 9), a1(2024, 4, 1), a9(2024, 4, 9);
    // The first and third rows share a key but are separated by another one, so they must give two
    // acts rather than one with two lines.
    const QString f = gramata({
        {{1, "A-1"}, {2, 0.99}, {3, m1}, {4, m9}},
        {{1, "M-1"}, {2, 1.99}, {3, a1}, {4, a9}},
        {{1, "A-1"}, {2, 0.89}, {3, m1}, {4, m9}},
        {{1, "M-1"}, {2, 1.49}}, // no dates: a plain repricing act
    });
    AkcijuImportaKolonnas k;
    k.Artikuls = 1, k.Cena = 2, k.AkcijaNo = 3, k.AkcijaLidz = 4;
    // Zero means the sheet has no such column. Left at its default of 3, the kind column would
    // read this sheet's start dates.
    k.AkcijaVeids = k.IepCena = k.IepCenaDatumsNo = k.IepCenaDatumsLidz = k.Nosaukums = k.Litraza = 0;
    // With this flag the line quantity comes from the stock in O_TEKATLIK. Water has 6 there and
    // gets 6; bread has no row added here and gets 1, the quantity used without the flag.
    k.DaudzTekAtlik = true;
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 6)")
             .arg(udens)
             .arg(nodala));
    commit();
    const AkcijuImportaRezultats r =
        AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), f, k, {int(nodala)});
    ASSERT_FALSE(r.kluda);
    EXPECT_EQ(akti(), (QStringList{"N1:1:01.03-09.03::1", "N1:1:01.04-09.04::1", "N1:1:01.03-09.03::1",
                                   "N1:0:-::1"}));
    EXPECT_EQ(
        skaits(
            QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPRECE = %1 AND DAUDZUMS = 6").arg(udens)),
        2);
    EXPECT_EQ(
        skaits(
            QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPRECE = %1 AND DAUDZUMS = 1").arg(maize)),
        2);

    // mainit spoils one input of an otherwise valid call, zina is the message expected for it and
    // fokuss the name of the control that should take the focus.
    const struct {
        std::function<void(AkcijuImportaKolonnas&, QString&, std::vector<int>&)> mainit;
        const char* zina;
        const char* fokuss;
    } gadijumi[] = {
        {[](AkcijuImportaKolonnas& x, QString&, std::vector<int>&) { x.Artikuls = 0; },
         "Nav ievadīta artikula kolonna !!!", "edArtikuls"},
        {[](AkcijuImportaKolonnas& x, QString&, std::vector<int>&) { x.Cena = 0; },
         "Nav ievadīta cenas kolonna !!!", "edCena"},
        {[](AkcijuImportaKolonnas&, QString& c, std::vector<int>&) { c.clear(); }, "Nav izvēlēts fails !!!",
         "edFileName"},
        {[](AkcijuImportaKolonnas&, QString& c, std::vector<int>&) { c += QStringLiteral(".nav"); },
         "Norādītais fails nav atrasts !!!", "edFileName"},
        {[](AkcijuImportaKolonnas&, QString&, std::vector<int>& n) { n.clear(); },
         "Iezīmējat kaut vai vienu nodaļu !!!", "trNodalas"},
    };
    const int bija = skaits("SELECT COUNT(*) FROM O_PARCPV");
    for (const auto& g : gadijumi) {
        // Fresh copies in each round keep one case's damage out of the next, so the message
        // belongs to a single cause.
        AkcijuImportaKolonnas x = k;
        QString cels = f;
        std::vector<int> n{int(nodala)};
        g.mainit(x, cels, n);
        const AkcijuImportaRezultats e =
            AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), cels, x, n);
        // An assertion rather than an expectation, because the next lines dereference kluda.
        ASSERT_TRUE(e.kluda) << g.zina;
        EXPECT_EQ(e.kluda->zina, QString::fromUtf8(g.zina));
        EXPECT_EQ(e.kluda->fokuss, QString::fromLatin1(g.fokuss));
    }
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), bija);
}

// A value the sheet cannot mean refuses the whole sheet, naming the file and row, and writes nothing;
// a date typed as text in another usual form is read.
TEST_F(AkcijuImportsTests, ABadValueRefusesTheSheet) {
    // The same figure can be refused in two ways: the number 1e308 is out of range, while the text
    // "1e308" is not a number at all. The text "12,5" is read with its decimal comma, and the text
    // "0" in a date column is accepted although "0000-00-00" is not.
    const struct {
        QVariant suna;
        int kolonna;
        const char* zina; // empty: read
    } gadijumi[] = {
        {QStringLiteral("31.02.2026"), 21, "akcijas sākums \"31.02.2026\" nav derīgs datums"},
        {QStringLiteral("0000-00-00"), 22, "akcijas beigas \"0000-00-00\" nav derīgs datums"},
        {QStringLiteral("rīt"), 21, "akcijas sākums \"rīt\" nav derīgs datums"},
        {1e308, 14, "akcijas cena 1e+308 ir ārpus"},
        {QStringLiteral("1e308"), 14, "akcijas cena \"1e308\" nav skaitlis"},
        {QStringLiteral("NaN"), 14, "akcijas cena \"NaN\" nav skaitlis"},
        {QStringLiteral("nav cena"), 14, "akcijas cena \"nav cena\" nav skaitlis"},
        {QStringLiteral("0,4.1"), 13,
         "iepirkuma cenas datums no \"0,4.1\" nav derīgs"}, // by default also the period's column
        {1e300, 7, "litrāža 1e+300 ir ārpus"},
        {QStringLiteral("2024-03-01"), 21, ""},
        {QStringLiteral("1.3.2024"), 21, ""},
        {QStringLiteral("0"), 21, ""},
        {QStringLiteral("12,5"), 14, ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        std::map<int, QVariant> rinda = {
            {5, "A-1"}, {14, 0.99}, {21, QDate(2024, 3, 1)}, {22, QDate(2024, 3, 9)}};
        // Replaces a good cell or adds one: column 21 is overwritten, while columns 7 and 13 are
        // new to the row.
        rinda[g.kolonna] = g.suna;
        // The good row comes first, so the bad one is sheet row 3 below the header. The zero count
        // of acts then also proves that nothing of the good row was kept.
        const QString f = gramata({{{5, "M-1"}, {14, 1.5}}, rinda});
        // Cases that are read leave acts behind, so both tables are emptied before each round, the
        // lines before the acts they refer to. Without this the count of 0 would fail after an
        // accepted case.
        exec(QStringLiteral("DELETE FROM O_PARCPR"));
        exec(QStringLiteral("DELETE FROM O_PARCPV"));
        commit();
        if (*g.zina) {
            try {
                AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {}, {int(nodala)});
                // Reached only when the import did not throw; without it a value accepted by
                // mistake would pass unnoticed.
                ADD_FAILURE() << "read";
            } catch (const core::Error& e) {
                // Only the start is compared, so the range messages may go on after "ir ārpus"
                // with text this test does not fix.
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā akcijas.xlsx 3. rindā: ") +
                                                   QString::fromUtf8(g.zina)))
                    << e.message().toStdString();
            }
            EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), 0);
        } else {
            const AkcijuImportaRezultats r =
                AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {}, {int(nodala)});
            EXPECT_EQ(r.rindas, 2);
        }
    }
    const QString f = gramata(
        {{{5, "A-1"}, {14, 0.99}, {21, QStringLiteral("1.3.2024")}, {22, QDate(2024, 3, 9)}, {3, "M"}}});
    exec(QStringLiteral("DELETE FROM O_PARCPR"));
    exec(QStringLiteral("DELETE FROM O_PARCPV"));
    AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {}, {int(nodala)});
    // The day and month typed as single digits come back as 01.03, so the text was stored as a
    // real date and not merely tolerated.
    EXPECT_EQ(akti(), QStringList{"N1:1:01.03-09.03:M:1"});
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named, and
// the import writes nothing of them.
TEST_F(AkcijuImportsTests, HostileFilesRefused) {
    const QString laba =
        gramata({{{5, "A-1"}, {14, 0.99}, {21, QDate(2024, 3, 1)}, {22, QDate(2024, 3, 9)}}});
    QFile lf(laba);
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    // The bytes of a valid workbook are the material from which hostileFiles makes its cases, so
    // the workbook must be closed and complete before it is read here.
    const QByteArray baiti = lf.readAll();
    lf.close();
    const QString cels = dir.file(QStringLiteral("naidigs.xlsx"));
    for (const testlib::HostileFile& h : testlib::hostileFiles(baiti)) {
        // Writes the case to cels and reads it there; the import further down uses the file this
        // call leaves behind, so the order matters.
        const testlib::ChildRead r =
            testlib::writeAndReadHostile(h, cels, [](const QString& f) { return testlib::sheetRefusal(f); });
        testlib::expectHostileRefused(h, r, QStringLiteral("naidigs.xlsx"));
        // Cases with a set size or line length are checked through the child read alone and are
        // not imported in the test process.
        if (h.size > 0 || h.lineBytes > 0) continue;
        EXPECT_THROW(
            AkcijuImports(z.dati, z.dati.LietotajaDati(), z.dati.FirmasDati(), cels, {}, {int(nodala)}),
            core::Error)
            << h.what;
    }
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), 0);
}

class AkcijuImportsLogsTests : public AkcijuImportsTests {
protected:
    void SetUp() override {
        // The settings file and the font are set before the base set-up and before a window
        // exists, so the register reads its settings from the test's own directory.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        AkcijuImportsTests::SetUp();
    }
    void TearDown() override {
        // The register was made with z.dati, so it is deleted before the base tear-down runs.
        delete GetParcenosana(nullptr, z.dati);
        AkcijuImportsTests::TearDown();
    }
    testlib::WindowDriver klerks;
};

// From the register's menu: the file chosen, one department checked, the import run.
TEST_F(AkcijuImportsLogsTests, ClerkImportsFromTheRegister) {
    const QString f =
        gramata({{{5, "A-1"}, {14, 0.99}, {21, QDate(2024, 3, 1)}, {22, QDate(2024, 3, 9)}, {3, "Marts"}}});
    TParcenosana* r = GetParcenosana(nullptr, z.dati);
    testlib::showAndSettle(r);
    // The script is handed over first and runs when the menu action below opens the dialog; placed
    // after trigger it would come too late.
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // The first press is made without a file: the refusal is shown and the dialog stays open,
        // so the clerk can go on in the same window.
        d.press(QStringLiteral("Importēt"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēts fails !!!"));
        // The answer to the file dialog is prepared before the button that opens it is pressed.
        klerks.chooseFile(f);
        d.press(QStringLiteral("Faila izvēle"));
        auto* koks = d.widget()->findChild<QTreeWidget*>(QStringLiteral("trNodalas"));
        const auto mezgli = koks->findItems(QStringLiteral("Noliktava Rīga"), Qt::MatchRecursive);
        // ASSERT leaves only this lambda, not the test, but it still keeps first() from being
        // called on an empty list.
        ASSERT_EQ(mezgli.size(), 1);
        mezgli.first()->setCheckState(0, Qt::Checked);
        d.press(QStringLiteral("Importēt"));
        auto* process = d.widget()->findChild<QListWidget*>(QStringLiteral("lstProcess"));
        EXPECT_EQ(process->item(process->count() - 1)->text(), QStringLiteral("Imports pabeigts !!!"));
    });
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(QStringLiteral("MainMenu1")),
        {QStringLiteral("Operācijas"), QStringLiteral("Akciju imports no XLSX faila")});
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    EXPECT_EQ(akti(), QStringList{"N1:1:01.03-09.03:Marts:1"});
    // Zero means that the prepared answers were used up, so the dialogs really did open.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
