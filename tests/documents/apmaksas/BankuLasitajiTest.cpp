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

QByteArray izrakstaFails(const QString& vards) {
    QFile f(testlib::sourceDir() + QLatin1Char('/') + izrakstuMape + vards);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << vards.toStdString();
    return f.readAll();
}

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
    for (const QByteArray& l : xml.split('\n'))
        r += l.trimmed();
    return r;
}

} // namespace

TEST(BankuLasitaji, SwedbankLV) {
    IzrakstaIzvele iz;
    // "IEM" also stands inside an earlier code: only the whole entry names the client.
    iz.kodejumi = QStringLiteral("XIEM|3|0|\r\nIEM|7|2|\r\n");
    iz.klientaNosaukums = [](int k) { return QStringLiteral("Klients %1").arg(k); };
    EXPECT_TRUE(testlib::matchesGolden(visasIzveles(IzrakstaFormats::SwedLV, izrakstaFails("swedlv.csv"), iz),
                                       izrakstuMape + "swedlv.dump"));
}

TEST(BankuLasitaji, RIBunDNBIgaunija) {
    EXPECT_TRUE(
        testlib::matchesGolden(visasIzveles(IzrakstaFormats::RIB, izrakstaFails("rib.csv")) +
                                   visasIzveles(IzrakstaFormats::DNBIgaunija, izrakstaFails("dnb_ee.csv")),
                               izrakstuMape + "rib_dnb.dump"));
}

// Pretty-printed and on one line alike; the 04 version reads as the 02 one; card lines left out.
TEST(BankuLasitaji, ISOcamt) {
    const QByteArray v02 = izrakstaFails("camt053_02.xml");
    const QString d02 = visasIzveles(IzrakstaFormats::ISO, v02);
    EXPECT_EQ(visasIzveles(IzrakstaFormats::ISO, vienaRinda(v02)), d02);
    EXPECT_EQ(visasIzveles(IzrakstaFormats::ISO, izrakstaFails("camt053_04.xml")), d02);
    IzrakstaIzvele iz;
    iz.bezKartem = true;
    iz.kartesKonts = QStringLiteral(" LV00CARD0000000000009 ");
    EXPECT_TRUE(testlib::matchesGolden(d02 + QStringLiteral("== bez kartēm\n") +
                                           visasIzveles(IzrakstaFormats::ISO, v02, iz),
                                       izrakstuMape + "camt.dump"));
}

// A missing buyer code shifts nothing; a file on one line gives nothing.
TEST(BankuLasitaji, SwedFaktorings) {
    const QByteArray f = izrakstaFails("faktorings.xml");
    EXPECT_TRUE(testlib::matchesGolden(visasIzveles(IzrakstaFormats::SwedFaktorings, f),
                                       izrakstuMape + "faktorings.dump"));
    const IzrakstaNolasijums n = LasitIzrakstu(IzrakstaFormats::SwedFaktorings, vienaRinda(f), {}, "f");
    EXPECT_TRUE(n.rindas.isEmpty());
    EXPECT_FALSE(n.kluda.isEmpty());
}

// Written here: UTF-8 and 1257, pretty and on one line, all read the same.
TEST(BankuLasitaji, FidaVista) {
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
    const QByteArray utf8 = xml.arg("UTF-8").toUtf8();
    const QByteArray cp1257 = QStringEncoder("windows-1257").encode(xml.arg("windows-1257"));
    QTemporaryDir mape;
    const QString cels = mape.filePath("fidavista.xml");
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(utf8);
    f.close();
    const QString d = visasIzveles(IzrakstaFormats::FidaVista, utf8);
    IzrakstaIzvele abas;
    abas.atlase = 2;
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
    const auto rakstit = [&mape](const QString& vards, const QByteArray& dati) {
        QFile f(mape.filePath(vards));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return mape.filePath(vards);
    };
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
         rakstit("iso.xml", camt("<Ntry><BookgDt><DtTm>2026-03-02T10:00:00</DtTm></BookgDt></Ntry>")),
         "1. rindā nepareizs datums"},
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
        EXPECT_TRUE(n.rindas.isEmpty());
        EXPECT_TRUE(n.kluda.contains(QString::fromUtf8(g.zinasDala))) << n.kluda.toStdString();
    }
    // Choices refused before a file is chosen.
    IzrakstaIzvele izejosas;
    izejosas.atlase = 1;
    EXPECT_FALSE(IzrakstaIzvelesKluda(IzrakstaFormats::SwedLV, izejosas).isEmpty());
    EXPECT_TRUE(IzrakstaIzvelesKluda(IzrakstaFormats::FidaVista, izejosas).isEmpty());
    IzrakstaIzvele kartes;
    kartes.bezKartem = true;
    EXPECT_FALSE(IzrakstaIzvelesKluda(IzrakstaFormats::ISO, kartes).isEmpty());
}

