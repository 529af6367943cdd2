/*
 * Checks how TFWord fills the placeholders of .docx templates, from whole documents down to single
 * strings. Where a document is expected, a test builds a template from para() and row(), passes it
 * to MakeDOC with data, then reads the finished parts back through unzipP() and plainText() and
 * compares the visible text. PlaceholderGrammar works on strings alone and calls the replacing
 * methods directly. The fixture swaps the routine that opens a finished document for one that
 * records its path in a shared list, so a test can tell whether a document was opened. Messages
 * collected by the base fixture are compared too.
 */
#include "tests/testlib/IzvadesFixture.h"

#include "common/output/Fword.h"
#include "common/output/Sumlat.h"
#include "platform/proc/Zip.h"
#include "tests/testlib/DocxVeidne.h"
#include "tests/testlib/ZovadeDb.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

using testlib::makeDocx;

// Each string becomes a run of its own, so a placeholder can be cut across runs, as {"<N", "R>"}
// does. Escaping the angle brackets keeps a placeholder as text instead of an XML tag.
QString para(const QStringList& runs) {
    QString s = QStringLiteral("<w:p><w:pPr><w:jc w:val=\"left\"/></w:pPr>");
    for (const QString& r : runs)
        s += QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">%1</w:t></w:r>")
                 .arg(r.toHtmlEscaped());
    return s + QStringLiteral("</w:p>");
}

// The text of a cell sits in a paragraph, so plainText() puts a line break before the "|" of the
// cell; a test that wants a row on one line removes the breaks.
QString row(const QStringList& cells) {
    QString s = QStringLiteral("<w:tr>");
    for (const QString& c : cells)
        s += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr>") + para({c}) +
             QStringLiteral("</w:tc>");
    return s + QStringLiteral("</w:tr>");
}

QString unzipP(const QString& zip, const QString& part) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, part});
    EXPECT_TRUE(p.waitForFinished());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The visible text: tags dropped, entities decoded, paragraphs and rows on lines of their own.
QString plainText(QString xml) {
    // Ends of paragraphs and cells become marks before the tags go, as nothing would show them
    // afterwards.
    xml.replace(QRegularExpression(QStringLiteral("</w:p>|<w:br/>")), QStringLiteral("\n"));
    xml.replace(QStringLiteral("</w:tc>"), QStringLiteral("|"));
    xml.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Entities are decoded after the tags are removed, otherwise a "<NR>" that belongs to a value
    // would be deleted as a tag. The ampersand comes last, so that an escaped entity in the text
    // is not decoded twice.
    xml.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    xml.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    xml.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return xml;
}

// Values stand in the order of lauki. The amounts add up to 1.5 + 2.25 + 10 = 13.75. The first two
// rows share a group and the third starts another; the third name looks like placeholders, to show
// that an inserted value is not expanded.
FWordDati rekinaDati() {
    FWordDati d;
    d.lauki = QStringList{"NR", "DATUMS", "NOS", "SUMMA", "GRUPA", "FIRMA", "ADRESE"};
    const QDate dat(2024, 3, 5);
    d.rindas = {
        {"R-17", dat, QStringLiteral("Ābols"), 1.5, QStringLiteral("Augļi"), "SIA Zovade",
         QStringLiteral("Rīga, centrs")},
        {"R-17", dat, "Bumbieris", 2.25, QStringLiteral("Augļi"), "SIA Zovade",
         QStringLiteral("Rīga, centrs")},
        {"R-17", dat, "Trick <NR> SUM<SUMMA>", 10.0, QStringLiteral("Dārzeņi"), "SIA Zovade",
         QStringLiteral("Rīga, centrs")},
    };
    return d;
}

// A function-local static, because the opener is a plain function pointer and cannot carry a
// reference to the fixture.
QStringList& atvertie() {
    static QStringList l;
    return l;
}
bool pierakstitAtversanu(const QString& cels) {
    atvertie().append(cels);
    return true;
}

class FWordTests : public IzvadesTests {
protected:
    void SetUp() override {
        IzvadesTests::SetUp();
        // The list outlives a test, so paths left by an earlier one in the same process must go
        // first.
        atvertie().clear();
        TFWord::AtvertFailu = &pierakstitAtversanu;
    }
};

