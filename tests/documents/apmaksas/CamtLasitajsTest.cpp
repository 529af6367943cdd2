/*
 * Tests the ISO reader on camt.053 statements, partly stored files and partly XML built here,
 * through printed results, single fields and messages. lasit runs the reader, izdruka prints the
 * whole result and bezRindu drops the line numbers so that different layouts can be compared.
 * versija wraps entries into a statement of a given version, while ieraksts and kludaini build
 * entries that differ in one part. Three outcomes are told apart: an entry becomes a line, an
 * entry is refused with a reason while the rest is read, or the whole file is refused with one
 * message.
 */
#include "documents/apmaksas/BankuLasitaji.h"
#include "tests/testlib/Golden.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

const QString mape = QStringLiteral("tests/documents/apmaksas/izraksti/");

// A file that doesn't open marks the test as failed and returns empty bytes, since an ASSERT can't
// be used in a function with a return value.
QByteArray fails(const QString& vards) {
    QFile f(testlib::sourceDir() + QLatin1Char('/') + mape + vards);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << vards.toStdString();
    return f.readAll();
}

// Holds the accepted lines alone, for tests where versions must agree on the payments and nothing
// else is compared.
QString rindas(const IzrakstaNolasijums& n) {
    QString t;
    for (const IzrakstaRinda& r : n.rindas)
        t += QStringList{r.datums.toString(QStringLiteral("dd.MM.yyyy")),
                         r.numurs,
                         r.konts,
                         r.klients,
                         r.regNr,
                         r.pamats,
                         QString::number(r.summa, 'f', 2),
                         r.piegadat,
                         r.tips}
                 .join(QLatin1Char('|')) +
             QLatin1Char('\n');
    return t;
}

// Besides the lines it prints the refused entries, those left out by the selection and a summary
// for each statement, so a dump shows where an entry went.
QString izdruka(const IzrakstaNolasijums& n) {
    QString t;
    if (!n.kluda.isEmpty()) t += QStringLiteral("kļūda: ") + n.kluda + QLatin1Char('\n');
    t += rindas(n);
    for (const QString& a : n.atteiktas)
        t += QStringLiteral("atteikts ") + a + QLatin1Char('\n');
    for (const QString& a : n.neizveletas)
        t += QStringLiteral("neizvēlēts ") + a + QLatin1Char('\n');
    for (const IzrakstaKopsavilkums& k : n.izraksti)
        t += IzrakstaKopsavilkumaTeksts(k) + QLatin1Char('\n');
    return t;
}

// The name s.xml given here is the one the expected messages quote. The default selection 2 is
// used unless a test passes another.
IzrakstaNolasijums lasit(const QByteArray& dati, int atlase = 2) {
    IzrakstaIzvele iz;
    iz.atlase = atlase;
    return LasitIzrakstu(IzrakstaFormats::ISO, dati, iz, QStringLiteral("s.xml"));
}

// The file's lines without the file lines they name, which move with the layout.
QString bezRindu(const IzrakstaNolasijums& n) {
    // Takes out the number together with its word and colon, so "19. rindā: nav summas" becomes
    // "nav summas". A message with the line number in another form keeps it.
    static const QRegularExpression nr(QStringLiteral("\\d+\\. rindā: "));
    return izdruka(n).replace(nr, QString());
}

// ---- the layouts one statement comes in

QByteArray camtVienaRinda(const QByteArray& xml) {
    QByteArray r;
    // Joins the trimmed lines without a gap, which is right as long as no element's text runs over
    // a line end.
    for (const QByteArray& l : xml.split('\n'))
        r += l.trimmed();
    return r;
}

QByteArray arPrefiksu(const QByteArray& xml) {
    QString t = QString::fromUtf8(xml);
    // Matches an opening bracket, an optional slash and a letter, so start and end tags both get
    // the prefix. The XML declaration begins with a question mark and stays as it is.
    t.replace(QRegularExpression(QStringLiteral("<(/?)([A-Za-z])")), QStringLiteral("<\\1ns:\\2"));
    // Turns the default namespace into the one bound to the prefix. Without this step the prefix
    // would be undeclared and the XML malformed.
    t.replace(QStringLiteral("xmlns=\"urn"), QStringLiteral("xmlns:ns=\"urn"));
    return t.toUtf8();
}