namespace {

// One entry written an element a line, as banks write them.
QByteArray ieraksts(const QByteArray& summa, const QByteArray& ccy = "EUR", const QByteArray& sts = "BOOK",
                    const QByteArray& datums = "2026-03-02") {
    const QByteArray amt = summa.isNull() ? QByteArray() : "<Amt Ccy=\"" + ccy + "\">" + summa + "</Amt>\n";
    return "\n<Ntry>\n" + amt + "<CdtDbtInd>CRDT</CdtDbtInd>\n<Sts>" + sts + "</Sts>\n<BookgDt>\n<Dt>" +
           datums + "</Dt>\n</BookgDt>\n<AcctSvcrRef>R" + summa +
           "</AcctSvcrRef>\n<NtryDtls>\n<TxDtls>\n<RltdPties>\n"
           "<Dbtr>\n<Nm>SIA Ābele</Nm>\n</Dbtr>\n</RltdPties>\n</TxDtls>\n</NtryDtls>\n</Ntry>";
}

// The file line of the n-th entry (from 0).
int ierakstaRinda(const QByteArray& f, int n) {
    qsizetype p = -1;
    for (int i = 0; i <= n; ++i)
        p = f.indexOf("<Ntry>", p + 1);
    return int(f.left(p).count('\n')) + 1;
}

} // namespace

// Only booked euro entries with a positive amount become lines; every other chosen entry is told
// with its file line and reason, and the rest of the statement is still read.
TEST(BankuLasitaji, ISOcamtTikaiGramatotiEiro) {
    const QByteArray f = camt(ieraksts("10.00") + ieraksts("20.00", "USD") +
                              ieraksts("30.00", "EUR", "PDNG") + ieraksts(QByteArray()) + ieraksts("abc") +
                              ieraksts("-5.00") + ieraksts("0.00") + ieraksts("40.00"));
    const IzrakstaNolasijums n = LasitIzrakstu(IzrakstaFormats::ISO, f, {}, "s.xml");
    EXPECT_TRUE(n.kluda.isEmpty()) << n.kluda.toStdString();
    ASSERT_EQ(n.rindas.size(), 2);
    EXPECT_EQ(n.rindas.at(0).summa, 10);
    EXPECT_EQ(n.rindas.at(1).summa, 40);
    EXPECT_EQ(n.rindas.at(1).klients, "SIA Ābele");
    const char* iemesli[] = {"valūtā \"USD\"",
                             "nav grāmatots (statuss \"PDNG\")",
                             "nav summas",
                             "summa \"abc\" nav skaitlis",
                             "negatīva summa \"-5.00\"",
                             "nulles summa"};
    ASSERT_EQ(n.atteiktas.size(), 6) << n.atteiktas.join('\n').toStdString();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(n.atteiktas.at(i).startsWith(QStringLiteral("%1. rindā: ").arg(ierakstaRinda(f, i + 1))))
            << n.atteiktas.at(i).toStdString();
        EXPECT_TRUE(n.atteiktas.at(i).contains(QString::fromUtf8(iemesli[i])))
            << n.atteiktas.at(i).toStdString();
    }
    EXPECT_TRUE(IzrakstaAtteikumi(n, "s.xml").startsWith("Failā \"s.xml\""));
}

// What is not a booked statement of the named versions is refused whole, with one message.
TEST(BankuLasitaji, ISOcamtCitiFailiAtteikti) {
    QByteArray nogriezts = izrakstaFails("camt053_02.xml");
    nogriezts.truncate(nogriezts.indexOf("</Ntry>") + 7);
    const QByteArray viens = ieraksts("10.00");
    const struct {
        const char* nosaukums;
        QByteArray dati;
        QString zina;
    } gadijumi[] = {
        {"paziņojums camt.054", camt(viens, "camt.054.001.02"), "nav ISO 20022 konta izraksts"},
        {"cita nosaukumvieta", camt(viens, "pain.001.001.03"), "nav ISO 20022 konta izraksts"},
        {"bez nosaukumvietas",
         "<Document><BkToCstmrStmt><Stmt>" + viens + "</Stmt></BkToCstmrStmt></Document>",
         "nav ISO 20022 konta izraksts"},
        {"nogriezts pēc pirmā ieraksta", nogriezts, "XML nav pareizi veidots"},
        {"neaizvērts elements", camt(viens).replace("</Dbtr>", ""), "XML nav pareizi veidots"},
        {"30. februāris", camt(ieraksts("10.00", "EUR", "BOOK", "2025-02-30")),
         QStringLiteral("%1. rindā nepareizs datums \"2025-02-30\"").arg(ierakstaRinda(camt(viens), 0) + 5)},
        {"13. mēnesis", camt(viens + ieraksts("10.00", "EUR", "BOOK", "2026-13-45")),
         QStringLiteral("%1. rindā nepareizs datums \"2026-13-45\"")
             .arg(ierakstaRinda(camt(viens + viens), 1) + 5)},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const IzrakstaNolasijums n = LasitIzrakstu(IzrakstaFormats::ISO, g.dati, {}, "s.xml");
        EXPECT_TRUE(n.rindas.isEmpty());
        EXPECT_TRUE(n.kluda.startsWith("Failu \"s.xml\" nevar nolasīt")) << n.kluda.toStdString();
        EXPECT_TRUE(n.kluda.contains(g.zina)) << n.kluda.toStdString();
    }
    // A later version of the statement reads as the first.
    EXPECT_EQ(LasitIzrakstu(IzrakstaFormats::ISO, camt(viens, "camt.053.001.04"), {}, "s").rindas.size(), 1);
}

// A negative amount in the text statements is a refused line, not an empty payment.
TEST(BankuLasitaji, NegativaSummaAtteikta) {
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
        EXPECT_TRUE(n.atteiktas.at(0).startsWith("1. rindā: negatīva summa"))
            << n.atteiktas.at(0).toStdString();
    }
}