TEST_F(FWordTests, FillsBodyTablesHeadersAndFootersInOnePass) {
    const QString sablons = dir.file(QStringLiteral("rekins.docx"));
    // One template holds placeholders split between runs, nested calls, a repeated block in a
    // paragraph, a content control, and a table with heading, group, repeated and total rows. The
    // brackets of the repeated row open in its first cell and close in its last.
    const QString body =
        para({"Rēķins Nr. <N", "R> datums DatLat(<DAT", "UMS>)"}) +
        para({"Kopā: SUM<SUMMA> EUR, vārdiem: SumLat(SUM<SUMMA>,EUR)"}) +
        para({"Adrese: FST(<ADRESE>,3) Formula: FLA(FLM(2,3),4)"}) + para({"Preces: [<NOS>;]beigas"}) +
        QStringLiteral("<w:sdt><w:sdtPr/><w:sdtContent>") + para({"Kontrole <NR>"}) +
        QStringLiteral("</w:sdtContent></w:sdt>") + QStringLiteral("<w:tbl><w:tblPr/>") +
        row({"Nr", "Nosaukums", "Summa"}) + row({"GROUP<GRUPA>Grupa: <GRUPA>", "", ""}) +
        row({"[###", "<NOS>", "<SUMMA>]"}) + row({"Kopā", "", "SUM<SUMMA>"}) + QStringLiteral("</w:tbl>");
    makeDocx(sablons, body, para({"Firma <FIR", "MA>"}), para({"Dokuments <NR>"}));
    // The template's bytes are kept to check after the run that MakeDOC left the template as it
    // was.
    QFile f(sablons);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pirms = f.readAll();
    f.close();

    TFWord w;
    w.DecimalaAtdalitajs = QLatin1Char(',');
    const QString cels = w.MakeDOC(sablons, QString(), rekinaDati());
    ASSERT_FALSE(cels.isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(zinojumi().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(cels).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    // Equality with a one-element list also shows that the document was opened exactly once.
    EXPECT_EQ(atvertie(), QStringList{cels});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pirms);

    const QString doc = plainText(unzipP(cels, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(doc.contains(QStringLiteral("Rēķins Nr. R-17 datums 2024. gada 05. martā")))
        << doc.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("Kopā: 13,75 EUR, vārdiem: ") + SumLat(13.75, "EUR", QString())));
    // FST keeps the first 3 characters of "Rīga, centrs"; FLM(2,3) gives 6 and FLA adds 4, hence
    // 10.
    EXPECT_TRUE(doc.contains(QStringLiteral("Adrese: Rīg Formula: 10")));
    EXPECT_TRUE(doc.contains(QStringLiteral("Kontrole R-17")));
    // The block is written once per data row with a line break between the copies, and the text
    // after the bracket follows the last copy directly.
    EXPECT_TRUE(doc.contains(QStringLiteral("Preces: Ābols;\nBumbieris;\nTrick <NR> SUM<SUMMA>;beigas")));
    const QString rindas = QString(doc).remove(QLatin1Char('\n'));
    // The group row appears when GRUPA changes, so twice for three rows, while ### counts on
    // across the groups: 1, 2, then 3.
    EXPECT_TRUE(rindas.contains(QStringLiteral("Grupa: Augļi|||1|Ābols|1,5|2|Bumbieris|2,25|Grupa: Dārzeņi|||"
                                               "3|Trick <NR> SUM<SUMMA>|10|Kopā||13,75|")))
        << rindas.toStdString();
    EXPECT_FALSE(rindas.contains(QLatin1Char('[')));
    EXPECT_FALSE(rindas.contains(QLatin1Char(']')));
    EXPECT_FALSE(rindas.contains(QStringLiteral("GROUP")));
    EXPECT_FALSE(rindas.contains(QStringLiteral("###")));
    EXPECT_EQ(rindas.count(QStringLiteral("<")), 4); // only those that came in with a value, twice

    EXPECT_EQ(plainText(unzipP(cels, QStringLiteral("word/header1.xml"))).trimmed(),
              QStringLiteral("Firma SIA Zovade"));
    EXPECT_EQ(plainText(unzipP(cels, QStringLiteral("word/footer1.xml"))).trimmed(),
              QStringLiteral("Dokuments R-17"));
    // Untouched paragraphs keep their runs and formatting.
    EXPECT_TRUE(unzipP(cels, QStringLiteral("word/document.xml")).contains(QStringLiteral("<w:b/>")));
}

TEST_F(FWordTests, EmptyDataDropsTemplateAndGroupRows) {
    const QString sablons = dir.file(QStringLiteral("tukss.docx"));
    makeDocx(sablons,
             para({"Sākums [<NOS>] beigas"}) + QStringLiteral("<w:tbl>") + row({"GROUP<GRUPA>", "x"}) +
                 row({"[<NOS>", "<SUMMA>]"}) + row({"Kopā", "SUM<SUMMA>"}) + QStringLiteral("</w:tbl>"),
             QString(), QString());
    FWordDati d;
    d.lauki = QStringList{"NOS", "SUMMA", "GRUPA"};
    TFWord w;
    w.DecimalaAtdalitajs = QLatin1Char('.');
    const QString cels = w.MakeDOC(sablons, QString(), d);
    ASSERT_FALSE(cels.isEmpty());
    const QString doc =
        plainText(unzipP(cels, QStringLiteral("word/document.xml"))).remove(QLatin1Char('\n'));
    // The block vanishes and leaves the spaces on either side of it, the group and repeated rows
    // are dropped, and the total row stays with a sum of 0.
    EXPECT_EQ(doc, QStringLiteral("Sākums  beigasKopā|0|"));
}

TEST_F(FWordTests, RefusesOldDocAndMissingTemplatesWithAMessage) {
    const QString doc = dir.file(QStringLiteral("vecs.doc"));
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(512, '\0'));
    f.close();
    TFWord w;
    EXPECT_TRUE(w.MakeDOC(doc, QString(), rekinaDati()).isEmpty());
    ASSERT_EQ(zinojumi().size(), 1);
    EXPECT_TRUE(zinojumi()[0].contains(QStringLiteral(".doc formātā"))) << zinojumi()[0].toStdString();
    // No such file was created. Its message is read with last(), because the one from the refusal
    // above is still in the list.
    EXPECT_TRUE(w.MakeDOC(dir.file(QStringLiteral("nav.docx")), QString(), rekinaDati()).isEmpty());
    EXPECT_TRUE(zinojumi().last().startsWith(QStringLiteral("Veidnes fails nav atrasts")));
    EXPECT_TRUE(atvertie().isEmpty());
}

