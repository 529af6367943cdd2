/*
 * Checks two partner exchanges of the sales register: the semicolon-separated Beweship file
 * written from one waybill, and the BRIO sales table read from a DBF file into waybill lines. The
 * fixture puts separators, commas and stray blanks into the names and addresses, so the expected
 * text shows how each is cleaned. BRIO data goes through LasitBrio, which groups the rows, then
 * ImportetBrio, which adds the lines and returns the codes it could not place, and then
 * PierakstitBrioNeiegajusas, which writes those codes to a text file.
 */
#include "documents/izrakstisana/importi/IzrakstPartneri.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/office/DbfFile.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/Golden.h"
#include <QFile>

namespace {

class IzrakstPartneriTests : public IzrakstOperacijuVide {
protected:
    // Changes the base fixture's records after they exist and commits them. The two goods get
    // different tax rates, 21 and 12, so an import that took one rate for the whole file would
    // give wrong net prices.
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        // An UPDATE on an empty table changes nothing and reports no error, so a row must exist
        // before the company's name and address are set.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
        // The semicolon would split the CSV field. It becomes a blank, and with the blank already
        // there the name reads "Kalns  SIA" with two. The address is cut at its first comma and
        // trimmed into "Ielas 5" and "Rīga, LV-1010".
        izpildit("UPDATE N_ISI SET ISIORGNOS = 'Kalns; SIA', ISIORGADR = ' Ielas 5 , Rīga, LV-1010'");
        izpildit("UPDATE N_ISI2 SET KODS_BEWESHIP = 'BW77'");
        izpildit("UPDATE N_KLIENT SET GNOS = 'Alfa; Ltd', ADRESE = 'Brīvības 1, k.2', PILSETA = 'Rīga', "
                 "PASTINDEKS = 'LV-1001' WHERE ISN = 401");
        izpildit("UPDATE O_PAVOUT SET KOMENTARS = 'zvanīt; pirms' WHERE ISN = :P", {{"P", pav}});
        // The two goods carry their BRIO codes in different article fields, ARTIKULS3 here and
        // ARTIKULS6 below, so the import has to look beyond a single one.
        izpildit("UPDATE N_KLPREC SET ARTIKULS3 = 'B-7', NODOKLIS = 21 WHERE ISN = :P", {{"P", gab}});
        izpildit("UPDATE N_KLPREC SET ARTIKULS6 = '1005', NODOKLIS = 12 WHERE ISN = :P", {{"P", kg}});
        commit();
    }
    // a BRIO file of rows: date, code, quantity, price, discount
    QString brio(const QList<QVector<QVariant>>& rindas) {
        // The name is fixed, so a second call within one test would write to the same path.
        const QString f = dir.file(QStringLiteral("pardots.dbf"));
        office::DbfFile d;
        EXPECT_TRUE(d.create(f, {{"DATE", 'D', 8, 0},
                                 {"KODT", 'C', 20, 0},
                                 {"KOLV", 'N', 10, 3},
                                 {"PRICE_ROZN", 'N', 10, 2},
                                 {"SKIDKA", 'N', 6, 2}}));
        for (const QVector<QVariant>& r : rindas)
            EXPECT_TRUE(d.append(r));
        // Closed before the path is returned, because LasitBrio opens the file again by name.
        EXPECT_TRUE(d.close());
        return f;
    }
    QString neiegaja() {
        QFile f(dir.file(QStringLiteral("NEIEGAJA.TXT")));
        // A file that cannot be opened gives "<nav>", which keeps a missing list apart from an
        // empty one.
        return f.open(QIODevice::ReadOnly) ? core::fromCp1257(f.readAll()) : QStringLiteral("<nav>");
    }
    testlib::PrecuAizstajejs preces; // the writer's goods lookup
};

TEST_F(IzrakstPartneriTests, BeweshipFileEqualsGolden) {
    const QByteArray b = BeweshipCsv(c(), pav);
    // code page 1257, CR LF
    EXPECT_TRUE(b.contains(core::toCp1257(u"Brīvības 1;LV-1001 Rīga")));
    EXPECT_TRUE(b.endsWith("\r\n"));
    // The line ends were checked on the raw bytes above; the golden text is compared with plain
    // LF.
    QString t = core::fromCp1257(b);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_TRUE(testlib::matchesGolden(t, "tests/documents/izrakstisana/beweship.csv"));

    // no lines: three lines, the client's fields empty
    const int tuksa = pavadzime("T1");
    commit();
    const QStringList r =
        core::fromCp1257(BeweshipCsv(c(), tuksa)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(r.size(), 3);
    // The company's own fields are still filled on a waybill without lines, so an importer sees
    // the sender even when the client and goods columns are blank.
    EXPECT_EQ(r[1], QString::fromUtf8("2024-05-02;BW77;Kalns  SIA;;Ielas 5;Rīga, LV-1010;T1;;;;;;;;;;;;;"));
}

TEST_F(IzrakstPartneriTests, BeweshipFolderAskedOnceAndACancelWritesNothing) {
    int jautats = 0;
    // An empty path from the question means cancelled: the export returns an empty string and
    // leaves no Beweship file in the folder.
    EXPECT_EQ(EksportetBeweship(c(), pav,
                                [&] {
                                    ++jautats;
                                    return QString();
                                }),
              QString());
    EXPECT_EQ(jautats, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("Beweship_*")}).isEmpty());
    // Slashes in the number become underscores while the dots stay, so A/../B gives
    // Beweship_A_.._B.csv and no path step is left in the name.
    izpildit("UPDATE O_PAVOUT SET NR_PAVADZ = 'A/../B' WHERE ISN = :P", {{"P", pav}});
    commit();
    const QString f = EksportetBeweship(c(), pav, [&] {
        ++jautats;
        return dir.file(QStringLiteral("jebkas.csv"));
    });
    // Of the answer jebkas.csv just the folder is used; the file's name comes from the waybill
    // number.
    EXPECT_EQ(f, dir.file(QStringLiteral("Beweship_A_.._B.csv")));
    EXPECT_TRUE(QFile::exists(f));
    // the folder is kept: no second question
    EksportetBeweship(c(), pav, [&] {
        ++jautats;
        return QString();
    });
    EXPECT_EQ(jautats, 2);
}

