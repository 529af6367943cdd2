/*
 * Checks that a report layout survives being saved as XML and loaded again, and that bad files are
 * refused. A report built in code is written, loaded back, and both are run on equal rows with a
 * fixed clock, so that their page dumps can be compared line by line. Further tests place labels
 * on a sheet, parse expressions and decode bar-code font text.
 */
#include "platform/report/Layout.h"
#include "platform/core/Ean.h"
#include "platform/core/Error.h"
#include "platform/report/Expression.h"
#include "platform/report/ModelFile.h"
#include "platform/report/Render.h"
#include "tests/platform/report/ReportTestUtil.h"
#include "tests/testlib/Golden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rep;

namespace {

// Every band kind a layout holds, every element kind, a group with a sum reset after it, a count,
// a sum of an expression and an expression of each form.
std::unique_ptr<Report> everyPart() {
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("Pārdošana");
    r->page = PageSetup::custom(100, 150);
    r->page.leftMm = 5;
    r->printIfEmpty = true;
    r->lastPageFooter = true;
    Band* ph = r->addBand(BandKind::PageHeader, QStringLiteral("Galva"), 8);
    ph->addSysData(QStringLiteral("Lapa"), 60, 1, 30, 4, SysDataKind::PageNumber, QStringLiteral("Lapa "));
    Band* title = r->addBand(BandKind::Title, QStringLiteral("Virsraksts"), 12);
    Element* l =
        title->addLabel(QStringLiteral("Nosaukums"), 0, 0, 90, 6, QStringLiteral("Pārdošanas \"atskaite\""));
    l->font = defaultFont(14, true);
    l->font.setItalic(true);
    l->align = Qt::AlignHCenter | Qt::AlignVCenter;
    QImage logo(4, 3, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    title->addImage(QStringLiteral("Logo"), 0, 6, 8, 6, logo);
    title->addShape(QStringLiteral("Linija"), 0, 11.5, 90, 0, ShapeKind::HLine)->penStyle = Qt::DashLine;
    title->addChild(QStringLiteral("ZemVirsraksta"), 4)
        ->addSysData(QStringLiteral("Datums"), 0, 0, 40, 4, SysDataKind::Date);
    Band* ch = r->addBand(BandKind::ColumnHeader, QStringLiteral("Kolonnas"), 5);
    ch->frame.bottom = true;
    ch->addLabel(QStringLiteral("KolNos"), 0, 0, 40, 4, QStringLiteral("Prece"));
    Group* g = r->addGroup(QStringLiteral("Grupa"), QStringList{QStringLiteral("GRUPA")}, 5, 5);
    g->header()->addField(QStringLiteral("GrupasNos"), 0, 0, 40, 4, QStringLiteral("GRUPA"));
    Sum* grupasSumma = r->addSum(QStringLiteral("GrupasSumma"), QStringLiteral("SUMMA"), g);
    g->footer()->addSum(QStringLiteral("GrSum"), 50, 0, 30, 4, grupasSumma, QStringLiteral("0.00"));
    auto expr = [&](Band* b, const char* name, double top, const char* text, const char* mask = "") {
        Element* e = b->addExpression(QString::fromUtf8(name), 40, top, 40, 4, {}, QString::fromUtf8(mask));
        // Parsing needs the report because a group named in a formula, as in COUNT(Grupa), must
        // already exist there; an unknown group is an error. The group is therefore added before
        // the first call.
        const Expression x = Expression::parse(QString::fromUtf8(text), *r);
        e->expression = x.hook(*r);
        // The hook computes the value, while the formula is the text that goes into the file. With
        // an expression but no formula, layoutXml throws, so the two must be set together.
        e->formula = QString::fromUtf8(text);
        return e;
    };
    expr(g->footer(), "GrSkaits", 0, "COUNT(Grupa)");
    Band* d = r->addBand(BandKind::Detail, QStringLiteral("Rinda"), 5);
    d->addField(QStringLiteral("Nos"), 0, 0, 40, 4, QStringLiteral("NOS"))->stretch = true;
    expr(d, "Vertiba", 0, "DAUDZ * SUMMA / 2 - -1", "0.000");
    expr(d, "Teksts", 4, "NOS + ' (' + GRUPA + ')'");
    expr(d, "Iekavas", 8, "(DAUDZ + 1) * 2");
    expr(d, "Tekosa", 12, "SUM(SUMMA, Grupa) + SUM(DAUDZ)", "0.00");
    d->addEan13(QStringLiteral("Svitri"), 0, 4, 30, 10)->field = QStringLiteral("EAN");
    d->addQr(QStringLiteral("Qr"), 80, 0, 10)->caption = QStringLiteral("https://example.lv");
    Band* s = r->addBand(BandKind::Summary, QStringLiteral("Kopsumma"), 6);
    // The sum starts with an empty hook and gets its value function and its saved text afterwards.
    // Both must come from the same expression, or the loaded report would add up something else.
    Sum* visa = r->addSum(QStringLiteral("Visa"), Hook<double()>{}, nullptr);
    visa->valueOf = Expression::parse(QStringLiteral("DAUDZ*SUMMA"), *r).number(*r);
    visa->formula = QStringLiteral("DAUDZ*SUMMA");
    s->addSum(QStringLiteral("VisaSumma"), 50, 0, 30, 4, visa, QStringLiteral("0.00"));
    s->addSum(QStringLiteral("Skaits"), 10, 0, 20, 4, r->addCount(QStringLiteral("Rindas")));
    Band* pf = r->addBand(BandKind::PageFooter, QStringLiteral("Kaja"), 5);
    pf->addSysData(QStringLiteral("Drukats"), 0, 0, 50, 4, SysDataKind::DateTime, QStringLiteral("Drukāts "));
    return r;
}

// Rebuilds the sales rows with an EAN column that gives the rows different codes in turn: font
// text, plain digits, font text with a wrong check digit, text that is no code, and nothing. Only
// the first two can be drawn as bars.
void fillWithEan(MemRows& rows) {
    reptest::fillSales(rows);
    MemRows withEan(QStringList{"GRUPA", "NOS", "DAUDZ", "SUMMA", "EAN"});
    rows.first();
    const QString ean = QStringLiteral("!9AB23E-bcdefh!"); // 5901234123457 as bar-code font text
    QStringList eans = {ean, QStringLiteral("5901234123457"), QStringLiteral("!9AB23E-bcdefi!"),
                        QStringLiteral("nav kods"), QString()};
    int i = 0;
    // The body runs before the first next(), so there must be at least one row and the cursor must
    // stand on it. Past the end of the list, eans.value() gives an empty string.
    do {
        withEan.append({rows.value("GRUPA"), rows.value("NOS"), rows.value("DAUDZ"), rows.value("SUMMA"),
                        eans.value(i++)});
    } while (rows.next());
    rows = std::move(withEan);
}

QString run(Report& r, Rows& rows) {
    r.rows = &rows;
    // The layout prints the date and time, so with the real clock two runs could differ. The fixed
    // one leaves only true differences in the dumps.
    r.clock = [] { return reptest::fixedNow(); };
    return dump(r.prepare());
}

} // namespace

TEST(ReportLayout, SavedLoadedAndSavedAgainGivesTheSameBytesAndTheSamePages) {
    std::unique_ptr<Report> built = everyPart();
    built->labels.firstLabel = 0;
    const QByteArray xml = layoutXml(*built);
    std::unique_ptr<Report> loaded = loadLayoutXml(xml, QStringLiteral("x.qr2"));
    // Equal bytes show that loading lost nothing that was written. The page comparison below also
    // catches what the built report does but the file leaves out.
    EXPECT_EQ(layoutXml(*loaded), xml);

    MemRows a, b;
    fillWithEan(a);
    fillWithEan(b);
    const QString fromCode = run(*built, a);
    EXPECT_EQ(testlib::lineDiff(fromCode, run(*loaded, b)).toStdString(), "");
    // the expressions of each form, the group's reset and the bars where a code decodes
    EXPECT_TRUE(fromCode.contains("Vertiba \"2.500\"")); // 2*1.5/2 - -1
    EXPECT_TRUE(fromCode.contains("Teksts \"Ābols (A)\""));
    EXPECT_TRUE(fromCode.contains("Iekavas \"6\""));
    // The sum by group has been reset, so it holds only B's 10, while SUM(DAUDZ) has no group and
    // still carries the quantities of all three rows so far.
    EXPECT_TRUE(fromCode.contains("Tekosa \"16.00\"")); // B: 10 + 2+1+3
    EXPECT_TRUE(fromCode.contains("GrSkaits \"2\""));
    EXPECT_TRUE(fromCode.contains("GrSum \"3.75\""));
    EXPECT_TRUE(fromCode.contains("VisaSumma \"39.58\""));
    EXPECT_EQ(fromCode.count("Svitri [ean13 5901234123457]"), 2);
    EXPECT_EQ(fromCode.count("[ean13"), 2); // wrong check digit, no code, empty: no bars

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Etiķetes.Qr2"));
    saveLayout(*loaded, path);
    EXPECT_TRUE(isLayoutFile(path));
    EXPECT_EQ(layoutXml(*loadLayout(path)), xml);
}

TEST(ReportLayout, LabelSheetPlacesTheDetailInColumnsAfterTheFirstOffset) {
    Report r;
    // With 5 mm margins the sheet has 90 by 70 mm to fill. Rows are 21 mm apart, and a fourth one
    // at 68 would end at 88, past the limit of 75, so a page holds three rows of three labels.
    r.page = PageSetup::custom(100, 80);
    r.page.leftMm = r.page.topMm = r.page.rightMm = r.page.bottomMm = 5;
    r.labels.columns = 3;
    r.labels.spacingMm = 2;
    r.labels.rowSpacingMm = 1;
    // Counted from zero, place 5 is the third column of the second row: 5 / 3 = 1 row down and 5 %
    // 3 = 2 columns across.
    r.labels.firstLabel = 5; // the first row and two labels of the second already used
    Band* d = r.addBand(BandKind::Detail, QStringLiteral("Uzlime"), 20);
    d->addField(QStringLiteral("Nos"), 1, 1, 28, 5, QStringLiteral("NOS"));
    d->frame.left = true;
    r.addBand(BandKind::Summary, QStringLiteral("Beigas"), 3)
        ->addLabel(QStringLiteral("B"), 0, 0, 10, 3, "*");
    MemRows rows;
    reptest::fillSales(rows);
    const std::unique_ptr<Report> back = loadLayoutXml(layoutXml(r), QStringLiteral("u.qr2"));
    EXPECT_EQ(layoutXml(*back), layoutXml(r));
    const QString fromCode = run(r, rows);
    EXPECT_EQ(testlib::lineDiff(fromCode, run(*back, rows)).toStdString(), "");
    // width (90 - 2*2) / 3 = 28.67: labels at x 5, 35.7, 66.3; rows at y 5, 26, 47, 68 (20 + 1 apart)
    const Document doc = r.prepare();
    std::vector<QPointF> at;
    std::vector<int> pages;
    for (size_t p = 0; p < doc.pages.size(); ++p)
        for (const PlacedBand& b : doc.pages[p].bands)
            for (const Item& it : b.items)
                if (it.element == QLatin1String("Nos")) {
                    at.push_back(it.mm.topLeft());
                    pages.push_back(int(p));
                }
    ASSERT_EQ(at.size(), 5u);
    const double w = (90 - 4) / 3.0;
    // Each point is the label's corner plus the field's own 1 mm offset. The first is x 5 + 2 * (w
    // + 2) + 1 and y 5 + 21 + 1 = 27. Places 6 to 8 fill the third row, and the fifth label opens
    // the next page at 6, 6.
    const std::vector<QPointF> want = {
        {6 + 2 * (w + 2), 27}, {6, 48}, {6 + w + 2, 48}, {6 + 2 * (w + 2), 48}, {6, 6}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(at[i].x(), want[i].x(), 1e-6) << i;
        EXPECT_NEAR(at[i].y(), want[i].y(), 1e-6) << i;
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 0, 0, 0, 1})); // the fourth row would pass the page's end
    EXPECT_TRUE(fromCode.contains("Beigas"));

    // a sheet used beyond its first page: the labels start where the used places end, on the page
    // they fall on, never past a page's end
    r.labels.firstLabel = 2 * 3 * 3 + 1; // the three rows of two pages and one label more
    const Document used = r.prepare();
    ASSERT_EQ(used.pages.size(), 3u);
    ASSERT_FALSE(used.pages[2].bands.empty());
    const Item& first = used.pages[2].bands.front().items.front();
    EXPECT_NEAR(first.mm.left(), 6 + w + 2, 1e-6);
    EXPECT_NEAR(first.mm.top(), 5 + 1, 1e-6);
}

