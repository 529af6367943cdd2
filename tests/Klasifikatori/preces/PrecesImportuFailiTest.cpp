/*
 * Feeds the goods imports with workbooks and text files built on the spot in a temporary folder,
 * then compares the messages they give and what the database holds afterwards. The fixture seeds
 * two goods, a department and a client for the rows to refer to. A workbook is written, read back
 * into a sheet table, and passed to the import together with its path: the path gives the messages
 * their file name and the picture links their base folder. Refused imports are checked by row
 * counts taken before and after. Accepted files are tested too, so an import that refused
 * everything would fail here as well.
 */
#include "Klasifikatori/preces/PrecesImporti.h"
#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "platform/core/Error.h"
#include "platform/net/HttpClient.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QUrl>

// The goods window's file imports against files that are wrong, cut, hostile or hold values of the
// wrong kind: each is refused whole with a message naming the file (and the row), nothing written.

namespace {

// Goods A1 and B2 exist before each test, N1 and N2 do not. The minimum and special price rows
// therefore point at stored goods, while the goods rows bring in new ones.
class PrecesImportuFaili : public BibliotekasVide {
protected:
    void SetUp() override {
        // The base runs first because the seeding below works through helpers inherited from it.
        BibliotekasVide::SetUp();
        prece("A1");
        prece("B2");
        nod = nodala();
        klients = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Veikals')");
        // Committed, so that a rollback during a refused import cannot take the seed rows away
        // too.
        commit();
    }
    // The header goes into sheet row 1 and rindas start at row 2, so the second data row is row 3
    // in a message. The checks are EXPECT because a gtest ASSERT returns without a value, which a
    // function returning QString cannot do.
    QString gramata(const QString& vards, const QVector<QVariant>& galvas,
                    const QVector<QVector<QVariant>>& rindas) {
        const QString f = dir.file(vards);
        office::XlsxWriter w(f);
        EXPECT_TRUE(w.addSheet("Sheet1"));
        w.writeRow(galvas);
        for (const auto& r : rindas)
            w.writeRow(r);
        // Closed before the path is handed out, since the callers open the workbook by name
        // straight away.
        EXPECT_TRUE(w.close());
        return f;
    }
    static office::SheetTable lasit(const QString& f) {
        office::SheetTable t;
        QString kl;
        // The reader's own error text becomes a core::Error, so a workbook that cannot be opened
        // and a row that is refused later end in the same catch of the caller.
        if (!office::SheetReader::readSheet(f, "Sheet1", t, &kl)) throw core::Error(kl);
        return t;
    }
    // What the database holds of everything these imports write.
    QString stavoklis() {
        // Five row counts joined by slashes, for example 2/0/0/1/0, let one string comparison
        // cover five tables. RDB$DATABASE is Firebird's one-row table, so the select gives exactly
        // one row. The string reacts to rows added or removed.
        return db::scalarValue(c(),
                               "SELECT (SELECT COUNT(*) FROM N_KLPREC) || '/' || (SELECT COUNT(*) FROM "
                               "O_MINIMUMI) || '/' || (SELECT COUNT(*) FROM O_SPECCENAS) || '/' || (SELECT "
                               "COUNT(*) FROM N_PRGRUP) || '/' || (SELECT COUNT(*) FROM O_OPERACIJAS) "
                               "FROM RDB$DATABASE")
            .toString();
    }
    testlib::TempDir dir;
    net::HttpClient http;
    int nod = 0, klients = 0;
};

// Every reader of the goods window refuses the hostile files within 5 s and 200 MB, naming the file.
// The comment file's lines stand alone: of a cut one the clerk is told how many lines were read.
TEST_F(PrecesImportuFaili, HostileFilesAreRefusedNamingTheFile) {
    // Fetched once up front: PrecesImportaRindas takes the finished column list and no connection.
    const PrecesKolonnas kolonnas = PrecesTabulasKolonnas(c());
    // Gives the refusal's text, or an empty string when the file was read without complaint. The
    // workbook is opened inside the try, so damage to the container and damage to the rows are
    // reported alike; an exception of another kind is not caught here.
    const auto lapa = [](const QString& p, const auto& lasitajs) -> QString {
        try {
            lasitajs(lasit(p), p);
            return {};
        } catch (const core::Error& e) {
            return e.message();
        }
    };
    const auto saturs = [](const QString& f) {
        QFile x(f);
        x.open(QIODevice::ReadOnly);
        return x.readAll();
    };
    // One entry per reader: its name for the failure trace, the bytes of a good file, and the call
    // that reads a damaged one. The member lasit is that call; the lasit used inside lapa is the
    // fixture's function.
    const struct {
        const char* lasitajs;
        QByteArray laba;
        std::function<QString(const QString&)> lasit;
    } lasitaji[] = {
        {"minimumi",
         saturs(gramata("m.xlsx", {"ARTIKULS", "ISNODALA", "MIN", "MAX"},
                        {{"A1", nod, 5.0, 9.0}, {"B2", nod, 1.0, 2.0}})),
         [&](const QString& p) {
             // Only the row reader runs here and its result is dropped, since the outcome that
             // counts is whether it throws.
             return lapa(p, [](const auto& t, const QString& f) { MinimumuRindas(t, f); });
         }},
        {"spec. cenas",
         saturs(
             gramata("s.xlsx", {"ARTIKULS", "ISKLIENT", "ATLAIDE_CENA", "FLAG"}, {{"A1", klients, 2.5, 1}})),
         [&](const QString& p) {
             return lapa(p, [](const auto& t, const QString& f) { SpecCenuRindas(t, f); });
         }},
        {"preces pēc artikula",
         saturs(gramata("p.xlsx", {"ARTIKULS", "GNOS", "NETTO"}, {{"A1", "Maize", 0.5}})),
         [&](const QString& p) {
             return lapa(p, [&](const auto& t, const QString& f) { PrecesImportaRindas(t, f, kolonnas); });
         }},
        {"WWW komentāri",
         QStringEncoder("windows-1257")
             .encode(QStringLiteral("A1|Ļoti labs\r\nB2|\"Cits\"\r\nC3|trešais\r\n")),
         [](const QString& p) -> QString {
             try {
                 // A successful read gives a text here, where the sheet readers give an empty one:
                 // three whole lines produce the message for 3 lines read and 0 goods changed.
                 return WebKomentaruZina(p, int(LasitWebKomentarus(p).size()), 0);
             } catch (const core::Error& e) {
                 return e.message();
             }
         }},
    };
    // Each reader gets variants made from its own good bytes, not from one shared sample, so the
    // damage sits in a format that reader would otherwise accept.
    for (const auto& l : lasitaji)
        for (const testlib::HostileFile& h : testlib::hostileFiles(l.laba)) {
            const QString p = dir.file(QStringLiteral("naidigs.dat"));
            const testlib::ChildRead r = testlib::writeAndReadHostile(h, p, l.lasit);
            // The four readers share the file name and the checking helper, so the trace is what
            // tells them apart in a failure.
            SCOPED_TRACE(l.lasitajs);
            testlib::expectHostileRefused(h, r, QStringLiteral("naidigs.dat"));
            // Removed because the next round uses the same name; a leftover could be read in place
            // of the new file.
            QFile::remove(p);
        }
}

// A value of the wrong kind in any row refuses the whole sheet before anything is written, the good
// row before it included: the message names the file, the row and the field.
TEST_F(PrecesImportuFaili, ValuesOfTheWrongKindRefuseTheWholeSheet) {
    // the workbooks stand in a folder of their own, the file they must not reach beside it
    ASSERT_TRUE(QDir(dir.path()).mkdir("darbs"));
    // The file outside the folder really exists, so a refused link cannot be explained by a
    // missing picture.
    QFile arpus(dir.file("arpus_mapes.png"));
    ASSERT_TRUE(arpus.open(QIODevice::WriteOnly));
    arpus.close();
    // By its text darbs/saite.png lies inside the workbook's folder; only following the link shows
    // that its target lies outside.
    ASSERT_TRUE(QFile::link(arpus.fileName(), dir.file("darbs/saite.png")));
    enum Lasitajs { Minimumi, SpecCenas, Preces };
    // laba becomes sheet row 2 and slikta row 3; lauks is what the message must name after the
    // row. That is the column, except for IMAGE_LINK, where it is the words for the picture path.
    // A row may be shorter than the header: the good special price rows leave DAT_NO empty and
    // must still pass, as the message has to name row 3. Among the bad values, 1e308 is a finite
    // double, 1e22 is far beyond a 32-bit integer, and 31.02.2026 has the shape of a date but
    // names no day.
    const struct {
        Lasitajs lasitajs;
        QVector<QVariant> galvas, laba, slikta;
        const char* lauks;
    } gadijumi[] = {
        {Minimumi,
         {"ARTIKULS", "ISNODALA", "MIN", "MAX"},
         {"A1", nod, 5.0, 6.0},
         {"B2", nod, 1e308, 0.0},
         "MIN"},
        {Minimumi,
         {"ARTIKULS", "ISNODALA", "MIN", "MAX"},
         {"A1", nod, 5.0, 6.0},
         {"B2", nod, 1.0, "NaN"},
         "MAX"},
        {Minimumi,
         {"ARTIKULS", "ISNODALA", "MIN", "MAX"},
         {"A1", nod, 5.0, 6.0},
         {"B2", nod, "12,5", 1.0},
         "MIN"},
        {Minimumi,
         {"ARTIKULS", "ISNODALA", "MIN", "MAX"},
         {"A1", nod, 5.0, 6.0},
         {"B2", 1e22, 1.0, 1.0},
         "ISNODALA"},
        {SpecCenas,
         {"ARTIKULS", "ISKLIENT", "ATLAIDE_CENA", "FLAG", "DAT_NO"},
         {"A1", klients, 2.5, 1},
         {"B2", klients, 1e308, 1},
         "ATLAIDE_CENA"},
        {SpecCenas,
         {"ARTIKULS", "ISKLIENT", "ATLAIDE_CENA", "FLAG", "DAT_NO"},
         {"A1", klients, 2.5, 1},
         {"B2", klients, "NaN", 1},
         "ATLAIDE_CENA"},
        {SpecCenas,
         {"ARTIKULS", "ISKLIENT", "ATLAIDE_CENA", "FLAG", "DAT_NO"},
         {"A1", klients, 2.5, 1},
         {"B2", klients, "12,5", 2},
         "ATLAIDE_CENA"},
        {SpecCenas,
         {"ARTIKULS", "ISKLIENT", "ATLAIDE_CENA", "FLAG", "DAT_NO"},
         {"A1", klients, 2.5, 1},
         {"B2", klients, 1.0, 1, "31.02.2026"},
         "DAT_NO"},
        {SpecCenas,
         {"ARTIKULS", "ISKLIENT", "ATLAIDE_CENA", "FLAG", "DAT_NO"},
         {"A1", klients, 2.5, 1},
         {"B2", 1e22, 1.0, 1},
         "ISKLIENT"},
        {Preces, {"ARTIKULS", "PARDCENA2"}, {"N1", 1.0}, {"N2", 1e308}, "PARDCENA2"},
        {Preces, {"ARTIKULS", "NETTO"}, {"N1", 1.0}, {"N2", "NaN"}, "NETTO"},
        {Preces, {"ARTIKULS", "NETTO"}, {"N1", 1.0}, {"N2", "12,5"}, "NETTO"},
        {Preces, {"ARTIKULS", "POSATLDAT_NO"}, {"N1", "01.02.2026"}, {"N2", "31.02.2026"}, "POSATLDAT_NO"},
        {Preces,
         {"ARTIKULS", "ISSERTIF1", "SERTIF1_DATUMS"},
         {"N1", "S", "01.02.2026"},
         {"N2", "S", "0000-00-00"},
         "SERTIF1_DATUMS"},
        {Preces, {"ARTIKULS", "LENGTH_WIDTH"}, {"N1", "5 x 4"}, {"N2", "5 x nav"}, "LENGTH_WIDTH"},
        {Preces, {"ARTIKULS", "ATRIBUTS_TIPS"}, {"N1", "1"}, {"N2", "1.5"}, "ATRIBUTS_TIPS"},
        {Preces, {"ARTIKULS", "CENA1ALGORAPAL"}, {"N1", 2.0}, {"N2", 40000.0}, "CENA1ALGORAPAL"},
        {Preces, {"ARTIKULS", "PALETE_KARTAS"}, {"N1", 2.0}, {"N2", 1e10}, "PALETE_KARTAS"},
        {Preces, {"ARTIKULS", "IMAGE_LINK"}, {"N1", ""}, {"N2", "../arpus_mapes.png"}, "attēla ceļš"},
        {Preces,
         {"ARTIKULS", "IMAGE_LINK"},
         {"N1", ""},
         {"N2", "bildes\\..\\..\\arpus_mapes.png"},
         "attēla ceļš"},
        {Preces,
         {"ARTIKULS", "IMAGE_LINK"},
         {"N1", ""},
         {"N2", QFileInfo(arpus).absoluteFilePath()},
         "attēla ceļš"},
        {Preces, {"ARTIKULS", "IMAGE_LINK"}, {"N1", ""}, {"N2", "saite.png"}, "attēla ceļš"},
    };
    // One baseline serves the whole loop, because no case may leave a row behind for the next.
    const QString pirms = stavoklis();
    int n = 0;
    for (const auto& g : gadijumi) {
        // A fresh name for each case, v1.xlsx first, ties the message to the workbook just read.
        const QString vards = QStringLiteral("v%1.xlsx").arg(++n);
        const QString f = gramata("darbs/" + vards, g.galvas, {g.laba, g.slikta});
        SCOPED_TRACE(vards.toStdString() + " " + g.lauks);
        try {
            const office::SheetTable t = lasit(f);
            if (g.lasitajs == Minimumi) ImportetMinimumus(d, c(), t, f, {});
            if (g.lasitajs == SpecCenas) ImportetSpecCenasKlientiem(d, c(), t, f, {});
            if (g.lasitajs == Preces)
                ImportetPrecesPecArtikula(c(), d.FirmasDati(), d.LietotajaDati(), t, f, http, {});
            // Reached only when neither the sheet reader nor the import has thrown.
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            // For the first case the text must begin "Failā v1.xlsx 3. rindā: MIN"; the
            // explanation after the field is left open. The field goes through fromUtf8 because
            // the picture path's wording is not plain ASCII.
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Failā %1 3. rindā: %2").arg(vards, QString::fromUtf8(g.lauks))))
                << e.message().toStdString();
        }
        // Stands after the catch, so the counts are compared even when the import wrongly went
        // through.
        EXPECT_EQ(stavoklis(), pirms);
    }
}

// Numbers, whole numbers and dates of the goods table's own columns are written as read; a picture
// path below the workbook's folder, written with either slash, is followed.
TEST_F(PrecesImportuFaili, GoodsColumnsTakeTheValuesOfTheirKind) {
    QDir(dir.path()).mkdir("bildes");
    QImage i(4, 3, QImage::Format_RGB32);
    i.fill(Qt::blue);
    ASSERT_TRUE(i.save(dir.file("bildes/z.png"), "PNG"));
    // The kinds are mixed on purpose: numbers come as text and as a double, dates as text with a
    // time and as a QDate. The backslash in the picture path must lead to bildes/z.png, saved
    // above.
    const QString f =
        gramata("g.xlsx",
                {"ARTIKULS", "NETTO", "PALETE_KARTAS", "CENA1ALGORAPAL", "POSATLDAT_NO", "POSATLDAT_LIDZ",
                 "IMAGE_LINK"},
                {{"N1", "12.5", 3.0, "-2", "15.02.2026 10:30", QDate(2026, 3, 1), "bildes\\z.png"}});
    const ApmainasRezultats r =
        ImportetPrecesPecArtikula(c(), d.FirmasDati(), d.LietotajaDati(), lasit(f), f, http, {});
    EXPECT_EQ(r.kludainas, 0);
    db::Query q(c(), "SELECT NETTO, PALETE_KARTAS, CENA1ALGORAPAL, POSATLDAT_NO, POSATLDAT_LIDZ, "
                     "OCTET_LENGTH(BILDE) FROM N_KLPREC WHERE ARTIKULS = 'N1'");
    q.open();
    // ASSERT, because the field reads below need a row to stand on.
    ASSERT_FALSE(q.eof());
    // Exact comparison is fine here, as 12.5 has an exact binary form.
    EXPECT_EQ(q.field(0).asDouble(), 12.5);
    EXPECT_EQ(q.field(1).asInt(), 3);
    EXPECT_EQ(q.field(2).asInt(), -2);
    EXPECT_EQ(q.field(3).asDateTime(), QDateTime(QDate(2026, 2, 15), QTime(10, 30)));
    EXPECT_EQ(q.field(4).asDateTime().date(), QDate(2026, 3, 1));
    // Only the picture's size is asked for, so the check does not depend on the stored bytes
    // equalling those of the PNG file.
    EXPECT_GT(q.field(5).asInt(), 0);
}

// A picture link holding "http" is fetched by the HTTP client, which takes a web address only: a file
// address never reads the picture beside the workbook's folder into the goods, the clerk is told why and
// the row is written without it.
TEST_F(PrecesImportuFaili, APictureLinkToALocalFileReadsNothing) {
    // The folder name http_arpus matters: it puts "http" into a file address, and that is what
    // sends the link to the HTTP client instead of the path check.
    ASSERT_TRUE(QDir(dir.path()).mkpath("darbs") && QDir(dir.path()).mkpath("http_arpus"));
    QImage i(4, 3, QImage::Format_RGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(dir.file("http_arpus/z.png"), "PNG"));
    const QString saite = QUrl::fromLocalFile(dir.file("http_arpus/z.png")).toString();
    const QString f = gramata("darbs/g.xlsx", {"ARTIKULS", "IMAGE_LINK"}, {{"N1", saite}});
    QStringList zinas;
    ApmainasZinas z;
    // Collects the text of each reported error; the second argument is not needed here.
    z.kluda = [&](const QString& kluda, const QString&) { zinas << kluda; };
    const ApmainasRezultats r =
        ImportetPrecesPecArtikula(c(), d.FirmasDati(), d.LietotajaDati(), lasit(f), f, http, z);
    // The row counts as saved although its picture failed: a refused address costs the picture,
    // not the goods.
    EXPECT_EQ(r.saglabatas, 1);
    EXPECT_TRUE(db::scalarValue(c(), "SELECT BILDE FROM N_KLPREC WHERE ARTIKULS = 'N1'").isNull())
        << "the picture outside the workbook's folder was read into the goods";
    // The size is asserted first because zinas[0] on an empty list would be out of range.
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith("Adrese nav http vai https")) << zinas[0].toStdString();
}

