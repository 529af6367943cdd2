/*
 * Reads bank statements in several formats and compares the outcome, printed as text, with stored
 * dumps, or checks single fields and messages. izrakstaIzdruka makes the text from one result, and
 * visasIzveles repeats the reading for four payment selections and joins the sections. Some tests
 * feed the same XML in another layout or encoding and expect the same text again. Inputs and dumps
 * lie in one folder under the source directory, and small inputs are written in the tests
 * themselves.
 */
#include "documents/apmaksas/BankuLasitaji.h"
#include "tests/testlib/Golden.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString izrakstuMape = QStringLiteral("tests/documents/apmaksas/izraksti/");

// Uses EXPECT because an ASSERT can't stand in a function that returns a value. A file that
// doesn't open therefore fails the test and still gives the caller empty bytes.
QByteArray izrakstaFails(const QString& vards) {
    QFile f(testlib::sourceDir() + QLatin1Char('/') + izrakstuMape + vards);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << vards.toStdString();
    return f.readAll();
}

// The error comes first, then the accepted lines, then the refused ones. The dumps hold exactly
// this text, so a change of separator, field order or number format means renewing every dump made
// with it.
QString izrakstaIzdruka(const IzrakstaNolasijums& n) {
    QString t;
    if (!n.kluda.isEmpty()) t += QStringLiteral("kļūda: ") + n.kluda + QLatin1Char('\n');
    for (const IzrakstaRinda& r : n.rindas)
        t += QStringList{r.datums.toString(QStringLiteral("dd.MM.yyyy")),
                         r.numurs,
                         r.konts,
                         r.klients,
                         r.regNr,
                         r.pamats,
                         QString::number(r.summa, 'f', 2),
                         r.piegadat,
                         r.tips,
                         r.quivoExport}
                 .join(QLatin1Char('|')) +
             QLatin1Char('\n');
    for (const QString& a : n.atteiktas)
        t += QStringLiteral("atteikta ") + a + QLatin1Char('\n');
    return t;
}

// Every choice of "Apmaksu atlase", one section each.
QString visasIzveles(IzrakstaFormats f, const QByteArray& dati, IzrakstaIzvele iz = {}) {
    QString t;
    for (int atlase = 0; atlase < 4; ++atlase) {
        iz.atlase = atlase;
        t += QStringLiteral("== atlase %1\n").arg(atlase) + izrakstaIzdruka(LasitIzrakstu(f, dati, iz, "f"));
    }
    return t;
}

// A statement of one account around the given entries.
QByteArray camt(const QByteArray& ieraksti, const QByteArray& ns = "camt.053.001.02") {
    return "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:" + ns + "\"><BkToCstmrStmt><Stmt>" + ieraksti +
           "</Stmt></BkToCstmrStmt></Document>";
}

// The same XML written as one long line.
QByteArray vienaRinda(const QByteArray& xml) {
    QByteArray r;
    // Trimming drops the indentation and the lines are joined with nothing between them. A text
    // broken across two lines inside an element would lose the gap between its words.
    for (const QByteArray& l : xml.split('\n'))
        r += l.trimmed();
    return r;
}

} // namespace

TEST(BankuLasitaji, SwedbankLV) {
    IzrakstaIzvele iz;
    // "IEM" also stands inside an earlier code: only the whole entry names the client.
    iz.kodejumi = QStringLiteral("XIEM|3|0|\r\nIEM|7|2|\r\n");
    // The name carries the number it was asked for, so client 7 reads "Klients 7" and a wrong
    // match would show as another number.
    iz.klientaNosaukums = [](int k) { return QStringLiteral("Klients %1").arg(k); };
    EXPECT_TRUE(testlib::matchesGolden(visasIzveles(IzrakstaFormats::SwedLV, izrakstaFails("swedlv.csv"), iz),
                                       izrakstuMape + "swedlv.dump"));
}

TEST(BankuLasitaji, RIBunDNBIgaunija) {
    // Two formats share one dump, with the RIB sections first; swapping the calls breaks the
    // comparison.
    EXPECT_TRUE(
        testlib::matchesGolden(visasIzveles(IzrakstaFormats::RIB, izrakstaFails("rib.csv")) +
                                   visasIzveles(IzrakstaFormats::DNBIgaunija, izrakstaFails("dnb_ee.csv")),
                               izrakstuMape + "rib_dnb.dump"));
}