QByteArray arTabiemUnCrLf(const QByteArray& xml) {
    QByteArray t = xml;
    t.replace("  ", "\t");
    // Has to come before the next replacement, which inserts its own CR LF; in the opposite order
    // those would turn into CR CR LF.
    t.replace("\n", "\r\n");
    // Blanks now stand between all neighbouring tags, and an element written as a start and an end
    // tag with nothing inside gets blanks as its content.
    t.replace("><", ">\r\n \t<");
    return t;
}

QByteArray bezDeklaracijas(const QByteArray& xml) {
    // The input must have a declaration. Without one indexOf gives -1, and the result would start
    // at the second byte.
    return xml.mid(xml.indexOf("?>") + 2);
}

// The header carries an element named Document in its own namespace, so a reader going by the name
// alone would stop at the wrong one. The inner declaration is removed because XML allows it just
// at the very start of a file.
QByteArray aploksne(const QByteArray& xml) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Message xmlns=\"urn:bank:transport\">\n"
           "<AppHdr xmlns=\"urn:iso:std:iso:20022:tech:xsd:head.001.001.02\"><Fr><FIId><FinInstnId>"
           "<BICFI>HABALV22</BICFI></FinInstnId></FIId></Fr><BizMsgIdr>B1</BizMsgIdr>"
           "<MsgDefIdr>camt.053.001.02</MsgDefIdr><CreDt>2026-03-05T06:00:00Z</CreDt><Document>x</Document>"
           "</AppHdr>" +
           bezDeklaracijas(xml) + "</Message>\n";
}

QByteArray cp1257(const QByteArray& xml) {
    QString t = QString::fromUtf8(xml);
    // The replacement needs the declaration in exactly this spelling. Name and bytes change
    // together, otherwise the letters would be decoded with the wrong table.
    t.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"windows-1257\""));
    return QStringEncoder("windows-1257").encode(t);
}

} // namespace

// A statement as a bank writes it: date-times, parties with an address before their number, several
// remittance lines, entities, a batch, a reversal, a fee, empty parties, a batch without details, a
// pending entry, a card line and two statements in one file. Every booked entry is a line or is told.
TEST(CamtLasitajs, BankasIzraksts) {
    const QByteArray f = fails("camt053_banka.xml");
    QString t;
    // All four selections go into the same dump, followed by one more section without card
    // payments.
    for (int atlase = 0; atlase < 4; ++atlase)
        t += QStringLiteral("== atlase %1\n").arg(atlase) + izdruka(lasit(f, atlase));
    IzrakstaIzvele bezKartem;
    bezKartem.atlase = 2;
    bezKartem.bezKartem = true;
    // The account is given with blanks around it, so the dump also records how the reader deals
    // with them.
    bezKartem.kartesKonts = QStringLiteral(" LV00CARD0000000000009 ");
    t += QStringLiteral("== bez kartēm\n") +
         izdruka(LasitIzrakstu(IzrakstaFormats::ISO, f, bezKartem, "s.xml"));
    EXPECT_TRUE(testlib::matchesGolden(t, mape + "camt053_banka.dump"));
}

// One statement in every layout a bank or a tool writes it reads to the same lines.
TEST(CamtLasitajs, IzkartojumsNemainaRindas) {
    for (const QString& vards : {QStringLiteral("camt053_banka.xml"), QStringLiteral("camt053_02.xml")}) {
        SCOPED_TRACE(vards.toStdString());
        const QByteArray f = fails(vards);
        const QString gaidits = bezRindu(lasit(f));
        // Without this check, layouts that all read to nothing would count as equal.
        ASSERT_FALSE(lasit(f).rindas.isEmpty());
        const struct {
            const char* nosaukums;
            QByteArray dati;
        } formas[] = {
            {"vienā rindā", camtVienaRinda(f)},
            {"ar prefiksu", arPrefiksu(f)},
            {"ar prefiksu vienā rindā", arPrefiksu(camtVienaRinda(f))},
            {"tabi un CR LF", arTabiemUnCrLf(f)},
            {"bez deklarācijas", bezDeklaracijas(f)},
            {"ar BOM", "\xEF\xBB\xBF" + f},
            {"windows-1257", cp1257(f)},
            {"aploksnē", aploksne(f)},
        };
        // The comparison covers the error, the refused entries and the summaries as well as the
        // lines, because bezRindu starts from the full print.
        for (const auto& forma : formas) {
            SCOPED_TRACE(forma.nosaukums);
            EXPECT_EQ(bezRindu(lasit(forma.dati)), gaidits);
        }
    }
}