// One case: range picks OleAizvietot when true and AizvietotTeksta when false; both texts are
// UTF-8.
struct VietturuGadijums {
    bool range;
    const char* teksts;
    const char* gaidits;
};

TEST_F(FWordTests, PlaceholderGrammar) {
    TFWord w;
    w.DecimalaAtdalitajs = QLatin1Char('.');
    FWordDati d = rekinaDati();
    d.lauki.append(QStringLiteral("GARS"));
    for (auto& r : d.rindas)
        r.append(QString(450, QLatin1Char('g')));
    // Rows count from 0, so row 1 is Bumbieris with 2.25, and ### gives 2.
    w.UzstaditDatus(d, 1);
    // Some results are easy to misread. <nos> finds the field NOS. Division by zero gives 0.00.
    // FST cuts "Rīga, centrs" to five characters and shows the comma as a semicolon. With two
    // decimals FFL sends a tie to the even digit, so -0.125 gives -0.12, yet 2.5 with no decimals
    // gives 3 and 0.0005 with three gives 0.001. An unclosed call stays as text. The last case
    // shows how much less AizvietotTeksta does: it fills fields and works out FLA, but leaves
    // GROUP, FLM and SumLat standing.
    const VietturuGadijums gadijumi[] = {
        {true, "<nos> / <SUMMA>", "Bumbieris / 2.25"},
        {true, "FLA(FLM(2,3),4)", "10"},
        {true, "FLS(<SUMMA>,0.25)", "2"},
        {true, "FLD(5,0)", "0.00"},
        {true, "FLD(1,4)", "0.25"},
        {true, "FST(<ADRESE>,3)|FST(<ADRESE>,5)|FST(ab,5)", "Rīg|Rīga;|ab"},
        {true, "FFL(3,2)", "3.00"},
        {true, "FFL(2.675,2)", "2.68"},            // money rule on the written digits
        {true, "FFL(1234567.89,2)", "1234567.89"}, // no cent lost through single precision
        {true, "FFL(-0.125,2)|FFL(2.5,0)|FFL(0.0005,3)", "-0.12|3|0.001"},
        {true, "SumLat(<SUMMA>,)", " Divi EUR divdesmit  pieci  centi"},
        {true, "SumLat(<SUMMA>)", "0 2.25 0 "},
        {true, "SumEng(12,USD) SumRus(1,) SumSwe(1,SEK)",
         " Twelve USD  00 cents  один EUR  00 центов  Ett SEK  00 ören"},
        {true, "DatLat(<DATUMS>)", "2024. gada 05. martā"},
        {true, "### GROUP<GRUPA>x", "2 x"},
        {true, "a < b > c, FLA(1,2", "a < b > c, FLA(1,2"},
        {true, "<NOS> SUM<SUMMA>", "Bumbieris 13.75"},
        {false, "GROUP<GRUPA>|FLM(<SUMMA>,2)|FLA(<SUMMA>,1)|SumLat(<SUMMA>,)",
         "GROUPAugļi|FLM(2.25,2)|3.25|SumLat(2.25,)"},
    };
    for (const auto& g : gadijumi) {
        const QString t = QString::fromUtf8(g.teksts);
        EXPECT_EQ((g.range ? w.OleAizvietot(t) : w.AizvietotTeksta(t)).toStdString(), std::string(g.gaidits))
            << g.teksts;
        // The same data and row are set again, so that no case depends on what the one before it
        // left in w.
        w.UzstaditDatus(d, 1);
    }
    EXPECT_TRUE(zinojumi().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();

    // A long value arrives whole; a value is never read again as a placeholder.
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("<GARS>")).size(), 450);
    w.UzstaditDatus(d, 2);
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("<NOS>")), QStringLiteral("Trick <NR> SUM<SUMMA>"));

    // Numbers read the same with either decimal separator in a value.
    w.DecimalaAtdalitajs = QLatin1Char(',');
    // Row 2 holds 10, and 10 + 1.5 gives 11,5: the result takes the comma although the argument in
    // the template is written with a point.
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("FLA(<SUMMA>,1.5)")), QStringLiteral("11,5"));
    // 13.75 times 2. A bare comma from the sum 13,75 would look like the one between the
    // arguments.
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("FLM(SUM<SUMMA>,2)")), QStringLiteral("27,5"));

    // A missing field and a number that cannot be read are reported; the text stays readable.
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("[<NAV>]")), QStringLiteral("[]"));
    EXPECT_EQ(funkcijas().value(0), QStringLiteral("TFWord::OleAizvietot"));
    EXPECT_TRUE(zinojumi().value(0).startsWith(QStringLiteral("Lauks=NAV Kļūda:\n")));
    // abc is no number, so the call stays as written, and FLA(1,1) after it is not worked out
    // either.
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("FLA(abc,1) FLA(1,1)")), QStringLiteral("FLA(abc,1) FLA(1,1)"));
    EXPECT_TRUE(zinojumi().last().startsWith(QStringLiteral("Kļūda-OleAizvietot (2)!!!\n")));

    FWordDati tukss;
    tukss.lauki = QStringList{"SUMMA"};
    w.UzstaditDatus(tukss);
    // Without rows a sum is 0, but a field is empty.
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("SUM<SUMMA>|<SUMMA>|")), QStringLiteral("0||"));

    // A call left open is text, and a field inside it is read once.
    IzvadesZinas::funkcijas().clear();
    EXPECT_EQ(w.OleAizvietot(QStringLiteral("FLA(<NAV>,2")), QStringLiteral("FLA(,2"));
    // NAV is an unknown field, so a second reading would have added a second report.
    EXPECT_EQ(funkcijas().size(), 1);
}

} // namespace