// A missing buyer code shifts nothing; a file on one line gives nothing.
TEST(BankuLasitaji, SwedFaktorings) {
    const QByteArray f = izrakstaFails("faktorings.xml");
    EXPECT_TRUE(testlib::matchesGolden(visasIzveles(IzrakstaFormats::SwedFaktorings, f),
                                       izrakstuMape + "faktorings.dump"));
    // The one-line form must give a message as well as no lines, so a reader that silently found
    // nothing would fail here.
    const IzrakstaNolasijums n = LasitIzrakstu(IzrakstaFormats::SwedFaktorings, vienaRinda(f), {}, "f");
    EXPECT_TRUE(n.rindas.isEmpty());
    EXPECT_FALSE(n.kluda.isEmpty());
}

// Written here: UTF-8 and 1257, pretty and on one line, all read the same.
TEST(BankuLasitaji, FidaVista) {
    // The three transactions differ on purpose: a complete credit, a debit without a booking date
    // whose amount stands before its direction, and a credit whose amount is no number. The %1 in
    // the declaration is filled with the encoding's name.
    const QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="%1"?>
<FIDAVISTA xmlns="http://bankasoc.lv/fidavista/fidavista0101.xsd">
  <Statement>
    <AccountSet>
      <CcyStmt>
        <TrxSet>
          <BookDate>2026-03-02</BookDate>
          <BankRef>20260302123456789</BankRef>
          <CorD>C</CorD>
          <AccAmt>125.50</AccAmt>
          <PmtInfo>Rēķins PZ-1001 &amp; PZ-1002</PmtInfo>
          <CPartySet>
            <AccNo>LV80HABA0551000000001</AccNo>
            <AccHolder>
              <Name>SIA Ābele</Name>
              <LegalId>40003123456</LegalId>
            </AccHolder>
          </CPartySet>
        </TrxSet>
        <TrxSet>
          <AccAmt>99.00</AccAmt>
          <CorD>D</CorD>
          <PmtInfo>Pasūtījums 77</PmtInfo>
          <CPartySet>
            <AccNo>LV97PARX0000000000002</AccNo>
            <AccHolder>
              <Name>SIA Piegādātājs</Name>
            </AccHolder>
          </CPartySet>
        </TrxSet>
        <TrxSet>
          <BookDate>2026-03-04</BookDate>
          <DocNo>77</DocNo>
          <CorD>C</CorD>
          <AccAmt>bad</AccAmt>
        </TrxSet>
      </CcyStmt>
    </AccountSet>
  </Statement>
</FIDAVISTA>
)");
    // The declared encoding and the real bytes have to agree, so each variant fills in the name
    // and encodes the text to match. The Latvian letters would differ if the reader ignored the
    // declaration.
    const QByteArray utf8 = xml.arg("UTF-8").toUtf8();
    const QByteArray cp1257 = QStringEncoder("windows-1257").encode(xml.arg("windows-1257"));
    QTemporaryDir mape;
    const QString cels = mape.filePath("fidavista.xml");
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(utf8);
    // Closing writes out the buffer; without it the reader below could meet an empty or partial
    // file.
    f.close();
    const QString d = visasIzveles(IzrakstaFormats::FidaVista, utf8);
    IzrakstaIzvele abas;
    abas.atlase = 2;
    // Reading by path and reading the same bytes from memory must agree.
    EXPECT_EQ(izrakstaIzdruka(LasitIzrakstaFailu(IzrakstaFormats::FidaVista, cels, abas)),
              izrakstaIzdruka(LasitIzrakstu(IzrakstaFormats::FidaVista, utf8, abas, "f")));
    // on one line every refused line is the file's first
    EXPECT_EQ(
        visasIzveles(IzrakstaFormats::FidaVista, vienaRinda(utf8)),
        QString(d).replace(QRegularExpression(QStringLiteral("\\d+\\. rindā")), QStringLiteral("1. rindā")));
    EXPECT_EQ(visasIzveles(IzrakstaFormats::FidaVista, cp1257), d);
    EXPECT_TRUE(testlib::matchesGolden(d, izrakstuMape + "fidavista.dump"));
}