namespace {

// One credit entry of version `v` with the forms that version writes.
QByteArray versija(int v, const QByteArray& ieraksts = {}) {
    const bool jauna = v >= 8; // status as a code element, the party inside Pty
    // Pads the number to two digits: 2 gives camt.053.001.02 and 13 gives camt.053.001.13.
    const QByteArray ns = "camt.053.001." + QByteArray::number(v).rightJustified(2, '0');
    // The first letter of the surname-like part is a character reference and must come out as "Ā".
    // The address stands before the number, so the reader has to pass over it to reach
    // 40003123456.
    const QByteArray puse = "<Nm>SIA &#256;bele</Nm><PstlAdr><Ctry>LV</Ctry></PstlAdr>"
                            "<Id><OrgId><Othr><Id>40003123456</Id></Othr></OrgId></Id>";
    // Entries passed in replace the built one completely. An empty argument means the default
    // entry, so this helper can't produce a statement without entries.
    const QByteArray n =
        ieraksts.isEmpty()
            ? "<Ntry><Amt Ccy=\"EUR\">12.30</Amt><CdtDbtInd>CRDT</CdtDbtInd>" +
                  QByteArray(jauna ? "<Sts><Cd>BOOK</Cd></Sts>" : "<Sts>BOOK</Sts>") +
                  "<BookgDt><Dt>2026-03-02</Dt></BookgDt><AcctSvcrRef>A-7</AcctSvcrRef><NtryDtls><TxDtls>"
                  "<RltdPties><Dbtr>" +
                  (jauna ? "<Pty>" + puse + "</Pty>" : puse) +
                  "</Dbtr><DbtrAcct><Id><IBAN>LV80HABA0551000000001</IBAN></Id></DbtrAcct></RltdPties>"
                  "<RmtInf><Ustrd>PZ-1</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>"
            : ieraksts;
    // Everything is on one line unless the entries bring their own line breaks, hence the "1.
    // rindā" in expected messages.
    return "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:" + ns + "\"><BkToCstmrStmt><Stmt><Id>1</Id>" +
           n + "</Stmt></BkToCstmrStmt></Document>";
}

} // namespace