TEST(ReportLayout, FilesThatAreNoLayoutOrHoldTooMuchAreRefusedNamingTheFile) {
    const QByteArray good = layoutXml(*everyPart());
    // Returns the text of the refusal, or a marker if the file loads. The marker holds none of the
    // expected texts, so a replacement below that finds nothing to replace leaves the file valid
    // and fails its check.
    auto refused = [](const QByteArray& xml) {
        try {
            loadLayoutXml(xml, QStringLiteral("C:/x/Cenas.QR2"));
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains("C:/x/Cenas.QR2")) << e.message().toStdString();
            return e.message();
        }
        return QStringLiteral("(loaded)");
    };
    QByteArray newer = good;
    newer.replace("version=\"1\"", "version=\"2\"");
    EXPECT_TRUE(refused(newer).contains("versija 2")) << refused(newer).toStdString();
    QByteArray unknown = good;
    unknown.replace("kind=\"Qr\"", "kind=\"Script\"");
    EXPECT_TRUE(refused(unknown).contains("nezināms elementa veids \"Script\""));
    QByteArray fn = good;
    fn.replace("(DAUDZ + 1) * 2", "ROUND(DAUDZ)");
    EXPECT_TRUE(refused(fn).contains("funkcijas \"ROUND\" nav"));
    QByteArray sql = good;
    sql.replace("<page ", "<query sql=\"DELETE FROM N_KLPREC\"/><page ");
    EXPECT_TRUE(refused(sql).contains("lieks elements \"query\""));
    // Element names are compared without regard to case, so teksts clashes with Teksts in the same
    // band.
    QByteArray twice = good;
    twice.replace("name=\"Iekavas\"", "name=\"teksts\"");
    EXPECT_TRUE(refused(twice).contains("divi elementi"));
    QByteArray group = good;
    group.replace("SUM(SUMMA, Grupa)", "SUM(SUMMA, Nav)");
    EXPECT_TRUE(refused(group).contains("nav grupas \"Nav\""));
    EXPECT_TRUE(
        refused("<layout format=\"zovade-report-model\" version=\"1\"/>").contains("nav izkārtojuma"));
    EXPECT_TRUE(refused(good.left(good.size() / 2)).contains("nevar ielādēt"));
    // a measure is a finite number within ten metres, named with its line
    const qsizetype left = good.indexOf(" left=\"", good.indexOf("<element"));
    ASSERT_GT(left, 0);
    const qsizetype end = good.indexOf('"', left + 7);
    // The limit is 10000 mm, which 10001 just passes. NaN and inf are refused although number
    // parsers often accept them, and so are a decimal comma and an empty value.
    for (const char* v : {"1e308", "-1e308", "10001", "NaN", "inf", "12,5", ""}) {
        QByteArray bad = good;
        bad.replace(left + 7, end - left - 7, v);
        const QString m = refused(bad);
        EXPECT_TRUE(m.contains("\"left\"") && m.contains(". rinda)")) << v << ": " << m.toStdString();
    }

    // what a layout cannot hold is not saved as if it were not there
    Report r;
    r.addBand(BandKind::Detail, QStringLiteral("D"), 5)->beforePrint = [] { return true; };
    EXPECT_THROW(layoutXml(r), core::Error);
    Report e;
    e.addBand(BandKind::Detail, QStringLiteral("D"), 5)->addExpression("X", 0, 0, 5, 5, [] {
        return QVariant(1);
    });
    EXPECT_THROW(layoutXml(e), core::Error);
}