// A bad file: one message naming it, an empty list.
TEST(BankuLasitaji, SliktiFailiVienaZinaTuksSaraksts) {
    QTemporaryDir mape;
    // Writes one input file and returns its path. The file closes when the lambda ends, before the
    // loop below reads it.
    const auto rakstit = [&mape](const QString& vards, const QByteArray& dati) {
        QFile f(mape.filePath(vards));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return mape.filePath(vards);
    };
    // Each row gives a format, a path and a part of the expected message. Some inputs have the
    // right shape but an impossible value, such as 31.02.2026 or 30 February. Others can't be
    // opened at all, are empty or belong to another format, like the camt file given to the SwedLV
    // reader.
    const struct {
        const char* nosaukums;
        IzrakstaFormats formats;
        QString cels;
        const char* zinasDala;
    } gadijumi[] = {
        {"nav faila", IzrakstaFormats::RIB, mape.filePath("nav.csv"), "nav.csv"},
        {"mape", IzrakstaFormats::ISO, mape.path(), "nevar atvērt"},
        {"slikts datums", IzrakstaFormats::SwedLV,
         rakstit(
             "datums.csv",
             "\"a\";\"20\";\"31.02.2026\";\"X\";\"p\";\"1\";\"EUR\";\"K\";\"123456789\";\"INB\";\"\"\r\n"),
         "1. rindā nepareizs datums \"31.02.2026\""},
        {"slikts ISO datums", IzrakstaFormats::ISO,
         rakstit("iso.xml", camt("<Ntry><BookgDt><DtTm>2026-02-30T10:00:00</DtTm></BookgDt></Ntry>")),
         "Failā iso.xml 1. rindā: grāmatošanas datums \"2026-02-30\" nav derīgs datums"},
        {"FidaVista 30. februāris", IzrakstaFormats::FidaVista,
         rakstit("fv.xml", "<FIDAVISTA>\n<TrxSet>\n<BookDate>2025-02-30</BookDate>\n</TrxSet>\n</FIDAVISTA>"),
         "fv.xml\" nevar nolasīt: 3. rindā nepareizs datums \"2025-02-30\""},
        {"slikta DNB summa", IzrakstaFormats::DNBIgaunija,
         rakstit("dnb.csv", "h;h;h;h;h;h;h;h\nE;1;02.03.2026;EE1;OÜ;;MK;C;12x;EUR;;A\n"),
         "2. rindā nepareiza summa \"12x\""},
        {"cits formāts", IzrakstaFormats::SwedLV, rakstit("cits.csv", izrakstaFails("camt053_02.xml")),
         "nav neviena"},
        {"tukšs", IzrakstaFormats::SwedFaktorings, rakstit("tukss.xml", {}), "tukss.xml"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const IzrakstaNolasijums n = LasitIzrakstaFailu(g.formats, g.cels, {});
        // Even where a file fails late, no line may be left over from before the failure.
        EXPECT_TRUE(n.rindas.isEmpty());
        EXPECT_TRUE(n.kluda.contains(QString::fromUtf8(g.zinasDala))) << n.kluda.toStdString();
    }
    // Choices refused before a file is chosen.
    IzrakstaIzvele izejosas;
    // The same selection is refused for SwedLV and accepted for FidaVista, so the answer depends
    // on the format; no file is needed to get it.
    izejosas.atlase = 1;
    EXPECT_FALSE(IzrakstaIzvelesKluda(IzrakstaFormats::SwedLV, izejosas).isEmpty());
    EXPECT_TRUE(IzrakstaIzvelesKluda(IzrakstaFormats::FidaVista, izejosas).isEmpty());
    IzrakstaIzvele kartes;
    // bezKartem is set while kartesKonts keeps its default, and that combination is refused.
    kartes.bezKartem = true;
    EXPECT_FALSE(IzrakstaIzvelesKluda(IzrakstaFormats::ISO, kartes).isEmpty());
}

// A negative amount in the text statements is a refused line, not an empty payment.
TEST(BankuLasitaji, NegativaSummaAtteikta) {
    // The bad line comes first and a good one follows, which shows that reading goes on after a
    // refusal. Amounts use a decimal comma: "7,00" has to become 7.
    const QByteArray swed =
        "\"a\";\"20\";\"02.03.2026\";\"X\";\"p\";\"-5,00\";\"EUR\";\"K\";\"123456789\";\"INB\";\"\"\r\n"
        "\"a\";\"20\";\"02.03.2026\";\"X\";\"p\";\"7,00\";\"EUR\";\"K\";\"123456780\";\"INB\";\"\"\r\n";
    const QByteArray dnb =
        "E;1;02.03.2026;EE1;OÜ;;MK;C;-5,00;EUR;;A\nE;1;02.03.2026;EE1;OÜ;;MK;C;7,00;EUR;;A\n";
    for (const auto& [f, dati] :
         {std::pair{IzrakstaFormats::SwedLV, swed}, std::pair{IzrakstaFormats::DNBIgaunija, dnb}}) {
        const IzrakstaNolasijums n = LasitIzrakstu(f, dati, {}, "f");
        ASSERT_EQ(n.rindas.size(), 1);
        EXPECT_EQ(n.rindas.at(0).summa, 7);
        ASSERT_EQ(n.atteiktas.size(), 1);
        // The refusal names the line of the file, counted from 1, and not the position among the
        // accepted lines.
        EXPECT_TRUE(n.atteiktas.at(0).startsWith("1. rindā: negatīva summa"))
            << n.atteiktas.at(0).toStdString();
    }
}