// Versions 02 to 13 read alike; an earlier or later one, or another message, is refused before an
// entry is read, with what it is.
TEST(CamtLasitajs, Versijas) {
    // The same line is expected from every version in the loop. The bar at the end comes before
    // tips, which is empty.
    const QString gaidits =
        QStringLiteral("02.03.2026|A-7|LV80HABA0551000000001|SIA Ābele|40003123456|PZ-1|12.30|F|\n");
    for (int v = 2; v <= 13; ++v) {
        SCOPED_TRACE(v);
        const IzrakstaNolasijums n = lasit(versija(v));
        EXPECT_EQ(n.kluda, QString());
        EXPECT_EQ(rindas(n), gaidits);
    }
    // Compares the lines of two stored files, one for version 04 and one for version 02; summaries
    // and refusals may differ.
    EXPECT_EQ(rindas(lasit(fails("camt053_04.xml"))), rindas(lasit(fails("camt053_02.xml"))));
    // The rows take a readable statement and change its version, message name or namespace, so the
    // refusal rests on the heading and not on a broken entry. Versions 1 and 14 lie just outside
    // the accepted range of 2 to 13.
    const struct {
        QByteArray dati;
        const char* zina;
    } atteikti[] = {
        {versija(1), "Failā s.xml: tā ir konta izraksta camt.053 versija 001.01, ko programma vēl nelasa "
                     "(lasa versijas no "
                     "001.02 līdz 001.13)"},
        {versija(14), "versija 001.14, ko programma vēl nelasa"},
        {QByteArray(versija(8)).replace("camt.053", "camt.054"),
         "Failā s.xml: tas nav ISO 20022 konta izraksts camt.053 (elements \"Document\", nosaukumvieta "
         "\"urn:iso:std:iso:20022:tech:xsd:camt.054.001.08\")"},
        {QByteArray(versija(6)).replace("camt.053", "camt.052"),
         "nosaukumvieta \"urn:iso:std:iso:20022:tech:xsd:camt.052.001.06\""},
        {QByteArray(versija(2)).replace(" xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"", ""),
         "nosaukumvieta \"\""},
        {"<FIDAVISTA><Statement/></FIDAVISTA>", "elements \"FIDAVISTA\""},
        // an envelope whose message is a notification is refused as that message
        {aploksne("<?xml?>" + QByteArray(versija(2)).replace("camt.053", "camt.054")), "camt.054.001.02"},
    };
    for (const auto& a : atteikti) {
        SCOPED_TRACE(a.zina);
        const IzrakstaNolasijums n = lasit(a.dati);
        EXPECT_TRUE(n.rindas.isEmpty());
        // No entry may be listed as refused either, because the file is turned away before its
        // entries are looked at.
        EXPECT_TRUE(n.atteiktas.isEmpty());
        EXPECT_TRUE(n.kluda.contains(QString::fromUtf8(a.zina))) << n.kluda.toStdString();
    }
}

namespace {

// Each argument is a piece of XML, and an empty one leaves that piece out. This lets a test drop
// the booking date, the entry's reference or the transaction's references one by one.
QByteArray ieraksts(const QByteArray& gramatosana, const QByteArray& atsauce, const QByteArray& refs,
                    const QByteArray& rmtInf = "<Ustrd>PZ-1</Ustrd>") {
    return "<Ntry><Amt Ccy=\"EUR\">10.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>" + gramatosana +
           atsauce + "<NtryDtls><TxDtls>" + refs + "<RltdPties><Dbtr><Nm>A</Nm></Dbtr></RltdPties><RmtInf>" +
           rmtInf + "</RmtInf></TxDtls></NtryDtls></Ntry>";
}

const QByteArray diena = "<BookgDt><Dt>2026-03-02</Dt></BookgDt>";

} // namespace

// The line's reference: the bank's own of the entry (its last ten characters), else the transaction's
// bank reference, end-to-end reference (unless not provided), transaction id, structured creditor
// reference; nothing is taken from the entry before.
TEST(CamtLasitajs, Atsauces) {
    // Holds three references at once, so the result shows which one wins and not merely that one
    // was found.
    const QByteArray visas = "<Refs><AcctSvcrRef>T-ACCT</AcctSvcrRef><EndToEndId>E2E-1</EndToEndId>"
                             "<TxId>TX-1</TxId></Refs>";
    const QByteArray kredRef = "<Strd><CdtrRefInf><Ref>RF18539007547034</Ref></CdtrRefInf></Strd>";
    // From row to row the reference that won before is taken away and the next in order has to
    // appear. In the first row 2026030200001234 is cut to its last ten characters, 0200001234.
    const struct {
        const char* nosaukums;
        QByteArray ieraksts;
        const char* numurs;
    } gadijumi[] = {
        {"ieraksta", ieraksts(diena, "<AcctSvcrRef>2026030200001234</AcctSvcrRef>", visas), "0200001234"},
        {"darījuma bankas", ieraksts(diena, "", visas), "T-ACCT"},
        {"end-to-end", ieraksts(diena, "", "<Refs><EndToEndId>E2E-1</EndToEndId><TxId>TX-1</TxId></Refs>"),
         "E2E-1"},
        {"nav norādīta",
         ieraksts(diena, "", "<Refs><EndToEndId>NOTPROVIDED</EndToEndId><TxId>TX-1</TxId></Refs>"), "TX-1"},
        {"kreditora", ieraksts(diena, "", "<Refs><EndToEndId>NOTPROVIDED</EndToEndId></Refs>", kredRef),
         "RF18539007547034"},
        {"nekādas", ieraksts(diena, "", ""), ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const IzrakstaNolasijums n = lasit(versija(2, g.ieraksts));
        ASSERT_EQ(n.rindas.size(), 1) << n.kluda.toStdString();
        EXPECT_EQ(n.rindas.at(0).numurs, QString::fromUtf8(g.numurs));
    }
    // The structured reference is the details when the text is missing.
    EXPECT_EQ(lasit(versija(2, ieraksts(diena, "", "", kredRef))).rindas.value(0).pamats, "RF18539007547034");
    // An entry without its own reference or date takes none from the entry before.
    const IzrakstaNolasijums n = lasit(versija(2, ieraksts(diena, "<AcctSvcrRef>A-1</AcctSvcrRef>", "") +
                                                      ieraksts("", "", "") + ieraksts(diena, "", "")));
    // Three entries give two lines: the second has no booking date and is refused, so index 1 is
    // the third entry. Its empty number shows that A-1 was not carried over.
    ASSERT_EQ(n.rindas.size(), 2);
    EXPECT_EQ(n.rindas.at(0).numurs, "A-1");
    EXPECT_EQ(n.rindas.at(1).numurs, "");
    EXPECT_EQ(n.atteiktas, QStringList{"1. rindā: nav grāmatošanas datuma; kredīts 10.00 EUR"});
}

// A booking date given as a date-time is its date as written; an impossible one refuses the file,
// naming the line.
TEST(CamtLasitajs, GramatosanasDatumsArLaiku) {
    // The date is kept as written, with no shift to another zone. Midnight of 2017-04-01+02:00 is
    // still 31 March in UTC, yet 01.04.2017 is expected. An offset of +14:00 is the largest one
    // accepted here.
    const struct {
        const char* laiks;
        const char* datums;
        const char* elements;
    } derigi[] = {{"2026-03-02T10:00:00", "02.03.2026", "DtTm"},
                  {"2026-03-02T23:30:00.000+02:00", "02.03.2026", "DtTm"},
                  {"2026-03-02T00:15:00Z", "02.03.2026", "DtTm"},
                  {"2024-02-29T12:00:00", "29.02.2024", "DtTm"},
                  // a date with its zone, as the schemas allow and some banks write it
                  {"2017-04-01+02:00", "01.04.2017", "Dt"},
                  {"2017-04-01-05:00", "01.04.2017", "Dt"},
                  {"2017-04-01Z", "01.04.2017", "Dt"},
                  {"2017-04-01+14:00", "01.04.2017", "Dt"}};
    for (const auto& d : derigi) {
        SCOPED_TRACE(d.laiks);
        const QByteArray el(d.elements);
        const IzrakstaNolasijums n = lasit(versija(
            2, ieraksts("<BookgDt><" + el + ">" + QByteArray(d.laiks) + "</" + el + "></BookgDt>", "", "")));
        ASSERT_EQ(n.rindas.size(), 1) << n.kluda.toStdString();
        EXPECT_EQ(n.rindas.at(0).datums.toString(QStringLiteral("dd.MM.yyyy")), d.datums);
    }
    // The bad forms include month 13, hour 25, an offset of +15:00, an offset without its colon
    // and words in place of the time. An impossible day is quoted as the date alone, while a bad
    // time is quoted with the whole text.
    const struct {
        QByteArray gramatosana;
        const char* zina;
    } slikti[] = {
        {"<BookgDt><DtTm>2026-02-30T10:00:00</DtTm></BookgDt>",
         "Failā s.xml 4. rindā: grāmatošanas datums \"2026-02-30\" nav derīgs datums. Nekas nav ielasīts; "
         "izlabojiet "
         "failu un lasiet to vēlreiz."},
        {"<BookgDt><DtTm>02.03.2026 10:00</DtTm></BookgDt>", "grāmatošanas datums \"02.03.2026 10:00\""},
        {"<BookgDt><Dt>2026-13-01</Dt></BookgDt>", "grāmatošanas datums \"2026-13-01\""},
        {"<BookgDt><Dt>2026-03-02+15:00</Dt></BookgDt>", "grāmatošanas datums \"2026-03-02+15:00\""},
        {"<BookgDt><Dt>2026-03-02+0200</Dt></BookgDt>", "grāmatošanas datums \"2026-03-02+0200\""},
        {"<BookgDt><DtTm>2026-03-02T25:00:00</DtTm></BookgDt>",
         "grāmatošanas datums \"2026-03-02T25:00:00\""},
        {"<BookgDt><DtTm>2026-03-02Tbrīvdiena</DtTm></BookgDt>",
         "grāmatošanas datums \"2026-03-02Tbrīvdiena\""},
    };
    for (const auto& s : slikti) {
        SCOPED_TRACE(s.zina);
        // written an element a line, so the message names the date's own line
        QByteArray dati = versija(2, ieraksts(s.gramatosana, "", ""));
        dati.replace("<Ntry>", "\n<Ntry>\n").replace("<BookgDt>", "\n<BookgDt>");
        const IzrakstaNolasijums n = lasit(dati);
        // An impossible date costs the whole file, unlike a missing one, which costs just its
        // entry.
        EXPECT_TRUE(n.rindas.isEmpty());
        EXPECT_TRUE(n.kluda.contains(QString::fromUtf8(s.zina))) << n.kluda.toStdString();
    }
}

namespace {

QByteArray kludaini(const QByteArray& summa, const QByteArray& ccy = "EUR", const QByteArray& sts = "BOOK") {
    // A null array leaves the amount element out, whereas an empty but non-null one would write
    // the element with no content. The test for a missing amount therefore passes QByteArray().
    const QByteArray amt = summa.isNull() ? QByteArray() : "<Amt Ccy=\"" + ccy + "\">" + summa + "</Amt>\n";
    // Nearly every element has its own line, so each entry begins on a different line of the file
    // and a message naming the wrong entry is noticed.
    return "\n<Ntry>\n" + amt + "<CdtDbtInd>CRDT</CdtDbtInd>\n<Sts>" + sts +
           "</Sts>\n<BookgDt>\n<Dt>2026-03-02</Dt>\n</BookgDt>\n<NtryDtls>\n<TxDtls>\n<RltdPties>\n"
           "<Dbtr>\n<Nm>SIA Ābele</Nm>\n</Dbtr>\n</RltdPties>\n</TxDtls>\n</NtryDtls>\n</Ntry>";
}

} // namespace

// Only booked euro entries with a positive amount a document can hold become lines; every other one
// is told with its file line and reason, and the rest of the statement is still read.
TEST(CamtLasitajs, TikaiGramatotiEiro) {
    // Twelve entries: the first and the last are good, and the ten between them each have one
    // fault. The last good one proves that reading went on past all of them.
    const QByteArray f =
        versija(2, kludaini("10.00") + kludaini("20.00", "USD") + kludaini("30.00", "EUR", "PDNG") +
                       kludaini(QByteArray()) + kludaini("abc") + kludaini("-5.00") + kludaini("0.00") +
                       kludaini("12,5") + kludaini("1e308") + kludaini("NaN") + kludaini("200000000000.00") +
                       kludaini("40.00"));
    // Selection 0 is used here and not the default of lasit.
    const IzrakstaNolasijums n = lasit(f, 0);
    EXPECT_TRUE(n.kluda.isEmpty()) << n.kluda.toStdString();
    ASSERT_EQ(n.rindas.size(), 2);
    EXPECT_EQ(n.rindas.at(0).summa, 10);
    EXPECT_EQ(n.rindas.at(1).summa, 40);
    // The reasons stand in the order of the faulty entries. "1e308" and "NaN" would pass a general
    // conversion to double, so the reader has to accept plain decimals alone. The last amount is
    // twice the limit of 100000000000.
    const char* iemesli[] = {"ieraksts valūtā \"USD\", grāmato tikai eiro; 02.03.2026, kredīts 20.00 USD",
                             "ieraksts nav grāmatots (statuss \"PDNG\"); 02.03.2026, kredīts 30.00 EUR",
                             "nav summas; 02.03.2026, kredīts",
                             "summa \"abc\" nav skaitlis",
                             "negatīva summa \"-5.00\"",
                             "nulles summa \"0.00\"",
                             "summa \"12,5\" nav skaitlis",
                             "summa \"1e308\" nav skaitlis",
                             "summa \"NaN\" nav skaitlis",
                             "summa 200000000000.00 ir ārpus pieļaujamā (līdz 100000000000)"};
    ASSERT_EQ(n.atteiktas.size(), 10) << n.atteiktas.join('\n').toStdString();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(n.atteiktas.at(i).contains(QString::fromUtf8(iemesli[i])))
            << n.atteiktas.at(i).toStdString();
    // each names the line its entry starts on
    qsizetype p = f.indexOf("<Ntry>");
    for (int i = 0; i < 10; ++i) {
        p = f.indexOf("<Ntry>", p + 1);
        EXPECT_TRUE(
            n.atteiktas.at(i).startsWith(QStringLiteral("%1. rindā: ").arg(f.left(p).count('\n') + 1)))
            << n.atteiktas.at(i).toStdString();
    }
}

// What is not a whole, well-formed statement is refused whole, with one message naming the file.
TEST(CamtLasitajs, BojatiFailiAtteikti) {
    QByteArray nogriezts = fails("camt053_02.xml");
    // The 7 is the length of the closing tag, so the text ends right after a complete entry. That
    // entry was readable, and still it must not be returned.
    nogriezts.truncate(nogriezts.indexOf("</Ntry>") + 7);
    const QByteArray viens = kludaini("10.00");
    // The cases are a text that stops early, a missing end tag, no bytes at all and a well-formed
    // file whose entry lies in the group header. The last one gets the message that nothing was
    // found instead of an XML error.
    const struct {
        const char* nosaukums;
        QByteArray dati;
        QString zina;
    } gadijumi[] = {
        {"nogriezts pēc pirmā ieraksta", nogriezts, "Failā s.xml 73. rindā: XML nav pareizi veidots"},
        {"neaizvērts elements", versija(2, viens).replace("</Dbtr>", ""), "XML nav pareizi veidots"},
        {"tukšs", QByteArray(), "Failā s.xml"},
        // an entry outside its statement is no entry, and costs nothing
        {"ieraksts ārpus izraksta",
         "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><GrpHdr><Ntry>"
         "<Amt Ccy=\"EUR\">1</Amt></Ntry></GrpHdr></BkToCstmrStmt></Document>",
         "Failā \"s.xml\" nav neviena izvēlētā maksājuma"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const IzrakstaNolasijums n = lasit(g.dati);
        EXPECT_TRUE(n.rindas.isEmpty());
        EXPECT_TRUE(n.kluda.contains(g.zina)) << n.kluda.toStdString();
    }
}

// The statement's own summary beside what was read; without one, the entries counted.
TEST(CamtLasitajs, Kopsavilkums) {
    const IzrakstaNolasijums n = lasit(fails("camt053_banka.xml"));
    ASSERT_EQ(n.izraksti.size(), 2);
    const IzrakstaKopsavilkums& a = n.izraksti.at(0);
    // The entry counts and the credit and debit totals that follow come from the bank's own
    // summary in the file.
    EXPECT_TRUE(a.bankasKopsavilkums);
    EXPECT_EQ(a.ieraksti, 8);
    EXPECT_EQ(a.kreditIeraksti, 4);
    EXPECT_DOUBLE_EQ(a.kredits, 455.5);
    EXPECT_DOUBLE_EQ(a.debets, 5460.29);
    // Three of the bank's 8 entries were read and gave 4 lines, so one entry can hold several
    // payments. Their credit is 375.50 of 455.50, which leaves 80.00 in entries not read.
    EXPECT_EQ(a.rindas, 4);
    EXPECT_EQ(a.nolasitiIeraksti, 3);
    EXPECT_DOUBLE_EQ(a.rinduKredits, 375.5);
    EXPECT_DOUBLE_EQ(a.rinduDebets, 40);
    const IzrakstaKopsavilkums& b = n.izraksti.at(1);
    // This statement has no summary, so the 2 entries and the credit of 70 are counted by the
    // reader.
    EXPECT_FALSE(b.bankasKopsavilkums);
    EXPECT_EQ(b.ieraksti, 2);
    EXPECT_DOUBLE_EQ(b.kredits, 70);
    // Fixes the full wording, including two decimals for amounts and the entry counts in brackets.
    // Both entries were read, so 0 are reported as skipped.
    EXPECT_EQ(
        IzrakstaKopsavilkumaTeksts(b),
        "Izraksts 2026-03-B, konts LV55HABA0551099999999: izrakstā 2 ieraksti, kredīts 70.00 (2), debets "
        "0.00 (0); nolasītas 2 rindas no 2 ierakstiem, kredīts 70.00, debets 0.00; izlaisti 0");
}