namespace {

// The block opens in one paragraph and closes in the next, so the pair is repeated for each row,
// while "Saraksts: " before the bracket is written once.
TEST_F(FWordTests, BlockOverSeveralParagraphsAndLaterDataTables) {
    const QString sablons = dir.file(QStringLiteral("bloki.docx"));
    makeDocx(sablons,
             para({"Saraksts: [<NOS>"}) + para({" (FFL(<SUMMA>,2))]"}) + para({"Beigas"}) +
                 QStringLiteral("<w:tbl>") + row({"[<NOS>", "<SUMMA>]"}) + QStringLiteral("</w:tbl><w:tbl>") +
                 row({"[<KODS>", "###]"}) + QStringLiteral("</w:tbl>"),
             QString(), QString());
    FWordDati d;
    d.lauki = QStringList{"NOS", "SUMMA"};
    d.rindas = {{"A", 1.5}, {"B", 2.25}};
    TFWord w;
    w.DecimalaAtdalitajs = QLatin1Char('.');
    FWordDati otri;
    otri.lauki = QStringList{"KODS"};
    otri.rindas = {{"K1"}, {"K2"}, {"K3"}};
    // KODS exists only in these data, so the second table can be filled only if it takes Dati2 and
    // not d. They must be set before MakeDOC runs.
    w.Dati2 = otri;
    const QString cels = w.MakeDOC(sablons, QString(), d);
    ASSERT_FALSE(cels.isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    const QString doc = plainText(unzipP(cels, QStringLiteral("word/document.xml")));
    EXPECT_EQ(doc, QStringLiteral("Saraksts: A\n (1.50)\nB\n (2.25)\nBeigas\nA\n|1.5\n|B\n|2.25\n|"
                                  "K1\n|1\n|K2\n|2\n|K3\n|3\n|\n"));
    EXPECT_EQ(w.DatuTabulas, 2);
}

TEST_F(FWordTests, RowsFromTheDatabaseOrAClearMessage) {
    testlib::ZovadeDb z;
    db::Query ins(z.conn(), QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS) VALUES (:I, :G, :A)"));
    ins.setParam(u"I", 911)
        .setParam(u"G", QStringLiteral("Ābolu sula"))
        .setParam(u"A", QStringLiteral("A1"))
        .exec();
    ins.setParam(u"I", 912)
        .setParam(u"G", QStringLiteral("Молоко"))
        .setParam(u"A", QStringLiteral("M1"))
        .exec();
    const QString sablons = dir.file(QStringLiteral("preces.docx"));
    makeDocx(sablons, para({"[<ARTIKULS> <GNOS>; ]"}), QString(), QString());
    TFWord w;
    // This form of MakeDOC runs the query itself. The template names the fields in another order
    // than the SELECT, so they are matched by name; ORDER BY fixes the row order that the expected
    // text relies on.
    const QString cels =
        w.MakeDOC(z.conn(), sablons, QString(),
                  QStringLiteral("SELECT GNOS, ARTIKULS FROM N_KLPREC WHERE ISN IN (911, 912) ORDER BY ISN"));
    ASSERT_FALSE(cels.isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(plainText(unzipP(cels, QStringLiteral("word/document.xml"))),
              QStringLiteral("A1 Ābolu sula; \nM1 Молоко; \n\n"));

    EXPECT_TRUE(
        w.MakeDOC(z.conn(), sablons, QString(), QStringLiteral("SELECT NAV_TADAS FROM N_KLPREC")).isEmpty());
    ASSERT_EQ(zinojumi().size(), 1);
    EXPECT_TRUE(zinojumi()[0].startsWith(QStringLiteral("Nevar izpildīt vaicājumu!!! ")))
        << zinojumi()[0].toStdString();
    // The count is still one, from the first document: the failed query opened nothing.
    EXPECT_EQ(atvertie().size(), 1);
}

} // namespace
