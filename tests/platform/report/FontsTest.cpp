#include "ReportTestUtil.h"

#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "tests/testlib/TempDir.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace rep;

namespace {

// A form whose band heights follow its letter widths: long texts in the families the forms name,
// wrapped in narrow slots, and one text shrunk to fit.
Document fontsForm() {
    MemRows rows;
    rows.setFields({QStringLiteral("NOS")});
    rows.append({QStringLiteral("Ķīmiskā tīrītava Ņ. Ļūļa")});
    Report r;
    r.rows = &rows;
    r.clock = reptest::fixedNow;
    Band* det = r.addBand(BandKind::Detail, QStringLiteral("det"), 5);
    double top = 0;
    for (const char* family :
         {"Courier New", "Arial", "Times New Roman", "Tahoma", "MS Sans Serif", "DejaVu Sans"}) {
        Element* e =
            det->addLabel(QString::fromLatin1(family), 0, top, 41, 5,
                          QStringLiteral("Pavadzīme Nr. 12 — preču saņēmējs Jānis Ķēniņš, Ļeņingrada, "
                                         "Жёлтый грузовик 0123456789"));
        e->font = QFont(QString::fromLatin1(family), 9);
        e->stretch = true;
        top += 6;
    }
    Element* shrunk = det->addField(QStringLiteral("nos"), 50, 0, 30, 5, QStringLiteral("NOS"));
    shrunk->font = QFont(QStringLiteral("Courier New"), 10);
    return r.prepare();
}

QString pdfFonts(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished(30000);
    QStringList names;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) { // two heading lines
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() < 6) continue;
        // name without its subset tag, and whether it is embedded
        names << cols.first().section(QLatin1Char('+'), -1) + QLatin1Char(' ') + cols.at(cols.size() - 5);
    }
    names.sort();
    return names.join(QLatin1Char('\n'));
}

// Writes the form's dump and its PDF's fonts into the folder given; run as its own process, so that
// fontconfig can be given another configuration before Qt reads it.
void writeFontsForm(const QString& dir) {
    QFile f(dir + QStringLiteral("/form.dump"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const Document d = fontsForm();
    f.write(dump(d).toUtf8());
    f.close();
    writePdf(d, dir + QStringLiteral("/form.pdf"));
    QFile fonts(dir + QStringLiteral("/fonts.txt"));
    ASSERT_TRUE(fonts.open(QIODevice::WriteOnly));
    fonts.write(pdfFonts(dir + QStringLiteral("/form.pdf")).toUtf8());
}

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll())
                                       : QStringLiteral("<%1 nav>").arg(path);
}

// The family whose glyph draws a letter.
QString drawingFamily(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

} // namespace

TEST(ReportFonts, NamedFamiliesDrawWithTheirInstalledFonts) {
    EXPECT_TRUE(missingFontFiles().isEmpty()) << missingFontFiles().join(QLatin1Char(' ')).toStdString();
    const struct {
        const char* named;
        const char* drawn;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Tahoma", "Tahoma"},
        {"MS Sans Serif", "Tahoma"},
        {"Microsoft Sans Serif", "Tahoma"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"Wingdings", "DejaVu Sans"}, // a family outside the list never goes to fontconfig
    };
    for (const auto& c : cases) {
        for (const bool bold : {false, true}) {
            QFont f(QString::fromLatin1(c.named), 10);
            f.setBold(bold);
            EXPECT_EQ(drawingFamily(textFont(f), QStringLiteral("Summa")), QString::fromLatin1(c.drawn))
                << c.named << (bold ? " bold" : "");
        }
    }
    // Wine's Tahoma lacks ķ, ļ, ņ: they come from the listed fallback, not from fontconfig's choice.
    EXPECT_EQ(drawingFamily(textFont(QFont(QStringLiteral("Tahoma"), 10)), QStringLiteral("ķ")),
              QStringLiteral("Liberation Sans"));
    // Courier New keeps its fixed pitch of 0.6 em.
    const QFontMetricsF fm(textFont(QFont(QStringLiteral("Courier New"), 10)));
    EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QStringLiteral("iiiii")),
                     fm.horizontalAdvance(QStringLiteral("WWWWW")));
}