TEST(ReportLayout, ExpressionsParseOnlyTheirOwnForms) {
    Report r;
    r.addGroup(QStringLiteral("G"), QStringList{QStringLiteral("GRUPA")});
    MemRows rows;
    reptest::fillSales(rows);
    rows.first();
    struct Case {
        const char* text;
        // An empty QVariant stands for no result: the expression may give an empty value or throw,
        // and both pass. In the other cases an error fails the test.
        QVariant want;
    };
    // The first row has DAUDZ 2 and SUMMA 1.5, so their product is 3, whatever the case of the
    // names. A doubled quote inside a text stands for one quote, and a field that the rows lack
    // counts as zero here.
    const Case ok[] = {{"1 + 2 * 3", 7.0},     {"(1 + 2) * 3", 9.0},   {"10 / 4 - 1", 1.5},
                       {"-DAUDZ", -2.0},       {"daudz * summa", 3.0}, {"'a''b' + NOS", QString("a'bĀbols")},
                       {"NAV_LAUKA + 1", 1.0}, {"1 / 0", QVariant()},  {"2,5 * 2", QVariant()}};
    for (const Case& c : ok) {
        try {
            EXPECT_EQ(Expression::parse(QString::fromUtf8(c.text), r).value(&rows), c.want) << c.text;
        } catch (const core::Error& e) {
            EXPECT_EQ(c.want, QVariant()) << c.text << ": " << e.message().toStdString();
        }
    }
    for (const char* bad : {"1 +", "(1", "'x", "SUM(DAUDZ, X)", "DAUDZ DAUDZ", "1 ; 2", "UPPER(NOS)", "a.b"})
        EXPECT_THROW(Expression::parse(QString::fromUtf8(bad), r), core::Error) << bad;
}