// The comment file: lines in either encoding and with any line end; no comment at all, a zero byte
// or bytes its encoding cannot hold refuse it; the clerk is told what was read.
TEST_F(PrecesImportuFaili, CommentFilesOfTheirFormatOnly) {
    // The input mixes a lone CR, a lone LF and CR LF. The blank line between B2 and C3 stays as an
    // empty entry, so positions in the list still match the lines of the file; the blank one at
    // the end is dropped.
    EXPECT_EQ(WebKomentaruRindas("A1|a\rB2|b\n\nC3|c\r\n\r\n", "k.csv"),
              QStringList({"A1|a", "B2|b", "", "C3|c"}));
    // Little-endian UTF-16 with its byte order mark: the pair 01 01 is U+0101, ā. The length 10 is
    // given because the zero bytes would end a plain C string early. The literal is split after
    // \xFE because the A would otherwise be taken as another hex digit of the escape.
    EXPECT_EQ(WebKomentaruRindas(QByteArray("\xFF\xFE"
                                            "A\0|\0\x01\x01\n\0",
                                            10),
                                 "k.csv"),
              QStringList{"A|ā"});
    // In turn: text without any separator, a zero byte within the 6 given bytes, and a UTF-8 mark
    // followed by text ending in C4, a lead byte whose second byte is absent.
    for (const QByteArray& slikts : {QByteArray("tikai teksts\nbez atdalītāja\n"), QByteArray("A1|a\0b", 6),
                                     QByteArray("\xEF\xBB\xBF"
                                                "A1|\xC4",
                                                7)}) {
        try {
            WebKomentaruRindas(slikts, "k.csv");
            ADD_FAILURE() << slikts.toStdString();
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(),
                      "Failā k.csv: tas nav komentāru CSV (artikuls|komentārs) formāta fails. Nekas nav "
                      "ielasīts; izlabojiet failu un lasiet to vēlreiz.");
        }
    }
    // No k.csv was written: the message is built from the path and the two numbers alone, and
    // shows the name without its folder.
    EXPECT_EQ(WebKomentaruZina(dir.file("k.csv"), 3, 2),
              "No faila k.csv nolasītas 3 rindas, komentārs mainīts 2 precēm.");
}

} // namespace