// Another monospaced font beside the installed ones, and fontconfig told about it alone, changes
// neither the layout nor the fonts a PDF embeds.
TEST(ReportFonts, SameLayoutAndPdfFontsWhateverFontconfigOffers) {
    testlib::TempDir tmp;
    const QString mine = tmp.file(QStringLiteral("mine")), other = tmp.file(QStringLiteral("other")),
                  fonts = tmp.file(QStringLiteral("fonts"));
    ASSERT_TRUE(QDir().mkpath(mine) && QDir().mkpath(other) && QDir().mkpath(fonts));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"),
                            fonts + QStringLiteral("/Mono.ttf")));
    QFile conf(tmp.file(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                   .arg(fonts, tmp.file(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();

    const auto run = [&](const QString& dir, bool foreign) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZOVADE_FONTS_OUT"), dir);
        if (foreign) env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ReportFontsChild.DISABLED_WritesForm")});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    };
    run(mine, false);
    run(other, true);
    // The foreign configuration really answers Courier New with its own font.
    EXPECT_EQ(readAll(other + QStringLiteral("/substitute.txt")), QStringLiteral("DejaVu Sans Mono"));

    EXPECT_EQ(readAll(mine + QStringLiteral("/form.dump")), readAll(other + QStringLiteral("/form.dump")));
    const QString embedded = readAll(mine + QStringLiteral("/fonts.txt"));
    EXPECT_EQ(embedded, readAll(other + QStringLiteral("/fonts.txt")));
    for (const char* name : {"LiberationMono", "LiberationSans", "LiberationSerif", "Tahoma", "DejaVuSans"})
        EXPECT_TRUE(embedded.contains(QString::fromLatin1(name))) << name << "\n" << embedded.toStdString();
    EXPECT_FALSE(embedded.contains(QStringLiteral(" no"))) << "every font embedded:\n"
                                                           << embedded.toStdString();
}

// Started by the test above in a process of its own.
TEST(ReportFontsChild, DISABLED_WritesForm) {
    const QString dir = qEnvironmentVariable("ZOVADE_FONTS_OUT");
    ASSERT_FALSE(dir.isEmpty());
    // what fontconfig alone gives for the name, before the installed fonts are registered
    QFile sub(dir + QStringLiteral("/substitute.txt"));
    ASSERT_TRUE(sub.open(QIODevice::WriteOnly));
    sub.write(QFontInfo(QFont(QStringLiteral("Courier New"))).family().toUtf8());
    sub.close();
    writeFontsForm(dir);
}

// The fonts PDF output draws with measure every text as the installed ones do, so that the places
// laid out on the measuring device hold on the page; letters a family lacks still come from its
// listed fallback.
TEST(ReportFonts, PdfFontsMeasureAsTheInstalledOnes) {
    QBuffer out;
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    QPdfWriter pdf(&out);
    pdf.setResolution(600);
    const QString text = QStringLiteral("Pavadzīme Nr. 12 — Ķēniņš, Ļeņingrada; Жёлтый 0123456789 AVAWTo fi");
    for (const char* named :
         {"Arial", "Courier New", "Times New Roman", "Tahoma", "DejaVu Sans", "Wingdings"}) {
        for (const int style : {0, 1, 2}) {
            QFont f(QString::fromLatin1(named));
            f.setBold(style == 1);
            f.setItalic(style == 2);
            for (const int px : {38, 67, 100}) {
                f.setPixelSize(px);
                const QFont installed = textFont(f), print = printFont(installed);
                EXPECT_NE(print.families(), installed.families()) << named << " has no PDF copy";
                const QFontMetricsF a(installed, &pdf), b(print, &pdf);
                EXPECT_EQ(b.horizontalAdvance(text), a.horizontalAdvance(text))
                    << named << ' ' << style << ' ' << px;
                EXPECT_EQ(b.ascent(), a.ascent()) << named;
                EXPECT_EQ(b.height(), a.height()) << named;
            }
        }
    }
    const QFont tahoma = printFont(textFont(QFont(QStringLiteral("Tahoma"), 10)));
    EXPECT_EQ(drawingFamily(tahoma, QStringLiteral("ķ")),
              drawingFamily(printFont(textFont(QFont(QStringLiteral("Arial"), 10))), QStringLiteral("ķ")));
    EXPECT_NE(drawingFamily(tahoma, QStringLiteral("ķ")), drawingFamily(tahoma, QStringLiteral("k")));
}

// The PDF copy of every installed face gives each character the glyph the face itself gives, in
// every plane a face covers: the PDF's text map and its glyphs follow from these.
TEST(ReportFonts, PdfCopiesMapEveryCharacterAsTheInstalledFaces) {
    QString teksts;
    for (char32_t c = 1; c < 0x30000; ++c)
        if (c < 0xD800 || c > 0xDFFF) teksts += QString::fromUcs4(&c, 1);
    for (const char* named : {"Arial", "Courier New", "Times New Roman", "Tahoma", "DejaVu Sans"}) {
        for (const int style : {0, 1, 2, 3}) {
            QFont f(QString::fromLatin1(named));
            f.setBold(style & 1);
            f.setItalic(style & 2);
            f.setPixelSize(50);
            const QRawFont installed = QRawFont::fromFont(textFont(f)),
                           print = QRawFont::fromFont(printFont(textFont(f)));
            ASSERT_TRUE(installed.isValid() && print.isValid()) << named;
            EXPECT_NE(print.familyName(), installed.familyName()) << named << " has no PDF copy";
            const QList<quint32> a = installed.glyphIndexesForString(teksts),
                                 b = print.glyphIndexesForString(teksts);
            ASSERT_EQ(a.size(), b.size());
            int differ = 0;
            for (qsizetype i = 0; i < a.size(); ++i)
                differ += a[i] != b[i];
            EXPECT_EQ(differ, 0) << named << ' ' << style;
            EXPECT_GT(std::count_if(a.begin(), a.end(), [](quint32 g) { return g != 0; }), 500) << named;
        }
    }
}

namespace {

// Name id -> the texts its records carry (as characters), of an sfnt name table.
std::multimap<int, QString> nameRecords(const QByteArray& name) {
    auto be16 = [&](qsizetype at) { return (uchar(name[at]) << 8) | uchar(name[at + 1]); };
    std::multimap<int, QString> out;
    const int count = be16(2), storage = be16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * qsizetype(i);
        const int platform = be16(at), id = be16(at + 6), length = be16(at + 8), offset = be16(at + 10);
        const QByteArray bytes = name.mid(storage + offset, length);
        QString text;
        if (platform == 0 || platform == 3) {
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                text += QChar((uchar(bytes[k]) << 8) | uchar(bytes[k + 1]));
        } else {
            text = QString::fromLatin1(bytes);
        }
        out.emplace(id, text);
    }
    return out;
}

} // namespace

// Every PDF file embeds the name table of each face it draws with: the PDF copy carries each notice
// (copyright, licence, trademark) once, not once a platform, and keeps every name a face is found by.
TEST(ReportFonts, PdfCopiesCarryEachNoticeOnce) {
    for (const char* named : {"DejaVu Sans", "Arial", "Tahoma"}) {
        for (const bool bold : {false, true}) {
            QFont f(QString::fromLatin1(named));
            f.setBold(bold);
            f.setPixelSize(50);
            const QByteArray own = QRawFont::fromFont(textFont(f)).fontTable("name"),
                             print = QRawFont::fromFont(printFont(textFont(f))).fontTable("name");
            ASSERT_FALSE(own.isEmpty() || print.isEmpty()) << named;
            const std::multimap<int, QString> a = nameRecords(own), b = nameRecords(print);
            for (const auto& rec : a) {
                const int id = rec.first;
                const QString& text = rec.second;
                if (id == 1 || id == 16) continue; // the family the copy is registered under
                const auto [from, to] = b.equal_range(id);
                EXPECT_TRUE(std::any_of(from, to, [&](const auto& r) { return r.second == text; }))
                    << named << " lost name " << id;
                // the names a face is looked up by keep each of their records
                if ((id >= 2 && id <= 6) || id == 17)
                    EXPECT_EQ(b.count(id), a.count(id)) << named << ' ' << id;
            }
            for (const int notice : {0, 7, 13, 14}) {
                std::set<QString> texts;
                for (auto [from, to] = b.equal_range(notice); from != to; ++from)
                    texts.insert(from->second);
                EXPECT_EQ(size_t(b.count(notice)), texts.size())
                    << named << " holds notice " << notice << " twice";
            }
        }
    }
    // the DejaVu faces' licence text, 4.7 KB as a Mac record and 9.5 KB as a Windows one, is there once
    const QByteArray dejavu =
        QRawFont::fromFont(printFont(textFont(QFont(QStringLiteral("DejaVu Sans"), 10)))).fontTable("name");
    EXPECT_LT(dejavu.size(), 7000);
    EXPECT_EQ(nameRecords(dejavu).count(13), 1u);
}