TEST(ReportLayout, BarCodeFontTextDecodesToItsCode) {
    struct Case {
        const char* text;
        const char* digits;
    };
    // In the first text 9 is the second digit, AB23E stands for 0, 1, 2, 3, 4 and bcdefh for 1, 2,
    // 3, 4, 5, 7. The leading 5 has no character of its own; it follows from which of the five
    // places hold letters. Among the refused texts are ones with a missing !, with K, which is
    // past J for 9, and with the hyphen one place early.
    const Case cases[] = {
        {"!9AB23E-bcdefh!", "5901234123457"},
        {"!0123456-789012!", ""}, // set A only: leading 0, bad check
        {"!9AB23E-bcdefi!", ""},
        {"!9AB23E-bcdefh", ""},
        {"9AB23E-bcdefh!", ""},
        {"!9AB23K-bcdefh!", ""},
        {"!9AB23-bcdefhh!", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ean13FromBarFont(QString::fromUtf8(c.text)).toStdString(), std::string(c.digits))
            << c.text;
    // every leading digit's parity comes back
    for (const char* code : {"0012345678905", "5901234123457", "9780201379624", "4006381333931"}) {
        const QString digits = QString::fromLatin1(code);
        // Row n tells how the third to seventh digits are written when the leading digit is n: A
        // keeps the digit, B turns it into a letter, with A for 0. For 9780201379624 row 9 is
        // BBABA, so 8, 0, 2, 0, 1 become IA2A1 and the whole text is !7IA2A1-dhjgce!
        static const char* const parity[] = {"AAAAA", "ABABB", "ABBAB", "ABBBA", "BAABB",
                                             "BBAAB", "BBBAA", "BABAB", "BABBA", "BBABA"};
        QString font = QStringLiteral("!") + digits[1];
        for (int i = 0; i < 5; ++i)
            font += parity[digits[0].digitValue()][i] == 'A' ? digits[2 + i]
                                                             : QChar('A' + digits[2 + i].digitValue());
        font += QLatin1Char('-');
        for (int i = 7; i < 13; ++i)
            font += QChar('a' + digits[i].digitValue());
        font += QLatin1Char('!');
        EXPECT_EQ(core::ean13FromBarFont(font), digits) << code;
        EXPECT_EQ(ean13Digits(font), digits) << code;
    }
}
