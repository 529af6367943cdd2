#include "common/output/Dizainers.h"
#include "common/data/MainFormDati.h"
#include "common/helpers/Kodi.h"
#include "common/output/Excelexport.h"
#include "common/output/UzlimjuDati.h"
#include "platform/core/CodePage.h"
#include "platform/core/Texts.h"
#include "platform/db/MemTable.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/Valoda.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

// Gives every test one supplier, 21, and one article, 100, which is the row kind4 selects.
class DizainersDb : public Biblioteka2Db {
protected:
    void SetUp() override {
        Biblioteka2Db::SetUp();
        exec("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (21, 'Piegādātājs AS')");
        // The first 21 is the tax rate and the second links the article to the supplier above. A
        // volume of 0.5 makes the prices per litre twice the prices 2 and 3.
        exec("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS2, PARDCENA1, PARDCENA2, "
             "NODOKLIS, "
             "LITRAZA, DERDIENAS, ISPRKLIENT, KOMENTARS) VALUES (100, 1, 'Ābolu sula dabīgā 1L, Latvija', "
             "'4750000000001', '123', 2, 3, 21, 0.5, 10, 21, 'Žāvēts')");
    }
    void TearDown() override {
        // The price callback outlives a test, and the one set below captures a local vector by
        // reference. Left in place, it would write into a destroyed vector when a later test
        // computes prices.
        IestatitUzlimesCenuAprekinu({});
        Biblioteka2Db::TearDown();
    }
    static QByteArray lasit(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool gaidit(const QString& p) { return testlib::waitForFile(p); }
    // What the window does with a message: shows it.
    static void radit(const QString& t) { ui::msg().show(t); }
    // the key is a bound parameter, so a row comes only when the parameters reach the statement
    UzlimjuVaicajums kind4() {
        return PlauktuZimjuDati(*dati.ZOVADE_DB, dati.LietotajaDati(), 4,
                                db::Condition().add("N_KLPREC.ISN", u"=", {100}));
    }
};

TEST_F(DizainersDb, DataFileLoadsBackAndTheDesignerGetsItsArguments) {
    // The program is looked for at KorvelaFails(), so the copy makes the start succeed. Tests that
    // do not copy it still get their data file.
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    const QString datuFails =
        QRDesignReport(c(), kind4(), nullptr, 1, false, 0, 0, "Etiketes.qr2", "", false, radit);
    ASSERT_FALSE(datuFails.isEmpty());
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join("|").toStdString();
    EXPECT_TRUE(QFileInfo(datuFails).fileName().contains(
        QRegularExpression(R"(^QRDesign_\d\d_\d\d_\d{4}_\d\d_\d\d_\d\d_\d{1,3}\.xml$)")))
        << datuFails.toStdString();
    // in the user's private folder, never the shared temporary one
    EXPECT_EQ(QFileInfo(datuFails).absolutePath(), DokumentuIzvade::DarbaKopijuMape());
    EXPECT_NE(QFileInfo(datuFails).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());

    ASSERT_TRUE(gaidit(mape.file("data.txt")));
    const QList<QByteArray> args = lasit(mape.file("args.txt")).split('\n');
    ASSERT_EQ(args.size(), 6); // five lines and the empty tail
    EXPECT_EQ(args[0], "-\"Etiketes.qr2\"");
    EXPECT_EQ(args[1], "-\"\"");
    // Every argument has a leading hyphen, and paths stand in quotes after it, with the platform's
    // own separators.
    EXPECT_EQ(args[2], "-\"" + QDir::toNativeSeparators(datuFails).toUtf8() + "\"");
    EXPECT_EQ(args[3], "-3");
    EXPECT_EQ(args[4], "-LV"); // the session's language

    // the file holds the source's fields and values, then the added ones
    db::DataSet src(c());
    // The same query is opened a second time on its own, to compare the file with what the
    // database returns.
    const UzlimjuVaicajums vaic = kind4();
    src.setSelectSql(vaic.sql);
    for (const auto& [n, val] : vaic.parametri.items())
        src.setParam(n, val);
    src.open();
    db::MemTable t;
    t.loadFromFile(datuFails);
    t.open();
    ASSERT_EQ(t.count(), 1);
    // Nine fixed fields, then five for each of 16 price slots: price per litre, promotion price,
    // price before the promotion, and the start and end of the period. That makes 89 fields after
    // the source's own.
    ASSERT_EQ(t.fieldCount(), src.fieldCount() + 9 + 16 * 5);
    for (int i = 0; i < src.fieldCount(); ++i) {
        EXPECT_EQ(t.fieldDef(i).name, src.fieldDef(i).name);
        EXPECT_EQ(t.fieldDef(i).type, src.fieldDef(i).type) << src.fieldDef(i).name.toStdString();
        EXPECT_EQ(t.value(0, i).toString(), src.value(0, i).toString()) << src.fieldDef(i).name.toStdString();
    }
    // The list runs one name past the first slot: CENAPAR2 right after AKCIJALDZ1 proves that the
    // fields are grouped by slot and not by kind.
    const QStringList pirmie = {"EAN",        "EAN2",       "EAN3",      "PREC_KOMENTARSUFT8", "GNOS_1",
                                "GNOS_2",     "ISGATAVA",   "DERLIDZ",   "PIEGADAT",           "CENAPAR1",
                                "AKCIJAS_C1", "PIRMSAKCC1", "AKCIJANO1", "AKCIJALDZ1",         "CENAPAR2"};
    for (int i = 0; i < pirmie.size(); ++i)
        EXPECT_EQ(t.fieldDef(src.fieldCount() + i).name, pirmie[i]);
    EXPECT_EQ(t.fieldDef(t.fieldCount() - 1).name, "AKCIJALDZ16");
    // Offset 7 from the first added field is DERLIDZ.
    EXPECT_EQ(t.fieldDef(src.fieldCount() + 7).type, db::FieldType::DateTime);

    auto v = [&](const char* n) { return t.value(0, QString::fromLatin1(n)); };
    // The name is cut after 26 characters, even inside a word, and the rest goes to GNOS_2.
    EXPECT_EQ(v("GNOS_1").toString(), "Ābolu sula dabīgā 1L, Latv");
    EXPECT_EQ(v("GNOS_2").toString(), "ija");
    // The barcode text is cut to the field's 20 characters.
    EXPECT_EQ(v("EAN").toString(), EAN13Svitrkods("4750000000001").left(20));
    EXPECT_EQ(v("EAN2").toString(), EAN13Svitrkods("123").left(20));
    EXPECT_EQ(QString::fromUtf8(v("PREC_KOMENTARSUFT8").toBytes()), "Žāvēts");
    EXPECT_TRUE(v("ISGATAVA").isNull());
    // The article's DERDIENAS of 10 is counted from today.
    EXPECT_EQ(v("DERLIDZ").toDateTime().date(), QDate::currentDate().addDays(10));
    EXPECT_EQ(v("PIEGADAT").toString(), "Piegādātājs AS");
    // Price divided by volume: 2 / 0.5 = 4 and, for the second price, 3 / 0.5 = 6.
    EXPECT_DOUBLE_EQ(v("CENAPAR1").toDouble(), 4);
    EXPECT_DOUBLE_EQ(v("CENAPAR2").toDouble(), 6);
    // Unused promotion slots hold 0 and the zero date, not null, when the source has the price
    // columns.
    EXPECT_DOUBLE_EQ(v("AKCIJAS_C5").toDouble(), 0);
    EXPECT_EQ(v("AKCIJANO16").toDateTime(), db::zeroDateTime());
    EXPECT_DOUBLE_EQ(v("PARDCENA1").toDouble(), 2); // kept without the price computation

    // mode 4 and a PDF file
    QFile::remove(mape.file("data.txt"));
    QRDesignReport(c(), kind4(), nullptr, 2, false, 0, 0, "/x/Omniva.qr2", "/x/out.pdf", true, radit);
    // The first run's data.txt was removed before this call; otherwise the wait would end at once
    // and the old arguments would be read.
    ASSERT_TRUE(gaidit(mape.file("data.txt")));
    EXPECT_EQ(lasit(mape.file("args.txt")).split('\n').value(3), "-4");
    EXPECT_EQ(lasit(mape.file("args.txt")).split('\n').value(1), "-\"/x/out.pdf\"");
    EXPECT_TRUE(lasit(mape.file("data.txt")).endsWith("\n2\n"));
}

// From an English session the designer is told the language, and finds beside its data file the
// English rows of its own windows and of the platform's, not those of the main program's windows.
TEST_F(DizainersDb, TheDesignerGetsTheSessionsLanguageAndItsTexts) {
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    exec("INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU) VALUES ('KV', "
         "'TKorvelaRedaktors', 'Saglabat', 'Saglabāt', 'Save', 'Сохранить')");
    exec("INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU) VALUES ('KV', "
         "'ReportPreview', 'btPrint', 'Drukāt', 'Print', 'Печать')");
    // A row of a main program window, which must not reach the designer's text file.
    exec("INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU) VALUES ('KV', "
         "'TApmaksas', 'btSave', 'Saglabāt', 'Save payment', 'Сохранить')");
    testlib::IzveletiesValodu(dati, QStringLiteral("EN"));
    const QString datuFails =
        QRDesignReport(c(), kind4(), nullptr, 1, false, 0, 0, "Etiketes.qr2", "", false, radit);
    NotiritTulkosanu();
    ASSERT_TRUE(gaidit(mape.file("data.txt")));
    EXPECT_EQ(lasit(mape.file("args.txt")).split('\n').value(4), "-EN");
    const QString teksti = QFileInfo(datuFails).dir().filePath(QStringLiteral("Korvela.EN.tsv"));
    // The mask keeps just the group and other read bits, so 0 means that neither may read the
    // file.
    EXPECT_EQ(QFileInfo(teksti).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    QStringList rindas;
    for (const core::TextRow& r : core::readTextRows(teksti))
        rindas << r.form + QLatin1Char('/') + r.key + QLatin1Char('/') + r.latvian + QLatin1Char('/') +
                      r.text;
    // Sorted because the order of rows in the file is not part of what is checked.
    rindas.sort();
    EXPECT_EQ(rindas, (QStringList{"ReportPreview/btPrint/Drukāt/Print",
                                   "TKorvelaRedaktors/Saglabat/Saglabāt/Save"}));
}

TEST_F(DizainersDb, CopiesFollowTheQuantityAndMissingColumnsStayEmpty) {
    db::MemTable src;
    src.defineField("ISN", db::FieldType::Integer);
    src.defineField("GNOS", db::FieldType::Text, 60);
    src.defineField("DAUDZUMS", db::FieldType::Real);
    src.defineField("PREC_KOMENTARS", db::FieldType::Text, 100);
    src.open();
    // With 0 passed as the copy count, DAUDZUMS decides how often a row is written. The values
    // cover rounding down to nothing, both directions of a half, and a negative quantity.
    for (double d : {0.4, 2.5, 3.5, -1.0}) {
        src.append();
        // UTF-8 bytes that came in through the 8-bit code page
        src.field(u"PREC_KOMENTARS").setValue(core::fromCp1257(QString("Cena 5 € Rīgā").toUtf8()));
        src.field(u"ISN").setValue(100);
        src.field(u"GNOS").setValue(QString::number(d));
        src.field(u"DAUDZUMS").setValue(d);
        src.post();
    }
    // no designer program in the current folder: the message, and the data file stays
    const QString datuFails = QRDesignReport(c(), {}, &src, 0, false, 0, 0, "", "", false, radit);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_EQ(zinas.shown[0], "Nav atrodams palaižamais fails " + QFileInfo(KorvelaFails()).fileName());
    db::MemTable t;
    t.loadFromFile(datuFails);
    t.open();
    ASSERT_EQ(t.count(), 6); // 0 + 2 + 4 (halves to even) + 0
    // The row with 0.4 writes nothing, so the file starts with the first copy of 2.5 and ends with
    // the last copy of 3.5.
    EXPECT_EQ(t.value(0, u"GNOS").toString(), "2.5");
    EXPECT_EQ(t.value(5, u"GNOS").toString(), "3.5");
    // This source has neither a barcode nor a price column; the derived fields are then null,
    // unlike the zeros of an unused slot.
    EXPECT_TRUE(t.value(0, u"EAN").isNull());
    EXPECT_TRUE(t.value(0, u"CENAPAR1").isNull());
    // Writing the text back through the code page restores the original UTF-8 bytes, so the euro
    // sign and the long vowels survive.
    EXPECT_EQ(QString::fromUtf8(t.value(0, u"PREC_KOMENTARSUFT8").toBytes()), "Cena 5 € Rīgā");
    EXPECT_EQ(src.count(), 4); // the caller's data set is left as it was

    // a statement without rows still writes the full field list
    zinas.clear();
    const QString tukss = QRDesignReport(c(), {"SELECT ISN, GNOS FROM N_KLPREC WHERE ISN < 0", {}}, nullptr,
                                         1, false, 0, 0, "", "", false, radit);
    db::MemTable t2;
    t2.loadFromFile(tukss);
    t2.open();
    EXPECT_EQ(t2.count(), 0);
    // The two selected columns and the same 89 added ones, so a label layout finds its fields even
    // without rows.
    EXPECT_EQ(t2.fieldCount(), 2 + 9 + 80);
    // A second report gets a file of its own and does not overwrite the one a designer may still
    // have open.
    EXPECT_NE(tukss, datuFails);

    // a statement that cannot be opened: its error, nothing written
    zinas.clear();
    EXPECT_EQ(
        QRDesignReport(c(), {"SELECT NAV FROM N_KLPREC", {}}, nullptr, 1, false, 0, 0, "", "", false, radit),
        "");
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains("NAV"));
}

TEST_F(DizainersDb, ComputedPricesFillThePriceAndPromotionFields) {
    // The client's discount has to arrive in the callback's question as klientaAtlaide.
    exec("UPDATE N_KLIENT SET ATLAIDE=7 WHERE ISN=21");
    // Declared before the callback is set, because the callback fills it by reference.
    std::vector<UzlimesCenuJautajums> jautajumi;
    IestatitUzlimesCenuAprekinu([&](db::Connection&, const UzlimesCenuJautajums& j) {
        jautajumi.push_back(j);
        UzlimesCenas c;
        c.cena = 1.6;
        c.grupasAtlaide = 25; // 1.6 * 1.25 = 2
        c.akcijasCena[0] = 1.5;
        c.pirmsAkcijas[0] = 2.2;
        c.akcijaNo[0] = QDate(2025, 1, 1);
        c.akcijaLidz[0] = QDate(2025, 1, 31);
        return c;
    });
    // With price kind 2 the question carries 2 both as kind and as key, while client 21 still
    // supplies the discount.
    const QString f = QRDesignReport(c(), kind4(), nullptr, 1, true, 2, 21, "", "", false, radit);
    ASSERT_EQ(jautajumi.size(), 1u);
    EXPECT_EQ(jautajumi[0].prece, 100);
    EXPECT_EQ(jautajumi[0].cenuVeids, 2);
    EXPECT_EQ(jautajumi[0].atslega, 2);
    EXPECT_EQ(jautajumi[0].datums, QDate::currentDate()); // no AKCIJA_NO column
    EXPECT_DOUBLE_EQ(jautajumi[0].klientaAtlaide, 7);
    db::MemTable t;
    t.loadFromFile(f);
    t.open();
    EXPECT_DOUBLE_EQ(t.value(0, u"PARDCENA1").toDouble(), 2);
    // The article's 21 % tax is taken out of the computed price: 2 / 1.21 is about 1.653.
    EXPECT_NEAR(t.value(0, u"PARDCENA1BEZPVN").toDouble(), 2 / 1.21, 1e-9);
    // The computed price of 2, not the callback's raw 1.6, is divided by the volume of 0.5.
    EXPECT_DOUBLE_EQ(t.value(0, u"CENAPAR1").toDouble(), 4);
    EXPECT_DOUBLE_EQ(t.value(0, u"AKCIJAS_C1").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(t.value(0, u"PIRMSAKCC1").toDouble(), 2.2);
    EXPECT_EQ(t.value(0, u"AKCIJALDZ1").toDateTime().date(), QDate(2025, 1, 31));

    // for a client: price kind 1, no promotion period or old price
    jautajumi.clear();
    // With kind 0 the client itself becomes the key: the question carries kind 1 and key 21.
    const QString f2 = QRDesignReport(c(), kind4(), nullptr, 1, true, 0, 21, "", "", false, radit);
    ASSERT_EQ(jautajumi.size(), 1u);
    EXPECT_EQ(jautajumi[0].cenuVeids, 1);
    EXPECT_EQ(jautajumi[0].atslega, 21);
    db::MemTable t2;
    t2.loadFromFile(f2);
    t2.open();
    EXPECT_DOUBLE_EQ(t2.value(0, u"AKCIJAS_C1").toDouble(), 1.5);
    // The callback returned 2.2 and a period again, but for a client just the promotion price is
    // passed on.
    EXPECT_DOUBLE_EQ(t2.value(0, u"PIRMSAKCC1").toDouble(), 0);
    EXPECT_EQ(t2.value(0, u"AKCIJANO1").toDateTime(), db::zeroDateTime());
}

TEST_F(DizainersDb, OutsideLabelProgramGetsTheCsvAndTheKind) {
    const QString csv = QDir(DokumentuIzvade::SavaNodosanasMape()).filePath("PlauktuZimes.csv");
    const QString kopigais = QDir(QDir::tempPath()).filePath("PlauktuZimes.csv");
    // Files left by an earlier run would spoil the checks below that no CSV exists in either
    // folder.
    QFile::remove(csv);
    QFile::remove(kopigais);
    // A path without a program: the message comes first and no CSV is written.
    dati.PL_ZIMES_PATH = mape.file("nav_programmas");
    CallAlternartPlZimes(c(), dati.FirmasDati(), kind4(), 4, 1, radit);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_EQ(zinas.shown[0], "Nav atrodams alternatīvās plauktu zīmes palaižamais fails " +
                                  mape.file("nav_programmas") + " !!!");
    EXPECT_FALSE(QFileInfo::exists(csv));

    const qint64 pv = ins("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ) VALUES (1, 1)");
    // Two lines of the same article, so only the line's own ISN, the third CSV field, tells them
    // apart.
    const qint64 l1 =
        ins(QString("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (%1, 100, 2.5)").arg(pv));
    const qint64 l2 =
        ins(QString("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (%1, 100, 3)").arg(pv));
    const UzlimjuVaicajums sql =
        PlauktuZimjuDati(c(), dati.LietotajaDati(), 6, db::Condition().add("O_PARPRC.ISPARVPAV", u"=", {pv}),
                         {"O_PARPRC.ISN"});
    // the program finds the file under its fixed name in the temporary folder it is given
    {
        // The script copies the CSV from the folder named by each of three variables and writes
        // its arguments last, so the appearance of args.txt means redzeja.csv is complete.
        QFile p(mape.file("etiketes"));
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write(QStringLiteral(
                    "#!/bin/sh\nfor t in \"$TMPDIR\" \"$TMP\" \"$TEMP\"; do cat \"$t/PlauktuZimes.csv\"; "
                    "done > \"%1\"\necho \"$@\" > \"%2\"\n")
                    .arg(mape.file("redzeja.csv"), mape.file("args.txt"))
                    .toUtf8());
        // Closed before it is started: the text must be on disk, and Linux refuses to execute a
        // file that is still open for writing.
        p.close();
        p.setPermissions(p.permissions() | QFileDevice::ExeOwner);
    }
    dati.PL_ZIMES_PATH = mape.file("etiketes");
    zinas.clear();
    // The 2 is handed to the program as its argument; the 0 after it takes quantities from the
    // lines. The later call with 1 writes 1 for both lines.
    CallAlternartPlZimes(c(), dati.FirmasDati(), sql, 2, 0, radit);
    EXPECT_TRUE(zinas.shown.isEmpty());
    const QByteArray rindas = QString("100;2.5;%1;\r\n100;3;%2;\r\n").arg(l1).arg(l2).toLatin1();
    EXPECT_EQ(lasit(csv), rindas);
    EXPECT_FALSE(QFileInfo::exists(kopigais));
    ASSERT_TRUE(gaidit(mape.file("args.txt")));
    EXPECT_EQ(lasit(mape.file("args.txt")), "2\n");
    // The three variables name the same private folder, so the rows appear three times.
    EXPECT_EQ(lasit(mape.file("redzeja.csv")), rindas + rindas + rindas);

    // Without a configured program the CSV is still written and no message is shown.
    dati.PL_ZIMES_PATH.clear();
    CallAlternartPlZimes(c(), dati.FirmasDati(), sql, 2, 1, radit);
    EXPECT_EQ(lasit(csv), QString("100;1;%1;\r\n100;1;%2;\r\n").arg(l1).arg(l2).toLatin1());
    // a failing statement is swallowed
    CallAlternartPlZimes(c(), dati.FirmasDati(), {"SELECT NAV FROM N_KLPREC", {}}, 2, 1, radit);
    EXPECT_TRUE(zinas.shown.isEmpty());
}

TEST(Dizainers, QrPictureHasAModuleSquareOfPixels) {
    testlib::TempDir d;
    auto img = QRKodsBitmap("Hello", 8, d.file("QR_Code.bmp"));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width(), 168); // 21 modules × 8
    EXPECT_EQ(img->height(), 168);
    EXPECT_EQ(img->pixelColor(0, 0), QColor(Qt::black)); // finder pattern, no quiet zone
    // Pixel 7 is the last of the corner module and pixel 8 the first of the next, which pins the
    // module size to 8.
    EXPECT_EQ(img->pixelColor(7, 7), QColor(Qt::black));
    EXPECT_EQ(img->pixelColor(8, 8), QColor(Qt::white)); // the finder's white ring
    QImage atpakal(d.file("QR_Code.bmp"));
    EXPECT_EQ(atpakal.size(), QSize(168, 168));

    // A hundred characters do not fit the smallest symbol, so the number of modules must grow
    // while the width stays a multiple of the module size.
    auto gars = QRKodsBitmap(QString(100, 'A'), 2, "");
    ASSERT_TRUE(gars);
    EXPECT_GT(gars->width(), 21 * 2);
    EXPECT_EQ(gars->width() % 2, 0);

    // nothing to encode: an empty picture, nothing saved
    auto tukss = QRKodsBitmap("", 8, d.file("tukss.bmp"));
    // An empty text gives a valid pointer to a null image, whereas a failed save gives a null
    // pointer; callers can tell the two apart.
    ASSERT_TRUE(tukss);
    EXPECT_TRUE(tukss->isNull());
    EXPECT_FALSE(QFileInfo::exists(d.file("tukss.bmp")));
    // a file that cannot be saved
    EXPECT_FALSE(QRKodsBitmap("X", 2, d.file("nav/mapes/qr.bmp")));
}

namespace {

// A data set's calculated fields reach the data file as values beside its stored ones.
TEST_F(DizainersDb, CalculatedFieldsOfADataSetGoIntoTheFile) {
    db::DataSet src(c());
    const UzlimjuVaicajums v = kind4();
    src.setSelectSql(v.sql);
    for (const auto& [n, val] : v.parametri.items())
        src.setParam(n, val);
    // The calculated field and its handler are set before open, so they apply to the rows as they
    // are read.
    src.addCalcField(QStringLiteral("IepCena"), db::FieldType::Real);
    src.onCalcFields = [](db::DataSet& d) {
        // The stored price of 2 gives 1, the value expected from the file.
        d.field(u"IepCena").setValue(d.field(u"PARDCENA1").asDouble() / 2);
    };
    src.open();
    const QString datuFails = QRDesignReport(c(), {}, &src, 1, false, 0, 0, "Etiketes.qr2", "", false, radit);
    ASSERT_FALSE(datuFails.isEmpty()) << zinas.shown.join("|").toStdString();
    db::MemTable t;
    t.loadFromFile(datuFails);
    t.open();
    ASSERT_EQ(t.count(), 1);
    ASSERT_TRUE(t.hasField(u"IEPCENA"));
    EXPECT_DOUBLE_EQ(t.value(0, QStringLiteral("IEPCENA")).toDouble(), 1.0);
}

} // namespace