TEST_F(IzrakstPartneriTests, BrioGroupsKnownCodesIntoLinesAndListsTheRest) {
    const QDate d(2024, 5, 2);
    const QString f = brio({{d, "B-7", 2.0, 12.10, 10.0},
                            {d, "B-7", 3.0, 12.10, 10.0}, // same group: 5 pieces
                            {d, "B-7", 1.0, 24.20, 0.0},  // another price: another line
                            {d, "1005", 1.5, 5.60, 0.0},
                            {d, "NAV%1", 1.0, 1.0, 0.0},       // unknown, the percent sign kept
                            {QDate(), "B-7", 1.0, 1.0, 0.0}}); // no date
    // Six rows make five groups: the first two share date, code, price and discount and add up to
    // 2 + 3 = 5 pieces.
    const std::vector<BrioRinda> g = LasitBrio(f);
    ASSERT_EQ(g.size(), 5u);
    const QStringList pirms = rindas(pav);
    // The highest line key before the import lets the query below pick out just the lines it adds.
    const int pedeja = int(skaitlis("SELECT MAX(ISN) FROM O_PRCOUT"));
    // stopped at its third group, the import adds no line
    ui::RecordingProgress stop;
    stop.cancelAfter = 3;
    // The groups come as the undated one, 1005, then B-7, so the stop falls after a known code has
    // had its turn, and still the waybill's lines are unchanged. The local date d hides the
    // fixture's member, hence this->d.
    EXPECT_THROW(ImportetBrio(c(), this->d, pav, g, stop), core::Cancelled);
    EXPECT_EQ(rindas(pav), pirms);
    const BrioRezultats r = ImportetBrio(c(), this->d, pav, g);
    EXPECT_EQ(r.Rindas, 3);
    // the undated row sorts first, as the grouped read gives it
    EXPECT_EQ(r.Neiegaja, (QStringList{"B-7", "NAV%1"}));
    EXPECT_EQ(rindas(pav), (pirms + QStringList{"KGx1.5", "GABx5", "GABx1"}));
    db::Query q(c(),
                QStringLiteral("SELECT CENA, PIECENOJ, NODOKLIS FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISN > "
                               ":N ORDER BY ISN"));
    q.setParam(u"P", pav).setParam(u"N", pedeja);
    QStringList v;
    for (q.open(); !q.eof(); q.next())
        v << QStringLiteral("%1 %2 %3")
                 .arg(q.field(0).asDouble())
                 .arg(q.field(1).asDouble())
                 .arg(q.field(2).asDouble());
    // File prices include tax and the lines store them without it: 5.60 / 1.12 = 5, 12.10 / 1.21 =
    // 10 and 24.20 / 1.21 = 20. A discount of 10 is stored as -10.
    EXPECT_EQ(v, (QStringList{"5 0 12", "10 -10 21", "20 0 21"}));
    // One log record for each added line. A record left behind by the cancelled import would raise
    // the count above three.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PRCOUT' AND "
                       "PIEZIMES = 'IMP NO *.FIN' AND NUMURS = 'L1'"),
              3);
    vienotiba();
    PierakstitBrioNeiegajusas(f, r.Neiegaja);
    // The second call appends: the list is expected twice, with a line end after each code.
    PierakstitBrioNeiegajusas(f, r.Neiegaja);
    EXPECT_EQ(neiegaja(), (r.Neiegaja + r.Neiegaja).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(IzrakstPartneriTests, BrioRefusedOnALockedWaybillBeforeAnythingChanges) {
    const std::vector<BrioRinda> g = LasitBrio(brio({{QDate(2024, 5, 2), "B-7", 2.0, 12.10, 0.0}}));
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = :P", {{"P", pav}});
    commit();
    const QStringList pirms = stavoklis();
    EXPECT_THROW(ImportetBrio(c(), this->d, pav, g), core::Error);
    // Key 0 stands for no waybill and is refused the same way as the locked one.
    EXPECT_THROW(ImportetBrio(c(), this->d, 0, g), core::Error);
    EXPECT_EQ(stavoklis(), pirms);
    // a file without the sales fields is refused by name
    const QString cits = dir.file(QStringLiteral("cits.dbf"));
    office::DbfFile d;
    ASSERT_TRUE(d.create(cits, {{"KODS", 'C', 5, 0}}));
    d.close();
    // The message is inspected, so the exception is caught by hand; ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        LasitBrio(cits);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("DATE"))) << e.message().toStdString();
    }
}

} // namespace
